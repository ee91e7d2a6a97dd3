/*
 * Runs the app commands end to end through the shared case runner. Create and update post a JSON
 * body that starts with the advertiser id and adds only the keys whose flags were given. Dry runs
 * print that body without the required-key checks, which otherwise refuse an empty id, goal or
 * objective. Reads send GET queries in which list flags become URL-escaped JSON arrays, and the
 * --human cases pin down the text layouts. The last test shows that a reply with no data, or with
 * a wrongly typed field, ends the command with status 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// kAdvBody below stops before the closing brace, so each case appends a comma, its own keys and
// the brace itself.
const std::string kAdv = kTestAdvertiser;
// The head of every write body: the advertiser, then the command's own keys.
const std::string kAdvBody = R"({"advertiser_id":")" + kAdv + "\"";

TEST(AppWrites, RequestBodies) {
  const std::string printed = "{\n  \"app_id\": \"7\"\n}\n";
  runCommandCases(
      {
          {.args = {"app", "create", "--download-url=https://x/a?b=1&c=2"},
           .sent = jsonPost("/app/create/", kAdvBody + R"(,"download_url":"https://x/a?b=1\u0026c=2"})"),
           .out = printed},
          {.args = {"app", "create", "--download-url=u", "--tracking-impression-url=i"},
           .sent = jsonPost("/app/create/", kAdvBody + R"(,"download_url":"u","tracking_url":{"impression_url":"i"}})"),
           .out = printed},
          {.args = {"app", "create", "--download-url=u", "--partner=Adjust", "--tracking-click-url=c",
                    "--tracking-impression-url=i"},
           .sent = jsonPost(
               "/app/create/",
               kAdvBody +
                   R"(,"download_url":"u","partner":"Adjust","tracking_url":{"click_url":"c","impression_url":"i"}})"),
           .out = printed},
          {.args = {"app", "update", "--app-id=7"},
           .sent = jsonPost("/app/update/", kAdvBody + R"(,"app_id":"7"})"),
           .out = printed},
          {.args = {"app", "update", "--app-id=7", "--download-url=u", "--platform=IOS", "--partner=P",
                    "--tracking-click-url=c", "--enable-retargeting=RETARGETING"},
           .sent = jsonPost(
               "/app/update/",
               kAdvBody +
                   R"(,"app_id":"7","download_url":"u","platform":"IOS","partner":"P","tracking_url":{"click_url":"c"},"enable_retargeting":"RETARGETING"})"),
           .out = printed},
      },
      {.reply = Reply::ok(R"({"app_id":"7"})")});
}

TEST(AppWrites, DryRunsAreNotCheckedAndKeepHTMLCharacters) {
  const std::vector<CommandCase> cases = {
      {.args = {"app", "create", "--download-url="},
       .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"download_url\": \"\"\n}\n",
       .err = kBodyBanner},
      {.args = {"app", "create", "--download-url=a?b&c<d>", "--partner=P", "--tracking-click-url=c"},
       .out =
           "{\n  \"advertiser_id\": \"" + kAdv +
           "\",\n  \"download_url\": \"a?b&c<d>\",\n  \"partner\": \"P\",\n  \"tracking_url\": {\n    \"click_url\": "
           "\"c\"\n  }\n}\n",
       .err = kBodyBanner},
      {.args = {"app", "update", "--app-id=", "--platform=ANDROID"},
       .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"app_id\": \"\",\n  \"platform\": \"ANDROID\"\n}\n",
       .err = kBodyBanner},
  };
  // Each case gets --dry-run appended, so the flag lists above match the real commands.
  runCommandCases(cases, {.suffix = {"--dry-run"}});
}

TEST(App, ChecksInTheAPILayer) {
  // For optimization-event get, the three required keys are checked in the order app_id,
  // optimization_goal, objective. Each case fills one more key to reach the next message.
  const std::vector<CommandCase> cases = {
      refused({"app", "create", "--download-url="}, "download_url is required"),
      refused({"app", "update", "--app-id="}, "app_id is required"),
      refused({"app", "info", "--app-id="}, "app_id is required"),
      refused({"app", "optimization-event", "retargeting", "--app-id="}, "app_id is required"),
      refused({"app", "optimization-event", "get", "--app-id=", "--optimization-goal=", "--objective="},
              "app_id is required"),
      refused({"app", "optimization-event", "get", "--app-id=1", "--optimization-goal=", "--objective="},
              "optimization_goal is required"),
      refused({"app", "optimization-event", "get", "--app-id=1", "--optimization-goal=INSTALL", "--objective="},
              "objective is required"),
  };
  runCommandCases(cases);
}

TEST(AppReads, Queries) {
  const std::vector<std::string> oe = {"app", "optimization-event", "get", "--app-id=7", "--optimization-goal=VALUE",
                                       "--objective=APP_PROMOTION"};

  // Query keys appear in alphabetical order in every expected string, so app_id follows
  // advertiser_id and objective comes before optimization_goal, whatever the order of the flags.
  const std::string base = "advertiser_id=" + kAdv + "&app_id=7";
  // A comma-separated --app-platform-ids becomes the JSON array ["com.a","com.b"], percent-encoded
  // in the query, and repeated --placement flags collect into one such array.
  // --available-only=false is sent as false, and a bare --is-skan or --available-only is sent as
  // true.
  const std::vector<CommandCase> cases = {
      {.args = {"app", "info", "--app-id=7"}, .sent = getQuery("/app/info/", base), .out = "{}\n"},
      {.args = {"app", "optimization-event", "retargeting", "--app-id=7"},
       .sent = getQuery("/app/optimization_event/retargeting/", base),
       .out = "{}\n"},
      {.args = {"app", "list"}, .sent = getQuery("/app/list/", "advertiser_id=" + kAdv), .out = "{}\n"},
      {.args = {"app", "list", "--app-platform-ids=com.a,com.b"},
       .sent = getQuery("/app/list/", "advertiser_id=" + kAdv + "&app_platform_ids=%5B%22com.a%22%2C%22com.b%22%5D"),
       .out = "{}\n"},
      {.args = oe,
       .sent = getQuery("/app/optimization_event/", base + "&objective=APP_PROMOTION&optimization_goal=VALUE"),
       .out = "{}\n"},
      {.args = with(oe, {"--placement=PLACEMENT_QUAZEL", "--placement=PLACEMENT_WENDRA"}),
       .sent = getQuery(
           "/app/optimization_event/",
           base + "&objective=APP_PROMOTION&optimization_goal=VALUE&placement=%5B%22PLACEMENT_QUAZEL%22%2C%22PLACEMENT_"
                  "WENDRA%22%5D"),
       .out = "{}\n"},
      {.args = with(oe, {"--placement-type=PLACEMENT_TYPE_NORMAL", "--app-promotion-type=APP_INSTALL",
                         "--available-only=false", "--is-skan"}),
       .sent =
           getQuery("/app/optimization_event/",
                    base + "&app_promotion_type=APP_INSTALL&available_only=false&is_skan=true&objective=APP_PROMOTION&"
                           "optimization_goal=VALUE&placement_type=PLACEMENT_TYPE_NORMAL"),
       .out = "{}\n"},
      {.args = with(oe, {"--available-only"}),
       .sent = getQuery("/app/optimization_event/",
                        base + "&available_only=true&objective=APP_PROMOTION&optimization_goal=VALUE"),
       .out = "{}\n"},
  };
  runCommandCases(cases);
}

// Create prints the new id on stdout and a notice on stderr, while update prints only a notice.
// Info and list lines keep a column even when a field is absent. They print skan=- for a missing
// skan_allowed and false for a missing adv_dedicated flag, and list ends with a total line, which
// reads total 0 for an empty list.
TEST(App, HumanLayouts) {
  const std::vector<std::string> oe = {"app", "optimization-event", "get", "--app-id=7", "--optimization-goal=VALUE",
                                       "--objective=APP_PROMOTION"};
  // Retargeting lists optimization_events when it has entries and falls back to external_actions
  // when it is empty: A and B in one case, C in the other.
  const std::vector<std::string> rt = {"app", "optimization-event", "retargeting", "--app-id=7"};
  // Optimization-event get rounds conversions to a whole number over unlock_threshold, so 12.6
  // prints as 13/50, and it shows one level of deep events, so NEVER is dropped. An entry with no
  // optimization_event prints its external_action. external_actions is listed only when
  // optimization_events is empty, with deep_external_actions as its deep list.
  const std::vector<CommandCase> cases = {
      {.args = {"app", "create", "--download-url=u"},
       .out = "7\n",
       .err = "app created\n",
       .reply = Reply::ok(R"({"app_id":"7"})")},
      {.args = {"app", "update", "--app-id=7"}, .err = "app 7 updated\n", .reply = Reply::ok("{}")},
      {.args = {"app", "info", "--app-id=7"},
       .out = "7  ANDROID   Über App  skan=ALLOWED  adv_dedicated=true  com.a\n  download_url: https://d\n"
              "  partner: AppsFlyer (id=p1)\n  tracking.click_url: https://c\n",
       .reply = Reply::ok(R"({"app":{"app_id":"7","platform":"ANDROID","app_name":"Über App","skan_allowed":"ALLOWED",
           "advanced_dedicated_campaign_allowed":true,"package_name":"com.a","download_url":"https://d",
           "partner":{"partner_id":"p1","partner_name":"AppsFlyer"},"tracking_url":{"click_url":"https://c"}}})")},
      {.args = {"app", "info", "--app-id=7"},
       .out = "7  IOS         skan=-  adv_dedicated=false  \n",
       .reply = Reply::ok(
           R"({"app":{"app_id":"7","platform":"IOS","partner":{"partner_id":"p1"},"tracking_url":{"impression_url":"i"}}})")},
      {.args = {"app", "list"},
       .out = "1  ANDROID_TV_X  A  skan=-  adv_dedicated=false  p\n2              skan=-  adv_dedicated=false  \ntotal "
              "2\n",
       .reply = Reply::ok(
           R"({"apps":[{"app_id":"1","platform":"ANDROID_TV_X","app_name":"A","package_name":"p"},{"app_id":"2"}]})")},
      {.args = {"app", "list"}, .out = "total 0\n", .reply = Reply::ok(R"({"apps":[]})")},
      {.args = oe,
       .out = "PURCHASE  status=AVAILABLE  conv=13/50  beta=true\n  deep: ROAS  status=OK\n"
              "ACTIVE  status=  conv=0/0  beta=false\ntotal 2\n",
       .reply = Reply::ok(
           R"({"optimization_events":[{"optimization_event":"PURCHASE","availability_status":"AVAILABLE","conversions":12.6,
           "unlock_threshold":50,"is_beta":true,"deep_optimization_events":[{"optimization_event":"ROAS","availability_status":"OK",
           "deep_optimization_events":[{"optimization_event":"NEVER"}]}]},{"external_action":"ACTIVE"}],
           "external_actions":[{"external_action":"IGNORED"}],"no_bid_enabled":true})")},
      {.args = oe,
       .out = "INSTALL  status=  conv=0/0  beta=false\n  deep: PAY  status=\ntotal 1\n",
       .reply = Reply::ok(
           R"({"optimization_events":[],"external_actions":[{"external_action":"INSTALL","deep_optimization_events":[],
           "deep_external_actions":[{"external_action":"PAY"}]}]})")},
      {.args = rt,
       .out = "A\nB\ntotal 2\n",
       .reply = Reply::ok(R"({"optimization_events":["A","B"],"external_actions":["C"]})")},
      {.args = rt, .out = "C\ntotal 1\n", .reply = Reply::ok(R"({"optimization_events":[],"external_actions":["C"]})")},
  };
  // These cases give no sent request and set requests_unchecked, and --human is appended to each.
  runCommandCases(cases, {.suffix = {"--human"}, .requests_unchecked = true});
}

// A reply without a data member fails to decode in both human and JSON modes with the same
// message. A data member of the wrong shape names the offending field. A nonzero code is reported
// as a platform error with its request id, even when the reply is raw JSON.
TEST(App, AnswersThatDoNotDecode) {
  runCommandCases(
      {
          {.args = {"app", "update", "--app-id=7", "--human"},
           .status = 1,
           .err = "Error: decode response: unexpected end of JSON input\n",
           .reply = rawJSON(R"({"code":0,"message":"OK"})")},
          {.args = {"app", "update", "--app-id=7"},
           .status = 1,
           .err = "Error: decode response: unexpected end of JSON input\n",
           .reply = rawJSON(R"({"code":0,"message":"OK"})")},
          {.args = {"app", "info", "--app-id=7"},
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal array into Go struct field GetInfoResponse.app of "
                  "type App\n",
           .reply = rawJSON(R"({"code":0,"message":"OK","data":{"app":[]}})")},
          {.args = {"app", "optimization-event", "get", "--app-id=7", "--optimization-goal=VALUE",
                    "--objective=APP_PROMOTION"},
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal string into Go struct field "
                  "OptimizationEvent.optimization_events.conversions of type float64\n",
           .reply = rawJSON(R"({"code":0,"message":"OK","data":{"optimization_events":[{"conversions":"12"}]}})")},
          {.args = {"app", "list"},
           .status = 1,
           .err = "Error: quazel api error: code=40100 message=\"no permission\" request_id=r9\n",
           .reply = rawJSON(R"({"code":40100,"message":"no permission","request_id":"r9"})")},
      },
      {.requests_unchecked = true});
}

}  // namespace QZ_TU
