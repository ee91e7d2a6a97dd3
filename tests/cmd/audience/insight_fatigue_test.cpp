// audience insight info / overlap, creative-fatigue get.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(AudienceInsightInfo, MergedBodyChecksAndDryRun) {
  const std::string adv = kTestAdvertiser;
  runCommandCases(
      {
          {.args = {}, .status = 1, .err = "Error: missing required fields: [dimensions]\n"},
          {.args = {"--dry-run"}, .status = 1, .err = "Error: missing required fields: [dimensions]\n"},
          {.args = {"--body", R"({"dimensions":["age"],"advertiser_id":"other","z":{"b":1,"a":2}})", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + adv +
                  "\",\n  \"dimensions\": [\n    \"age\"\n  ],\n  \"z\": {\n    \"a\": 2,\n    \"b\": 1\n  }\n}\n",
           .err = kBodyBanner},
      },
      {.prefix = {"audience", "insight", "info"}});
}

TEST(AudienceInsightInfo, SendsMergedBodyAndPrintsRawPayloads) {
  const Sent sent{.method = "POST",
                  .path = "/audience/insight/info/",
                  .body = std::string(R"({"advertiser_id":")") + kTestAdvertiser + R"(","dimensions":["age"]})"};
  const Reply noData = rawJSON(R"({"code":0,"message":"OK"})");
  const std::string noInsight = "no insight data returned (audience size may be < 1000)\n";
  runCommandCases(
      {
          {.args = {"--human"},
           .sent = sent,
           .out = "dimension=age  payload=[{\"k\":\"18-24\",\"v\":0.5}]\ndimension=gender  payload={\"F\":1.50}\n",
           .reply = rawJSON(R"({"code":0,"message":"OK","data":{"age":[{"k":"18-24","v":0.5}], "gender" : {"F":1.50}}})")},
          {.args = {"--human"}, .sent = sent, .err = noInsight, .reply = rawJSON(R"({"code":0,"message":"OK","data":[1]})")},
          {.args = {"--human"}, .sent = sent, .err = noInsight, .reply = noData},
          {.sent = sent, .status = 1, .err = "Error: unexpected end of JSON input\n", .reply = noData},
          {.sent = sent, .out = "{\n  \"age\": []\n}\n", .reply = rawJSON(R"({"code":0,"message":"OK","data":{"age":[]}})")},
      },
      {.prefix = {"audience", "insight", "info", "--body", R"({"dimensions":["age"],"advertiser_id":"x"})"}});
}

TEST(AudienceInsightOverlap, QueryAndHuman) {
  const Sent overlap{.method = "GET", .path = "/audience/insight/overlap/"};
  Sent alone = overlap, compared = overlap;
  alone.keys = {{"comparison_custom_audience_ids", ""}};
  compared.keys = {{"comparison_custom_audience_ids", R"(["2","3"])"}};
  runCommandCases(
      {
          {.args = {},
           .sent = alone,
           .out = "benchmark  1  base  size=5000  targetable=1K-10K\n",
           .err = "no comparison audiences returned\n",
           .reply = Reply::ok(R"({"benchmark_audience":{"audience_id":"1","audience_name":"base","audience_size":5000,
                               "targetable_users_count_range":"1K-10K"},"comparison_audiences":[]})")},
          {.args = {"--comparison-custom-audience-id=2", "--comparison-custom-audience-id=3"},
           .sent = compared,
           .out = "compare    2  b  size=7  rate=0.5  rate_range=40-60%  count_range=1K\n",
           .reply = Reply::ok(R"({"comparison_audiences":[{"audience_id":"2","audience_name":"b","audience_size":7,
                                "benchmark_overlap_rate":"0.5","benchmark_overlap_rate_range":"40-60%",
                                "benchmark_overlap_count_range":"1K"}]})")},
      },
      {.prefix = {"audience", "insight", "overlap", "--benchmark-custom-audience-id=1"}, .suffix = {"--human"}});
}

TEST(CreativeFatigueGet, QueryChecksAndHuman) {
  runCommandCases(
      {
          {.args = {"--page-size=-1"}, .status = 1, .err = "Error: page_size must be 1-500, got -1\n"},
          {.args = {"--page=-2"}, .status = 1, .err = "Error: page must be >=1, got -2\n"},
          {.args = {"--start-date="}, .status = 1, .err = "Error: filtering.start_date is required (YYYY-MM-DD)\n"},
          {.args = {"--ad-id="}, .status = 1, .err = "Error: ad_id is required\n"},
          {.args = {"--page-size=600", "--human"},
           .sent = Sent{.method = "GET",
                        .path = "/creative_fatigue/get/",
                        .keys = {{"filtering", R"({"start_date":"2025-01-01","end_date":"2025-01-15"})"},
                                 {"page_size", "600"},
                                 {"ad_id", "9"},
                                 {"page", ""}}},
           .out = "2025-01-02  ad=9  adgroup=8  fatigue=true  index=0.5000  dnu=1200  dnu_ratio=0.12  spend=10.00  "
                  "cpa=1.50  skan_cpa=2.00\n",
           .err = "page 1/1 (total=1, page_size=600)\n",
           .reply = Reply::ok(R"({"list":[{"date":"2025-01-02","ad_id":"9","adgroup_id":"8","metrics":{"has_fatigue":true,
               "fatigue_index":0.5,"dnu":1200,"dnu_ratio":0.123,"spend":10,"cost_per_conversion":1.5,
               "skan_cost_per_conversion":2}}],"page_info":{"page":1,"page_size":600,"total_number":1,"total_page":1}})")},
      },
      {.prefix = {"creative-fatigue", "get", "--ad-id=9", "--start-date=2025-01-01", "--end-date=2025-01-15"}});
}

}  // namespace QZ_TU
