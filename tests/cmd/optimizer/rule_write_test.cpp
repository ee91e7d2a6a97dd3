// optimizer rule create / update / status update / batch-bind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kRule =
    R"({"apply_objects":[{"dimension":"AD"}],"conditions":[{"subject_type":"CLICK"}],"actions":[{"value":{"value":20,"limit":1000}}],"notification":{"notification_type":"TASK_FINISH"},"rule_exec_info":{"exec_time_type":"PER_HALF_HOUR"},"name":"r"})";

std::string rules(const std::string& items) { return R"({"rules":[)" + items + "]}"; }

TEST(OptimizerRuleCreateUpdate, BodyChecks) {
  struct Case {
    std::string cmd;
    std::string body;  // "" = no body flag
    std::string err;
  };
  const std::string noName =
      R"({"apply_objects":[1],"conditions":[],"actions":[0],"notification":{},"rule_exec_info":false,"name":""})";
  const std::vector<Case> cases = {
      {"create", "", "Error: missing required field: rules\n"},
      {"create", R"({"rules":[]})", "Error: rules must contain at least 1 rule\n"},
      {"create", R"({"rules":{}})", "Error: rules must be a JSON array\n"},
      {"create", R"({"rules":null})", "Error: rules must be a JSON array\n"},
      {"create", R"({"rules":[5]})", "Error: rules[0] must be a JSON object\n"},
      {"create", rules(noName), "Error: rules[0] missing required fields: [conditions notification name]\n"},
      {"create", rules(kRule + R"(,{"apply_objects":[1],"conditions":[1],"actions":[1],"rule_exec_info":{"a":1}})"),
       "Error: rules[1] missing required fields: [notification name]\n"},
      {"create", "[1]",
       "Error: body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}\n"},
      {"update", rules(kRule), "Error: rules[0] missing required fields: [rule_id]\n"},
      {"update", "", "Error: missing required field: rules\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    std::vector<std::string> args = {"optimizer", "rule", c.cmd, "--dry-run"};
    if (!c.body.empty()) args.push_back("--body=" + c.body);
    auto r = env.run(args);
    EXPECT_EQ(r.status, 1) << c.body;
    EXPECT_EQ(r.err, c.err) << c.body;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(env.server().requests().empty());
  }
}

TEST(OptimizerRuleCreateUpdate, DryRunSendAndHuman) {
  ApiEnv env;
  const std::string body = R"({"advertiser_id":"other","rules":[)" + kRule + "]}";
  auto r = env.run({"optimizer", "rule", "create", "--body=" + body, "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_NE(r.out.find(std::string("\"advertiser_id\": \"") + kTestAdvertiser + "\""), std::string::npos);
  EXPECT_NE(r.out.find("\"limit\": 1000,\n"), std::string::npos) << r.out;

  env.server().on("/optimizer/rule/create/", Reply::ok(R"({"rule_ids":["7","8"]})"));
  r = env.run({"optimizer", "rule", "create", "--body=" + body, "--human"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "rule(s) created: 2\n");
  EXPECT_EQ(r.out, "7\n8\n");
  auto req = env.server().only();
  EXPECT_EQ(req.body.rfind(std::string(R"({"advertiser_id":")") + kTestAdvertiser + R"(","rules":[{"actions")", 0), 0u)
      << req.body;

  ApiEnv env2;
  env2.server().on("/optimizer/rule/update/", Reply::ok(R"({})"));
  const std::string withID = kRule.substr(0, kRule.size() - 1) + R"(,"rule_id":"7"})";
  r = env2.run({"optimizer", "rule", "update", "--body=" + rules(withID), "--human"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "rule(s) updated: 0\n");
  EXPECT_EQ(r.out, "\n");
}

TEST(OptimizerRuleStatusUpdate, ChecksDryRunAndHuman) {
  runRefusals({"optimizer", "rule", "status", "update"}, {
      {{"--rule-ids=", "--operate-type=DELETE"}, "rule_ids is required (at least 1)"},
      {{"--rule-ids=1,", "--operate-type=DELETE"}, "rule_ids[1] is empty"},
      {{"--rule-ids=1", "--operate-type="}, "operate_type is required (TURN_ON / TURN_OFF / DELETE)"},
      {{"--rule-ids=1", "--operate-type=delete", "--dry-run"},
       "operate_type \"delete\" invalid; must be TURN_ON / TURN_OFF / DELETE"},
  });
  ApiEnv env;
  auto r = env.run({"optimizer", "rule", "status", "update", "--rule-ids=1,2", "--operate-type=TURN_OFF", "--dry-run"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                       "\",\n  \"rule_ids\": [\n    \"1\",\n    \"2\"\n  ],\n  \"operate_type\": \"TURN_OFF\"\n}\n");
  env.server().on("/optimizer/rule/update/status/", Reply::ok(R"({"rule_ids":["1","2"]})"));
  r = env.run({"optimizer", "rule", "status", "update", "--rule-ids=1,2", "--operate-type=TURN_OFF", "--lang=EN", "--human"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "operation=TURN_OFF applied to 2 rule(s)\n");
  EXPECT_EQ(r.out, "1\n2\n");
  EXPECT_EQ(env.server().only().body, std::string(R"({"advertiser_id":")") + kTestAdvertiser +
                                          R"(","rule_ids":["1","2"],"operate_type":"TURN_OFF","lang":"EN"})");
}

TEST(OptimizerRuleBatchBind, ModesAndChecks) {
  runRefusals({"optimizer", "rule", "batch-bind", "--dry-run"}, {
      {{"--rule-id=1", "--body={}"},
       "cannot mix convenience flags (--rule-id/--dimension/--dimension-ids/--bind-type) with --body / "
       "--body-from-file"},
      {{}, "provide either convenience flags or --body / --body-from-file"},
      {{"--rule-id=1", "--dimension=adgroup", "--dimension-ids=2", "--bind-type=BIND"},
       "bind_info[0].dimension \"adgroup\" invalid; must be CAMPAIGN / ADGROUP / AD"},
      {{"--rule-id=1", "--dimension=AD", "--dimension-ids=2,", "--bind-type=BIND"},
       "bind_info[0].dimension_ids[1] is empty"},
      {{"--body={\"bind_info\":[]}"}, "bind_info is required (at least 1 entry)"},
      {{"--body={\"bind_info\":{}}"},
       "decode body: json: cannot unmarshal object into Go struct field BatchBindRuleRequest.bind_info of type "
       "[]BindInfo"},
  });
}

TEST(OptimizerRuleBatchBind, BodyModeSendsTheRecordAndCounts) {
  ApiEnv env;
  env.server().on("/optimizer/rule/batch_bind/", Reply::ok("{}"));
  const std::string body =
      R"({"advertiser_id":"x","lang":"ZH","extra":1,"bind_info":[{"rule_id":"1","dimension":"AD","dimension_ids":["a","b","c"],"bind_type":"BIND"},{"rule_id":"2","dimension":"ADGROUP","dimension_ids":["d"],"bind_type":"UNBIND"}]})";
  auto r = env.run({"optimizer", "rule", "batch-bind", "--body=" + body, "--lang=EN", "--human"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "OK\n");
  EXPECT_EQ(r.out, "bind=3  unbind=1  total entries=2\n");
  EXPECT_EQ(env.server().only().body,
            std::string(R"({"advertiser_id":")") + kTestAdvertiser +
                R"(","bind_info":[{"rule_id":"1","dimension":"AD","dimension_ids":["a","b","c"],"bind_type":"BIND"},{"rule_id":"2","dimension":"ADGROUP","dimension_ids":["d"],"bind_type":"UNBIND"}],"lang":"EN"})");

  ApiEnv env2;
  env2.server().on("/optimizer/rule/batch_bind/", Reply::raw(200, "application/json", R"({"code":0,"message":"OK"})"));
  r = env2.run({"optimizer", "rule", "batch-bind", "--rule-id=1", "--dimension=AD", "--dimension-ids=2", "--bind-type=BIND"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: unexpected end of JSON input\n");
  EXPECT_EQ(env2.server().requests().size(), 1u);
}

}  // namespace QZ_TU
