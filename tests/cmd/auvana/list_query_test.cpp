// The list-query utilities every Auvana read builds its query with.
#include <gtest/gtest.h>

#include "api/auvana/auvana.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz;
using namespace qz::api::auvana;

core::Query paged(const std::vector<std::string>& fields, int64_t page, int64_t size) {
  core::QueryBuilder q;
  EXPECT_TRUE(applyListPagination(q, fields, page, size).has_value());
  return q.take();
}

template <class F>
core::Query filtered(const std::optional<F>& f) {
  core::QueryBuilder q;
  EXPECT_TRUE(applyFilteringJSON(q, f).has_value());
  return q.take();
}

TEST(AuvanaListQuery, PaginationSetsOnlyPositiveNumbersAndNonEmptyFields) {
  EXPECT_TRUE(paged({}, 0, 0).empty());
  EXPECT_TRUE(paged({}, -3, -1).empty());
  const core::Query q = paged({"a", "b"}, 2, 50);
  EXPECT_EQ(q, (core::Query{{"fields", {R"(["a","b"])"}}, {"page", {"2"}}, {"page_size", {"50"}}}));
}

TEST(AuvanaListQuery, FilteringIsLeftOutWhenAbsentOrEmpty) {
  EXPECT_TRUE(filtered(std::optional<ListFiltering>{}).empty());
  EXPECT_TRUE(filtered(std::optional<ListFiltering>{ListFiltering{}}).empty());
  EXPECT_TRUE(filtered(std::optional<MaterialReportBreakdownFiltering>{MaterialReportBreakdownFiltering{}}).empty());
}

TEST(AuvanaListQuery, FilteringIsCompactJSONInRecordOrder) {
  struct Case {
    core::Query got;
    std::string want;
  };
  const Case cases[] = {
      {filtered(std::optional<ListFiltering>{ListFiltering{.campaign_ids = {"1", "2"}, .primary_status = "STATUS_ALL"}}),
       R"({"campaign_ids":["1","2"],"primary_status":"STATUS_ALL"})"},
      // <, > and & inside values are escaped.
      {filtered(std::optional<ListFiltering>{ListFiltering{.campaign_name = "a&b<c>"}}),
       R"({"campaign_name":"a\u0026b\u003cc\u003e"})"},
      // Keys come in the record's order, not the order they were set.
      {filtered(std::optional<AdgroupListFiltering>{[] {
         AdgroupListFiltering f;
         f.optimization_goal = "VALUE";
         f.promotion_type = "MINI_GAME";
         f.adgroup_ids = {"G"};
         return f;
       }()}),
       R"({"adgroup_ids":["G"],"promotion_type":"MINI_GAME","optimization_goal":"VALUE"})"},
      {filtered(std::optional<AdListFiltering>{AdListFiltering{.auvana_ad_ids = {"A", "B"}, .modified_after = "2026-05-01 00:00:00"}}),
       R"({"auvana_ad_ids":["A","B"],"modified_after":"2026-05-01 00:00:00"})"},
      // The overview names its keys in the plural, the breakdown in the singular (still lists).
      {filtered(std::optional<MaterialReportFiltering>{MaterialReportFiltering{.main_material_ids = {"M1"}, .interactive_add_on_entity_ids = {"I"}}}),
       R"({"main_material_ids":["M1"],"interactive_add_on_entity_ids":["I"]})"},
      {filtered(std::optional<MaterialReportBreakdownFiltering>{MaterialReportBreakdownFiltering{
           .main_material_id = {"M1"}, .ad_text_entity_id = {"T"}, .call_to_action_entity_id = {"C"}}}),
       R"({"main_material_id":["M1"],"ad_text_entity_id":["T"],"call_to_action_entity_id":["C"]})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, (core::Query{{"filtering", {c.want}}}));
}

// Group nodes have no run function: alone they print their help, listing each child with its
// short help, and succeed. (Only the children's lines are checked: the rest of a help text is
// the help tests' business.)
TEST(AuvanaGroups, AloneListTheirChildrenAndSucceed) {
  struct Case {
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> children;  // use word, short help
  };
  const Case cases[] = {
      {{}, {{"auvana", "Quazel Auvana campaigns"},
            {"zupas", "Quazel Zupas (small games / short drama series) registered under the advertiser"}}},
      {{"auvana"}, {{"campaign", "Manage Auvana campaigns"}, {"adgroup", "Manage Auvana adgroups"},
                    {"ad", "Manage Auvana ads"}, {"material", "Auvana ad creative (material) operations"}}},
      {{"auvana", "campaign"}, {{"status", "Manage Auvana campaign operation statuses"},
                                {"copy-task", "Manage Auvana campaign asynchronous copy tasks"}}},
      {{"auvana", "adgroup"}, {{"budget", "Manage Auvana adgroup budgets"},
                               {"status", "Manage Auvana adgroup operation statuses"}}},
      {{"auvana", "material"}, {{"material-report", "Auvana creative reporting (overview / breakdown)"}}},
      {{"campaign"}, {{"nvo", "Legacy Auvana Campaign operations (deprecated post-2026-03-31)"}}},
      {{"campaign", "nvo"}, {{"quota", "Legacy Auvana Campaign quota"},
                             {"material-status", "Manage creative status in Legacy Auvana Campaigns"},
                             {"report", "Legacy Auvana creative-level report"}}},
  };
  for (const auto& c : cases) {
    auto r = qz::test::run(c.words);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    for (const auto& [use, short_help] : c.children) {
      const size_t at = r.out.find("\n  " + use + " ");
      ASSERT_NE(at, std::string::npos) << use << "\n" << r.out;
      const std::string line = r.out.substr(at + 1, r.out.find('\n', at + 1) - at - 1);
      EXPECT_TRUE(line.ends_with(" " + short_help)) << line;
    }
  }
}

// A word that names no child of a group is an error.
TEST(AuvanaGroups, AnUnknownWordIsRefused) {
  const auto unknown = [](const std::string& path) {
    return "Error: unknown command \"nosuchword\" for \"" + path + "\"\nRun '" + path + " --help' for usage.\n";
  };
  qz::test::runCommandCases({
      {.args = {"auvana", "nosuchword"}, .status = 1, .err = unknown("qzcli auvana")},
      {.args = {"auvana", "campaign", "nosuchword"}, .status = 1, .err = unknown("qzcli auvana campaign")},
      {.args = {"auvana", "adgroup", "nosuchword"}, .status = 1, .err = unknown("qzcli auvana adgroup")},
      {.args = {"auvana", "material", "nosuchword"}, .status = 1, .err = unknown("qzcli auvana material")},
      {.args = {"campaign", "nosuchword"}, .status = 1, .err = unknown("qzcli campaign")},
      {.args = {"campaign", "nvo", "nosuchword"}, .status = 1, .err = unknown("qzcli campaign nvo")},
  });
}

}  // namespace QZ_TU
