// Webhook subscriptions of a developer app: the app secret (and a detail access token) must
// never reach what the program prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/runtime.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kBanner = "DRY RUN: not calling Quazel\n";
// The minimal valid subscribe command; cases append flags to it, and a later repeat of a flag
// replaces the earlier value.
const std::vector<std::string> kSubscribe = {"subscription", "subscribe",      "--app-id=A",
                                             "--secret=S",   "--subscribe-entity=LEAD", "--callback-url=https://c"};
const std::vector<std::string> kUnsubscribe = {"subscription", "unsubscribe", "--app-id=A", "--secret=S",
                                               "--subscription-id=9"};
const std::vector<std::string> kGet = {"subscription", "get", "--app-id=A", "--secret=S"};

TEST(Subscription, Requests) {
  const std::string printed = "{\n  \"subscription_id\": \"1\"\n}\n";
  const std::vector<CommandCase> cases = {
      {.args = with(kGet, {"--page=0", "--page-size=-5"}),
       .sent = getQuery("/subscription/get/", "app_id=A&secret=S"),
       .out = printed},
      {.args = with(kGet, {"--subscribe-entity=LEAD", "--page=2", "--page-size=50", "--secret=a b&c"}),
       .sent = getQuery("/subscription/get/", "app_id=A&page=2&page_size=50&secret=a+b%26c&subscribe_entity=LEAD"),
       .out = printed},
      {.args = kSubscribe,
       .sent = jsonPost(
           "/subscription/subscribe/",
           R"({"app_id":"A","secret":"S","subscribe_entity":"LEAD","callback_url":"https://c","subscription_detail":{}})"),
       .out = printed},
      {.args = with(kSubscribe, {"--detail-advertiser-ids=1", "--detail-advertiser-ids=2"}),
       .sent = jsonPost(
           "/subscription/subscribe/",
           R"({"app_id":"A","secret":"S","subscribe_entity":"LEAD","callback_url":"https://c","subscription_detail":{"advertiser_ids":["1","2"]}})"),
       .out = printed},
      {.args =
           with(kSubscribe,
                {"--detail-access-token=tok", "--detail-product-filters=P1,P2", "--detail-lead-source=INSTANT_FORM",
                 "--detail-bc-id=BC", "--detail-advertiser-ids=1,2", "--detail-notify-frequency=5_MINUTE",
                 "--detail-advertiser-id=AD", "--detail-library-id=L", "--detail-page-id=PG", "--detail-adgroup-id=G",
                 "--detail-ad-id=X", "--detail-qzo-qcm-account-id=Q", "--callback-url=https://c/?a=1&b=2"}),
       .sent = jsonPost(
           "/subscription/subscribe/",
           R"({"app_id":"A","secret":"S","subscribe_entity":"LEAD","callback_url":"https://c/?a=1\u0026b=2",)"
           R"("subscription_detail":{"access_token":"tok","product_filters":["P1","P2"],"lead_source":"INSTANT_FORM",)"
           R"("bc_id":"BC","advertiser_ids":["1","2"],"notify_frequency":"5_MINUTE","advertiser_id":"AD","library_id":"L",)"
           R"("page_id":"PG","adgroup_id":"G","ad_id":"X","qzo_qcm_account_id":"Q"}})"),
       .out = printed},
      {.args = kUnsubscribe,
       .sent = jsonPost("/subscription/unsubscribe/", R"({"app_id":"A","secret":"S","subscription_id":"9"})"),
       .out = printed},
  };
  // The advertiser variable is removed, so these commands must work on the app id and secret
  // alone; no expected body or query has an `advertiser_id`.
  runCommandCases(cases, {.reply = Reply::ok(R"({"subscription_id":"1"})"),
                          .setup = [](ApiEnv& env) { env.env().erase("QUAZEL_ADVERTISER_ID"); }});
}

// The masking traced here keeps the first and last four characters around `…` for values of 12, 13
// and 17 characters. The 8-character secret and `short` both become `***`, and an empty secret
// prints as `<unset>`, escaped. The access token in the detail is masked the same way. Empty
// entity and subscription ids still print, since dry runs skip the checks.
TEST(Subscription, DryRunsMaskTheSecrets) {
  runCommandCases(
      {
          {.args = {"subscription", "subscribe", "--app-id=A", "--secret=abcdefghijkl", "--subscribe-entity=",
                    "--callback-url=https://c/?a=1&b=2"},
           .out = "{\n  \"app_id\": \"A\",\n  \"secret\": \"abcd…ijkl\",\n  \"subscribe_entity\": \"\",\n"
                  "  \"callback_url\": \"https://c/?a=1\\u0026b=2\",\n  \"subscription_detail\": {}\n}\n",
           .err = kBanner},
          {.args = with(kSubscribe, {"--secret=12345678", "--detail-access-token=tok-abcdefgh-wxyz", "--detail-ad-id=7"}),
           .out = "{\n  \"app_id\": \"A\",\n  \"secret\": \"***\",\n  \"subscribe_entity\": \"LEAD\",\n"
                  "  \"callback_url\": \"https://c\",\n  \"subscription_detail\": {\n    \"access_token\": \"tok-…wxyz\",\n"
                  "    \"ad_id\": \"7\"\n  }\n}\n",
           .err = kBanner},
          {.args = with(kSubscribe, {"--secret=", "--detail-access-token=short"}),
           .out = "{\n  \"app_id\": \"A\",\n  \"secret\": \"\\u003cunset\\u003e\",\n  \"subscribe_entity\": \"LEAD\",\n"
                  "  \"callback_url\": \"https://c\",\n  \"subscription_detail\": {\n    \"access_token\": \"***\"\n  }\n}\n",
           .err = kBanner},
          {.args = with(kUnsubscribe, {"--secret=s3cr3t-s3cr3t", "--subscription-id="}),
           .out = "{\n  \"app_id\": \"A\",\n  \"secret\": \"s3cr…cr3t\",\n  \"subscription_id\": \"\"\n}\n",
           .err = kBanner},
      },
      {.suffix = {"--dry-run"}, .setup = [](ApiEnv& env) { env.env().erase("QUAZEL_ADVERTISER_ID"); }});

  // The marketing token is needed for a dry run too, app credentials notwithstanding.
  runCommandCases({{.args = with(kSubscribe, {"--dry-run"}),
                    .status = 1,
                    .err = "Error: " + qz::cli::missingTokenGuidance(kTestAdvertiser) + "\n",
                    .setup = [](ApiEnv& env) { env.env().erase("QUAZEL_ACCESS_TOKEN"); }}});
}

// Fields are checked in body order: with everything empty, only the app id error appears.
TEST(Subscription, LocalChecksBeforeAnyRequest) {
  runCommandCases({
      refused({"subscription", "get", "--app-id=", "--secret="}, "app_id is required"),
      refused({"subscription", "get", "--app-id=A", "--secret="}, "secret is required"),
      refused({"subscription", "subscribe", "--app-id=", "--secret=", "--subscribe-entity=", "--callback-url="},
              "app_id is required"),
      refused(with(kSubscribe, {"--secret="}), "secret is required"),
      refused(with(kSubscribe, {"--subscribe-entity="}), "subscribe_entity is required"),
      refused(with(kSubscribe, {"--callback-url="}), "callback_url is required"),
      refused(with(kUnsubscribe, {"--secret="}), "secret is required"),
      refused(with(kUnsubscribe, {"--subscription-id="}), "subscription_id is required"),
  });
}

// Missing fields print as empty, the page summary goes to stderr, and an empty list gives only a
// stderr notice. Unsubscribe prints the id exactly as the answer spelled it: a 21-digit number
// keeps all its digits, and the string `1.5e3` is not turned into a number.
TEST(Subscription, HumanLayouts) {
  runCommandCases(
      {
          {.args = kGet,
           .out = "11  entity=LEAD  callback=https://c\n12  entity=  callback=\n",
           .err = "page 1/1 (total=2, page_size=10)\n",
           .reply = Reply::ok(
               R"({"subscriptions":[{"app_id":"A","subscription_id":"11","subscribe_entity":"LEAD","callback_url":"https://c",
           "subscription_detail":{"advertiser_id":"1"}},{"subscription_id":"12"}],
          "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = kGet,
           .err = "no subscriptions for this app\n",
           .reply = Reply::ok(
               R"({"subscriptions":[],"page_info":{"page":1,"page_size":10,"total_number":0,"total_page":0}})")},
          {.args = kSubscribe, .out = "subscription_id=55\n", .reply = Reply::ok(R"({"subscription_id":"55"})")},
          // The answer's id, digits as sent, not the flag's.
          {.args = kUnsubscribe,
           .out = "OK: unsubscribed subscription_id=123456789012345678901\n",
           .reply = Reply::ok(R"({"subscription_id":123456789012345678901})")},
          {.args = kUnsubscribe,
           .out = "OK: unsubscribed subscription_id=1.5e3\n",
           .reply = Reply::ok(R"({"subscription_id":"1.5e3"})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
  // A successful answer without `data`.
  const Reply noData = rawJSON(R"({"code":0,"message":"OK"})");
  // Without `data`, human mode still succeeds: `get` reads as an empty list, while subscribe and
  // unsubscribe print an empty id.
  runCommandCases(
      {
          {.args = with(kGet, {"--human"}), .err = "no subscriptions for this app\n", .reply = noData},
          {.args = with(kSubscribe, {"--human"}), .out = "subscription_id=\n", .reply = noData},
          {.args = with(kUnsubscribe, {"--human"}), .out = "OK: unsubscribed subscription_id=\n", .reply = noData},
      },
      {.requests_unchecked = true});
}

// Subscribe needs a string id, so the number 55 fails. Unsubscribe takes a number or a numeric
// string, so `abc` fails. The page must be an integer. Decoding happens before the output mode
// matters, which is why the same list is run twice.
TEST(Subscription, AnswersThatFail) {
  // In both output modes.
  const std::vector<CommandCase> failing = {
      {.args = kSubscribe,
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal number into Go struct field "
              "SubscribeResponse.subscription_id of type string\n",
       .reply = Reply::ok(R"({"subscription_id":55})")},
      {.args = kUnsubscribe,
       .status = 1,
       .err = "Error: decode response: json: invalid number literal, trying to unmarshal \"\\\"abc\\\"\" into Number\n",
       .reply = Reply::ok(R"({"subscription_id":"abc"})")},
      {.args = kGet,
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal string into Go struct field PageInfo.page_info.page of "
              "type int64\n",
       .reply = Reply::ok(R"({"subscriptions":[],"page_info":{"page":"1"}})")},
  };
  runCommandCases(failing, {.requests_unchecked = true});
  // The same cases and the same errors with `--human` appended.
  runCommandCases(failing, {.suffix = {"--human"}, .requests_unchecked = true});
  // Accepted without `data`, the answer cannot be printed as JSON.
  const Reply noData = rawJSON(R"({"code":0,"message":"OK"})");
  // In JSON mode, the same no-`data` answers that succeeded in human mode fail.
  runCommandCases(
      {
          {.args = kGet, .status = 1, .err = "Error: unexpected end of JSON input\n", .reply = noData},
          {.args = kSubscribe, .status = 1, .err = "Error: unexpected end of JSON input\n", .reply = noData},
          {.args = kUnsubscribe, .status = 1, .err = "Error: unexpected end of JSON input\n", .reply = noData},
      },
      {.requests_unchecked = true});
}

// Whatever carries the request address (transport errors) shows the secret masked, in
// neither its raw nor its percent-encoded form.
TEST(Subscription, TransportErrorsNeverShowTheSecret) {
  // Contains characters that percent-encoding changes, so the test covers both the raw and the
  // encoded form.
  const std::string secret = "S3cr/t+v@l ue&=x";
  // The secret's first and last four characters, `S3cr` and `e&=x`, around `…`, followed by the
  // quote and separator that close the URL in the error text.
  const std::string masked = "/subscription/get/?app_id=A&secret=S3cr…e&=x\": ";
  // Nothing listens there.
  const std::string base = "http://127.0.0.1:1/open_api/v1.3";
  runCommandCases({
      {.args = {"subscription", "get", "--app-id=A", "--secret=" + secret, "--base-url=" + base},
       .status = 1,
       .err = "Error: Get \"" + base + masked + "dial tcp 127.0.0.1:1: connect: connection refused\n"},
  });
  // The connection is cut after the request reached the platform.
  ApiEnv env;
  // A reply flagged `reset` makes the stub server cut the connection instead of answering.
  Reply reset;
  reset.reset = true;
  env.server().on("/subscription/get/", reset);
  const auto r = env.run({"subscription", "get", "--app-id=A", "--secret=" + secret});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  // `rfind` at position 0 checks that the error starts with the masked URL, whichever transport
  // message follows it.
  EXPECT_EQ(r.err.rfind("Error: Get \"" + env.server().baseURL() + masked, 0), 0u) << r.err;
  // Besides the whole secret in raw and encoded form, the test looks for fragments that run past
  // the four kept characters at either end. Finding one would mean more than the masked part
  // leaked.
  for (const std::string& form : {secret, std::string("S3cr%2Ft%2Bv%40l+ue%26%3Dx"), std::string("S3cr/t"),
                                  std::string("S3cr%2F"), std::string("ue&")})
    EXPECT_EQ(r.err.find(form), std::string::npos) << form << " in " << r.err;
  // Masking touches only what is printed; the server received the unmasked secret.
  EXPECT_EQ(env.server().only().q("secret"), secret);  // what is sent is the secret itself
}

}  // namespace QZ_TU
