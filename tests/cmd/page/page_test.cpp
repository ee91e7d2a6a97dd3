// The page group: page listing, form fields, mock test leads and form libraries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(PageGet, FiltersReachTheQuery) {
  const std::string adv = kTestAdvertiser;
  const std::string both = R"(["LEAD_GEN","STORE_FRONT"])";
  const std::vector<std::string> get = {"page", "get"};
  // Every key sent, decoded.
  runRequestCases(
      {
          {with(get, {"--business-types=LEAD_GEN", "--business-types=STORE_FRONT"}), "GET", "/page/get/",
           {{"advertiser_id", adv}, {"business_types", both}}},
          {with(get, {"--business-types=LEAD_GEN,STORE_FRONT", "--business-type=SHOP_ADS_PDP"}), "GET", "/page/get/",
           {{"advertiser_id", adv}, {"business_type", "SHOP_ADS_PDP"}, {"business_types", both}}},
          {with(get, {"--update-end=2024-01-02 03:04:05", "--page=0", "--page-size=-5"}), "GET", "/page/get/",
           {{"advertiser_id", adv}, {"update_time_range", R"({"end":"2024-01-02 03:04:05"})"}}},
          {with(get, {"--update-start=2024-01-01 00:00:00", "--update-end=2024-01-02 00:00:00", "--page=2",
                      "--page-size=50", "--status=PUBLISHED", "--title=A&B"}),
           "GET",
           "/page/get/",
           {{"advertiser_id", adv},
            {"page", "2"},
            {"page_size", "50"},
            {"status", "PUBLISHED"},
            {"title", "A&B"},
            {"update_time_range", R"({"start":"2024-01-01 00:00:00","end":"2024-01-02 00:00:00"})"}}},
      },
      {R"({"list":[]})", "{\n  \"list\": []\n}\n"});
}

TEST(PageAndLibraryLists, HumanLayouts) {
  const std::string t30(30, 'a'), t31 = std::string(30, 'b') + "c";
  const std::string cut = std::string(29, 'b') + "…";
  runOutputCases(
      {
          {{"page", "get", "--human"},
           R"({"list":[{"page_id":"P1","title":"Form","status":"PUBLISHED","template_id":"T1"},{"page_id":"P2","title":")" +
               t30 + R"(","app_id":"AP"},{"page_id":"P3","title":")" + t31 +
               R"(","status":"EDITED"}],"page_info":{"page":1,"page_size":10,"total_number":3,"total_page":1}})",
           "P1  Form                            PUBLISHED  template=T1  app=\nP2  " + t30 + "    template=  app=AP\nP3  " +
               cut + "  EDITED  template=  app=\n",
           "page 1/1 (total=3, page_size=10)\n"},
          {{"page", "get", "--human"},
           R"({"list":[],"page_info":{"page":1,"page_size":10,"total_number":0,"total_page":0}})", "",
           "no pages match the filter\n"},
      },
      "/page/get/", std::string("advertiser_id=") + kTestAdvertiser);
  runOutputCases(
      {
          {{"page", "library", "get", "--page=2", "--page-size=1", "--human"},
           R"({"list":[{"library_id":"L1","library_name":")" + t31 +
               R"(","advertiser_id":"A","create_time":"2024-01-01"},{"library_id":"L2","library_name":"Leads"}],
          "page_info":{"page":2,"page_size":1,"total_number":3,"total_page":3}})",
           "L1  " + cut + "  advertiser=A  created=2024-01-01\nL2  Leads                           advertiser=  created=\n",
           "page 2/3 (total=3, page_size=1)\n"},
      },
      "/page/library/get/", "page=2&page_size=1");
  runOutputCases({{{"page", "library", "get", "--human"},
                   R"({"list":[],"page_info":{"page":1,"page_size":10,"total_number":0,"total_page":0}})", "",
                   "no form libraries accessible to this token\n"}},
                 "/page/library/get/", "");
  ApiEnv env;
  env.server().on("/page/library/get/", Reply::ok(R"({"list":[]})"));
  auto r = env.run({"page", "library", "get", "--page=2", "--page-size=0"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().raw_query, "page=2");
  EXPECT_EQ(r.out, "{\n  \"list\": []\n}\n");
}

TEST(PageFieldGet, QueryAndBothOutputModes) {
  const std::vector<std::string> human = {"page", "field", "get", "--page-id=P", "--human"};
  runOutputCases(
      {
          {human,
           R"({"fields":[{"key": "email"} ],"meta_data":{"page_id":"P","page_name":"Say \"hi\"","page_url":"U","create_time":"C"}})",
           "page_id=P name=\"Say \\\"hi\\\"\" url=U created=C\n", "fields (raw JSON):\n[{\"key\": \"email\"} ]\n"},
          {human, R"({"meta_data":{"page_id":"P"}})", "page_id=P name=\"\" url= created=\n", ""},
          {human, R"({})", "", ""},
      },
      "/page/field/get/", std::string("advertiser_id=") + kTestAdvertiser + "&page_id=P");
  ApiEnv env;
  env.server().on("/page/field/get/", Reply::ok(R"({"fields":[1],"x":"<&>"})"));
  auto r = env.run({"page", "field", "get", "--page-id=P"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"fields\": [\n    1\n  ],\n  \"x\": \"<&>\"\n}\n");
  // An empty page id passes the command library and is refused after the advertiser guard.
  r = env.run({"page", "field", "get", "--page-id="});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: page_id is required\n");
  r = env.run({"page", "field", "get", "--page-id="}, "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.err, kAdvertiserGuard);
  EXPECT_EQ(env.server().requests().size(), 1u);
}

TEST(PageReads, AnswerWithoutDataOrWithWrongTypesFails) {
  struct Case {
    std::vector<std::string> args;
    std::string path, reply, err;
  };
  const std::string noData = R"({"code":0,"message":"OK","request_id":"r"})";
  const std::vector<Case> cases = {
      {{"page", "get"}, "/page/get/", noData, "Error: decode response: unexpected end of JSON input\n"},
      {{"page", "field", "get", "--page-id=P"}, "/page/field/get/", noData,
       "Error: decode response: unexpected end of JSON input\n"},
      {{"page", "lead-mock", "delete", "--lead-id=X"}, "/page/lead/mock/delete/", noData,
       "Error: decode response: unexpected end of JSON input\n"},
      {{"page", "library", "transfer", "--bc-id=B", "--request-id=R"}, "/page/library/transfer/", noData,
       "Error: decode response: unexpected end of JSON input\n"},
      {{"page", "get"}, "/page/get/", R"({"code":0,"data":{"list":[{"has_cpp":"yes"}]}})",
       "Error: decode response: json: cannot unmarshal string into Go struct field Page.list.has_cpp of type "
       "bool\n"},
      {{"page", "get"}, "/page/get/", R"({"code":40001,"message":"bad","request_id":"rid-9"})",
       "Error: quazel api error: code=40001 message=\"bad\" request_id=rid-9\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " " + c.reply);
    ApiEnv env;
    env.server().on(c.path, Reply::raw(200, "application/json", c.reply));
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(env.server().requests().size(), 1u);
  }
}

TEST(PageLeadMock, BothOutputModes) {
  const std::string meta =
      R"("meta_data":{"lead_id":"L","page_id":"P","campaign_id":"C","adgroup_id":"G","ad_id":"A","create_time":1700000000})";
  const std::string data = "{" + meta + R"(,"lead_data":{"email":"a@b","n":1000000,"x":null,"m":{"b":1,"a":[true]}}})";
  const std::string metaLine = "lead_id=L page_id=P campaign=C adgroup=G ad=A\n";
  struct Case {
    std::vector<std::string> args;
    std::string path, method, data, out, err;
  };
  const std::vector<Case> cases = {
      {{"create", "--page-id=P"}, "/page/lead/mock/create/", "POST", data, metaLine,
       "lead_data fields:\n  email = a@b\n  n = 1e+06\n  x = <nil>\n  m = map[a:[true] b:1]\n"},
      {{"create", "--page-id=P"}, "/page/lead/mock/create/", "POST", "{}", "", ""},
      {{"get", "--page-id=P"}, "/page/lead/mock/get/", "GET", data, metaLine, ""},
      {{"delete", "--lead-id=X"}, "/page/lead/mock/delete/", "POST", "{}", "", "deleted lead_id=X\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.data);
    for (bool human : {false, true}) {
      ApiEnv env;
      env.server().on(c.path, Reply::ok(c.data));
      std::vector<std::string> args = {"page", "lead-mock"};
      args.insert(args.end(), c.args.begin(), c.args.end());
      if (human) args.push_back("--human");
      auto r = env.run(args);
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(env.server().only().method, c.method);
      if (human) {
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
      } else {
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.front(), '{');
      }
    }
  }
  // The delete answer's data must be an object (or null).
  ApiEnv env;
  env.server().on("/page/lead/mock/delete/", Reply::ok("[1]"));
  auto r = env.run({"page", "lead-mock", "delete", "--lead-id=X"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "Error: decode response: json: cannot unmarshal array into Go value of type LeadMockDeleteResponse\n");
}

TEST(PageDryRuns, TypedBodiesWithoutChecks) {
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"lead-mock", "create"}, {{"QUAZEL_ADVERTISER_ID", ""}}, "{}\n"},
      {{"lead-mock", "create", "--page-id=<&>", "--lead-source=INSTANT_FORM"},
       {},
       "{\n  \"lead_source\": \"INSTANT_FORM\",\n  \"advertiser_id\": \"1234567890\",\n  \"page_id\": "
       "\"\\u003c\\u0026\\u003e\"\n}\n"},
      {{"lead-mock", "delete", "--lead-id="}, {{"QUAZEL_ADVERTISER_ID", ""}}, "{\n  \"lead_id\": \"\"\n}\n"},
      {{"library", "transfer", "--bc-id=", "--request-id=R"},
       {{"QUAZEL_ADVERTISER_ID", ""}},
       "{\n  \"advertiser_id\": \"\",\n  \"bc_id\": \"\",\n  \"request_id\": \"R\"\n}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    ApiEnv env;
    std::vector<std::string> args = {"page"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("--dry-run");
    auto r = env.run(args, "", c.env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, kBodyBanner);
    EXPECT_EQ(r.out, c.out);
    EXPECT_TRUE(env.server().requests().empty());
  }
  // A dry run still needs the marketing token.
  ApiEnv env;
  auto r = env.run({"page", "lead-mock", "create", "--dry-run"}, "", {{"QUAZEL_ACCESS_TOKEN", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.starts_with("Error: QZCLI_TOKEN_MISSING")) << r.err;
}

TEST(PageLibraryTransfer, RequestIDIsAnnouncedBeforeTheDryRunAndSent) {
  ApiEnv env;
  auto r = env.run({"page", "library", "transfer", "--bc-id=B", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string id = announcedID(r.err, true);
  ASSERT_FALSE(id.empty()) << r.err;
  EXPECT_EQ(r.err, announcement(id) + kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"bc_id\": \"B\",\n  \"request_id\": \"" + id + "\"\n}\n");

  env.server().on("/page/library/transfer/", Reply::ok(R"({"library_id":"NEW"})"));
  r = env.run({"page", "library", "transfer", "--bc-id=B", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string sentID = announcedID(r.err, true);
  EXPECT_EQ(r.err, announcement(sentID));
  EXPECT_EQ(r.out, "library_id=NEW\n");
  EXPECT_EQ(env.server().only().body, R"({"advertiser_id":"1234567890","bc_id":"B","request_id":")" + sentID + "\"}");

  // A failure after the announcement leaves the id on stderr for the retry.
  r = env.run({"page", "library", "transfer", "--bc-id=B"}, "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  const std::string failedID = announcedID(r.err, true);
  EXPECT_EQ(r.err, announcement(failedID) + "Error: missing required fields: [advertiser_id]\n");
  r = env.run({"page", "library", "transfer", "--bc-id=B", "--request-id=R"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "{\n  \"library_id\": \"NEW\"\n}\n");
}

}  // namespace QZ_TU
