/*
 * Checks that requireAll, requireAny and requiredQuery treat an empty string or an empty string
 * vector as not given. Keys are checked in the order listed, and the error names the first key
 * that is missing.
 */
#include "core/require.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QZ_TU {

TEST(RequireAll, FirstEmptyKeyInOrder) {
  const std::vector<std::string> none, some{"1"};
  struct Case {
    std::string a, b;
    // Each case points to one of the two shared vectors, so a single table can mix string and
    // vector keys.
    const std::vector<std::string>* ids;
    std::string err;  // "" when all are given
  };
  // When both strings and the list are empty, the error still names only bc_id, the first key in
  // order.
  const Case cases[] = {
      {"1", "2", &some, ""},
      {"", "", &none, "bc_id is required"},
      {"1", "", &none, "catalog_id is required"},
      {"1", "2", &none, "product_set_ids is required"},
  };
  for (const auto& c : cases) {
    auto st = qz::core::requireAll({{"bc_id", c.a}, {"catalog_id", c.b}, {"product_set_ids", *c.ids}});
    EXPECT_EQ(st ? "" : st.error().text(), c.err);
  }
}

TEST(RequireAny, OneGivenKeySufficesElseTheAlternativesAreNamed) {
  struct Case {
    std::string a, b, c;
    std::string err;  // "" when one is given
  };
  // With three alternatives, the message joins the names with " / ". With the two keys below, it
  // reads "either … or …" instead.
  const Case cases[] = {
      {"", "", "", "at least one of advertiser_id / library_id / page_id is required"},
      {"", "", "3", ""},
      {"1", "", "", ""},
  };
  for (const auto& c : cases) {
    auto st = qz::core::requireAny({{"advertiser_id", c.a}, {"library_id", c.b}, {"page_id", c.c}});
    EXPECT_EQ(st ? "" : st.error().text(), c.err);
  }
  const std::string noItem;
  const std::vector<std::string> noItems, items{"1"};
  auto two = qz::core::requireAny({{"item_id", noItem}, {"item_ids", noItems}});
  EXPECT_EQ(two ? "" : two.error().text(), "either item_id or item_ids is required");
  EXPECT_TRUE(qz::core::requireAny({{"item_id", noItem}, {"item_ids", items}}));
}

TEST(RequiredQuery, FirstEmptyKeyFailsElseAllAreSet) {
  struct Case {
    std::string owner, task;
    std::string err;                                           // "" = built
    qz::core::Query query = {};
  };
  // On success, each key maps to a one-element value list holding its string. With both keys
  // empty, only advertiser_id is named.
  const std::vector<Case> cases = {
      {"1", "T", "", {{"advertiser_id", {"1"}}, {"task_id", {"T"}}}},
      {"", "T", "advertiser_id is required"},
      {"1", "", "task_id is required"},
      {"", "", "advertiser_id is required"},
  };
  for (const auto& c : cases) {
    auto q = qz::core::requiredQuery({{"advertiser_id", c.owner}, {"task_id", c.task}});
    if (!c.err.empty()) {
      ASSERT_FALSE(q.has_value()) << c.err;
      EXPECT_EQ(q.error().text(), c.err);
      continue;
    }
    ASSERT_TRUE(q.has_value()) << q.error().text();
    EXPECT_EQ(*q, c.query);
  }
}

}  // namespace
