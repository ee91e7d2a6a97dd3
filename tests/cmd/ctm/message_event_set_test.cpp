#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::vector<std::string> kGet = {"ctm", "message-event-set", "get", "--messaging-app-type=SMS",
                                       "--messaging-app-account-id=6591234567"};

std::vector<std::string> with(std::vector<std::string> args, std::initializer_list<std::string> more) {
  args.insert(args.end(), more);
  return args;
}

TEST(CtmMessageEventSetGet, Query) {
  std::string ids, idsJSON = "[";
  for (int i = 1; i <= 12; ++i) {
    ids += (i > 1 ? "," : "") + std::to_string(i);
    idsJSON += (i > 1 ? ",\"" : "\"") + std::to_string(i) + "\"";
  }
  idsJSON += "]";
  ApiEnv env;
  env.server().on("/ctm/message_event_set/get/", Reply::ok(R"({"message_event_set_list":[]})"));
  auto r = env.run(kGet);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"message_event_set_list\": []\n}\n");
  EXPECT_EQ(env.server().only().raw_query, std::string("advertiser_id=") + kTestAdvertiser +
                                               "&messaging_app_account_id=6591234567&messaging_app_type=SMS");

  r = env.run(with(kGet, {"--message-event-name=My set", "--message-event-set-ids=" + ids}));
  ASSERT_EQ(r.status, 0) << r.err;
  auto req = env.server().requests().back();
  EXPECT_EQ(req.q("message_event_name"), "My set");
  EXPECT_EQ(req.q("message_event_set_ids"), idsJSON);
}

TEST(CtmMessageEventSetGet, LocalChecks) {
  runRefusals(kGet, {
      {{"--messaging-app-type="}, "messaging_app_type is required"},
      {{"--messaging-app-account-id="}, "messaging_app_account_id is required"},
  });
  runRefusals(kGet, {{{"--messaging-app-type="}, kAdvertiserRequired}}, {.env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

TEST(CtmMessageEventSetGet, HumanLayout) {
  struct Case {
    std::string data, out, err;
  };
  const std::vector<Case> cases = {
      {R"({"matched_event_set":{"message_event_set_id":"m","message_event_name":"M","create_time":"t"},
          "message_event_set_list":[]})",
       "matched: m  M  t\n", "no message event sets in this ad account\n"},
      {R"({"message_event_set_list":[{"message_event_set_id":"a","message_event_name":"A","create_time":"1"},
          {"message_event_set_id":"b"}]})",
       "a  A  1\nb    \n", ""},
      {R"({"matched_event_set":{"message_event_set_id":"a"},"message_event_set_list":[{"message_event_set_id":"a"}]})",
       "matched: a    \na    \n", ""},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/ctm/message_event_set/get/", Reply::ok(c.data));
    auto r = env.run(with(kGet, {"--human"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace QZ_TU
