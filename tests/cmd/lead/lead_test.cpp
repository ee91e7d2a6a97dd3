// The lead group: a form's field names and one lead's answers. Whose leads they read is in
// tests/cmd/page/owner_rules_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(Lead, BothOutputModes) {
  struct Case {
    std::string cmd, path, data, out;
  };
  const std::vector<Case> cases = {
      {"field-get", "/lead/field/get/",
       R"({"fields":["email","full_name"],"meta_data":{"page_id":"P","page_name":"Form \"A\"","create_time":"T","page_url":"U"}})",
       "fields: email, full_name\nmeta: page_id=P page_name=\"Form \\\"A\\\"\" create_time=T\npage_url: U\n"},
      {"field-get", "/lead/field/get/", R"({"fields":["email"],"meta_data":{"page_id":"P"}})",
       "fields: email\nmeta: page_id=P page_name=\"\" create_time=\n"},
      {"field-get", "/lead/field/get/", R"({"fields":[]})", "fields: \n"},
      {"get", "/lead/get/",
       R"({"meta_data":{"lead_id":"L","lead_source":"INSTANT_FORM","page_id":"P","create_time":"T","campaign_id":"C",
          "campaign_name":"CN","adgroup_id":"G","adgroup_name":"GN","ad_id":"A","ad_name":"AN"},
          "lead_data":{"q":"a<b","list":[ 1, "x" ],"n":1.50}})",
       "lead_id=L source=INSTANT_FORM page_id=P create_time=T\n  campaign=C/CN adgroup=G/GN ad=A/AN\n"
       "lead_data:\n  q = \"a\\u003cb\"\n  list = [1,\"x\"]\n  n = 1.50\n"},
      {"get", "/lead/get/", R"({"lead_data":{"k":null}})", "lead_data:\n  k = null\n"},
      {"get", "/lead/get/", R"({})", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    for (bool human : {false, true}) {
      ApiEnv env;
      env.server().on(c.path, Reply::ok(c.data));
      std::vector<std::string> args = {"lead", c.cmd, "--lead-source=INSTANT_FORM", "--page-id=P"};
      if (human) args.push_back("--human");
      auto r = env.run(args);
      ASSERT_EQ(r.status, 0) << r.err;
      auto req = env.server().only();
      EXPECT_EQ(req.method, "GET");
      EXPECT_EQ(req.raw_query, std::string("advertiser_id=") + kTestAdvertiser + "&lead_source=INSTANT_FORM&page_id=P");
      EXPECT_EQ(r.err, "");
      if (human) EXPECT_EQ(r.out, c.out);
      else EXPECT_EQ(r.out.front(), '{');
    }
  }
  ApiEnv env;
  env.server().on("/lead/get/", Reply::ok(R"({"lead_data":{"q":"<&>"}})"));
  auto r = env.run({"lead", "get", "--lead-source=DIRECT_MESSAGE"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"lead_data\": {\n    \"q\": \"<&>\"\n  }\n}\n");
}

TEST(Lead, AnswersThatDoNotFitFail) {
  struct Case {
    std::string cmd, path, reply, err;
  };
  const std::vector<Case> cases = {
      {"get", "/lead/get/", R"({"code":0,"data":{"meta_data":{"create_time":1700000000}}})",
       "Error: decode response: json: cannot unmarshal number into Go struct field LeadMetaData.meta_data.create_time of "
       "type string\n"},
      {"get", "/lead/get/", R"({"code":0,"message":"OK"})", "Error: decode response: unexpected end of JSON input\n"},
      {"field-get", "/lead/field/get/", R"({"code":0,"message":"OK"})",
       "Error: decode response: unexpected end of JSON input\n"},
      {"field-get", "/lead/field/get/", R"({"code":40002,"message":"no form","request_id":"rid-2"})",
       "Error: quazel api error: code=40002 message=\"no form\" request_id=rid-2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    ApiEnv env;
    env.server().on(c.path, Reply::raw(200, "application/json", c.reply));
    auto r = env.run({"lead", c.cmd, "--lead-source=INSTANT_FORM", "--human"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(Lead, LeadSourceIsRequiredByTheCommandLibrary) {
  ApiEnv env;
  auto r = env.run({"lead", "get"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: required flag(s) \"lead-source\" not set\n");
  EXPECT_TRUE(env.server().requests().empty());
}

}  // namespace QZ_TU
