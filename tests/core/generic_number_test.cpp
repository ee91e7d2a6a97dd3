// Numbers inside generic values are read as float64: one beyond its range fails the decode
// as it does in a float64 field, wherever it sits in the value.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/json.hpp"

namespace genericnumbertest {
struct Inner {
  qz::json::Any v;
};
QZ_JSON(Inner, v)
struct Outer {
  int64_t n = 0;
  qz::json::Any v;
  std::map<std::string, qz::json::Any> by;
  Inner inner;
};
QZ_JSON(Outer, n, v, by, inner)
}  // namespace genericnumbertest

namespace QZ_TU {

namespace json = qz::json;
using genericnumbertest::Outer;

// The outcome of decoding `text` into T, and of checking it against T without keeping
// anything (both must agree): the generic value `v` encoded, or "<error text>".
template <class T>
std::string decodeOutcome(const std::string& text) {
  T out{};
  const auto& ops = json::detail::opsOf<T>();
  const auto checked = json::detail::decodeText(text, nullptr, ops);
  const auto kept = json::detail::decodeText(text, &out, ops);
  EXPECT_EQ(checked ? "" : checked.error().text(), kept ? "" : kept.error().text()) << text;
  if (!kept) return "<" + kept.error().text() + ">";
  if constexpr (std::is_same_v<T, json::Any>) return json::marshal(out);
  else return json::marshal(out.v);
}

TEST(GenericNumber, BeyondFloat64FailsWhereverItSits) {
  const std::string nines308(308, '9'), nines309(309, '9'), nines400(400, '9');
  const auto type = [](std::string lit, std::string where) {
    return "<json: cannot unmarshal number " + lit + " into Go " + where + " of type float64>";
  };
  struct Case {
    std::string text, want;
  };
  const std::vector<Case> generic = {
      {"1E400", type("1E400", "value")},
      {"[-1e999]", type("-1e999", "value")},
      {R"({"a":[{"b":1e999}]})", type("1e999", "value")},
      {"1e-400", "1e-400"},
      {"-1.7976931348623157e308", "-1.7976931348623157e308"},
      {"1.7976931348623159e308", type("1.7976931348623159e308", "value")},
      {nines308, nines308},
      {nines309, type(nines309, "value")},
      {"-" + nines400, type("-" + nines400, "value")},
      {"0." + nines400, "0." + nines400},
      {"9.99e307", "9.99e307"},
      {"99e307", type("99e307", "value")},
      {"0.0001e309", "0.0001e309"},
      {nines400 + "e-100", nines400 + "e-100"},
      {nines400 + "e-50", type(nines400 + "e-50", "value")},
      {"1e-99999", "1e-99999"},
      {"1e+00400", type("1e+00400", "value")},
  };
  for (const auto& c : generic) EXPECT_EQ(decodeOutcome<json::Any>(c.text), c.want) << c.text;

  const std::vector<Case> fields = {
      {R"({"v":1E400})", type("1E400", "struct field Outer.v")},
      {R"({"v":{"b":[1,{"c":[2e999]}]}})", type("2e999", "struct field Outer.v")},
      {R"({"by":{"k":{"x":-1e400}}})", type("-1e400", "struct field Outer.by")},
      {R"({"inner":{"v":[1e999]}})", type("1e999", "struct field Inner.inner.v")},
      // the first met wins, in the order of the text (not of the sorted keys)
      {R"({"v":{"b":2e999,"a":1e999}})", type("2e999", "struct field Outer.v")},
      {R"({"v":1e999,"n":"x"})", type("1e999", "struct field Outer.v")},
      {R"({"n":"x","v":1e999})", "<json: cannot unmarshal string into Go struct field Outer.n of type int64>"},
      // a syntax error anywhere still wins
      {R"({"v":1e999,"x":[1,]})", "<invalid character ']' looking for beginning of value>"},
      // an unknown member is passed over unread; the value keeps its digits
      {R"({"zz":1e999,"v":{"b":1e-400,"a":1.50E+3}})", R"({"a":1.50E+3,"b":1e-400})"},
  };
  for (const auto& c : fields) EXPECT_EQ(decodeOutcome<Outer>(c.text), c.want) << c.text;
}

}  // namespace QZ_TU
