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

// A rule that passes the create checks: every required field is non-empty and there is no rule_id.
// Its keys are not in alphabetical order (name last, limit after value), so the sorted dry-run and
// sent bodies below show the reordering.
const std::string kRule =
    R"({"apply_objects":[{"dimension":"AD"}],"conditions":[{"subject_type":"CLICK"}],"actions":[{"value":{"value":20,"limit":1000}}],"notification":{"notification_type":"TASK_FINISH"},"rule_exec_info":{"exec_time_type":"PER_HALF_HOUR"},"name":"r"})";

// Wraps raw JSON text in a rules array; several rules are passed already joined by commas.
std::string rules(const std::string& items) { return R"({"rules":[)" + items + "]}"; }

// The --dry-run suffix is on every case, yet each ends with status 1, so the body checks run
// before anything is printed. rules must be present, an array (an object and null fail the same
// way), non-empty and made of objects. A body that is not a JSON object fails in decoding, and
// update also demands rule_id on each rule.
TEST(OptimizerRuleCreateUpdate, BodyChecks) {
  // Only the empty array, empty object and empty string count as missing here. conditions,
  // notification and name are reported, in alphabetical order, while apply_objects [1], actions
  // [0] and rule_exec_info false pass.
  const std::string noName =
      R"({"apply_objects":[1],"conditions":[],"actions":[0],"notification":{},"rule_exec_info":false,"name":""})";
  // In the two-rule case kRule passes and the error names rules[1], so each rule is checked under
  // its own index; there rule_exec_info {"a":1} counts as present.
  runCommandCases(
      {
          {.args = {"create"}, .status = 1, .err = "Error: missing required field: rules\n"},
          {.args = {"create", R"(--body={"rules":[]})"}, .status = 1, .err = "Error: rules must contain at least 1 rule\n"},
          {.args = {"create", R"(--body={"rules":{}})"}, .status = 1, .err = "Error: rules must be a JSON array\n"},
          {.args = {"create", R"(--body={"rules":null})"}, .status = 1, .err = "Error: rules must be a JSON array\n"},
          {.args = {"create", R"(--body={"rules":[5]})"}, .status = 1, .err = "Error: rules[0] must be a JSON object\n"},
          {.args = {"create", "--body=" + rules(noName)},
           .status = 1,
           .err = "Error: rules[0] missing required fields: [conditions notification name]\n"},
          {.args = {"create",
                    "--body=" + rules(kRule + R"(,{"apply_objects":[1],"conditions":[1],"actions":[1],"rule_exec_info":{"a":1}})")},
           .status = 1,
           .err = "Error: rules[1] missing required fields: [notification name]\n"},
          {.args = {"create", "--body=[1]"},
           .status = 1,
           .err = "Error: body is not a JSON object: json: cannot unmarshal array into Go value of type "
                  "map[string]interface {}\n"},
          {.args = {"update", "--body=" + rules(kRule)},
           .status = 1,
           .err = "Error: rules[0] missing required fields: [rule_id]\n"},
          {.args = {"update"}, .status = 1, .err = "Error: missing required field: rules\n"},
      },
      {.prefix = {"optimizer", "rule"}, .suffix = {"--dry-run"}});
}

// The body's advertiser_id "other" is replaced by the test advertiser in both the dry-run and sent
// forms. The dry run pretty-prints to stdout with keys sorted at every level and prints the banner
// on stderr. The real send is the same object in compact form. With --human, create prints each
// returned rule_id on its own line and their count on stderr.
TEST(OptimizerRuleCreateUpdate, DryRunSendAndHuman) {
  // Body carrying its own advertiser_id, to show that it is overwritten.
  const std::string body = R"({"advertiser_id":"other","rules":[)" + kRule + "]}";
  // Drops kRule's final brace and appends rule_id, so ...,"name":"r"} becomes
  // ...,"name":"r","rule_id":"7"} and update's rule_id check passes.
  const std::string withID = kRule.substr(0, kRule.size() - 1) + R"(,"rule_id":"7"})";
  // An empty {} reply to update gives an empty stdout line and a count of 0.
  runCommandCases(
      {
          {.args = {"create", "--body=" + body, "--dry-run"},
           .out = std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                  "\",\n  \"rules\": [\n    {\n      \"actions\": [\n        {\n          \"value\": {\n"
                  "            \"limit\": 1000,\n            \"value\": 20\n          }\n        }\n      ],\n"
                  "      \"apply_objects\": [\n        {\n          \"dimension\": \"AD\"\n        }\n      ],\n"
                  "      \"conditions\": [\n        {\n          \"subject_type\": \"CLICK\"\n        }\n      ],\n"
                  "      \"name\": \"r\",\n      \"notification\": {\n        \"notification_type\": \"TASK_FINISH\"\n"
                  "      },\n      \"rule_exec_info\": {\n        \"exec_time_type\": \"PER_HALF_HOUR\"\n      }\n"
                  "    }\n  ]\n}\n",
           .err = kBodyBanner},
          {.args = {"create", "--body=" + body, "--human"},
           .sent = Sent{.method = "POST", .path = "/optimizer/rule/create/",
                        .body = std::string(R"({"advertiser_id":")") + kTestAdvertiser +
                                R"(","rules":[{"actions":[{"value":{"limit":1000,"value":20}}],)"
                                R"("apply_objects":[{"dimension":"AD"}],"conditions":[{"subject_type":"CLICK"}],"name":"r",)"
                                R"("notification":{"notification_type":"TASK_FINISH"},)"
                                R"("rule_exec_info":{"exec_time_type":"PER_HALF_HOUR"}}]})"},
           .out = "7\n8\n",
           .err = "rule(s) created: 2\n",
           .reply = Reply::ok(R"({"rule_ids":["7","8"]})")},
          {.args = {"update", "--body=" + rules(withID), "--human"},
           .sent = Sent{.method = "POST", .path = "/optimizer/rule/update/"},
           .out = "\n",
           .err = "rule(s) updated: 0\n",
           .reply = Reply::ok(R"({})")},
      },
      {.prefix = {"optimizer", "rule"}});
}

// The rule_ids checks match those of info. operate_type must be given and must equal TURN_ON,
// TURN_OFF or DELETE exactly, so lower-case delete is refused even under --dry-run. Unlike create,
// the dry-run body keeps the order advertiser_id, rule_ids, operate_type, and --lang is appended
// as lang at the end of the sent body. With --human, the command prints the reply's rule_ids and
// counts them.
TEST(OptimizerRuleStatusUpdate, ChecksDryRunAndHuman) {
  // Args follow the four-word prefix, so the cases start straight with flags.
  runCommandCases(
      {
          {.args = {"--rule-ids=", "--operate-type=DELETE"},
           .status = 1,
           .err = "Error: rule_ids is required (at least 1)\n"},
          {.args = {"--rule-ids=1,", "--operate-type=DELETE"}, .status = 1, .err = "Error: rule_ids[1] is empty\n"},
          {.args = {"--rule-ids=1", "--operate-type="},
           .status = 1,
           .err = "Error: operate_type is required (TURN_ON / TURN_OFF / DELETE)\n"},
          {.args = {"--rule-ids=1", "--operate-type=delete", "--dry-run"},
           .status = 1,
           .err = "Error: operate_type \"delete\" invalid; must be TURN_ON / TURN_OFF / DELETE\n"},
          {.args = {"--rule-ids=1,2", "--operate-type=TURN_OFF", "--dry-run"},
           .out = std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                  "\",\n  \"rule_ids\": [\n    \"1\",\n    \"2\"\n  ],\n  \"operate_type\": \"TURN_OFF\"\n}\n",
           .err = kBodyBanner},
          {.args = {"--rule-ids=1,2", "--operate-type=TURN_OFF", "--lang=EN", "--human"},
           .sent = Sent{.method = "POST",
                        .path = "/optimizer/rule/update/status/",
                        .body = std::string(R"({"advertiser_id":")") + kTestAdvertiser +
                                R"(","rule_ids":["1","2"],"operate_type":"TURN_OFF","lang":"EN"})"},
           .out = "1\n2\n",
           .err = "operation=TURN_OFF applied to 2 rule(s)\n",
           .reply = Reply::ok(R"({"rule_ids":["1","2"]})")},
      },
      {.prefix = {"optimizer", "rule", "status", "update"}});
}

// Batch-bind takes either convenience flags or --body / --body-from-file; mixing them or giving
// neither is refused. dimension must be upper-case CAMPAIGN, ADGROUP or AD. A trailing comma in
// --dimension-ids gives an empty index 1. An empty bind_info is refused, and an object in its
// place fails in decoding.
TEST(OptimizerRuleBatchBind, ModesAndChecks) {
  // --dry-run sits in the prefix, before each case's args, so none of these cases would send; all
  // are expected to be refused.
  runCommandCases(
      {
          refused({"--rule-id=1", "--body={}"},
                  "cannot mix convenience flags (--rule-id/--dimension/--dimension-ids/--bind-type) with --body / "
                  "--body-from-file"),
          refused({}, "provide either convenience flags or --body / --body-from-file"),
          refused({"--rule-id=1", "--dimension=adgroup", "--dimension-ids=2", "--bind-type=BIND"},
                  "bind_info[0].dimension \"adgroup\" invalid; must be CAMPAIGN / ADGROUP / AD"),
          refused({"--rule-id=1", "--dimension=AD", "--dimension-ids=2,", "--bind-type=BIND"},
                  "bind_info[0].dimension_ids[1] is empty"),
          refused({"--body={\"bind_info\":[]}"}, "bind_info is required (at least 1 entry)"),
          refused(
              {"--body={\"bind_info\":{}}"},
              "decode body: json: cannot unmarshal object into Go struct field BatchBindRuleRequest.bind_info of type "
              "[]BindInfo"),
      },
      {.prefix = {"optimizer", "rule", "batch-bind", "--dry-run"}});
}

// In body mode, the body's advertiser_id x becomes the test advertiser, the extra key is dropped
// and --lang EN replaces lang ZH. The --human line counts dimension_ids by bind_type: the BIND
// entry has a, b and c, so bind=3, and the UNBIND entry has d, so unbind=1. The total entries
// value is the 2 bind_info elements.
TEST(OptimizerRuleBatchBind, BodyModeSendsTheRecordAndCounts) {
  const std::string body =
      R"({"advertiser_id":"x","lang":"ZH","extra":1,"bind_info":[{"rule_id":"1","dimension":"AD","dimension_ids":["a","b","c"],"bind_type":"BIND"},{"rule_id":"2","dimension":"ADGROUP","dimension_ids":["d"],"bind_type":"UNBIND"}]})";
  // The second case uses the convenience flags. Its raw reply holds only code and message, and the
  // command then ends with status 1 on the JSON decode.
  runCommandCases(
      {
          {.args = {"--body=" + body, "--lang=EN", "--human"},
           .sent = Sent{.method = "POST",
                        .path = "/optimizer/rule/batch_bind/",
                        .body = std::string(R"({"advertiser_id":")") + kTestAdvertiser +
                                R"(","bind_info":[{"rule_id":"1","dimension":"AD","dimension_ids":["a","b","c"],"bind_type":"BIND"},{"rule_id":"2","dimension":"ADGROUP","dimension_ids":["d"],"bind_type":"UNBIND"}],"lang":"EN"})"},
           .out = "bind=3  unbind=1  total entries=2\n",
           .err = "OK\n",
           .reply = Reply::ok("{}")},
          {.args = {"--rule-id=1", "--dimension=AD", "--dimension-ids=2", "--bind-type=BIND"},
           .sent = Sent{.method = "POST", .path = "/optimizer/rule/batch_bind/"},
           .status = 1,
           .err = "Error: unexpected end of JSON input\n",
           .reply = rawJSON(R"({"code":0,"message":"OK"})")},
      },
      {.prefix = {"optimizer", "rule", "batch-bind"}, .reply_path = "/optimizer/rule/batch_bind/"});
}

}  // namespace QZ_TU
