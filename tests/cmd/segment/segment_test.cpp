/*
 * Runs the `segment audience` and `segment mapping` commands, checking the POST bodies they send,
 * their dry-run output, human-mode summaries and decode failures. Audience bodies are built from
 * flags, and only the flags given appear as fields. Mapping bodies come from `--body`, stdin or a
 * file, with `--action` merged in. The body sent has its keys sorted, and a local check refuses it
 * when its required fields are missing or empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// A bare `"advertiser_id":"..."` fragment without braces, spliced at the front of each expected
// audience body.
const std::string kAdv = std::string(R"("advertiser_id":")") + kTestAdvertiser + "\"";

TEST(SegmentAudience, BodySent) {
  const std::string printed = "{\n  \"audience_id\": \"77\"\n}\n";
  runCommandCases(
      {
          {.args = {},
           .sent = Sent{.method = "POST", .path = "/segment/audience/", .body = "{" + kAdv + "}"},
           .out = printed},
          // The pairing of the action with a name or an id is left to the platform.
          {.args = {"--action=delete"},
           .sent = Sent{.method = "POST", .path = "/segment/audience/", .body = "{" + kAdv + R"(,"action":"delete"})"},
           .out = printed},
          {.args = {"--delete-audience-id=55", "--action=delete"},
           .sent = Sent{.method = "POST",
                        .path = "/segment/audience/",
                        .body = "{" + kAdv + R"(,"action":"delete","delete_audience_id":"55"})"},
           .out = printed},
          {.args = {"--custom-audience-name=A <&> B"},
           .sent = Sent{.method = "POST",
                        .path = "/segment/audience/",
                        .body = "{" + kAdv + R"(,"custom_audience_name":"A \u003c\u0026\u003e B"})"},
           .out = printed},
      },
      {.prefix = {"segment", "audience"},
       .reply = Reply::ok(R"({"audience_id":"77"})"),
       .reply_path = "/segment/audience/"});
}

// Unlike the sent body, the dry-run print leaves `&` unescaped.
TEST(SegmentAudience, DryRunPrintsTheRequestAsIs) {
  runCommandCases(
      {
          {.args = {"segment", "audience", "--custom-audience-name=A&B", "--action=create"},
           .out = std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                  "\",\n  \"action\": \"create\",\n  \"custom_audience_name\": \"A&B\"\n}\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"}});
}

// Human mode prints `audience_id=` with the value only when the id is non-empty, and `ok`
// otherwise, including when the key is missing. A numeric id fails decoding.
TEST(SegmentAudience, HumanAndDecode) {
  const Sent sent{.method = "POST", .path = "/segment/audience/", .body = "{" + kAdv + R"(,"custom_audience_name":"n"})"};
  runCommandCases(
      {
          {.sent = sent, .out = "audience_id=77\n", .reply = Reply::ok(R"({"audience_id":"77"})")},
          {.sent = sent, .out = "ok\n", .reply = Reply::ok(R"({"audience_id":""})")},
          {.sent = sent, .out = "ok\n", .reply = Reply::ok(R"({})")},
          {.sent = sent,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal number into Go struct field "
                  "AudienceResponse.audience_id of type string\n",
           .reply = Reply::ok(R"({"audience_id":7})")},
      },
      {.prefix = {"segment", "audience", "--custom-audience-name=n", "--human"}});
}

// The mapping body as a user would write it, with an `add` action.
constexpr const char* kMapping =
    R"({"advertiser_ids":["1"],"action":"add","id_schema":["IDFA_SHA256"],"batch_data":[[{"id":"h1","audience_ids":["9"]}]]})";
// The same body with its keys in alphabetical order, which is how the command sends it. `%s` marks
// where the action goes.
constexpr const char* kMappingSorted =
    R"({"action":"%s","advertiser_ids":["1"],"batch_data":[[{"audience_ids":["9"],"id":"h1"}]],"id_schema":["IDFA_SHA256"]})";

// Swaps the single `%s` for the action. For example, `sorted("delete")` yields a body with
// `"action":"delete"`.
std::string sorted(const std::string& action) {
  std::string s = kMappingSorted;
  return s.replace(s.find("%s"), 2, action);
}

// `--action` overrides the body's action, and without the flag the body's own `add` is kept.
// `--advertiser-id` is never merged into the body. A required field counts as missing when it is
// absent, null, an empty string, an empty array or an empty object, and missing fields are listed
// in a fixed order. A non-object body and the two body sources together are both refused.
TEST(SegmentMapping, BodyMergeAndChecks) {
  runCommandCases(
      {
          {.args = {std::string("--body=") + kMapping, "--action=delete"},
           .sent = Sent{.method = "POST", .path = "/segment/mapping/", .body = sorted("delete")},
           .out = "{}\n"},
          {.args = {std::string("--body=") + kMapping},
           .sent = Sent{.method = "POST", .path = "/segment/mapping/", .body = sorted("add")},
           .out = "{}\n"},
          // No action anywhere: none is sent; --advertiser-id is not merged.
          {.args = {R"(--body={"advertiser_ids":["1"],"id_schema":["A","B"],"batch_data":[[{"id":"x"}]]})",
                    "--advertiser-id=555"},
           .sent = Sent{.method = "POST",
                        .path = "/segment/mapping/",
                        .body = R"({"advertiser_ids":["1"],"batch_data":[[{"id":"x"}]],"id_schema":["A","B"]})"},
           .out = "{}\n"},
          refused({}, "missing required fields: [advertiser_ids id_schema batch_data]"),
          refused({R"(--body={"id_schema":["A"],"batch_data":[[{"id":"x"}]]})", "--advertiser-id=555"},
                  "missing required fields: [advertiser_ids]"),
          refused({R"(--body={"advertiser_ids":["1"],"id_schema":["A"],"batch_data":[]})"},
                  "missing required fields: [batch_data]"),
          refused({R"(--body={"advertiser_ids":null,"id_schema":"","batch_data":{}})"},
                  "missing required fields: [advertiser_ids id_schema batch_data]"),
          refused(
              {"--body=[1]"},
              "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"),
          refused({"--body={}", "--body-from-file=/nonexistent"}, "--body and --body-from-file are mutually exclusive"),
      },
      {.prefix = {"segment", "mapping"}, .reply_path = "/segment/mapping/"});
}

// `--body=-` reads the body from stdin, and `{dir}` stands for a folder the setup writes `m.json`
// into. Both dry runs print the merged body pretty-printed with its keys sorted.
TEST(SegmentMapping, DryRunFromStdinAndFile) {
  auto printed = [](const std::string& action) {
    return "{\n  \"action\": \"" + action +
           "\",\n  \"advertiser_ids\": [\n    \"1\"\n  ],\n  \"batch_data\": [\n    [\n"
           "      {\n        \"audience_ids\": [\n          \"9\"\n        ],\n        \"id\": \"h1\"\n      }\n"
           "    ]\n  ],\n  \"id_schema\": [\n    \"IDFA_SHA256\"\n  ]\n}\n";
  };
  runCommandCases(
      {
          {.args = {"--body=-", "--action=delete"},
           .out = printed("delete"),
           .err = kBodyBanner,
           .stdin_text = kMapping},
          {.args = {"--body-from-file={dir}/m.json"},
           .out = printed("add"),
           .err = kBodyBanner,
           .setup = [](ApiEnv& env) { env.dir().file("m.json", kMapping); }},
      },
      {.prefix = {"segment", "mapping"}, .suffix = {"--dry-run"}});
}

// Human mode prints `ok` and a processing note on stderr. A `null` data field is echoed as `null`.
// An envelope with no data field fails with an end-of-input decode error. In human mode an array
// reply cannot decode into the summary.
TEST(SegmentMapping, AnswersAndHuman) {
  const Sent sent{.method = "POST", .path = "/segment/mapping/", .body = sorted("add")};
  runCommandCases(
      {
          {.args = {"--human"},
           .sent = sent,
           .out = "ok\n",
           .err = "mapping submitted; async processing SLA is 48h\n",
           .reply = Reply::ok("{}")},
          {.sent = sent, .out = "null\n", .reply = Reply::ok("null")},
          {.sent = sent,
           .status = 1,
           .err = "Error: decode response: unexpected end of JSON input\n",
           .reply = rawJSON(R"({"code":0,"message":"OK","request_id":"r"})")},
          {.args = {"--human"},
           .sent = sent,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal array into Go value of type segment.MappingSummary\n",
           .reply = Reply::ok("[]")},
          {.sent = sent,
           .status = 1,
           .err = "Error: quazel api error: code=40100 message=\"not allowlisted\" request_id=rid-1\n",
           .reply = Reply::apiError(40100, "not allowlisted")},
      },
      {.prefix = {"segment", "mapping", std::string("--body=") + kMapping}});
}

}  // namespace QZ_TU
