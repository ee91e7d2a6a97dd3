/*
 * Runs the ctm message-event-set get command against expected GET queries, local argument checks
 * and its human layout. kGet holds the command path and both required messaging flags, and it
 * serves either as the shared prefix or, in the layout test, as each case's whole argument list.
 * The layout cases skip request checks and only compare what the command prints.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The account id is a plain digit string passed through untouched.
const std::vector<std::string> kGet = {"ctm", "message-event-set", "get", "--messaging-app-type=SMS",
                                       "--messaging-app-account-id=6591234567"};

TEST(CtmMessageEventSetGet, Query) {
  // Builds ids "1,2,…,12" and idsJSON ["1","2",…,"12"] in step; the comma goes only before items
  // after the first, so i=1 adds "1" and i=2 adds ",2".
  std::string ids, idsJSON = "[";
  for (int i = 1; i <= 12; ++i) {
    ids += (i > 1 ? "," : "") + std::to_string(i);
    idsJSON += (i > 1 ? ",\"" : "\"") + std::to_string(i) + "\"";
  }
  idsJSON += "]";
  const std::string none = "{\n  \"message_event_set_list\": []\n}\n";
  // Twelve ids are accepted with no local limit. The second case lists only the keys to match,
  // where the first gives the whole raw query.
  runCommandCases(
      {
          {.args = {},
           .sent = Sent{.method = "GET",
                        .path = "/ctm/message_event_set/get/",
                        .raw_query = std::string("advertiser_id=") + kTestAdvertiser +
                                     "&messaging_app_account_id=6591234567&messaging_app_type=SMS"},
           .out = none},
          {.args = {"--message-event-name=My set", "--message-event-set-ids=" + ids},
           .sent = Sent{.method = "GET",
                        .path = "/ctm/message_event_set/get/",
                        .keys = {{"message_event_name", "My set"}, {"message_event_set_ids", idsJSON}}},
           .out = none},
      },
      {.prefix = kGet, .reply = Reply::ok(R"({"message_event_set_list":[]})")});
}

TEST(CtmMessageEventSetGet, LocalChecks) {
  runCommandCases(
      {
          refused({"--messaging-app-type="}, "messaging_app_type is required"),
          refused({"--messaging-app-account-id="}, "messaging_app_account_id is required"),
      },
      {.prefix = kGet});
  // The messaging type is empty here as well, yet the advertiser error wins, so the advertiser
  // check runs before the messaging checks.
  runCommandCases({refused({"--messaging-app-type="}, kAdvertiserRequired)},
                  {.prefix = kGet, .env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// A matched set prints first on stdout as "matched: id  name  time". An empty list adds a stderr
// note, and absent fields leave blank columns, as in "b    ".
TEST(CtmMessageEventSetGet, HumanLayout) {
  runCommandCases(
      {
          {.args = kGet,
           .out = "matched: m  M  t\n",
           .err = "no message event sets in this ad account\n",
           .reply = Reply::ok(
               R"({"matched_event_set":{"message_event_set_id":"m","message_event_name":"M","create_time":"t"},
          "message_event_set_list":[]})")},
          {.args = kGet,
           .out = "a  A  1\nb    \n",
           .reply = Reply::ok(
               R"({"message_event_set_list":[{"message_event_set_id":"a","message_event_name":"A","create_time":"1"},
          {"message_event_set_id":"b"}]})")},
          {.args = kGet,
           .out = "matched: a    \na    \n",
           .reply = Reply::ok(
               R"({"matched_event_set":{"message_event_set_id":"a"},"message_event_set_list":[{"message_event_set_id":"a"}]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

}  // namespace QZ_TU
