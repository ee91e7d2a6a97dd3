/*
 * Covers bc member get, invite, update and delete. It pins the query keys and filtering for get,
 * the request bodies for the writes, the checks each write makes, the dry-run bodies and the human
 * output.
 */
#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(BcMemberGet, FilteringOnlyFromGivenFilters) {
  auto get = [](const std::string& filtering) {  // "" = absent
    return Sent{.method = "GET",
                .path = "/bc/member/get/",
                .keys = {{"bc_id", "B1"}, {"page", ""}, {"page_size", "5"}, {"filtering", filtering}}};
  };
  const std::string out = "{\n  \"list\": []\n}\n";
  runCommandCases(
      {
          {{}, get(""), 0, out},
          {{"--keyword="}, get(""), 0, out},
          {{"--user-role=ADMIN"}, get(R"({"user_role":"ADMIN"})"), 0, out},
          {{"--relation-status=PENDING", "--keyword=a<b"},
           get(R"({"keyword":"a\u003cb","relation_status":"PENDING"})"),
           0,
           out},
      },
      {.prefix = {"bc", "member", "get", "--bc-id=B1", "--page=-1", "--page-size=5"},
       .reply = Reply::ok(R"({"list":[]})")});
  runCommandCases({refused({"--bc-id="}, "bc_id is required")}, {.prefix = {"bc", "member", "get"}});
}

// finance= comes from ext_user_role.finance_role. The page line goes to stderr, and an empty list
// prints "no members found" with no page line.
TEST(BcMemberGet, HumanLayout) {
  runCommandCases(
      {
          {.args = {"bc", "member", "get", "--bc-id=B1"},
           .out = "u1  Ann  role=ADMIN relation=BOUND finance=MANAGER email=a***@x.com\n"
                  "u2  Bob  role= relation= finance= email=\n",
           .err = "page 1/1 (total=2)\n",
           .reply =
               Reply::ok(R"({"list":[{"user_id":"u1","user_name":"Ann","user_role":"ADMIN","relation_status":"BOUND",
                                  "user_email":"a***@x.com","ext_user_role":{"finance_role":"MANAGER"}},
                                 {"user_id":"u2","user_name":"Bob"}],
                         "page_info":{"page":1,"page_size":20,"total_number":2,"total_page":1}})")},
          {.args = {"bc", "member", "get", "--bc-id=B1"},
           .err = "no members found\n",
           .reply = Reply::ok(R"({"list":[],"page_info":{"page":1}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

TEST(BcMemberWrites, BodiesFromFlags) {
  // Each write in JSON mode prints the answer; in human mode a line on stderr.
  std::vector<CommandCase> cases;
  // Adds two cases per call, both sending the same POST. In JSON mode it prints "{}"; the same
  // args plus --human print the given line on stderr and nothing on stdout.
  auto both = [&](const std::vector<std::string>& args, const std::string& path, const std::string& body,
                  const std::string& human) {
    const Sent sent{.method = "POST", .path = path, .body = body};
    cases.push_back({args, sent, 0, "{}\n"});
    cases.push_back({with(args, {"--human"}), sent, 0, "", human});
  };
  // The comma list and the repeated --emails merge in order, giving three emails and the count 3
  // in the human line.
  both({"invite", "--bc-id=B1", "--emails=a@x.com,b@x.com", "--emails", "c@x.com", "--user-role=STANDARD"},
       "/bc/member/invite/", R"({"bc_id":"B1","emails":["a@x.com","b@x.com","c@x.com"],"user_role":"STANDARD"})",
       "invited 3 email(s) to bc=B1 as STANDARD\n");
  // --finance-role is nested under ext_user_role, after the other keys.
  both(
      {"invite", "--bc-id=B1", "--emails=a@x.com", "--user-role=ADMIN", "--asset-ids=A1", "--advertiser-role=OPERATOR",
       "--finance-role=ANALYST"},
      "/bc/member/invite/",
      R"({"bc_id":"B1","emails":["a@x.com"],"user_role":"ADMIN","asset_ids":["A1"],"advertiser_role":"OPERATOR","ext_user_role":{"finance_role":"ANALYST"}})",
      "invited 1 email(s) to bc=B1 as ADMIN\n");
  // Only the flags given reach the body, so an update with just user-id sends two keys.
  both({"update", "--bc-id=B1", "--user-id=u1"}, "/bc/member/update/", R"({"bc_id":"B1","user_id":"u1"})",
       "member u1 updated (bc=B1)\n");
  both(
      {"update", "--bc-id=B1", "--user-id=u1", "--user-role=ADMIN", "--user-name=Ann", "--finance-role=MANAGER"},
      "/bc/member/update/",
      R"({"bc_id":"B1","user_id":"u1","user_role":"ADMIN","user_name":"Ann","ext_user_role":{"finance_role":"MANAGER"}})",
      "member u1 updated (bc=B1)\n");
  both({"delete", "--bc-id=B1", "--user-email=a@x.com"}, "/bc/member/delete/",
       R"({"bc_id":"B1","user_email":"a@x.com"})", "member a@x.com deleted (bc=B1)\n");
  // When both ids are given, the human line names the user id, not the email.
  both({"delete", "--bc-id=B1", "--user-id=u1", "--user-email=a@x.com"}, "/bc/member/delete/",
       R"({"bc_id":"B1","user_id":"u1","user_email":"a@x.com"})", "member u1 deleted (bc=B1)\n");
  runCommandCases(cases, {.prefix = {"bc", "member"}});
}

// invite checks bc_id, then emails, then user_role; delete needs either user_id or user_email.
TEST(BcMemberWrites, ChecksAndUncheckedDryRuns) {
  runCommandCases(
      {
          refused({"invite", "--bc-id=", "--emails=", "--user-role="}, "bc_id is required"),
          refused({"invite", "--bc-id=B1", "--emails=", "--user-role="}, "emails is required"),
          refused({"invite", "--bc-id=B1", "--emails=a@x.com", "--user-role="}, "user_role is required"),
          refused({"update", "--bc-id=B1", "--user-id="}, "user_id is required"),
          refused({"delete", "--bc-id=B1"},
                  "either user_id (remove member) or user_email (revoke invitation) is required"),
      },
      {.prefix = {"bc", "member"}});
  // Dry runs skip these checks: delete with neither id, and invite with an empty user_role, both
  // print their bodies. In human update, a reply of "[]" fails decoding with status 1.
  runCommandCases({
      {.args = {"bc", "member", "delete", "--bc-id=B1", "--dry-run"},
       .out = "{\n  \"bc_id\": \"B1\"\n}\n",
       .err = kBodyBanner},
      {.args = {"bc", "member", "invite", "--bc-id=B1", "--emails=a&b@x.com", "--user-role=", "--dry-run"},
       .out = "{\n  \"bc_id\": \"B1\",\n  \"emails\": [\n    \"a&b@x.com\"\n  ],\n  \"user_role\": \"\"\n}\n",
       .err = kBodyBanner},
      {.args = {"bc", "member", "update", "--bc-id=B1", "--user-id=u1", "--human"},
       .sent = Sent{.method = "POST", .path = "/bc/member/update/", .body = R"({"bc_id":"B1","user_id":"u1"})"},
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal array into Go value of type MemberUpdateResponse\n",
       .reply = Reply::ok("[]")},
  });
}

}  // namespace QZ_TU
