// pixel event update / delete, pixel event-stats, pixel instant-page-event (pixel event
// create's body is in report_test.cpp).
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

const std::vector<std::string> kUpdate = {"pixel", "event", "update"};
const std::vector<std::string> kDelete = {"pixel", "event", "delete"};
const std::vector<std::string> kStats = {"pixel", "event-stats"};
const std::vector<std::string> kInstant = {"pixel", "instant-page-event"};

TEST(PixelEventWrite, RequestsAndBothModes) {
  struct Case {
    std::vector<std::string> args;
    std::string path, body, humanErr;
  };
  const std::string adv = R"({"advertiser_id":")" + kAdv + R"(",)";
  const std::vector<Case> cases = {
      {with(kUpdate, {"--event-id=E1", "--event-name=Cart"}), "/pixel/event/update/",
       adv + R"("event_id":"E1","event_name":"Cart"})", "pixel event updated\n"},
      {with(kUpdate, {"--event-id=E1", "--event-name=Cart", "--currency=USD", "--currency-value=5.50"}),
       "/pixel/event/update/", adv + R"("event_id":"E1","event_name":"Cart","currency":"USD","currency_value":"5.50"})",
       "pixel event updated\n"},
      {with(kDelete, {"--event-id=E1"}), "/pixel/event/delete/", adv + R"("event_id":"E1"})", "pixel event deleted\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    ApiEnv env;
    env.server().on(c.path, Reply::ok(R"({"done":true})"));
    auto r = env.run(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"done\": true\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(req.body, c.body);
    r = env.run(with(c.args, {"--human"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.humanErr);
    // a successful answer without data fails
    env.server().on(c.path, okWithoutData());
    r = env.run(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Error: decode response: unexpected end of JSON input\n");
  }
}

TEST(PixelEventWrite, DryRunsPrintTheRecordUnchecked) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const std::string adv = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n";
  const std::vector<Case> cases = {
      {with(kUpdate, {"--event-id=", "--event-name=<Cart>", "--dry-run"}),
       adv + "  \"event_id\": \"\",\n  \"event_name\": \"\\u003cCart\\u003e\"\n}\n"},
      {with(kUpdate, {"--event-id=E", "--event-name=", "--currency-value=1.5", "--dry-run"}),
       adv + "  \"event_id\": \"E\",\n  \"event_name\": \"\",\n  \"currency_value\": \"1.5\"\n}\n"},
      {with(kDelete, {"--event-id=", "--dry-run"}), adv + "  \"event_id\": \"\"\n}\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    auto r = env.run(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, kBodyBanner);
    EXPECT_EQ(r.out, c.out);
    EXPECT_TRUE(env.server().requests().empty());
  }
  runRefusals({}, {
      {with(kUpdate, {"--event-id=", "--event-name=n"}), "event_id is required"},
      {with(kUpdate, {"--event-id=E", "--event-name="}), "event_name is required"},
      {with(kDelete, {"--event-id="}), "event_id is required"},
  });
}

TEST(PixelEventStats, QueryChecksAndBothModes) {
  const std::string range = "date_range=%7B%22start_date%22%3A%222025-01-01%22%2C%22end_date%22%3A%222025-01-07%22%7D";
  for (const auto& ids : std::vector<std::vector<std::string>>{{"--pixel-id=P1", "--pixel-id=P2"}, {"--pixel-id=P1,P2"}}) {
    ApiEnv env;
    env.server().on("/pixel/event/stats/", Reply::ok(R"({"list":[]})"));
    auto r = env.run(with(with(kStats, {"--start-date=2025-01-01", "--end-date=2025-01-07"}), ids));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"list\": []\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.raw_query, "advertiser_id=" + kAdv + "&" + range + "&pixel_ids=%5B%22P1%22%2C%22P2%22%5D");
  }
  runRefusals({}, {
      {with(kStats, {"--start-date=2025-01-01", "--end-date=", "--pixel-id=P1"}),
       "date_range.start_date and date_range.end_date are required"},
      {with(kStats, {"--start-date=2025-01-01", "--end-date=2025-01-02", "--pixel-id="}),
       "pixel_ids is required (at least 1)"},
  });

  ApiEnv env;
  env.server().on("/pixel/event/stats/", Reply::ok(R"({"list":[{"pixel_id":"P1","statistics":[
      {"pixel_event_type":"COMPLETE_PAYMENT","custom_event_type":"ignored","attributed_count":5,"preview_count":1,
       "total_count":9,"browser_event_total_count":6,"server_event_total_count":3},
      {"custom_event_type":"A_VERY_LONG_CUSTOM_EVENT_NAME","total_count":1}]},{"pixel_id":"P2"}]})"));
  auto r = env.run(with(kStats, {"--start-date=a", "--end-date=b", "--pixel-id=P1", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "pixel=P1\n"
            "  COMPLETE_PAYMENT         attributed=5 preview=1 total=9 (browser=6 server=3)\n"
            "  A_VERY_LONG_CUSTOM_EVENT_NAME attributed=0 preview=0 total=1 (browser=0 server=0)\n"
            "pixel=P2\n");
  EXPECT_EQ(r.err, "");
  env.server().on("/pixel/event/stats/", Reply::ok(R"({"list":[]})"));
  r = env.run(with(kStats, {"--start-date=a", "--end-date=b", "--pixel-id=P1", "--human"}));
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no pixel stats returned\n");
}

TEST(PixelInstantPageEvent, QueryChecksAndBothModes) {
  struct Case {
    std::vector<std::string> args;
    std::string query;
  };
  const std::string adv = "advertiser_id=" + kAdv + "&";
  const std::string rest = "objective_type=CONVERSIONS&optimization_goal=CONVERT";
  const std::vector<Case> cases = {
      {{}, adv + rest},
      {{"--is-retargeting"}, adv + "is_retargeting=true&" + rest},
      {{"--is-retargeting=false"}, adv + "is_retargeting=false&" + rest},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/pixel/instant_page/event/", Reply::ok(R"({"list":[]})"));
    auto r = env.run(with(with(kInstant, {"--objective-type=CONVERSIONS", "--optimization-goal=CONVERT"}), c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(env.server().only().raw_query, c.query);
  }
  runRefusals({}, {
      {with(kInstant, {"--objective-type=", "--optimization-goal=CONVERT"}), "objective_type is required"},
      {with(kInstant, {"--objective-type=X", "--optimization-goal="}), "optimization_goal is required"},
  });

  ApiEnv env;
  env.server().on("/pixel/instant_page/event/", Reply::ok(R"({"list":[
      {"business_type":"LEAD"},
      {"business_type":"SHOP","instant_page_events":{"objective_types":[
        {"objective_type":"CONVERSIONS","optimization_goals":[
          {"optimization_goal":"CONVERT","optimization_events":["BUTTON"]},
          {"optimization_goal":"CLICK","optimization_events":["BUTTON","FORM"]}]}]}},
      {"business_type":"EMPTY","instant_page_events":{}}]})"));
  auto r = env.run(with(kInstant, {"--objective-type=CONVERSIONS", "--optimization-goal=CONVERT", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "LEAD\n"
            "SHOP  CONVERSIONS/CONVERT -> [BUTTON]\n"
            "SHOP  CONVERSIONS/CLICK -> [BUTTON FORM]\n");
  EXPECT_EQ(r.err, "");
  env.server().on("/pixel/instant_page/event/", Reply::ok(R"({"list":[]})"));
  r = env.run(with(kInstant, {"--objective-type=CONVERSIONS", "--optimization-goal=CONVERT", "--human"}));
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no instant page events for this objective/goal\n");
}

}  // namespace QZ_TU
