// business post-authorize extend / status / setting / delete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Tests the business post-authorize verbs extend, setting, delete and status by running each
// command through runCommandCases, which compares the request sent, the exit status and the
// printed output. cmd builds every argument list as business post-authorize, then the verb, then a
// fixed user token and business id B, then the case's own flags. Because those flags come last, an
// empty --business-id= among them replaces B, which LocalChecks relies on. The tests cover request
// shapes, dry-run bodies, refusals raised before any request, and the --human layouts.
std::vector<std::string> cmd(const std::string& verb, const std::vector<std::string>& more) {
  std::vector<std::string> args = {"business", "post-authorize", verb, "--qz-access-token=user-tok", "--business-id=B"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Four verbs go as POST with a JSON body, while status goes as GET with the ids in a query and no
// body. Optional flags appear in the body only when given: authorization_days is absent unless
// set, a negative -7 passes through unchanged, and a bare --is-ad-promotable sends true.
TEST(BusinessPostAuthorize, RequestsOfTheFourCommands) {
  // Fixes the method, user token and empty query, so each POST case states only its path and body.
  auto post = [](const std::string& path, const std::string& body) {
    return Sent{.method = "POST", .path = path, .raw_query = "", .body = body, .token = "user-tok"};
  };
  runCommandCases({
      {cmd("extend", {"--item-id=I"}), post("/business/post/authorize/", R"({"business_id":"B","item_id":"I"})"), 0,
       "{}\n"},
      {cmd("extend", {"--item-id=I", "--authorization-days=-7"}),
       post("/business/post/authorize/", R"({"business_id":"B","item_id":"I","authorization_days":-7})"), 0, "{}\n"},
      {cmd("setting", {"--item-id=I", "--is-ad-promotable=false"}),
       post("/business/post/authorize/setting/", R"({"business_id":"B","item_id":"I","is_ad_promotable":false})"), 0,
       "{}\n"},
      {cmd("setting", {"--item-id=I", "--is-ad-promotable", "--authorization-days=30"}),
       post("/business/post/authorize/setting/",
            R"({"business_id":"B","item_id":"I","is_ad_promotable":true,"authorization_days":30})"),
       0, "{}\n"},
      {cmd("delete", {"--item-id=I"}), post("/business/post/authorize/delete/", R"({"business_id":"B","item_id":"I"})"),
       0, "{}\n"},
      {cmd("status", {"--item-id=I"}),
       Sent{.method = "GET",
            .path = "/business/post/authorize/status/",
            .raw_query = "business_id=B&item_id=I",
            .body = "",
            .token = "user-tok"},
       0, "{}\n"},
  });
}

TEST(BusinessPostAuthorize, DryRunsPrintWhateverTheFlagsHold) {
  runCommandCases(
      {
          {.args = cmd("setting", {"--item-id=I", "--is-ad-promotable=false"}),
           .out = "{\n  \"business_id\": \"B\",\n  \"item_id\": \"I\",\n  \"is_ad_promotable\": false\n}\n",
           .err = kBodyBanner},
          {.args = cmd("extend", {"--item-id=<I>"}),
           .out = "{\n  \"business_id\": \"B\",\n  \"item_id\": \"<I>\"\n}\n",
           .err = kBodyBanner},
          {.args = cmd("delete", {"--item-id=<I>"}),
           .out = "{\n  \"business_id\": \"B\",\n  \"item_id\": \"\\u003cI\\u003e\"\n}\n",
           .err = kBodyBanner},
          {.args = cmd("delete", {"--item-id="}),
           .out = "{\n  \"business_id\": \"B\",\n  \"item_id\": \"\"\n}\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"}});
}

// The extend case sets item_id, so its empty business id is the check that trips; the other cases
// trip on item_id or, for setting, on flag parsing.
TEST(BusinessPostAuthorize, LocalChecks) {
  runCommandCases({
      refused(cmd("delete", {"--item-id="}), "item_id is required"),
      refused(cmd("extend", {"--item-id=I", "--business-id="}), "business_id is required"),
      refused(cmd("status", {"--item-id="}), "item_id is required"),
      // the library refuses the missing required boolean
      refused(cmd("setting", {"--item-id=I"}), "required flag(s) \"is-ad-promotable\" not set"),
  });
}

// With --human, extend and setting cut the auth code to 23 characters plus an ellipsis, while
// status prints it whole on its own line. A reply without the auth fields leaves start and end
// empty and gives days=0 in status; setting then prints only enabled or disabled with the item id,
// and delete prints only the status. requests_unchecked means only the output is compared.
TEST(BusinessPostAuthorize, HumanLayoutsCutTheCodeExceptInStatus) {
  // At 25 characters the code is longer than the cut, so substr(0, 23) gives
  // abcdefghijklmnopqrstuvw as the visible head before the ellipsis.
  const std::string code25 = "abcdefghijklmnopqrstuvwxy";
  const std::string full = R"({"item_id":"I","auth_code":")" + code25 +
                           R"(","auth_code_start_time":"s","auth_code_end_time":"e","authorization_days":30,
                              "auth_code_status":"NOT_USED"})";
  runCommandCases(
      {
          {.args = cmd("extend", {"--item-id=I"}),
           .out = "item_id=I  auth_code=" + code25.substr(0, 23) + "…  start=s  end=e  days=30\n",
           .reply = Reply::ok(full)},
          {.args = cmd("setting", {"--item-id=I", "--is-ad-promotable=true"}),
           .out = "enabled  item_id=I  auth_code=" + code25.substr(0, 23) + "…  start=s  end=e  days=30\n",
           .reply = Reply::ok(full)},
          {.args = cmd("setting", {"--item-id=flag-item", "--is-ad-promotable=false"}),
           .out = "disabled  item_id=flag-item\n",
           .reply = Reply::ok("{}")},
          {.args = cmd("status", {"--item-id=I"}),
           .out = "item_id=I  status=NOT_USED  days=30  start=s  end=e\nauth_code=" + code25 + "\n",
           .reply = Reply::ok(full)},
          {.args = cmd("status", {"--item-id=I"}),
           .out = "item_id=I  status=EXPIRED  days=0  start=  end=\n",
           .reply = Reply::ok(R"({"item_id":"I","auth_code_status":"EXPIRED"})")},
          {.args = cmd("delete", {"--item-id=I"}),
           .out = "item_id=I  status=DELETED\n",
           .reply = Reply::ok(R"({"item_id":"I","auth_code_status":"DELETED"})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

}  // namespace QZ_TU
