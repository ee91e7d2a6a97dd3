// auvana material review-info and the two creative reports.
#include <gtest/gtest.h>

#include "cmd/auvana/auvana_test_util.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::auvana;

// The advertiser id every expected query carries as advertiser_id; the case that blanks
// QUAZEL_ADVERTISER_ID gets kGuard and sends nothing, so the id comes from that setting.
const std::string kAdv = kTestAdvertiser;

// Builds an expected GET request. Because query is a std::map, keys sit in sorted order whatever
// order a case lists them in, and values are written decoded (raw JSON such as ["M1"]), not
// percent-encoded.
Sent get(const std::string& path, std::map<std::string, std::string> query) {
  return Sent{.method = "GET", .path = path, .query = std::move(query)};
}

// ---- review-info ------------------------------------------------------------------------

TEST(AuvanaMaterialReviewInfo, QueryHumanLinesAndChecks) {
  // Also passed as reply_path below, so the default reply is served for this path.
  const std::string path = "/auvana/material/review_info/";
  // The default reply {"material_review_infos":[]} as the command prints it: two-space indent and
  // a trailing newline. Cases without their own .reply expect this output.
  const std::string json = "{\n  \"material_review_infos\": []\n}\n";
  // extra_info_setting appears only when a flag is given, so --include-reject-info=false still
  // sends false. In the human case M2 shows rejects=2 because both reject_info entries count, the
  // empty {} included. Refused cases have no .sent: they stop before any request.
  runCommandCases(
      {
          // extra_info_setting holds only the given flags.
          {.args = {"--material-ids=M1,M2"},
           .sent = get(path, {{"advertiser_id", kAdv}, {"ad_material_ids", R"(["M1","M2"])"}}),
           .out = json},
          {.args = {"--material-ids=M1", "--include-reject-info=false", "--lang=zh"},
           .sent = get(path, {{"advertiser_id", kAdv},
                              {"ad_material_ids", R"(["M1"])"},
                              {"extra_info_setting", R"({"include_reject_info":false})"},
                              {"lang", "zh"}}),
           .out = json},
          {.args = {"--material-ids=M1", "--include-violation-frame"},
           .sent = get(path, {{"advertiser_id", kAdv},
                              {"ad_material_ids", R"(["M1"])"},
                              {"extra_info_setting", R"({"include_violation_frame":true})"}}),
           .out = json},
          // A human line per creative.
          {.args = {"--human", "--material-ids=M1,M2"},
           .sent = get(path, {{"advertiser_id", kAdv}, {"ad_material_ids", R"(["M1","M2"])"}}),
           .out = "material=M1  ad=A1  review=APPROVED  rejects=0\nmaterial=M2  ad=A1  review=REJECTED  rejects=2\n",
           .reply = Reply::ok(R"({"material_review_infos":[{"ad_material_id":"M1","auvana_ad_id":"A1","review_status":"APPROVED"},)"
                              R"({"ad_material_id":"M2","auvana_ad_id":"A1","review_status":"REJECTED",)"
                              R"("reject_info":[{"reasons":["r"],"content_info":{"image_content":{"image_id":"i"}}},{}]}]})")},
          // Local checks and a platform error.
          {.args = {"--material-ids="}, .status = 1, .err = "Error: ad_material_ids is required (max 100)\n"},
          {.args = {"--material-ids=M1"}, .status = 1, .err = kGuard, .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          {.args = {"--material-ids=M1"},
           .sent = get(path, {{"advertiser_id", kAdv}, {"ad_material_ids", R"(["M1"])"}}),
           .status = 1,
           .err = "Error: quazel api error: code=40001 message=\"invalid material\" request_id=rid-1\n",
           .reply = Reply::apiError(40001, "invalid material")},
      },
      {.prefix = {"auvana", "material", "review-info"},
       .reply = Reply::ok(R"({"material_review_infos":[]})"),
       .reply_path = path});
}

// ---- reports ----------------------------------------------------------------------------

TEST(AuvanaMaterialReport, QueriesHumanRowsAndChecks) {
  // Both endpoints sit under the material-report words; the first word of each case's args,
  // overview or breakdown, picks the endpoint.
  const std::string overview = "/auvana/material_report/overview/", breakdown = "/auvana/material_report/breakdown/";
  // The pretty-printed form of the default reply {"list":[]}, expected as stdout by the cases that
  // set no reply.
  const std::string json = "{\n  \"list\": []\n}\n";
  // The overview filter flags are given as main then auvana, yet the JSON starts with
  // auvana_ad_ids, so key order follows the record, not the flags. In human rows, map keys print
  // sorted: main_material_id comes before stat_time_day although the reply has them the other way
  // round. 1500000 prints as 1.5e+06, null prints as <nil>, and missing dimensions print as map[].
  // The overview reply has no page_info, so nothing goes to stderr. An empty --start-date= is
  // refused by the command's own check, while leaving the flag out entirely gets the flag parser's
  // message.
  runCommandCases(
      {
          // Each query carries its endpoint's keys.
          {.args = {"overview", "--dimensions=campaign_id"},
           .sent = get(overview, {{"advertiser_id", kAdv}, {"dimensions", R"(["campaign_id"])"}}),
           .out = json},
          {.args = {"overview", "--dimensions=auvana_ad_id,main_material_id", "--metrics=spend",
                    "--filter-main-material-ids=X", "--filter-auvana-ad-ids=A,B", "--query-lifetime=false",
                    "--sort-field=spend", "--sort-type=ASC", "--page=2", "--page-size=20"},
           .sent = get(overview, {{"advertiser_id", kAdv},
                                  {"dimensions", R"(["auvana_ad_id","main_material_id"])"},
                                  {"filtering", R"({"auvana_ad_ids":["A","B"],"main_material_ids":["X"]})"},
                                  {"metrics", R"(["spend"])"},
                                  {"page", "2"},
                                  {"page_size", "20"},
                                  {"query_lifetime", "false"},
                                  {"sort_field", "spend"},
                                  {"sort_type", "ASC"}}),
           .out = json},
          {.args = {"breakdown", "--dimensions=stat_time_day", "--start-date=2026-05-01", "--end-date=2026-05-31",
                    "--filter-main-material-id=X", "--filter-call-to-action-entity-id=C"},
           .sent = get(breakdown, {{"advertiser_id", kAdv},
                                   {"dimensions", R"(["stat_time_day"])"},
                                   {"end_date", "2026-05-31"},
                                   {"filtering", R"({"main_material_id":["X"],"call_to_action_entity_id":["C"]})"},
                                   {"start_date", "2026-05-01"}}),
           .out = json},
          // Human rows print as maps; the paging line goes to stderr, only when the answer has one.
          {.args = {"breakdown", "--human", "--dimensions=main_material_id", "--start-date=a", "--end-date=b"},
           .sent = get(breakdown, {{"advertiser_id", kAdv},
                                   {"dimensions", R"(["main_material_id"])"},
                                   {"end_date", "b"},
                                   {"start_date", "a"}}),
           .out = "[0] dim=map[main_material_id:7 stat_time_day:2026-05-01]  metrics=map[spend:1.5]\n"
                  "[1] dim=map[]  metrics=map[clicks:1.5e+06 l:[1 a] o:map[b:true] x:<nil>]\n",
           .err = "page 1/1  total 2\n",
           .reply = Reply::ok(R"({"list":[{"dimensions":{"stat_time_day":"2026-05-01","main_material_id":"7"},)"
                              R"("metrics":{"spend":"1.5"}},)"
                              R"({"metrics":{"x":null,"clicks":1500000,"l":[1,"a"],"o":{"b":true}}}],)"
                              R"("page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = {"overview", "--human", "--dimensions=a"},
           .sent = get(overview, {{"advertiser_id", kAdv}, {"dimensions", R"(["a"])"}}),
           .out = "[0] dim=map[a:1]  metrics=map[]\n",
           .reply = Reply::ok(R"({"list":[{"dimensions":{"a":"1"},"metrics":{}}]})")},
          // Empty required values are refused before sending.
          {.args = {"overview", "--dimensions="}, .status = 1, .err = "Error: dimensions is required\n"},
          {.args = {"breakdown", "--dimensions=", "--start-date=a", "--end-date=b"},
           .status = 1,
           .err = "Error: dimensions is required\n"},
          {.args = {"breakdown", "--dimensions=stat_time_day", "--start-date=", "--end-date=2026-05-31"},
           .status = 1,
           .err = "Error: start_date is required (YYYY-MM-DD)\n"},
          {.args = {"breakdown", "--dimensions=stat_time_day", "--start-date=2026-05-01", "--end-date="},
           .status = 1,
           .err = "Error: end_date is required (YYYY-MM-DD)\n"},
          {.args = {"breakdown", "--dimensions=stat_time_day", "--end-date=b"},
           .status = 1,
           .err = "Error: required flag(s) \"start-date\" not set\n"},
      },
      {.prefix = {"auvana", "material", "material-report"}, .reply = Reply::ok(R"({"list":[]})")});
}

}  // namespace QZ_TU
