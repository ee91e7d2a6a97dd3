#include <gtest/gtest.h>

#include "cmd/bc/bc_test_util.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::bc;

TEST(BcMemberGet, FilteringOnlyFromGivenFilters) {
  struct Case {
    std::vector<std::string> args;
    std::string filtering;  // "" = absent
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{"--keyword="}, ""},
      {{"--user-role=ADMIN"}, R"({"user_role":"ADMIN"})"},
      {{"--relation-status=PENDING", "--keyword=a<b"}, R"({"keyword":"a\u003cb","relation_status":"PENDING"})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/bc/member/get/", Reply::ok(R"({"list":[]})"));
    auto r = env.run(line({"bc", "member", "get", "--bc-id=B1", "--page=-1", "--page-size=5"}, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.q("bc_id"), "B1");
    EXPECT_FALSE(req.hasQuery("page"));
    EXPECT_EQ(req.q("page_size"), "5");
    if (c.filtering.empty()) EXPECT_FALSE(req.hasQuery("filtering"));
    else EXPECT_EQ(req.q("filtering"), c.filtering);
  }
  runRefusals({"bc", "member", "get"}, {{{"--bc-id="}, "bc_id is required"}});
}

TEST(BcMemberGet, HumanLayout) {
  expectLayouts("/bc/member/get/", {"bc", "member", "get", "--bc-id=B1"},
                {
                    {R"({"list":[{"user_id":"u1","user_name":"Ann","user_role":"ADMIN","relation_status":"BOUND",
                                  "user_email":"a***@x.com","ext_user_role":{"finance_role":"MANAGER"}},
                                 {"user_id":"u2","user_name":"Bob"}],
                         "page_info":{"page":1,"page_size":20,"total_number":2,"total_page":1}})",
                     "u1  Ann  role=ADMIN relation=BOUND finance=MANAGER email=a***@x.com\n"
                     "u2  Bob  role= relation= finance= email=\n",
                     "page 1/1 (total=2)\n"},
                    {R"({"list":[],"page_info":{"page":1}})", "", "no members found\n"},
                });
}

TEST(BcMemberWrites, BodiesFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::string path, body, humanErr;
  };
  const std::vector<Case> cases = {
      {{"invite", "--bc-id=B1", "--emails=a@x.com,b@x.com", "--emails", "c@x.com", "--user-role=STANDARD"},
       "/bc/member/invite/", R"({"bc_id":"B1","emails":["a@x.com","b@x.com","c@x.com"],"user_role":"STANDARD"})",
       "invited 3 email(s) to bc=B1 as STANDARD\n"},
      {{"invite", "--bc-id=B1", "--emails=a@x.com", "--user-role=ADMIN", "--asset-ids=A1", "--advertiser-role=OPERATOR",
        "--finance-role=ANALYST"},
       "/bc/member/invite/",
       R"({"bc_id":"B1","emails":["a@x.com"],"user_role":"ADMIN","asset_ids":["A1"],"advertiser_role":"OPERATOR","ext_user_role":{"finance_role":"ANALYST"}})",
       "invited 1 email(s) to bc=B1 as ADMIN\n"},
      {{"update", "--bc-id=B1", "--user-id=u1"}, "/bc/member/update/", R"({"bc_id":"B1","user_id":"u1"})",
       "member u1 updated (bc=B1)\n"},
      {{"update", "--bc-id=B1", "--user-id=u1", "--user-role=ADMIN", "--user-name=Ann", "--finance-role=MANAGER"},
       "/bc/member/update/",
       R"({"bc_id":"B1","user_id":"u1","user_role":"ADMIN","user_name":"Ann","ext_user_role":{"finance_role":"MANAGER"}})",
       "member u1 updated (bc=B1)\n"},
      {{"delete", "--bc-id=B1", "--user-email=a@x.com"}, "/bc/member/delete/", R"({"bc_id":"B1","user_email":"a@x.com"})",
       "member a@x.com deleted (bc=B1)\n"},
      {{"delete", "--bc-id=B1", "--user-id=u1", "--user-email=a@x.com"}, "/bc/member/delete/",
       R"({"bc_id":"B1","user_id":"u1","user_email":"a@x.com"})", "member u1 deleted (bc=B1)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    for (bool human : {false, true}) {
      ApiEnv env;
      env.server().on(c.path, Reply::ok("{}"));
      auto args = line({"bc", "member"}, c.args);
      if (human) args.push_back("--human");
      auto r = env.run(args);
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(env.server().only().body, c.body);
      EXPECT_EQ(r.out, human ? "" : "{}\n");
      EXPECT_EQ(r.err, human ? c.humanErr : "");
    }
  }
}

TEST(BcMemberWrites, ChecksAndUncheckedDryRuns) {
  runRefusals({"bc", "member"},
                 {
                     {{"invite", "--bc-id=", "--emails=", "--user-role="}, "bc_id is required"},
                     {{"invite", "--bc-id=B1", "--emails=", "--user-role="}, "emails is required"},
                     {{"invite", "--bc-id=B1", "--emails=a@x.com", "--user-role="}, "user_role is required"},
                     {{"update", "--bc-id=B1", "--user-id="}, "user_id is required"},
                     {{"delete", "--bc-id=B1"}, "either user_id (remove member) or user_email (revoke invitation) is required"},
                 });
  ApiEnv env;
  auto r = env.run({"bc", "member", "delete", "--bc-id=B1", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"B1\"\n}\n");
  r = env.run({"bc", "member", "invite", "--bc-id=B1", "--emails=a&b@x.com", "--user-role=", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"B1\",\n  \"emails\": [\n    \"a&b@x.com\"\n  ],\n  \"user_role\": \"\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/bc/member/update/", Reply::ok("[]"));
  r = env.run({"bc", "member", "update", "--bc-id=B1", "--user-id=u1", "--human"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.starts_with("Error: decode response: json: cannot unmarshal array")) << r.err;
}

}  // namespace QZ_TU
