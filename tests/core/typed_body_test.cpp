// Typed request bodies and query objects: which fields are written. Integers at 0 are left out
// and negatives written when the field is omitempty; optional booleans are written whenever
// they hold a value; always-written fields appear empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json.hpp"
#include "core/query.hpp"

namespace json = qz::json;

namespace typedbodytest {
struct Body {
  std::string id;
  std::string note;
  int64_t count = 0;
  json::Int size;
  std::optional<bool> on;
  std::vector<std::string> tags;
  std::map<std::string, std::string> labels;
};
QZ_JSON_FIELDS(Body, QZ_JSON_KEY("id", id), QZ_JSON_KEY("note", note, json::kOmitEmpty),
               QZ_JSON_KEY("count", count, json::kOmitEmpty), QZ_JSON_KEY("size", size, json::kOmitEmpty),
               QZ_JSON_KEY("on", on, json::kOmitEmpty), QZ_JSON_KEY("tags", tags, json::kOmitEmpty),
               QZ_JSON_KEY("labels", labels, json::kOmitEmpty))
}  // namespace typedbodytest

namespace QZ_TU {

TEST(TypedBody, WhichFieldsAreWritten) {
  using typedbodytest::Body;
  struct Case {
    Body body;
    std::string json;
  };
  const Case cases[] = {
      {{}, R"({"id":""})"},
      {{.id = "1", .count = -3, .size = 0}, R"({"id":"1","count":-3})"},
      {{.count = 5, .size = -1}, R"({"id":"","count":5,"size":-1})"},
      {{.on = false}, R"({"id":"","on":false})"},
      {{.on = true, .tags = {"a&b"}}, R"({"id":"","on":true,"tags":["a\u0026b"]})"},
      {{.note = "<x>", .labels = {{"b", "2"}, {"a", "1"}}}, R"({"id":"","note":"\u003cx\u003e","labels":{"a":"1","b":"2"}})"},
  };
  for (const auto& c : cases) EXPECT_EQ(json::marshal(c.body), c.json);
}

TEST(TypedBody, FilterObjectsInQueries) {
  struct Case {
    std::optional<typedbodytest::Body> filter;
    std::string want;  // "" when the key is left out
  };
  const Case cases[] = {
      {std::nullopt, ""},
      {typedbodytest::Body{.tags = {"x"}}, R"({"id":"","tags":["x"]})"},
  };
  for (const auto& c : cases) {
    qz::core::QueryBuilder q;
    q.filtering("filtering", c.filter);
    auto query = q.take();
    if (c.want.empty()) EXPECT_EQ(query.count("filtering"), 0u);
    else EXPECT_EQ(query.at("filtering"), std::vector<std::string>{c.want});
  }
}

}  // namespace
