// The policies for an answer's `data`, typed decoding of user JSON, raw object members.
#include "core/decode.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/api.hpp"

namespace decodetest {
struct Item {
  std::string id;
  int64_t n = 0;
};
QZ_JSON(Item, id, n)
struct Empty {};
QZ_JSON(Empty)
struct Cell {
  std::vector<std::string> object_ids;
};
QZ_JSON_OMITEMPTY(Cell, object_ids)
}  // namespace decodetest

namespace {

using qz::core::DataPolicy;
using decodetest::Empty;
using decodetest::Item;

TEST(DecodeAnswer, Policies) {
  struct Case {
    DataPolicy policy;
    std::string data;  // "" = the answer carried no `data`
    std::string err;   // "" = success
    std::string id;    // the decoded id on success
  };
  const std::vector<Case> cases = {
      {DataPolicy::Strict, R"({"id":"7","n":1})", "", "7"},
      {DataPolicy::Strict, "", "decode response: unexpected end of JSON input", ""},
      {DataPolicy::Strict, "null", "", ""},
      {DataPolicy::Strict, R"({"n":"x"})",
       "decode response: json: cannot unmarshal string into Go struct field Item.n of type int64", ""},
      {DataPolicy::WhenPresent, "", "", ""},
      {DataPolicy::WhenPresent, R"({"id":"8"})", "", "8"},
      {DataPolicy::WhenPresent, "[1]", "decode response: json: cannot unmarshal array into Go value of type Item", ""},
      {DataPolicy::IgnoreFailure, "", "", ""},
      {DataPolicy::IgnoreFailure, R"({"id":"9"})", "", "9"},
      {DataPolicy::IgnoreFailure, R"({"id":"9","n":"x"})", "", ""},
      {DataPolicy::Never, R"({"id":"10"})", "", ""},
      {DataPolicy::Never, "", "", ""},
      {DataPolicy::ObjectOrNull, R"({"id":"11","anything":[1]})", "", ""},
      {DataPolicy::ObjectOrNull, "null", "", ""},
      {DataPolicy::ObjectOrNull, "[]", "decode response: json: cannot unmarshal array into Go value of type Item", ""},
      {DataPolicy::ObjectOrNull, "\"x\"", "decode response: json: cannot unmarshal string into Go value of type Item", ""},
      {DataPolicy::ObjectOrNull, "", "decode response: unexpected end of JSON input", ""},
  };
  for (const auto& c : cases) {
    auto a = qz::core::decodeAnswer<Item>(qz::Result<qz::core::Data>(c.data), c.policy);
    if (!c.err.empty()) {
      ASSERT_FALSE(a) << c.data;
      EXPECT_EQ(a.error().text(), c.err) << c.data;
      continue;
    }
    ASSERT_TRUE(a) << c.data << ": " << a.error().text();
    EXPECT_EQ(a->response.id, c.id) << c.data;
    EXPECT_EQ(a->raw, c.data);
  }
}

TEST(DecodeAnswer, CallErrorsAndPrefixPassThrough) {
  auto a = qz::core::decodeAnswer<Item>(qz::Result<qz::core::Data>(std::unexpected(qz::Error("boom"))),
                                        DataPolicy::Never);
  ASSERT_FALSE(a);
  EXPECT_EQ(a.error().text(), "boom");
  auto b = qz::core::decodeAnswer<Empty>(qz::Result<qz::core::Data>("1"), "decode data");
  ASSERT_FALSE(b);
  EXPECT_EQ(b.error().text(), "decode data: json: cannot unmarshal number into Go value of type Empty");
}

TEST(DecodeUser, FlagWordingAndCaseInsensitiveKeys) {
  struct Case {
    std::string text;
    std::string err;  // "" = success
    std::vector<std::vector<std::string>> cells;
  };
  const std::vector<Case> cases = {
      {R"([{"object_ids":["1","2"],"extra":true},{"OBJECT_IDS":["3"]}])", "", {{"1", "2"}, {"3"}}},
      {R"([{"Object_Ids":["x"],"object_ids":["y"]}])", "", {{"y"}}},
      {"null", "", {}},
      {"[]", "", {}},
      {R"({"object_ids":["1"]})",
       "--cells is not a valid JSON array: json: cannot unmarshal object into Go value of type []Cell", {}},
      {"[1", "--cells is not a valid JSON array: unexpected end of JSON input", {}},
      {R"([{"object_ids":[1]}])",
       "--cells is not a valid JSON array: json: cannot unmarshal number into Go struct field Cell.object_ids of type string",
       {}},
  };
  for (const auto& c : cases) {
    auto r = qz::json::decodeUser<std::vector<decodetest::Cell>>(c.text, "--cells is not a valid JSON array");
    if (!c.err.empty()) {
      ASSERT_FALSE(r) << c.text;
      EXPECT_EQ(r.error().text(), c.err);
      continue;
    }
    ASSERT_TRUE(r) << c.text << ": " << r.error().text();
    std::vector<std::vector<std::string>> got;
    for (const auto& cell : *r) got.push_back(cell.object_ids);
    EXPECT_EQ(got, c.cells) << c.text;
  }
}

TEST(ObjectMembers, RawValuesInOrderReceived) {
  using M = qz::json::RawMember;
  struct Case {
    std::string text;
    std::vector<M> want;
  };
  const std::vector<Case> cases = {
      {R"({"z":[1, 2.50],"a":{"k":"\u00e9"},"m":null})", {{"z", "[1, 2.50]"}, {"a", R"({"k":"\u00e9"})"}, {"m", "null"}}},
      {R"({"a":1,"b":2,"a":3})", {{"a", "3"}, {"b", "2"}}},
      {"{}", {}},
      {"[1]", {}},
      {"null", {}},
      {"", {}},
      {"{", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(qz::json::objectMembers(c.text), c.want) << c.text;
}

}  // namespace
