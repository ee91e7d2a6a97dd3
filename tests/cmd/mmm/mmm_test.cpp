#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(MmmApiCreate, BodyAsGiven) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out, err;
  };
  const std::vector<Case> cases = {
      {{}, 1, "", "Error: missing required fields: [advertiser_ids request_info]\n"},
      {{"--body", R"({"advertiser_ids":[],"request_info":{"a":1}})"}, 1, "", "Error: missing required fields: [advertiser_ids]\n"},
      {{"--body", R"({"advertiser_ids":0,"request_info":{}})"}, 1, "", "Error: missing required fields: [request_info]\n"},
      {{"--body=[1]"}, 1, "",
       "Error: body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}\n"},
      {{"--body", R"({"request_info":{"z":1,"a":"<"},"advertiser_ids":["1"]})"}, 0,
       "{\n  \"request_info\": {\n    \"z\": 1,\n    \"a\": \"<\"\n  },\n  \"advertiser_ids\": [\n    \"1\"\n  ]\n}\n",
       kBodyBanner},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    std::vector<std::string> args = {"mmm", "api", "create", "--dry-run"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(args, "", {{"QUAZEL_ADVERTISER_ID", ""}});
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_TRUE(env.server().requests().empty());
  }
  ApiEnv env;
  env.server().on("/mmm/api/create/", Reply::ok(R"({"mmm_request_id":"M1"})"));
  auto r = env.run({"mmm", "api", "create", "--human", "--body", R"({"request_info":{"z":1},"advertiser_ids":["1"]})"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "MMM data request created. Wait up to 24h before checking status.\n");
  EXPECT_EQ(r.out, "M1\n");
  EXPECT_EQ(env.server().only().body, R"({"request_info":{"z":1},"advertiser_ids":["1"]})");
}

TEST(MmmApiReads, QueriesAndHumanLines) {
  struct Case {
    std::vector<std::string> args;
    std::string path, data, query, out, err;
  };
  const std::vector<Case> cases = {
      {{"check", "--mmm-request-id=M1"}, "/mmm/api/check/", R"({"status":"in progress"})", "mmm_request_id=M1",
       "status=in progress\n", ""},
      {{"check", "--mmm-request-id=M1"}, "/mmm/api/check/", R"({"status":"failed","message":"bad dates"})",
       "mmm_request_id=M1", "status=failed  message=bad dates\n", ""},
      {{"download", "--mmm-request-id=M1"}, "/mmm/api/download/", R"({"download_url":"https://x/y?s=1"})",
       "mmm_request_id=M1", "https://x/y?s=1\n", ""},
      {{"history", "--from-date=2025-01-01", "--end-date=2025-02-01"}, "/mmm/api/history/",
       R"({"historical_requests":["{\"RequestID\":\"M1\",\"Status\":5}"]})", "end_date=2025-02-01&from_date=2025-01-01",
       "{\"RequestID\":\"M1\",\"Status\":5}\n", ""},
      {{"history", "--from-date=2025-01-01", "--end-date=2025-02-01"}, "/mmm/api/history/", R"({})",
       "end_date=2025-02-01&from_date=2025-01-01", "", "no historical MMM requests in this date range\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok(c.data));
    std::vector<std::string> args = {"mmm", "api"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("--human");
    auto r = env.run(args, "", {{"QUAZEL_ADVERTISER_ID", ""}});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(env.server().only().raw_query, c.query);
  }
  struct Check {
    std::vector<std::string> args;
    std::string err;
  };
  for (const auto& c : std::vector<Check>{{{"check", "--mmm-request-id="}, "Error: mmm_request_id is required\n"},
                                          {{"download", "--mmm-request-id="}, "Error: mmm_request_id is required\n"},
                                          {{"history", "--from-date=", "--end-date=x"}, "Error: from_date is required\n"},
                                          {{"history", "--from-date=x", "--end-date="}, "Error: end_date is required\n"}}) {
    ApiEnv env;
    std::vector<std::string> args = {"mmm", "api"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_TRUE(env.server().requests().empty());
  }
}

}  // namespace QZ_TU
