/*
 * Tests body::MergeRawOverrides on a table of bodies and overrides, comparing the merged text or,
 * when ok is false, the error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/body_raw.hpp"

using namespace qz;

namespace QZ_TU {

TEST(MergeRawOverrides, TopLevelSortedNestedKeptAsReceived) {
  struct Case {
    std::string body;
    body::Overrides overrides;
    std::string want;  // or the error text
    bool ok = true;
  };
  const std::vector<Case> cases = {
      {"", {}, "{}"},
      {"null", {}, "{}"},
      {"{}", {body::text("b", "x"), body::text("a", "")}, R"({"b":"x"})"},
      {R"({"z":{"y":1, "b":[2 ,1.50]},"a":"\u00e9<&>","m":null})", {},
       R"({"a":"\u00e9\u003c\u0026\u003e","m":null,"z":{"y":1,"b":[2,1.50]}})"},
      {R"({"k":1,"k":2,"bc_id":"B0"})", {body::text("bc_id", "B1")}, R"({"bc_id":"B1","k":2})"},
      {R"({"k":"<"})", {body::text("k", "a&b")}, R"({"k":"a\u0026b"})"},
      {"[1]", {}, "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]json.RawMessage", false},
      {R"("s")", {}, "body is not a JSON object: json: cannot unmarshal string into Go value of type map[string]json.RawMessage", false},
      {"{", {}, "body is not a JSON object: unexpected end of JSON input", false},
  };
  for (const auto& c : cases) {
    auto got = body::MergeRawOverrides(c.body, c.overrides);
    SCOPED_TRACE(c.body);
    if (c.ok) {
      ASSERT_TRUE(got) << got.error().text();
      EXPECT_EQ(*got, c.want);
    } else {
      ASSERT_FALSE(got);
      EXPECT_EQ(got.error().text(), c.want);
    }
  }
}

}  // namespace
