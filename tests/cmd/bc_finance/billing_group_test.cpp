/*
 * Covers the billing-group commands create, update, get and advertiser list. For each it checks
 * the JSON body or decoded query sent, the local checks, dry runs and the --human layouts. Shared
 * prefixes hold the command words plus the ids each command needs, and cases add flags or override
 * them. The query helper builds a GET expectation in which a key mapped to "" must be absent.
 * Cases that judge only output set requests_unchecked and supply their own reply.
 */
#include <gtest/gtest.h>

#include "cmd/bc_finance/finance_test_util.hpp"
#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::bc_finance;

// Command words with the required ids filled in. Cases append flags after them, and a later flag
// of the same name replaces the value given here.
const std::vector<std::string> kCreate = {"bc", "billing-group", "create", "--bc-id=B1", "--billing-group-name=G"};
const std::vector<std::string> kUpdate = {"bc", "billing-group", "update", "--bc-id=B1", "--billing-group-id=G1"};
const std::vector<std::string> kGet = {"bc", "billing-group", "get", "--bc-id=B1"};

TEST(BcBillingGroup, CreateBodyAndDryRun) {
  const std::string printed = "{\n  \"billing_group_id\": \"G9\"\n}\n";
  // advertiser_ids and billing_group_emails are split on commas. is_primary is sent only when its
  // flag is given: true for a bare --is-primary, false for =false. Body keys keep the order bc_id,
  // billing_group_name, advertiser_ids, billing_group_emails, is_primary, billing_group_type.
  runCommandCases(
      {
          {.args = {"--advertiser-ids=1,2"},
           .sent = Sent{.method = "POST",
                        .path = "/bc/billing_group/create/",
                        .body = R"({"bc_id":"B1","billing_group_name":"G","advertiser_ids":["1","2"]})"},
           .out = printed},
          {.args = {"--advertiser-ids=1", "--is-primary=false"},
           .sent = Sent{.method = "POST",
                        .path = "/bc/billing_group/create/",
                        .body = R"({"bc_id":"B1","billing_group_name":"G","advertiser_ids":["1"],"is_primary":false})"},
           .out = printed},
          {.args = {"--advertiser-ids=1", "--is-primary", "--billing-group-emails=a@x,b@x",
                    "--billing-group-type=AUCTION"},
           .sent =
               Sent{
                   .method = "POST",
                   .path = "/bc/billing_group/create/",
                   .body =
                       R"({"bc_id":"B1","billing_group_name":"G","advertiser_ids":["1"],"billing_group_emails":["a@x","b@x"],"is_primary":true,"billing_group_type":"AUCTION"})"},
           .out = printed},
      },
      {.prefix = kCreate,
       .reply = Reply::ok(R"({"billing_group_id":"G9"})"),
       .reply_path = "/bc/billing_group/create/"});
  // The dry run prints the indented body on stdout and the banner on stderr.
  runCommandCases(
      {
          {.args = with(kCreate, {"--advertiser-ids=1"}),
           .out = "{\n  \"bc_id\": \"B1\",\n  \"billing_group_name\": \"G\",\n  \"advertiser_ids\": [\n    \"1\"\n  "
                  "]\n}\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"}});
}

TEST(BcBillingGroup, CreateAndUpdateChecksComeBeforeTheDryRun) {
  // These checks fire even with --dry-run. A later --bc-id= or --billing-group-name= overrides the
  // prefix, which is why those values count as empty. "1,,3" is refused at index 1.
  runCommandCases(
      {
          refused({"--advertiser-ids=1,,3", "--dry-run"}, "advertiser_ids[1] is empty"),
          refused({"--advertiser-ids="}, "advertiser_ids is required (at least 1)"),
          refused({"--advertiser-ids=1", "--billing-group-name="}, "billing_group_name is required"),
          refused({"--advertiser-ids=1", "--bc-id=", "--dry-run"}, "bc_id is required"),
      },
      {.prefix = kCreate});
  // Update needs both ids, and they too are checked before a dry run.
  runCommandCases(
      {
          refused({"--billing-group-id=", "--dry-run"}, "billing_group_id is required"),
          refused({"--bc-id="}, "bc_id is required"),
      },
      {.prefix = kUpdate});
}

TEST(BcBillingGroup, HumanConfirmations) {
  // Builds the expected POST from a path and an exact body.
  auto post = [](const std::string& path, const std::string& body) {
    return Sent{.method = "POST", .path = path, .body = body};
  };
  // Create with --human prints id, name and BC, then "OK". Update without --human echoes the reply
  // as JSON whatever its shape; with --human it prints a fixed line from the request ids. Update
  // sends only the fields given, in the order new_billing_group_emails, add_advertiser_ids,
  // is_primary.
  runCommandCases({
      {.args = with(kCreate, {"--advertiser-ids=1", "--human"}),
       .sent = post("/bc/billing_group/create/", R"({"bc_id":"B1","billing_group_name":"G","advertiser_ids":["1"]})"),
       .out = "billing_group_id=G9  name=G  bc=B1\n",
       .err = "OK\n",
       .reply = Reply::ok(R"({"billing_group_id":"G9"})")},
      {.args = with(kUpdate, {"--add-advertiser-ids=5", "--is-primary=true", "--new-billing-group-emails=z@x"}),
       .sent = post(
           "/bc/billing_group/update/",
           R"({"bc_id":"B1","billing_group_id":"G1","new_billing_group_emails":["z@x"],"add_advertiser_ids":["5"],"is_primary":true})"),
       .out = "{\n  \"anything\": [\n    1\n  ]\n}\n",
       .reply = Reply::ok(R"({"anything":[1]})")},
      {.args = with(kUpdate, {"--human"}),
       .sent = post("/bc/billing_group/update/", R"({"bc_id":"B1","billing_group_id":"G1"})"),
       .out = "updated billing_group_id=G1 in bc=B1\n",
       .err = "OK\n",
       .reply = Reply::ok(R"({"anything":[1]})")},
      {.args = with(kUpdate, {"--dry-run", "--delete-advertiser-ids=7"}),
       .out = "{\n  \"bc_id\": \"B1\",\n  \"billing_group_id\": \"G1\",\n  \"delete_advertiser_ids\": [\n    \"7\"\n  "
              "]\n}\n",
       .err = kBodyBanner},
  });
}

TEST(BcBillingGroup, GetQuery) {
  const std::string path = "/bc/billing_group/get/";
  const std::string out = "{\n  \"list\": []\n}\n";
  // With no flags only bc_id is sent. Filter flags are gathered into one filtering JSON whose key
  // order is set by the command, not by flag order. page=-2 and page_size=0 are dropped rather
  // than refused, and page_size=500 passes with no upper bound. Each case lists only the keys it
  // pins down.
  runCommandCases(
      {
          {{}, query(path, {{"bc_id", "B1"}, {"filtering", ""}, {"page", ""}, {"page_size", ""}}), 0, out},
          {{"--status", "VALID"}, query(path, {{"filtering", R"({"status":"VALID"})"}}), 0, out},
          {{"--billing-group-type=RESERVATION", "--invoice-group-by=ACCOUNT", "--billed-to-type=ADVERTISER",
            "--billing-group-id=7", "--billing-group-name=n"},
           query(
               path,
               {{"filtering",
                 R"({"invoice_group_by":"ACCOUNT","billed_to_type":"ADVERTISER","billing_group_id":"7","billing_group_name":"n","billing_group_type":"RESERVATION"})"}}),
           0,
           out},
          {{"--page=-2", "--page-size=0"}, query(path, {{"page", ""}, {"page_size", ""}}), 0, out},
          {{"--page=2", "--page-size=500"}, query(path, {{"page", "2"}, {"page_size", "500"}}), 0, out},
      },
      {.prefix = kGet, .reply = Reply::ok(R"({"list":[]})"), .reply_path = path});
  // The override empties bc_id, so the command is refused.
  runCommandCases({refused({"--bc-id="}, "bc_id is required")}, {.prefix = kGet});
}

TEST(BcBillingGroup, GetHumanLayout) {
  // Names are cut to 30 characters: the first is exactly 30 and shown whole, while the
  // 31-character one shows its first 29 plus "…". A missing type leaves "/INVALID", a missing
  // is_primary prints false, and missing advertisers give an empty advs list. This page line
  // includes page_size.
  runCommandCases(
      {
          {.args = kGet,
           .out = "1  abcdefghijabcdefghijabcdefghij  AUCTION/VALID  primary=true  advs=a1,a2\n"
                  "2  abcdefghijabcdefghijabcdefghi…  /INVALID  primary=false  advs=\n",
           .err = "page 1/1 (total=2, page_size=10)\n",
           .reply = Reply::ok(R"({"list":[
      {"billing_group_id":"1","billing_group_name":"abcdefghijabcdefghijabcdefghij","billing_group_type":"AUCTION",
       "status":"VALID","is_primary":true,"advertisers":[{"advertiser_id":"a1"},{"advertiser_id":"a2"}]},
      {"billing_group_id":"2","billing_group_name":"abcdefghijabcdefghijabcdefghijK","status":"INVALID"}],
      "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = kGet,
           .err = "no billing groups (check --bc-id and finance permissions)\n",
           .reply = Reply::ok(R"({"list":[],"page_info":{"page":1}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

TEST(BcBillingGroup, AdvertiserList) {
  const std::vector<std::string> cmd = {"bc", "billing-group", "advertiser", "list", "--bc-id=B1", "--billing-group-id=G1"};
  const std::string path = "/bc/billing_group/advertiser/list/";
  const std::string out = "{\n  \"list\": []\n}\n";
  // Both ids go in the query, and page and page_size appear only when set.
  runCommandCases(
      {
          {{}, query(path, {{"bc_id", "B1"}, {"billing_group_id", "G1"}, {"page", ""}, {"page_size", ""}}), 0, out},
          {{"--page=4", "--page-size=77"}, query(path, {{"page", "4"}, {"page_size", "77"}}), 0, out},
      },
      {.prefix = cmd, .reply = Reply::ok(R"({"list":[]})"), .reply_path = path});
  // Each required id is refused when emptied.
  runCommandCases(
      {refused({"--billing-group-id="}, "billing_group_id is required"), refused({"--bc-id="}, "bc_id is required")},
      {.prefix = cmd});
  // Human mode lists ids one per line with a page line; an empty list without page_info prints
  // only the note.
  runCommandCases(
      {
          {.args = cmd,
           .out = "a1\na2\n",
           .err = "page 1/2 (total=3, page_size=2)\n",
           .reply = Reply::ok(
               R"({"list":[{"advertiser_id":"a1"},{"advertiser_id":"a2"}],"page_info":{"page":1,"page_size":2,"total_number":3,"total_page":2}})")},
          {.args = cmd, .err = "no advertisers in this billing group\n", .reply = Reply::ok(R"({"list":[]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

}  // namespace QZ_TU
