#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kAdv = std::string(R"("advertiser_id":")") + kTestAdvertiser + "\"";

TEST(SegmentAudience, BodySent) {
  runBodyCases({"segment", "audience"}, "/segment/audience/", {
      {{}, "", "{" + kAdv + "}"},
      // The pairing of the action with a name or an id is left to the platform.
      {{"--action=delete"}, "", "{" + kAdv + R"(,"action":"delete"})"},
      {{"--delete-audience-id=55", "--action=delete"}, "", "{" + kAdv + R"(,"action":"delete","delete_audience_id":"55"})"},
      {{"--custom-audience-name=A <&> B"}, "", "{" + kAdv + R"(,"custom_audience_name":"A \u003c\u0026\u003e B"})"},
  }, {R"({"audience_id":"77"})", "{\n  \"audience_id\": \"77\"\n}\n"});
}

TEST(SegmentAudience, DryRunPrintsTheRequestAsIs) {
  ApiEnv env;
  auto r = env.run({"segment", "audience", "--custom-audience-name=A&B", "--action=create", "--dry-run"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                       "\",\n  \"action\": \"create\",\n  \"custom_audience_name\": \"A&B\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(SegmentAudience, HumanAndDecode) {
  struct Case {
    std::string data;
    int status;
    std::string out, err;
  };
  const std::vector<Case> cases = {
      {R"({"audience_id":"77"})", 0, "audience_id=77\n", ""},
      {R"({"audience_id":""})", 0, "ok\n", ""},
      {R"({})", 0, "ok\n", ""},
      {R"({"audience_id":7})", 1, "",
       "Error: decode response: json: cannot unmarshal number into Go struct field AudienceResponse.audience_id of type "
       "string\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/segment/audience/", Reply::ok(c.data));
    auto r = env.run({"segment", "audience", "--custom-audience-name=n", "--human"});
    EXPECT_EQ(r.status, c.status) << c.data;
    EXPECT_EQ(r.out, c.out) << c.data;
    EXPECT_EQ(r.err, c.err) << c.data;
  }
}

constexpr const char* kMapping =
    R"({"advertiser_ids":["1"],"action":"add","id_schema":["IDFA_SHA256"],"batch_data":[[{"id":"h1","audience_ids":["9"]}]]})";
constexpr const char* kMappingSorted =
    R"({"action":"%s","advertiser_ids":["1"],"batch_data":[[{"audience_ids":["9"],"id":"h1"}]],"id_schema":["IDFA_SHA256"]})";

std::string sorted(const std::string& action) {
  std::string s = kMappingSorted;
  return s.replace(s.find("%s"), 2, action);
}

TEST(SegmentMapping, BodyMergeAndChecks) {
  runBodyCases({"segment", "mapping"}, "/segment/mapping/", {
      {{std::string("--body=") + kMapping, "--action=delete"}, "", sorted("delete")},
      {{std::string("--body=") + kMapping}, "", sorted("add")},
      // No action anywhere: none is sent; --advertiser-id is not merged.
      {{R"(--body={"advertiser_ids":["1"],"id_schema":["A","B"],"batch_data":[[{"id":"x"}]]})",
        "--advertiser-id=555"},
       "",
       R"({"advertiser_ids":["1"],"batch_data":[[{"id":"x"}]],"id_schema":["A","B"]})"},
      {{}, "missing required fields: [advertiser_ids id_schema batch_data]"},
      {{R"(--body={"id_schema":["A"],"batch_data":[[{"id":"x"}]]})", "--advertiser-id=555"},
       "missing required fields: [advertiser_ids]"},
      {{R"(--body={"advertiser_ids":["1"],"id_schema":["A"],"batch_data":[]})"}, "missing required fields: [batch_data]"},
      {{R"(--body={"advertiser_ids":null,"id_schema":"","batch_data":{}})"},
       "missing required fields: [advertiser_ids id_schema batch_data]"},
      {{"--body=[1]"}, "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"},
      {{"--body={}", "--body-from-file=/nonexistent"}, "--body and --body-from-file are mutually exclusive"},
  });
}

TEST(SegmentMapping, DryRunFromStdinAndFile) {
  ApiEnv env;
  auto r = env.run({"segment", "mapping", "--body=-", "--action=delete", "--dry-run"}, kMapping);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out,
            "{\n  \"action\": \"delete\",\n  \"advertiser_ids\": [\n    \"1\"\n  ],\n  \"batch_data\": [\n    [\n"
            "      {\n        \"audience_ids\": [\n          \"9\"\n        ],\n        \"id\": \"h1\"\n      }\n"
            "    ]\n  ],\n  \"id_schema\": [\n    \"IDFA_SHA256\"\n  ]\n}\n");
  const std::string file = env.dir().file("m.json", kMapping);
  auto f = env.run({"segment", "mapping", "--body-from-file=" + file, "--dry-run"});
  EXPECT_EQ(f.status, 0) << f.err;
  EXPECT_NE(f.out.find("\"action\": \"add\""), std::string::npos) << f.out;
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(SegmentMapping, AnswersAndHuman) {
  struct Case {
    Reply reply;
    bool human;
    int status;
    std::string out, err;
  };
  const std::vector<Case> cases = {
      {Reply::ok("{}"), true, 0, "ok\n", "mapping submitted; async processing SLA is 48h\n"},
      {Reply::ok("null"), false, 0, "null\n", ""},
      {Reply::raw(200, "application/json", R"({"code":0,"message":"OK","request_id":"r"})"), false, 1, "",
       "Error: decode response: unexpected end of JSON input\n"},
      {Reply::ok("[]"), true, 1, "",
       "Error: decode response: json: cannot unmarshal array into Go value of type segment.MappingSummary\n"},
      {Reply::apiError(40100, "not allowlisted"), false, 1, "",
       "Error: quazel api error: code=40100 message=\"not allowlisted\" request_id=rid-1\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/segment/mapping/", c.reply);
    std::vector<std::string> args = {"segment", "mapping", std::string("--body=") + kMapping};
    if (c.human) args.push_back("--human");
    auto r = env.run(args);
    EXPECT_EQ(r.status, c.status) << c.reply.body;
    EXPECT_EQ(r.out, c.out) << c.reply.body;
    EXPECT_EQ(r.err, c.err) << c.reply.body;
  }
}

}  // namespace QZ_TU
