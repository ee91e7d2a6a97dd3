// business flarix-ad create: the marketing token, the advertiser guard and the merged body.
#include <gtest/gtest.h>

#include <string>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Both cases get --dry-run from the shared options. With no body, the printed body holds only
// advertiser_id, filled from kTestAdvertiser as a string. In the second case --advertiser-id=999
// replaces the body's numeric 123 with the string "999", the keys print sorted, budget keeps its
// written form 100.50, and the long item id stays a string.
TEST(BizFlarixAdCreate, DryRunMergesTheResolvedAdvertiser) {
  runCommandCases(
      {
          {.args = {"business", "flarix-ad", "create"},
           .out = std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser + "\"\n}\n",
           .err = kBodyBanner},
          {.args = {"business", "flarix-ad", "create", "--advertiser-id=999",
                    R"(--body={"budget":100.50,"advertiser_id":123,"quazel_item_id":"7300000000000000000001"})"},
           .out = "{\n  \"advertiser_id\": \"999\",\n  \"budget\": 100.50,\n  \"quazel_item_id\": "
                  "\"7300000000000000000001\"\n}\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"}});
}

// The file's advertiser_id "1" is replaced by kTestAdvertiser in the sent body, so the resolved
// advertiser wins over the body. With --human the three ids print on one line and the note goes to
// stderr. Without it, the reply prints as indented JSON in the reply's own key order, not sorted.
TEST(BizFlarixAdCreate, SendsWithTheMarketingTokenAndPrints) {
  auto sent = [](const std::string& body) {
    return Sent{.method = "POST", .path = "/business/flarix_ad/create/", .body = body};
  };
  runCommandCases(
      {
          {.args = {"business", "flarix-ad", "create", "--body-from-file={dir}/ad.json", "--human"},
           .sent = sent(std::string(R"({"advertiser_id":")") + kTestAdvertiser + R"(","objective_type":"REACH"})"),
           .out = "campaign_id=c1  adgroup_id=g1  ad_id=a1\n",
           .err = "flarix ad created\n",
           .setup =
               [](ApiEnv& env) { env.dir().file("ad.json", R"({"advertiser_id":"1","objective_type":"REACH"})"); }},
          {.args = {"business", "flarix-ad", "create"},
           .sent = sent(std::string(R"({"advertiser_id":")") + kTestAdvertiser + R"("})"),
           .out = "{\n  \"campaign_id\": \"c1\",\n  \"adgroup_id\": \"g1\",\n  \"ad_id\": \"a1\"\n}\n"},
      },
      {.reply = Reply::ok(R"({"campaign_id":"c1","adgroup_id":"g1","ad_id":"a1"})"),
       .reply_path = "/business/flarix_ad/create/"});
}

// The advertiser guard fails even under --dry-run when QUAZEL_ADVERTISER_ID is empty. An array
// body is refused with the decoder's message. Giving both body flags fails on that conflict,
// although x.json is never created.
TEST(BizFlarixAdCreate, Failures) {
  runCommandCases({
      {.args = {"business", "flarix-ad", "create", "--dry-run"},
       .status = 1,
       .err = kAdvertiserGuard,
       .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      {.args = {"business", "flarix-ad", "create", "--body=[1]"},
       .status = 1,
       .err = "Error: body is not a JSON object: json: cannot unmarshal array into Go value of type "
              "map[string]interface {}\n"},
      {.args = {"business", "flarix-ad", "create", "--body={}", "--body-from-file=x.json"},
       .status = 1,
       .err = "Error: --body and --body-from-file are mutually exclusive\n"},
  });
}

}  // namespace QZ_TU
