/*
 * Runs the bc attribute, bc advertiser create and disable, qualification-get and unionpay-info
 * check/submit commands through the shared runner. Each case's request, stdout, stderr and exit
 * status are compared with expected values. runCommandCases takes a list of cases plus defaults:
 * prefix or suffix words, a reply, and requests_unchecked, which drops the request comparison for
 * layout-only cases. Recurring rules: body and required-field checks come before a dry run unless
 * stated otherwise, a dry run prints the body with kBodyBanner on stderr, and --human layouts put
 * notes and paging lines on stderr.
 */
#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// bc attribute needs no advertiser: the first case blanks QUAZEL_ADVERTISER_ID, and the query
// still carries only bc_id=B1.
TEST(BcAttribute, SendsBcIDAndPrintsBothLists) {
  runCommandCases({
      {.args = {"bc", "attribute", "--bc-id=B1"},
       .sent = Sent{.method = "GET", .path = "/bc/advertiser/attribute/", .raw_query = "bc_id=B1"},
       .out = "{\n  \"currencies\": [\n    \"USD\",\n    \"EUR\"\n  ],\n  \"region_codes\": [\n    \"US\"\n  ]\n}\n",
       .reply = Reply::ok(R"({"currencies":["USD","EUR"],"region_codes":["US"]})"),
       .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
  });
  // Human lists print space-separated in brackets. A null region_codes prints like an empty list,
  // and when both lists are empty a note goes to stderr while the exit status stays 0.
  runCommandCases(
      {
          {.args = {"bc", "attribute", "--bc-id=B1"},
           .out = "currencies: [USD EUR]\nregion_codes: [US]\n",
           .reply = Reply::ok(R"({"currencies":["USD","EUR"],"region_codes":["US"]})")},
          {.args = {"bc", "attribute", "--bc-id=B1"},
           .out = "currencies: []\nregion_codes: []\n",
           .err = "no advertisers visible to this BC, or BC has no ad accounts\n",
           .reply = Reply::ok(R"({"currencies":[],"region_codes":null})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
  // An empty --bc-id= fails the command's own check; an absent flag fails the flag parser with a
  // different message.
  runCommandCases({refused({"--bc-id="}, "bc_id is required"), refused({}, "required flag(s) \"bc-id\" not set")},
                  {.prefix = {"bc", "attribute"}});
}

// Missing fields are listed in the fixed order bc_id, advertiser_info, customer_info. With
// --bc-id=B1 only the other two remain, even under --dry-run. A body bc_id of B0 counts as
// present, and a non-object body fails before the dry run.
TEST(BcAdvertiserCreate, BodyChecksComeBeforeTheDryRun) {
  runCommandCases(
      {
          refused({"--body={}"}, "missing required fields: [bc_id advertiser_info customer_info]"),
          refused({"--body={}", "--bc-id=B1", "--dry-run"}, "missing required fields: [advertiser_info customer_info]"),
          refused({R"(--body={"bc_id":"B0","advertiser_info":{"a":1},"customer_info":{}})"},
                  "missing required fields: [customer_info]"),
          refused(
              {"--body=[1]", "--dry-run"},
              "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"),
      },
      {.prefix = {"bc", "advertiser", "create"}});
}

TEST(BcAdvertiserCreate, DryRunAndCallSendTheMergedBody) {
  // Keys are given out of order on purpose so the sorted output shows.
  const std::string body = R"(--body={"customer_info":{"z":1,"a":"<x>"},"bc_id":"B0","advertiser_info":{"name":"n"}})";
  // The human output starts with the new id, then a status line for each result with error_msg
  // after a space. SUCCESS has no error_msg, hence its trailing space.
  runCommandCases({
      {.args = {"bc", "advertiser", "create", body, "--bc-id=B1", "--dry-run"},
       .out = "{\n  \"advertiser_info\": {\n    \"name\": \"n\"\n  },\n  \"bc_id\": \"B1\",\n  \"customer_info\": {\n"
              "    \"a\": \"\\u003cx\\u003e\",\n    \"z\": 1\n  }\n}\n",
       .err = kBodyBanner},
      {.args = {"bc", "advertiser", "create", body, "--bc-id=B1", "--human"},
       .sent =
           Sent{.method = "POST",
                .path = "/bc/advertiser/create/",
                .body = R"({"advertiser_info":{"name":"n"},"bc_id":"B1","customer_info":{"a":"\u003cx\u003e","z":1}})"},
       .out = "A9\nportfolio_binding=SUCCESS \nbudget_setup=FAILED no budget\n",
       .err = "advertiser created: A9\n",
       .reply = Reply::ok(R"({"advertiser_id":"A9","payment_portfolio_binding_result":{"status":"SUCCESS"},
                               "budget_setup_result":{"status":"FAILED","error_msg":"no budget"}})")},
  });
}

// The second case passes --advertiser-id=1 before the words and --advertiser-id 2 after them, and
// both values reach advertiser_ids in that order.
TEST(BcAdvertiserDisable, LocalListFlagFeedsTheBody) {
  // The command's own --advertiser-id is a list, wherever it stands on the line; the resolved
  // advertiser id is not used.
  const Sent sent{
      .method = "POST", .path = "/bc/advertiser/disable/", .body = R"({"bc_id":"B1","advertiser_ids":["1","2"]})"};
  // The reply {"disabled_advertiser_ids":["1"]} as printed, used by both cases.
  const std::string out = "{\n  \"disabled_advertiser_ids\": [\n    \"1\"\n  ]\n}\n";
  // These cases use positional fields: args, sent, status, out.
  runCommandCases(
      {
          {{"bc", "advertiser", "disable", "--bc-id=B1", "--advertiser-id=1,2"}, sent, 0, out},
          {{"--advertiser-id=1", "bc", "advertiser", "disable", "--advertiser-id", "2", "--bc-id", "B1"}, sent, 0, out},
      },
      {.reply = Reply::ok(R"({"disabled_advertiser_ids":["1"]})")});
}

// Here the dry-run body keeps record order (bc_id before advertiser_ids), not sorted order, and
// prints & literally.
TEST(BcAdvertiserDisable, DryRunIsUncheckedAndHumanListsFailuresAsReceived) {
  // The dry run skips the checks, so the empty bc_id is printed rather than refused.
  runCommandCases(
      {
          {.args = {"bc", "advertiser", "disable", "--bc-id=", "--advertiser-id=a&b"},
           .out = "{\n  \"bc_id\": \"\",\n  \"advertiser_ids\": [\n    \"a&b\"\n  ]\n}\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"}});
  // The same empty values are refused when there is no --dry-run.
  runCommandCases({refused({"--bc-id=", "--advertiser-id=1"}, "bc_id is required"),
                   refused({"--bc-id=B1", "--advertiser-id="}, "advertiser_ids is required")},
                  {.prefix = {"bc", "advertiser", "disable"}});
  // Disabled ids come first, then failures with their reasons, in reply order: 9 before 3, not
  // sorted.
  runCommandCases(
      {
          {.args = {"bc", "advertiser", "disable", "--bc-id=B1", "--advertiser-id=1"},
           .out = "disabled  1\ndisabled  4\nfailed    9  [r1 r2]\nfailed    3  [x]\n",
           .reply = Reply::ok(R"({"disabled_advertiser_ids":["1","4"],"failed_infos":{"9":["r1","r2"],"3":["x"]}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// filtering is sent whenever --verified is given, including =false. --page-size=0 is left out,
// while page=3 is kept.
TEST(BcAdvertiserQualificationGet, FilterOnlyWhenVerifiedIsGiven) {
  // raw_query fixes the exact encoded text, so both key order (bc_id, filtering, page) and
  // percent-encoding of the filter JSON must match.
  auto get = [](const std::string& query) {
    return Sent{.method = "GET", .path = "/bc/advertiser/qualification/get/", .raw_query = query};
  };
  // The pretty-printed default reply {"qualifications":[]}.
  const std::string out = "{\n  \"qualifications\": []\n}\n";
  runCommandCases(
      {
          {{}, get("bc_id=B1"), 0, out},
          {{"--verified=false"}, get("bc_id=B1&filtering=%7B%22verified%22%3Afalse%7D"), 0, out},
          {{"--verified", "--page=3", "--page-size=0"},
           get("bc_id=B1&filtering=%7B%22verified%22%3Atrue%7D&page=3"),
           0,
           out},
      },
      {.prefix = {"bc", "advertiser", "qualification-get", "--bc-id=B1"},
       .reply = Reply::ok(R"({"qualifications":[]})")});
  // An empty --bc-id= is refused before any request.
  runCommandCases({refused({"--bc-id="}, "bc_id is required")}, {.prefix = {"bc", "advertiser", "qualification-get"}});
}

// The paging line on stderr includes page_size. A reply with an empty list gets only a stderr note
// and no stdout, even though it has page_info.
TEST(BcAdvertiserQualificationGet, HumanLayout) {
  const std::vector<std::string> get = {"bc", "advertiser", "qualification-get", "--bc-id=B1"};
  runCommandCases(
      {
          {.args = get,
           .out = "q1  VALID      Acme  region=US  owner=A1  linked=3  Acme\n",
           .err = "page 1/1 (total=1, page_size=10)\n",
           .reply = Reply::ok(R"({"qualifications":[{"qualification_id":"q1","company_name":"Acme","status":"VALID",
                         "owner_advertiser_id":"A1","linked_advertiser_count":3,"region_code":"US"}],
                        "page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})")},
          {.args = get,
           .err = "no qualifications under this BC\n",
           .reply = Reply::ok(R"({"qualifications":[],"page_info":{"page":1}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// When the reply lacks unionpay_verification_required, the human line prints false.
TEST(BcAdvertiserUnionpayCheck, QueryAndHumanLine) {
  const std::vector<std::string> check = {"bc", "advertiser", "unionpay-info", "check", "--license-no=L 1"};
  runCommandCases(
      {
          {.args = check,
           .out = "unionpay_verification_required=true\n",
           .reply = Reply::ok(R"({"unionpay_verification_required":true})")},
          {.args = check, .out = "unionpay_verification_required=false\n", .reply = Reply::ok(R"({})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
  // keys states license_no by its value, so the space in L 1 is matched without fixing how it is
  // encoded.
  runCommandCases({
      {.args = check,
       .sent = Sent{.method = "GET", .path = "/bc/advertiser/unionpay_info/check/", .keys = {{"license_no", "L 1"}}},
       .out = "{\n  \"unionpay_verification_required\": true\n}\n",
       .reply = Reply::ok(R"({"unionpay_verification_required":true})")},
  });
  // An empty --license-no= is refused locally.
  runCommandCases({refused({"--license-no="}, "license_no is required")},
                  {.prefix = {"bc", "advertiser", "unionpay-info", "check"}});
}

// kSubmit is the command words; kSubmitFlags is every required value except the advertiser id,
// which each case supplies or leaves out.
const std::vector<std::string> kSubmit = {"bc", "advertiser", "unionpay-info", "submit"};
const std::vector<std::string> kSubmitFlags = {"--bc-id=B1", "--representative-name=Li", "--representative-id=ID1",
                                               "--unionpay-account=6222", "--representative-phone-number=138"};

// The body a submission sends for this advertiser, with `more` after the representative's name.
std::string submitted(const std::string& advertiser, const std::string& more = "") {
  // Body keys follow record order. more is pasted after representative_name and must bring its own
  // trailing comma, e.g. submitted(kTestAdvertiser,
  // R"("representative_document_type":"PASSPORT",)").
  return R"({"bc_id":"B1","advertiser_id":")" + advertiser + R"(","representative_name":"Li",)" + more +
         R"("representative_id":"ID1","unionpay_account":"6222","representative_phone_number":"138"})";
}

// A non-empty local --advertiser-id wins; an empty one falls back to the environment. The last
// case shows the flag still works with QUAZEL_ADVERTISER_ID blank.
TEST(BcAdvertiserUnionpaySubmit, AdvertiserFromTheLocalTextFlagElseTheSettings) {
  auto sent = [](const std::string& advertiser) {
    return Sent{.method = "POST", .path = "/bc/advertiser/unionpay_info/submit/", .body = submitted(advertiser)};
  };
  runCommandCases({
      // local flag, given before the words
      {with(with({"--advertiser-id=77"}, kSubmit), kSubmitFlags), sent("77"), 0, "{}\n"},
      // environment
      {with(kSubmit, kSubmitFlags), sent(kTestAdvertiser), 0, "{}\n"},
      // empty flag: environment
      {with(with({"--advertiser-id="}, kSubmit), kSubmitFlags), sent(kTestAdvertiser), 0, "{}\n"},
      {.args = with(with({"--advertiser-id=77"}, kSubmit), kSubmitFlags),
       .sent = sent("77"),
       .out = "{}\n",
       .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
  });
}

TEST(BcAdvertiserUnionpaySubmit, ChecksDryRunAndHumanNote) {
  // The later --representative-name= overrides Li: the dry run below prints an empty name.
  const auto withoutName = with(with(kSubmit, kSubmitFlags), {"--representative-name="});
  // With both the advertiser and the name empty, the two missing fields are reported together. The
  // dry run skips the check and prints the empty strings. A null reply is accepted under --human,
  // while [1] fails to decode and exits 1.
  runCommandCases({
      {.args = withoutName,
       .status = 1,
       .err = "Error: missing required fields: [advertiser_id representative_name]\n",
       .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      {.args = with(withoutName, {"--dry-run"}),
       .out =
           "{\n  \"bc_id\": \"B1\",\n  \"advertiser_id\": \"\",\n  \"representative_name\": \"\",\n"
           "  \"representative_id\": \"ID1\",\n  \"unionpay_account\": \"6222\",\n  \"representative_phone_number\": "
           "\"138\"\n}\n",
       .err = kBodyBanner,
       .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      {.args = with(with(kSubmit, kSubmitFlags), {"--representative-document-type=PASSPORT", "--human"}),
       .sent = Sent{.method = "POST",
                    .path = "/bc/advertiser/unionpay_info/submit/",
                    .body = submitted(kTestAdvertiser, R"("representative_document_type":"PASSPORT",)")},
       .err = "unionpay verification submitted; wait ~20s and check /advertiser/info/ for status\n",
       .reply = Reply::ok("null")},
      {.args = with(kSubmit, kSubmitFlags),
       .sent =
           Sent{.method = "POST", .path = "/bc/advertiser/unionpay_info/submit/", .body = submitted(kTestAdvertiser)},
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal array into Go value of type "
              "AdvertiserUnionpaySubmitSummary\n",
       .reply = Reply::ok("[1]")},
  });
}

}  // namespace QZ_TU
