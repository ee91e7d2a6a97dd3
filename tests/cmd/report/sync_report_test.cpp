// report ad-benchmark get, report video-performance get.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// These carry only method and path. HumanLayouts uses them bare, while QueriesFromFlags adds keys
// through `withKeys`.
const Sent kBenchmark{.method = "GET", .path = "/report/ad_benchmark/get/"};
const Sent kVideo{.method = "GET", .path = "/report/video_performance/get/"};

// The GET, with the test advertiser and these query keys ("" = absent).
Sent withKeys(Sent sent, std::vector<std::pair<std::string, std::string>> keys) {
  // `advertiser_id` is placed first with the test advertiser. `keys` is taken by value, so the
  // caller's list is not changed.
  keys.insert(keys.begin(), {"advertiser_id", kTestAdvertiser});
  // A key paired with "" expects that key to be absent from the query.
  sent.keys = std::move(keys);
  return sent;
}

// The id flags are gathered into one `filtering` JSON object. Non-positive `--page` and
// `--page-size` are omitted, and `compare_time_window`, `metrics_fields` and `report_type` appear
// only when given. `--lifetime=false` is still sent as `false`, and a start time with a space
// passes through inside `filtering`.
TEST(ReportSyncGets, QueriesFromFlags) {
  // The `{"list":[]}` reply, as printed back in indented JSON.
  const std::string none = "{\n  \"list\": []\n}\n";
  runCommandCases(
      {
          {.args = {"ad-benchmark", "get", "--dimensions=LOCATION,PLACEMENT", "--ad-ids=1", "--campaign-ids=3",
                    "--page=0", "--page-size=-1"},
           .sent = withKeys(kBenchmark, {{"dimensions", R"(["LOCATION","PLACEMENT"])"},
                                         {"filtering", R"({"ad_ids":["1"],"campaign_ids":["3"]})"},
                                         {"compare_time_window", ""},
                                         {"metrics_fields", ""},
                                         {"page", ""},
                                         {"page_size", ""}}),
           .out = none},
          {.args = {"ad-benchmark", "get", "--dimensions=LOCATION", "--adgroup-ids=2", "--compare-time-window=14",
                    "--metrics-fields=ctr", "--sort-field=CTR", "--sort-type=ASC", "--page=2", "--page-size=5"},
           .sent = withKeys(kBenchmark, {{"filtering", R"({"adgroup_ids":["2"]})"},
                                         {"compare_time_window", "14"},
                                         {"metrics_fields", R"(["ctr"])"},
                                         {"sort_field", "CTR"},
                                         {"sort_type", "ASC"},
                                         {"page", "2"},
                                         {"page_size", "5"}}),
           .out = none},
          {.args = {"video-performance", "get", "--lifetime=false"},
           .sent = withKeys(kVideo, {{"filtering", R"({"lifetime":false})"}, {"report_type", ""}}),
           .out = none},
          {.args = {"video-performance", "get", "--report-type=VIDEO", "--video-ids=v1", "--start-time=a b"},
           .sent = withKeys(kVideo,
                            {{"filtering", R"({"video_ids":["v1"],"start_time":"a b"})"}, {"report_type", "VIDEO"}}),
           .out = none},
      },
      {.prefix = {"report"}, .reply = Reply::ok(R"({"list":[]})")});
}

// A benchmark with no id filter, a benchmark with empty dimensions, and a video-performance call
// with no filter each fail with their own message.
TEST(ReportSyncGets, LocalChecks) {
  runCommandCases({
      refused({"report", "ad-benchmark", "get", "--dimensions=LOCATION"},
              "filtering is required (one and only one of ad_ids / adgroup_ids / campaign_ids)"),
      refused({"report", "ad-benchmark", "get", "--dimensions=", "--ad-ids=1"},
              "dimensions is required (1-4 of LOCATION / AD_CATEGORY / EXTERNAL_ACTION / PLACEMENT)"),
      refused({"report", "video-performance", "get"}, "filtering is required (per report_type, see Quazel docs)"),
  });
}

// Benchmark metrics print sorted by name, so `cpa` comes before `ctr` although the reply lists
// `ctr` first, with values to two places. Video metrics print as arrays in compact float form, and
// the duration gets an `s` suffix. `compare_date` and page lines go to stderr. An empty benchmark
// list explains the impression minimum.
TEST(ReportSyncGets, HumanLayouts) {
  // Every case runs under `report` with `--human` appended, and each has its own reply.
  runCommandCases(
      {
          {.args = {"ad-benchmark", "get", "--dimensions=LOCATION", "--ad-ids=1"},
           .sent = kBenchmark,
           .out = "ad_id=1  location=US  placement=  ad_category=  external_action=\n"
                  "  cpa                    0.25\n  ctr                    0.50\n"
                  "ad_id=  location=  placement=  ad_category=  external_action=\n",
           .err = "compare_date=2025-01-02\npage 1/2 (total=11, page_size=10)\n",
           .reply = Reply::ok(
               R"({"compare_date":"2025-01-02","list":[{"info":{"ad_id":"1","location":"US"},"metrics":{"ctr":0.5,"cpa":0.25}},{"metrics":{}}],
          "page_info":{"page":1,"total_page":2,"page_size":10,"total_number":11}})")},
          {.args = {"ad-benchmark", "get", "--dimensions=LOCATION", "--ad-ids=1"},
           .sent = kBenchmark,
           .err = "compare_date=2025-01-02\nno benchmark data (each ad must have ≥1000 impressions in the comparison "
                  "window)\n",
           .reply = Reply::ok(R"({"compare_date":"2025-01-02","list":[],"page_info":{"page":1}})")},
          {.args = {"video-performance", "get", "--ad-ids=1"},
           .sent = kVideo,
           .out = "ad_id=1  video_id=v  duration=15s\n  big              [1e+06 1e-05]\n  views            [0.5 1 2.25]\n",
           .reply = Reply::ok(
               R"({"list":[{"info":{"ad_id":"1","video_id":"v","duration":15},"metrics":{"views":[0.5,1,2.25],"big":[1000000,0.00001]}}]})")},
          {.args = {"video-performance", "get", "--ad-ids=1"},
           .sent = kVideo,
           .err = "no per-second data returned\n",
           .reply = Reply::ok(R"({"list":[]})")},
          {.args = {"video-performance", "get", "--ad-ids=1"},
           .sent = kVideo,
           .out = "ad_id=1  video_id=v  duration=15s\n",
           .err = "page 2/3 (total=3, page_size=1)\n",
           .reply = Reply::ok(R"({"list":[{"info":{"ad_id":"1","video_id":"v","duration":15},"metrics":{}}],
          "page_info":{"page":2,"total_page":3,"page_size":1,"total_number":3}})")},
      },
      {.prefix = {"report"}, .suffix = {"--human"}});
}

}  // namespace QZ_TU
