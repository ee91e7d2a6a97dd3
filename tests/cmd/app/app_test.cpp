#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kAdv = kTestAdvertiser;
// The head of every write body: the advertiser, then the command's own keys.
const std::string kAdvBody = R"({"advertiser_id":")" + kAdv + "\"";

TEST(AppWrites, RequestBodies) {
  runRequestCases({
      {{"app", "create", "--download-url=https://x/a?b=1&c=2"}, "POST", "/app/create/", {},
       kAdvBody + R"(,"download_url":"https://x/a?b=1\u0026c=2"})"},
      {{"app", "create", "--download-url=u", "--tracking-impression-url=i"}, "POST", "/app/create/", {},
       kAdvBody + R"(,"download_url":"u","tracking_url":{"impression_url":"i"}})"},
      {{"app", "create", "--download-url=u", "--partner=Adjust", "--tracking-click-url=c",
        "--tracking-impression-url=i"},
       "POST", "/app/create/", {},
       kAdvBody + R"(,"download_url":"u","partner":"Adjust","tracking_url":{"click_url":"c","impression_url":"i"}})"},
      {{"app", "update", "--app-id=7"}, "POST", "/app/update/", {}, kAdvBody + R"(,"app_id":"7"})"},
      {{"app", "update", "--app-id=7", "--download-url=u", "--platform=IOS", "--partner=P", "--tracking-click-url=c",
        "--enable-retargeting=RETARGETING"},
       "POST", "/app/update/", {},
       kAdvBody + R"(,"app_id":"7","download_url":"u","platform":"IOS","partner":"P","tracking_url":{"click_url":"c"},"enable_retargeting":"RETARGETING"})"},
  }, {R"({"app_id":"7"})", "{\n  \"app_id\": \"7\"\n}\n"});
}

TEST(AppWrites, DryRunsAreNotCheckedAndKeepHTMLCharacters) {
  const std::vector<DryRunCase> cases = {
      {{"app", "create", "--download-url="},
       kBodyBanner, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"download_url\": \"\"\n}\n"},
      {{"app", "create", "--download-url=a?b&c<d>", "--partner=P", "--tracking-click-url=c"},
       kBodyBanner, "{\n  \"advertiser_id\": \"" + kAdv +
           "\",\n  \"download_url\": \"a?b&c<d>\",\n  \"partner\": \"P\",\n  \"tracking_url\": {\n    \"click_url\": "
           "\"c\"\n  }\n}\n"},
      {{"app", "update", "--app-id=", "--platform=ANDROID"},
       kBodyBanner, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"app_id\": \"\",\n  \"platform\": \"ANDROID\"\n}\n"},
  };
  runDryRunCases(cases);
}

TEST(App, ChecksInTheAPILayer) {
  const std::vector<Refusal> cases = {
      {{"app", "create", "--download-url="}, "download_url is required"},
      {{"app", "update", "--app-id="}, "app_id is required"},
      {{"app", "info", "--app-id="}, "app_id is required"},
      {{"app", "optimization-event", "retargeting", "--app-id="}, "app_id is required"},
      {{"app", "optimization-event", "get", "--app-id=", "--optimization-goal=", "--objective="},
       "app_id is required"},
      {{"app", "optimization-event", "get", "--app-id=1", "--optimization-goal=", "--objective="},
       "optimization_goal is required"},
      {{"app", "optimization-event", "get", "--app-id=1", "--optimization-goal=INSTALL", "--objective="},
       "objective is required"},
  };
  runRefusals({}, cases);
}

TEST(AppReads, Queries) {
  const std::vector<std::string> oe = {"app", "optimization-event", "get", "--app-id=7", "--optimization-goal=VALUE",
                                       "--objective=APP_PROMOTION"};

  const std::string base = "advertiser_id=" + kAdv + "&app_id=7";
  const std::vector<QueryTextCase> cases = {
      {{"app", "info", "--app-id=7"}, "/app/info/", base},
      {{"app", "optimization-event", "retargeting", "--app-id=7"}, "/app/optimization_event/retargeting/", base},
      {{"app", "list"}, "/app/list/", "advertiser_id=" + kAdv},
      {{"app", "list", "--app-platform-ids=com.a,com.b"}, "/app/list/",
       "advertiser_id=" + kAdv + "&app_platform_ids=%5B%22com.a%22%2C%22com.b%22%5D"},
      {oe, "/app/optimization_event/", base + "&objective=APP_PROMOTION&optimization_goal=VALUE"},
      {with(oe, {"--placement=PLACEMENT_QUAZEL", "--placement=PLACEMENT_WENDRA"}), "/app/optimization_event/",
       base + "&objective=APP_PROMOTION&optimization_goal=VALUE&placement=%5B%22PLACEMENT_QUAZEL%22%2C%22PLACEMENT_"
              "WENDRA%22%5D"},
      {with(oe, {"--placement-type=PLACEMENT_TYPE_NORMAL", "--app-promotion-type=APP_INSTALL", "--available-only=false",
             "--is-skan"}),
       "/app/optimization_event/",
       base + "&app_promotion_type=APP_INSTALL&available_only=false&is_skan=true&objective=APP_PROMOTION&"
              "optimization_goal=VALUE&placement_type=PLACEMENT_TYPE_NORMAL"},
      {with(oe, {"--available-only"}), "/app/optimization_event/",
       base + "&available_only=true&objective=APP_PROMOTION&optimization_goal=VALUE"},
  };
  runQueryTextCases(cases);
}

TEST(App, HumanLayouts) {
  const std::vector<std::string> oe = {"app", "optimization-event", "get", "--app-id=7", "--optimization-goal=VALUE",
                                       "--objective=APP_PROMOTION"};
  const std::vector<std::string> rt = {"app", "optimization-event", "retargeting", "--app-id=7"};
  const std::vector<HumanCase> cases = {
      {{"app", "create", "--download-url=u"}, R"({"app_id":"7"})", "7\n", "app created\n"},
      {{"app", "update", "--app-id=7"}, "{}", "", "app 7 updated\n"},
      {{"app", "info", "--app-id=7"},
       R"({"app":{"app_id":"7","platform":"ANDROID","app_name":"Über App","skan_allowed":"ALLOWED",
           "advanced_dedicated_campaign_allowed":true,"package_name":"com.a","download_url":"https://d",
           "partner":{"partner_id":"p1","partner_name":"AppsFlyer"},"tracking_url":{"click_url":"https://c"}}})",
       "7  ANDROID   Über App  skan=ALLOWED  adv_dedicated=true  com.a\n  download_url: https://d\n"
       "  partner: AppsFlyer (id=p1)\n  tracking.click_url: https://c\n",
       ""},
      {{"app", "info", "--app-id=7"},
       R"({"app":{"app_id":"7","platform":"IOS","partner":{"partner_id":"p1"},"tracking_url":{"impression_url":"i"}}})",
       "7  IOS         skan=-  adv_dedicated=false  \n", ""},
      {{"app", "list"},
       R"({"apps":[{"app_id":"1","platform":"ANDROID_TV_X","app_name":"A","package_name":"p"},{"app_id":"2"}]})",
       "1  ANDROID_TV_X  A  skan=-  adv_dedicated=false  p\n2              skan=-  adv_dedicated=false  \ntotal 2\n", ""},
      {{"app", "list"}, R"({"apps":[]})", "total 0\n", ""},
      {oe,
       R"({"optimization_events":[{"optimization_event":"PURCHASE","availability_status":"AVAILABLE","conversions":12.6,
           "unlock_threshold":50,"is_beta":true,"deep_optimization_events":[{"optimization_event":"ROAS","availability_status":"OK",
           "deep_optimization_events":[{"optimization_event":"NEVER"}]}]},{"external_action":"ACTIVE"}],
           "external_actions":[{"external_action":"IGNORED"}],"no_bid_enabled":true})",
       "PURCHASE  status=AVAILABLE  conv=13/50  beta=true\n  deep: ROAS  status=OK\n"
       "ACTIVE  status=  conv=0/0  beta=false\ntotal 2\n",
       ""},
      {oe,
       R"({"optimization_events":[],"external_actions":[{"external_action":"INSTALL","deep_optimization_events":[],
           "deep_external_actions":[{"external_action":"PAY"}]}]})",
       "INSTALL  status=  conv=0/0  beta=false\n  deep: PAY  status=\ntotal 1\n", ""},
      {rt, R"({"optimization_events":["A","B"],"external_actions":["C"]})", "A\nB\ntotal 2\n", ""},
      {rt, R"({"optimization_events":[],"external_actions":["C"]})", "C\ntotal 1\n", ""},
  };
  runHumanCases(cases);
}

TEST(App, AnswersThatDoNotDecode) {
  runAnswerCases({
      {{"app", "update", "--app-id=7", "--human"}, rawJSON(R"({"code":0,"message":"OK"})"), 1, "",
       "Error: decode response: unexpected end of JSON input\n"},
      {{"app", "update", "--app-id=7"}, rawJSON(R"({"code":0,"message":"OK"})"), 1, "",
       "Error: decode response: unexpected end of JSON input\n"},
      {{"app", "info", "--app-id=7"}, rawJSON(R"({"code":0,"message":"OK","data":{"app":[]}})"), 1, "",
       "Error: decode response: json: cannot unmarshal array into Go struct field GetInfoResponse.app of type App\n"},
      {{"app", "optimization-event", "get", "--app-id=7", "--optimization-goal=VALUE", "--objective=APP_PROMOTION"},
       rawJSON(R"({"code":0,"message":"OK","data":{"optimization_events":[{"conversions":"12"}]}})"), 1, "",
       "Error: decode response: json: cannot unmarshal string into Go struct field "
       "OptimizationEvent.optimization_events.conversions of type float64\n"},
      {{"app", "list"}, rawJSON(R"({"code":40100,"message":"no permission","request_id":"r9"})"), 1, "",
       "Error: quazel api error: code=40100 message=\"no permission\" request_id=r9\n"},
  });
}

}  // namespace QZ_TU
