/*
 * Checks that QueryBuilder's chained setters keep or drop values by kind and encode what they keep
 * as strings. Empty text, non-positive values passed to positive and positiveNumber, and empty
 * lists are all dropped, while set and integer keep "" and 0. Numbers are written in plain decimal
 * without exponents, so 1e21 becomes twenty-one digits. Lists, JSON nodes and records are written
 * as compact JSON with <, > and & escaped.
 */
#include "core/query.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace json = qz::json;

namespace querytest {
struct Filter {
  std::vector<std::string> ids;
  std::string name;
  std::optional<bool> on;
};
// The expected "filtering" value shows the effect: the empty name is left out, while on is kept
// because the optional holds false.
QZ_JSON_OMITEMPTY(Filter, ids, name, on)
}  // namespace querytest

namespace QZ_TU {

TEST(QueryBuilder, ScalarsListsAndJSONValues) {
  json::Node obj = json::Node::object();
  obj.set("q", json::Node::fromString("<a&b>"));
  qz::core::QueryBuilder q;
  q.set("always", "")
      .text("empty_text", "")
      .text("text", "a b")
      .positive("zero", 0)
      .positive("negative", -1)
      .positive("page", 2)
      .integer("cursor", 0)
      .number("half", 0.5)
      .number("big", 1e21)
      .number("tiny", 1e-7)
      .number("whole", 100)
      .positiveNumber("budget", 1500.5)
      .positiveNumber("no_budget", 0)
      .positiveNumber("negative_budget", -2.5)
      .boolean("yes", true)
      .boolean("no", false)
      .list("names", std::vector<std::string>{"a", "b<"})
      .list("no_names", std::vector<std::string>{})
      .list("nums", std::vector<int64_t>{1, -2})
      .list("no_nums", std::vector<int64_t>{})
      .json("obj", obj)
      .record("filtering", querytest::Filter{{"7"}, "", false});
  // Each key maps to a single-element value list, and keys whose values were dropped are absent
  // altogether.
  const qz::core::Query want = {
      {"always", {""}},
      {"text", {"a b"}},
      {"page", {"2"}},
      {"cursor", {"0"}},
      {"half", {"0.5"}},
      {"big", {"1000000000000000000000"}},
      {"tiny", {"0.0000001"}},
      {"whole", {"100"}},
      {"budget", {"1500.5"}},
      {"yes", {"true"}},
      {"no", {"false"}},
      {"names", {R"(["a","b\u003c"])"}},
      {"nums", {"[1,-2]"}},
      {"obj", {R"({"q":"\u003ca\u0026b\u003e"})"}},
      {"filtering", {R"({"ids":["7"],"on":false})"}},
  };
  EXPECT_EQ(q.query(), want);
  // Setting a key again replaces its earlier value rather than appending a second one.
  q.set("text", "replaced");
  EXPECT_EQ(q.query().at("text"), std::vector<std::string>{"replaced"});
  EXPECT_EQ(q.take().size(), want.size());
}

}  // namespace
