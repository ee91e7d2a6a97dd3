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

std::vector<std::string> cmd(const std::string& verb, const std::vector<std::string>& more) {
  std::vector<std::string> args = {"business", "post-authorize", verb, "--qz-access-token=user-tok", "--business-id=B"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(BusinessPostAuthorize, RequestsOfTheFourCommands) {
  struct Case {
    std::vector<std::string> args;
    std::string method, path, body, query;
  };
  const std::vector<Case> cases = {
      {cmd("extend", {"--item-id=I"}), "POST", "/business/post/authorize/", R"({"business_id":"B","item_id":"I"})", ""},
      {cmd("extend", {"--item-id=I", "--authorization-days=-7"}), "POST", "/business/post/authorize/",
       R"({"business_id":"B","item_id":"I","authorization_days":-7})", ""},
      {cmd("setting", {"--item-id=I", "--is-ad-promotable=false"}), "POST", "/business/post/authorize/setting/",
       R"({"business_id":"B","item_id":"I","is_ad_promotable":false})", ""},
      {cmd("setting", {"--item-id=I", "--is-ad-promotable", "--authorization-days=30"}), "POST",
       "/business/post/authorize/setting/", R"({"business_id":"B","item_id":"I","is_ad_promotable":true,"authorization_days":30})",
       ""},
      {cmd("delete", {"--item-id=I"}), "POST", "/business/post/authorize/delete/", R"({"business_id":"B","item_id":"I"})", ""},
      {cmd("status", {"--item-id=I"}), "GET", "/business/post/authorize/status/", "", "business_id=B&item_id=I"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok("{}"));
    auto r = env.run(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.method, c.method);
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(req.body, c.body);
    EXPECT_EQ(req.raw_query, c.query);
    EXPECT_EQ(req.header("Access-Token"), "user-tok");
    EXPECT_EQ(r.out, "{}\n");
  }
}

TEST(BusinessPostAuthorize, DryRunsPrintWhateverTheFlagsHold) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const std::vector<Case> cases = {
      {cmd("setting", {"--item-id=I", "--is-ad-promotable=false"}),
       "{\n  \"business_id\": \"B\",\n  \"item_id\": \"I\",\n  \"is_ad_promotable\": false\n}\n"},
      {cmd("extend", {"--item-id=<I>"}), "{\n  \"business_id\": \"B\",\n  \"item_id\": \"<I>\"\n}\n"},
      {cmd("delete", {"--item-id=<I>"}), "{\n  \"business_id\": \"B\",\n  \"item_id\": \"\\u003cI\\u003e\"\n}\n"},
      {cmd("delete", {"--item-id="}), "{\n  \"business_id\": \"B\",\n  \"item_id\": \"\"\n}\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    auto args = c.args;
    args.push_back("--dry-run");
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, kBodyBanner);
    EXPECT_EQ(r.out, c.out);
    EXPECT_TRUE(env.server().requests().empty());
  }
}

TEST(BusinessPostAuthorize, LocalChecks) {
  runRefusals({}, {
      {cmd("delete", {"--item-id="}), "item_id is required"},
      {cmd("extend", {"--item-id=I", "--business-id="}), "business_id is required"},
      {cmd("status", {"--item-id="}), "item_id is required"},
  });
  // the library refuses the missing required boolean
  ApiEnv env;
  auto r = env.run(cmd("setting", {"--item-id=I"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("is-ad-promotable"), std::string::npos) << r.err;
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(BusinessPostAuthorize, HumanLayoutsCutTheCodeExceptInStatus) {
  const std::string code25 = "abcdefghijklmnopqrstuvwxy";
  const std::string full = R"({"item_id":"I","auth_code":")" + code25 +
                           R"(","auth_code_start_time":"s","auth_code_end_time":"e","authorization_days":30,
                              "auth_code_status":"NOT_USED"})";
  struct Case {
    std::vector<std::string> args;
    std::string data, out;
  };
  const std::vector<Case> cases = {
      {cmd("extend", {"--item-id=I"}), full, "item_id=I  auth_code=" + code25.substr(0, 23) + "…  start=s  end=e  days=30\n"},
      {cmd("setting", {"--item-id=I", "--is-ad-promotable=true"}), full,
       "enabled  item_id=I  auth_code=" + code25.substr(0, 23) + "…  start=s  end=e  days=30\n"},
      {cmd("setting", {"--item-id=flag-item", "--is-ad-promotable=false"}), "{}", "disabled  item_id=flag-item\n"},
      {cmd("status", {"--item-id=I"}), full, "item_id=I  status=NOT_USED  days=30  start=s  end=e\nauth_code=" + code25 + "\n"},
      {cmd("status", {"--item-id=I"}), R"({"item_id":"I","auth_code_status":"EXPIRED"})",
       "item_id=I  status=EXPIRED  days=0  start=  end=\n"},
      {cmd("delete", {"--item-id=I"}), R"({"item_id":"I","auth_code_status":"DELETED"})", "item_id=I  status=DELETED\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok(c.data));
    auto args = c.args;
    args.push_back("--human");
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

}  // namespace QZ_TU
