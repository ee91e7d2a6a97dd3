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

// Command words that the cases extend with their own flags.
const std::vector<std::string> kUpdate = {"pixel", "event", "update"};
const std::vector<std::string> kDelete = {"pixel", "event", "delete"};
const std::vector<std::string> kStats = {"pixel", "event-stats"};
const std::vector<std::string> kInstant = {"pixel", "instant-page-event"};

// Each command runs three ways. JSON mode prints the reply, human mode prints only a confirmation
// on stderr, and an answer with code 0 but no data fails with status 1. Update bodies hold
// advertiser_id, event_id and event_name, plus currency and currency_value only when those flags
// are given.
TEST(PixelEventWrite, RequestsAndBothModes) {
  const std::string adv = R"({"advertiser_id":")" + kAdv + R"(",)";
  const Sent cart = jsonPost("/pixel/event/update/", adv + R"("event_id":"E1","event_name":"Cart"})");
  // currency_value is sent as the string 5.50, trailing zero kept, not as a number.
  const Sent cartPriced = jsonPost("/pixel/event/update/",
                               adv + R"("event_id":"E1","event_name":"Cart","currency":"USD","currency_value":"5.50"})");
  const Sent del = jsonPost("/pixel/event/delete/", adv + R"("event_id":"E1"})");
  const std::string done = "{\n  \"done\": true\n}\n";
  // A successful answer without data fails.
  const std::string noData = "Error: decode response: unexpected end of JSON input\n";
  runCommandCases(
      {
          {.args = with(kUpdate, {"--event-id=E1", "--event-name=Cart"}), .sent = cart, .out = done},
          {.args = with(kUpdate, {"--event-id=E1", "--event-name=Cart", "--human"}),
           .sent = cart,
           .err = "pixel event updated\n"},
          {.args = with(kUpdate, {"--event-id=E1", "--event-name=Cart"}),
           .sent = cart,
           .status = 1,
           .err = noData,
           .reply = okWithoutData()},
          {.args = with(kUpdate, {"--event-id=E1", "--event-name=Cart", "--currency=USD", "--currency-value=5.50"}),
           .sent = cartPriced,
           .out = done},
          {.args = with(kUpdate,
                        {"--event-id=E1", "--event-name=Cart", "--currency=USD", "--currency-value=5.50", "--human"}),
           .sent = cartPriced,
           .err = "pixel event updated\n"},
          {.args = with(kUpdate, {"--event-id=E1", "--event-name=Cart", "--currency=USD", "--currency-value=5.50"}),
           .sent = cartPriced,
           .status = 1,
           .err = noData,
           .reply = okWithoutData()},
          {.args = with(kDelete, {"--event-id=E1"}), .sent = del, .out = done},
          {.args = with(kDelete, {"--event-id=E1", "--human"}), .sent = del, .err = "pixel event deleted\n"},
          {.args = with(kDelete, {"--event-id=E1"}), .sent = del, .status = 1, .err = noData, .reply = okWithoutData()},
      },
      {.reply = Reply::ok(R"({"done":true})")});
}

TEST(PixelEventWrite, DryRunsPrintTheRecordUnchecked) {
  // The dry-run body opens with advertiser_id first and two-space indentation.
  const std::string adv = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n";
  runCommandCases({
      {.args = with(kUpdate, {"--event-id=", "--event-name=<Cart>", "--dry-run"}),
       .out = adv + "  \"event_id\": \"\",\n  \"event_name\": \"\\u003cCart\\u003e\"\n}\n",
       .err = kBodyBanner},
      {.args = with(kUpdate, {"--event-id=E", "--event-name=", "--currency-value=1.5", "--dry-run"}),
       .out = adv + "  \"event_id\": \"E\",\n  \"event_name\": \"\",\n  \"currency_value\": \"1.5\"\n}\n",
       .err = kBodyBanner},
      {.args = with(kDelete, {"--event-id=", "--dry-run"}), .out = adv + "  \"event_id\": \"\"\n}\n", .err = kBodyBanner},
  });
  runCommandCases({
      refused(with(kUpdate, {"--event-id=", "--event-name=n"}), "event_id is required"),
      refused(with(kUpdate, {"--event-id=E", "--event-name="}), "event_name is required"),
      refused(with(kDelete, {"--event-id="}), "event_id is required"),
  });
}

// The start date, end date and pixel ids travel in the query as percent-encoded JSON, and repeated
// --pixel-id flags equal one comma-separated value. An empty end date or pixel id is refused
// before sending, but the dates' form is not checked, so a and b pass. Human mode prints a pixel
// line, then one line per statistic. Each statistic is named by pixel_event_type when present,
// else custom_event_type, padded into a column that a longer name simply runs past, with absent
// counts shown as 0.
TEST(PixelEventStats, QueryChecksAndBothModes) {
  const Sent both = getQuery("/pixel/event/stats/", "advertiser_id=" + kAdv +
                               "&date_range=%7B%22start_date%22%3A%222025-01-01%22%2C%22end_date%22%3A%222025-01-07%22%"
                               "7D&pixel_ids=%5B%22P1%22%2C%22P2%22%5D");
  // A single pixel id and unchecked dates a and b, used by the human cases.
  const Sent one = getQuery("/pixel/event/stats/", "advertiser_id=" + kAdv +
                              "&date_range=%7B%22start_date%22%3A%22a%22%2C%22end_date%22%3A%22b%22%7D&pixel_ids=%5B%22P1%22%5D");
  runCommandCases(
      {
          {.args = {"--start-date=2025-01-01", "--end-date=2025-01-07", "--pixel-id=P1", "--pixel-id=P2"},
           .sent = both,
           .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--start-date=2025-01-01", "--end-date=2025-01-07", "--pixel-id=P1,P2"},
           .sent = both,
           .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--start-date=2025-01-01", "--end-date=", "--pixel-id=P1"},
           .status = 1,
           .err = "Error: date_range.start_date and date_range.end_date are required\n"},
          {.args = {"--start-date=2025-01-01", "--end-date=2025-01-02", "--pixel-id="},
           .status = 1,
           .err = "Error: pixel_ids is required (at least 1)\n"},
          {.args = {"--start-date=a", "--end-date=b", "--pixel-id=P1", "--human"},
           .sent = one,
           .out = "pixel=P1\n"
                  "  COMPLETE_PAYMENT         attributed=5 preview=1 total=9 (browser=6 server=3)\n"
                  "  A_VERY_LONG_CUSTOM_EVENT_NAME attributed=0 preview=0 total=1 (browser=0 server=0)\n"
                  "pixel=P2\n",
           .reply = Reply::ok(R"({"list":[{"pixel_id":"P1","statistics":[
      {"pixel_event_type":"COMPLETE_PAYMENT","custom_event_type":"ignored","attributed_count":5,"preview_count":1,
       "total_count":9,"browser_event_total_count":6,"server_event_total_count":3},
      {"custom_event_type":"A_VERY_LONG_CUSTOM_EVENT_NAME","total_count":1}]},{"pixel_id":"P2"}]})")},
          {.args = {"--start-date=a", "--end-date=b", "--pixel-id=P1", "--human"},
           .sent = one,
           .err = "no pixel stats returned\n"},
      },
      {.prefix = kStats, .reply = Reply::ok(R"({"list":[]})")});
}

// is_retargeting is sent only when its flag is given: true for the bare flag, false when set to
// false. The query keys stay in alphabetical order. In human mode an entry without
// instant_page_events prints only its business type, and each optimization goal prints one line
// with its events in brackets. An entry whose instant_page_events is empty prints nothing, which
// is why EMPTY never shows.
TEST(PixelInstantPageEvent, QueryChecksAndBothModes) {
  // Builds the expected GET on the instant page event path with the exact raw query.
  auto get = [](const std::string& rawQuery) {
    return Sent{.method = "GET", .path = "/pixel/instant_page/event/", .raw_query = rawQuery};
  };
  const std::string adv = "advertiser_id=" + kAdv + "&";
  const std::string rest = "objective_type=CONVERSIONS&optimization_goal=CONVERT";
  // The two required flags that every sending case starts from.
  const std::vector<std::string> goal = {"--objective-type=CONVERSIONS", "--optimization-goal=CONVERT"};
  runCommandCases(
      {
          {.args = goal, .sent = get(adv + rest), .out = "{\n  \"list\": []\n}\n"},
          {.args = with(goal, {"--is-retargeting"}),
           .sent = get(adv + "is_retargeting=true&" + rest),
           .out = "{\n  \"list\": []\n}\n"},
          {.args = with(goal, {"--is-retargeting=false"}),
           .sent = get(adv + "is_retargeting=false&" + rest),
           .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--objective-type=", "--optimization-goal=CONVERT"},
           .status = 1,
           .err = "Error: objective_type is required\n"},
          {.args = {"--objective-type=X", "--optimization-goal="}, .status = 1, .err = "Error: optimization_goal is required\n"},
          {.args = with(goal, {"--human"}),
           .sent = get(adv + rest),
           .out = "LEAD\n"
                  "SHOP  CONVERSIONS/CONVERT -> [BUTTON]\n"
                  "SHOP  CONVERSIONS/CLICK -> [BUTTON FORM]\n",
           .reply = Reply::ok(R"({"list":[
      {"business_type":"LEAD"},
      {"business_type":"SHOP","instant_page_events":{"objective_types":[
        {"objective_type":"CONVERSIONS","optimization_goals":[
          {"optimization_goal":"CONVERT","optimization_events":["BUTTON"]},
          {"optimization_goal":"CLICK","optimization_events":["BUTTON","FORM"]}]}]}},
      {"business_type":"EMPTY","instant_page_events":{}}]})")},
          {.args = with(goal, {"--human"}),
           .sent = get(adv + rest),
           .err = "no instant page events for this objective/goal\n"},
      },
      {.prefix = kInstant, .reply = Reply::ok(R"({"list":[]})")});
}

}  // namespace QZ_TU
