#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::vector<std::string> kTimes = {"--start-time=2025-03-01 00:00:00", "--end-time=2025-03-15 00:00:00"};

std::vector<std::string> cmd(std::vector<std::string> a, const std::vector<std::string>& more) {
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

TEST(SplitTestCreate, BodyFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::string body;  // after advertiser_id
  };
  const std::vector<Case> cases = {
      {{"--budget=0", "--split-test-level="},
       R"(,"start_time":"2025-03-01 00:00:00","end_time":"2025-03-15 00:00:00"})"},
      {{"--budget=100", "--object-ids=1,2", "--key-metric=CONVERT_RATE"},
       R"(,"object_ids":["1","2"],"key_metric":"CONVERT_RATE","budget":100,"start_time":"2025-03-01 00:00:00","end_time":"2025-03-15 00:00:00"})"},
      {{"--split-test-level=CAMPAIGN", "--cells", R"([{"object_ids":["1"],"x":1},{"OBJECT_IDS":["2","3"]}])"},
       R"(,"split_test_level":"CAMPAIGN","cells":[{"object_ids":["1"]},{"object_ids":["2","3"]}],"start_time":"2025-03-01 00:00:00","end_time":"2025-03-15 00:00:00"})"},
      {{"--cells=null", "--budget=0.5"},
       R"(,"budget":0.5,"start_time":"2025-03-01 00:00:00","end_time":"2025-03-15 00:00:00"})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/split_test/create/", Reply::ok(R"({"split_test_group_id":"S1"})"));
    auto r = env.run(cmd(cmd({"split-test", "create"}, kTimes), c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(env.server().only().body, std::string(R"({"advertiser_id":")") + kTestAdvertiser + "\"" + c.body);
  }
}

TEST(SplitTest, DryRunsAreNotValidated) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const std::string adv = kTestAdvertiser;
  const std::vector<Case> cases = {
      {{"split-test", "create", "--start-time=", "--end-time=x<y", "--dry-run"},
       "{\n  \"advertiser_id\": \"" + adv + "\",\n  \"start_time\": \"\",\n  \"end_time\": \"x\\u003cy\"\n}\n"},
      {{"split-test", "end", "--split-test-group-id=S1", "--dry-run"},
       "{\n  \"advertiser_id\": \"" + adv + "\",\n  \"split_test_group_id\": \"S1\"\n}\n"},
      {{"split-test", "promote", "--split-test-group-id=", "--winning-object-id=W", "--dry-run"},
       "{\n  \"advertiser_id\": \"" + adv + "\",\n  \"split_test_group_id\": \"\",\n  \"winning_object_id\": \"W\"\n}\n"},
      {cmd({"split-test", "update", "--split-test-group-id=S1", "--dry-run"}, kTimes),
       "{\n  \"advertiser_id\": \"" + adv +
           "\",\n  \"split_test_group_id\": \"S1\",\n  \"start_time\": \"2025-03-01 00:00:00\",\n  \"end_time\": "
           "\"2025-03-15 00:00:00\"\n}\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "DRY RUN: not calling Quazel\n");
    EXPECT_EQ(r.out, c.out);
    EXPECT_TRUE(env.server().requests().empty());
  }
}

TEST(SplitTest, ChecksInTheAPILayer) {
  runRefusals({}, {
      {{"split-test", "create", "--start-time=", "--end-time=x"}, "start_time is required"},
      {{"split-test", "create", "--start-time=x", "--end-time=x", "--cells={}"},
       "--cells is not a valid JSON array: json: cannot unmarshal object into Go value of type []CreateCell"},
      {{"split-test", "promote", "--split-test-group-id=S", "--winning-object-id="}, "winning_object_id is required"},
      {{"split-test", "update", "--split-test-group-id=S", "--start-time=a", "--end-time="}, "end_time is required"},
      {{"split-test", "end", "--split-test-group-id="}, "split_test_group_id is required"},
      {{"split-test", "result-get", "--split-test-group-id="}, "split_test_group_id is required"},
  });
}

TEST(SplitTest, AnswersAndHumanLines) {
  struct Case {
    std::vector<std::string> args;
    std::string path, reply;
    int status;
    std::string out, err;
  };
  const std::string ok = R"({"code":0,"message":"OK"})";
  const std::vector<Case> cases = {
      {{"split-test", "end", "--split-test-group-id=S1", "--human"}, "/split_test/end/",
       R"({"code":0,"message":"OK","data":{}})", 0, "OK: split test S1 ended\n", ""},
      {{"split-test", "end", "--split-test-group-id=S1"}, "/split_test/end/", R"({"code":0,"message":"OK","data":{}})",
       0, "{}\n", ""},
      {{"split-test", "end", "--split-test-group-id=S1", "--human"}, "/split_test/end/", ok, 0,
       "OK: split test S1 ended\n", ""},
      {{"split-test", "end", "--split-test-group-id=S1"}, "/split_test/end/", ok, 1, "",
       "Error: unexpected end of JSON input\n"},
      {{"split-test", "end", "--split-test-group-id=S1"}, "/split_test/end/", R"({"code":0,"message":"OK","data":[1]})",
       1, "", "Error: decode response: json: cannot unmarshal array into Go value of type EndResponse\n"},
      {{"split-test", "promote", "--split-test-group-id=S1", "--winning-object-id=W", "--human"}, "/split_test/promote/",
       ok, 0, "OK: split test S1 promoted; winning adgroup=W\n", ""},
      {cmd({"split-test", "update", "--split-test-group-id=S1", "--human"}, kTimes), "/split_test/update/", ok, 0,
       "OK: split test S1 updated (start=2025-03-01 00:00:00 end=2025-03-15 00:00:00)\n", ""},
      {cmd({"split-test", "create", "--human"}, kTimes), "/split_test/create/",
       R"({"code":0,"message":"OK","data":{"split_test_group_id":"S9"}})", 0, "S9\n", "split test created: S9\n"},
      {{"split-test", "result-get", "--split-test-group-id=S1"}, "/split_test/result/get/", ok, 1, "",
       "Error: decode response: unexpected end of JSON input\n"},
      {{"split-test", "result-get", "--split-test-group-id=S1", "--human"}, "/split_test/result/get/",
       R"({"code":0,"message":"OK","data":{"split_test_status":"COMPLETED","split_test_level":"ADGROUP",
          "object_info":[{"adgroup_id":"1","adgroup_name":"say \"hi\"","optimization_goal":"CLICK"}],
          "cells":[{"object_ids":["a","b"]}],"p_value_info":[{"metric":"CTR","p_value":0.05},{"metric":"CVR","p_value":0.12345}]}})",
       0,
       "status=COMPLETED level=ADGROUP test_var= key_metric= start= end=\n"
       "  adgroup=1 name=\"say \\\"hi\\\"\" goal=CLICK\n  cell[0]=[a b]\n  metric=CTR p_value=0.0500\n"
       "  metric=CVR p_value=0.1235\n",
       ""},
      {{"split-test", "result-get", "--split-test-group-id=S1", "--human"}, "/split_test/result/get/",
       R"({"code":0,"message":"OK","data":{"split_test_status":"IN_PROGRESS"}})", 0,
       "status=IN_PROGRESS level= test_var= key_metric= start= end=\n",
       "no p_value yet (test may still be running or generating report)\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::raw(200, "application/json", c.reply));
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args[1];
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(env.server().requests().size(), 1u);
  }
}

}  // namespace QZ_TU
