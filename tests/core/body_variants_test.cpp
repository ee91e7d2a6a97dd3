// The body routines' variants: which overrides a merge skips, keys ensured as empty objects,
// and keys that count as given whenever they are not null.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/body.hpp"

namespace body = qz::body;
namespace json = qz::json;

namespace QZ_TU {

// Flattens a result into one comparable string: the value on success, or "error: " followed by the
// error's text, so success and failure cases share one expected column.
std::string text(const qz::Result<std::string>& r) { return r ? *r : "error: " + r.error().text(); }

// The default merge skips an override whose value is empty text, null, an empty array or an empty
// object, so "l" and "o" keep their input. Skip::NullOrEmptyText skips only the first two, so []
// and {} overwrite and "s" is added. Keys come out sorted either way.
TEST(BodyVariants, MergeSkipRules) {
  const body::Overrides overrides = {body::text("t", ""), {"n", json::Node::null()}, {"l", json::Node::array()},
                                     {"o", json::Node::object()}, body::text("s", "x")};
  const std::string in = R"({"t":"keep","n":"keep","l":[1],"o":{"a":1}})";
  EXPECT_EQ(text(body::MergeBodyOverrides(in, overrides)), R"({"l":[1],"n":"keep","o":{"a":1},"s":"x","t":"keep"})");
  EXPECT_EQ(text(body::MergeBodyOverrides(in, overrides, body::Skip::NullOrEmptyText)),
            R"({"l":[],"n":"keep","o":{},"s":"x","t":"keep"})");
}

TEST(BodyVariants, EnsureObjectKeys) {
  constexpr std::string_view keys[] = {"post_info"};
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"", R"({"post_info":{}})"},
      {"null", R"({"post_info":{}})"},
      {R"({"z":1,"a":"<"})", R"({"a":"\u003c","post_info":{},"z":1})"},
      {R"({"post_info":null})", R"({"post_info":null})"},
      {R"({"post_info":""})", R"({"post_info":""})"},
      {"[]", "error: body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"},
  };
  for (const auto& c : cases) EXPECT_EQ(text(body::ensureObjectKeys(c.in, keys)), c.out) << c.in;
}

// Keys in anyValue count as given for any value but null, including "", [] and {}. Other required
// keys still need a non-empty value, so "a":"" is missing. Missing keys are listed in the order of
// `required`, space-separated inside brackets.
TEST(BodyVariants, KeysThatCountWhenNotNull) {
  constexpr std::string_view required[] = {"a", "p"};
  constexpr std::string_view anyValue[] = {"p"};
  struct Case {
    std::string in, err;
  };
  const std::vector<Case> cases = {
      {R"({"a":"x","p":{}})", ""},
      {R"({"a":"x","p":""})", ""},
      {R"({"a":"x","p":[]})", ""},
      {R"({"a":"x","p":null})", "missing required fields: [p]"},
      {R"({"a":"","p":{}})", "missing required fields: [a]"},
      {R"({})", "missing required fields: [a p]"},
  };
  for (const auto& c : cases) {
    auto st = body::validateBodyHasFields(c.in, required, anyValue);
    EXPECT_EQ(st ? "" : st.error().text(), c.err) << c.in;
  }
  // Without the lenient keys, the ordinary emptiness rule.
  auto st = body::validateBodyHasFields(R"({"a":"x","p":{}})", required);
  EXPECT_EQ(st ? "" : st.error().text(), "missing required fields: [p]");
}

}  // namespace
