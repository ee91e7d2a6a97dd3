// The body-command runner's typed merge: a body decoded into its request record.
#include "cli/body_command.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace QZ_TU {

struct Item {
  int64_t order = 0;
  std::string tag;
};
QZ_JSON(Item, order, tag)

struct TypedRequest {
  std::string advertiser_id;
  std::optional<std::vector<Item>> items;
  std::vector<std::string> ids;
};
QZ_JSON_OMITEMPTY(TypedRequest, advertiser_id, items, ids)

TEST(MergeIntoRecord, RecordOrderOverridesAndErrors) {
  struct Case {
    std::string raw;
    qz::body::Overrides overrides;
    std::string want;  // the body, or "Error: " and the error text
  };
  const std::vector<Case> cases = {
      // keys in field order (an override too), unknown keys dropped, keys matched without
      // regard to case
      {R"({"IDS":["b"],"foo":1,"items":[{"tag":"t","order":2}]})",
       {qz::body::text("advertiser_id", "42")},
       R"({"advertiser_id":"42","items":[{"order":2,"tag":"t"}],"ids":["b"]})"},
      // an override replaces the body's value in place; an empty one leaves it alone
      {R"({"advertiser_id":"1","ids":["x"]})", {qz::body::text("advertiser_id", "2"), qz::body::text("ids", "")},
       R"({"advertiser_id":"2","ids":["x"]})"},
      // an empty body is the empty record
      {"", {}, "{}"},
      {"[]", {}, "Error: body is not a valid JSON object: json: cannot unmarshal array into Go value of type TypedRequest"},
  };
  for (const auto& c : cases) {
    auto got = qz::cli::mergeIntoRecord<TypedRequest>(c.raw, c.overrides);
    EXPECT_EQ(got ? *got : "Error: " + got.error().text(), c.want) << c.raw;
  }
}

}  // namespace
