#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(ToolBrandSafetyPartnerStatus, PartnerDefaultAndChecks) {
  struct Case {
    std::vector<std::string> args;
    std::string err;  // "" = sent with partner Zefr
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{"--partner=Zefr"}, ""},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/tool/brand_safety/partner/authorize/status/", Reply::ok(R"({"status":"AUTHORIZED"})"));
    std::vector<std::string> args = {"tool", "brand-safety", "partner-status"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"status\": \"AUTHORIZED\"\n}\n");
    EXPECT_EQ(env.server().only().raw_query, std::string("advertiser_id=") + kTestAdvertiser + "&partner=Zefr");
  }
  runRefusals({"tool", "brand-safety", "partner-status"}, {
      {{"--partner="}, "partner is required (only Zefr currently supported)"},
      {{"--partner=zefr"}, "partner \"zefr\" invalid; only Zefr is currently supported"},
  });
}

TEST(ToolBrandSafetyPartnerStatus, HumanNotesNotFound) {
  struct Case {
    std::string status, err;
  };
  const std::vector<Case> cases = {
      {"NOT_FOUND",
       "  (NOT_FOUND = partner not connected for this advertiser; visit "
       "https://www.zefr.com/platform-integrations/quazel)\n"},
      {"AUTHORIZED", ""},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/tool/brand_safety/partner/authorize/status/", Reply::ok(R"({"status":")" + c.status + R"("})"));
    auto r = env.run({"tool", "brand-safety", "partner-status", "--human"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "partner=Zefr  status=" + c.status + "\n");
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace QZ_TU
