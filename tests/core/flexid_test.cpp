// FlexID: an id that arrives as a JSON number or as a text holding one.
#include <gtest/gtest.h>

#include <string>

#include "core/json.hpp"

namespace flexidtest {

// Holder wraps one FlexID so that the QZ_JSON line below decodes it as the "id" member of an
// object.
struct Holder {
  qz::json::FlexID id;
};
QZ_JSON(Holder, id)

TEST(FlexID, NumbersAndNumericTextOnly) {
  struct Case {
    std::string json, value, err;
  };
  // A number too long for any integer keeps its digits as text, and quoted text keeps its exact
  // spelling. Null and an empty string both give an empty value with no error. Text that is no
  // JSON number literal (a leading zero, a trailing dot, a leading space) fails, and so does a
  // bool.
  const Case cases[] = {
      {R"({"id":12345678901234567890123})", "12345678901234567890123", ""},
      {R"({"id":"77"})", "77", ""},
      {R"({"id":"-0.5e+3"})", "-0.5e+3", ""},
      {R"({"id":null})", "", ""},
      {R"({"id":"abc"})", "", R"(json: invalid number literal, trying to unmarshal "\"abc\"" into Number)"},
      {R"({"id":""})", "", ""},
      {R"({"id":"01"})", "", R"(json: invalid number literal, trying to unmarshal "\"01\"" into Number)"},
      {R"({"id":"1."})", "", R"(json: invalid number literal, trying to unmarshal "\"1.\"" into Number)"},
      {R"({"id":" 1"})", "", R"(json: invalid number literal, trying to unmarshal "\" 1\"" into Number)"},
      {R"({"id":true})", "", "json: cannot unmarshal bool into Go struct field Holder.id of type FlexID"},
  };
  for (const auto& c : cases) {
    auto h = qz::json::decode<Holder>(c.json);
    if (c.err.empty()) {
      // ASSERT ends the whole test here, so h-> below is read only on success.
      ASSERT_TRUE(h.has_value()) << c.json << ": " << h.error().text();
      EXPECT_EQ(h->id.value, c.value) << c.json;
    } else {
      ASSERT_FALSE(h.has_value()) << c.json;
      EXPECT_EQ(h.error().text(), c.err) << c.json;
    }
  }
}

}  // namespace flexidtest
