#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(AssetBindQuota, QueryAndBothModes) {
  const Sent sent{.method = "GET",
                  .path = "/asset/bind/quota/",
                  .raw_query = std::string("advertiser_id=") + kTestAdvertiser + "&asset_id=I1&asset_type=identity"};
  runCommandCases(
      {
          {.args = {},
           .sent = sent,
           .out = "{\n  \"total_quota\": 100,\n  \"used_quota\": 7,\n  \"available_quota\": 93\n}\n"},
          {.args = {"--human"}, .sent = sent, .out = "asset=I1 type=identity  total=100 used=7 available=93\n"},
      },
      {.prefix = {"asset", "bind-quota", "--asset-id=I1", "--asset-type=identity"},
       .reply = Reply::ok(R"({"total_quota":100,"used_quota":7,"available_quota":93})"),
       .reply_path = "/asset/bind/quota/"});
}

TEST(AssetBindQuota, LocalChecks) {
  runCommandCases(
      {
          refused({"--asset-id=", "--asset-type=IDENTITY"}, "asset_id is required"),
          refused({"--asset-id=1", "--asset-type="}, "asset_type is required"),
      },
      {.prefix = {"asset", "bind-quota"}});
  runCommandCases({refused({"--asset-id=", "--asset-type="}, kAdvertiserRequired)},
                  {.prefix = {"asset", "bind-quota"}, .env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

}  // namespace QZ_TU
