/*
 * Drives the Business Center asset commands through runCommandCases and pins, for each command,
 * the request built from flags, the order of required-field checks, the --human layouts and the
 * dry-run bodies. Each TEST passes a list of cases plus shared options. Prefix words go before
 * every case's arguments, suffix words go after them, and reply is the canned answer. Query
 * strings list keys in alphabetical order, and filter flags are folded into one URL-encoded JSON
 * "filtering" value. An empty required value is refused with a message naming the first missing
 * field.
 */
#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Non-positive --page and --page-size are left out of the query: the second case passes -3 and 0
// and neither key appears, while --page=2 and --page-size=50 are sent. In the LEAD case the flags
// give user-email before user-id, but filtering decodes to {"user_id":"u","user_email":"e"}. The
// key order inside filtering is therefore set by the command, not by the order of the flags.
TEST(BcAssetQueries, QueriesFromFlags) {
  auto get = [](const std::string& path, const std::string& query) {
    return Sent{.method = "GET", .path = path, .raw_query = query};
  };
  // The reply {"list":[]} comes back re-indented with two spaces and a trailing newline, which is
  // what JSON mode prints for every case here.
  const std::string out = "{\n  \"list\": []\n}\n";
  runCommandCases(
      {
          {{"asset", "get", "--bc-id=B", "--asset-type=ADVERTISER"},
           get("/bc/asset/get/", "asset_type=ADVERTISER&bc_id=B"),
           0,
           out},
          {{"asset", "get", "--bc-id=B", "--asset-type=ADVERTISER", "--keyword=k", "--page=-3", "--page-size=0"},
           get("/bc/asset/get/", "asset_type=ADVERTISER&bc_id=B&filtering=%7B%22keyword%22%3A%22k%22%7D"),
           0,
           out},
          {{"asset", "get", "--bc-id=B", "--asset-type=LEAD", "--user-email=e", "--user-id=u"},
           get("/bc/asset/get/",
               "asset_type=LEAD&bc_id=B&filtering=%7B%22user_id%22%3A%22u%22%2C%22user_email%22%3A%22e%22%7D"),
           0,
           out},
          {{"asset", "admin", "get", "--bc-id=B", "--asset-type=ADVERTISER", "--relation-status=BOUND", "--page=2"},
           get("/bc/asset/admin/get/",
               "asset_type=ADVERTISER&bc_id=B&filtering=%7B%22relation_status%22%3A%22BOUND%22%7D&page=2"),
           0,
           out},
          {{"asset", "advertiser", "assigned", "--bc-id=B", "--asset-id=A", "--asset-type=QZ_ACCOUNT",
            "--page-size=50"},
           get("/bc/asset/advertiser/assigned/", "asset_id=A&asset_type=QZ_ACCOUNT&bc_id=B&page_size=50"),
           0,
           out},
          {{"asset-partner-get", "--bc-id=B", "--asset-type=CATALOG", "--asset-id=A", "--keyword=p"},
           get("/bc/asset/partner/get/",
               "asset_id=A&asset_type=CATALOG&bc_id=B&filtering=%7B%22keyword%22%3A%22p%22%7D"),
           0,
           out},
      },
      {.prefix = {"bc"}, .reply = Reply::ok(R"({"list":[]})")});
}

// Each case leaves several required values empty, and the message names only the first one
// checked, so these cases fix the check order. For get, bc_id comes before asset_type; for
// advertiser assigned, asset_id comes before asset_type; for asset-partner-get, asset_type comes
// before asset_id.
TEST(BcAssetQueries, ChecksInOrder) {
  runCommandCases(
      {
          refused({"asset", "get", "--bc-id=", "--asset-type="}, "bc_id is required"),
          refused({"asset", "get", "--bc-id=B", "--asset-type="}, "asset_type is required"),
          refused({"asset", "admin", "get", "--bc-id=B", "--asset-type="}, "asset_type is required"),
          refused({"asset", "advertiser", "assigned", "--bc-id=B", "--asset-id=", "--asset-type="},
                  "asset_id is required"),
          refused({"asset", "advertiser", "assigned", "--bc-id=B", "--asset-id=A", "--asset-type="},
                  "asset_type is required"),
          refused({"asset-partner-get", "--bc-id=B", "--asset-type=", "--asset-id="}, "asset_type is required"),
          refused({"asset-partner-get", "--bc-id=B", "--asset-type=T", "--asset-id="}, "asset_id is required"),
      },
      {.prefix = {"bc"}});
}

TEST(BcAssetQueries, HumanLayouts) {
  // Shared page_info with page 2, total_page 2 and total_number 12, which the list layouts turn
  // into "page 2/2 (total=12)" on stderr.
  const std::string paging = R"("page_info":{"page":2,"page_size":10,"total_number":12,"total_page":2})";
  const std::vector<std::string> get = {"bc", "asset", "get", "--bc-id=B", "--asset-type=ADVERTISER"};
  const std::vector<std::string> admin = {"bc", "asset", "admin", "get", "--bc-id=B", "--asset-type=ADVERTISER"};
  const std::vector<std::string> assigned = {
      "bc", "asset", "advertiser", "assigned", "--bc-id=B", "--asset-id=A", "--asset-type=QZ_ACCOUNT"};
  const std::vector<std::string> partners = {"bc", "asset-partner-get", "--bc-id=B", "--asset-type=T", "--asset-id=A"};
  // Fields are joined by two spaces and a missing field prints empty, so A2 with only an id gives
  // "A2", two empty columns and "owner=". Fields such as qz_account_roles and is_business_verified
  // are not printed. An empty list prints a notice on stderr and no page line, even when page_info
  // is present. A reply without page_info also prints no page line.
  runCommandCases(
      {
          {.args = get,
           .out = "A1  ADVERTISER  Shop  owner=Own\nA2      owner=\n",
           .err = "page 2/2 (total=12)\n",
           .reply = Reply::ok(
               R"({"list":[{"asset_id":"A1","asset_type":"ADVERTISER","asset_name":"Shop","owner_bc_name":"Own",
                               "qz_account_roles":["R"],"is_business_verified":true},{"asset_id":"A2"}],)" +
               paging + "}")},
          {.args = get, .err = "no assets\n", .reply = Reply::ok(R"({"list":[],)" + paging + "}")},
          {.args = admin,
           .out = "A1  ADVERTISER  Shop  rel=OWNER_BC/BOUND  status=STATUS_ENABLE\n",
           .reply = Reply::ok(
               R"({"list":[{"asset_id":"A1","asset_type":"ADVERTISER","asset_name":"Shop","relation_type":"OWNER_BC",
                               "relation_status":"BOUND","advertiser_status":"STATUS_ENABLE"}]})")},
          {.args = admin, .err = "no assets\n", .reply = Reply::ok(R"({"list":[],)" + paging + "}")},
          {.args = assigned,
           .out = "1  Ads\n",
           .err = "page 2/2 (total=12)\n",
           .reply = Reply::ok(R"({"list":[{"advertiser_id":"1","advertiser_name":"Ads"}],)" + paging + "}")},
          {.args = assigned, .err = "no linked ad accounts\n", .reply = Reply::ok(R"({"list":[]})")},
          {.args = partners,
           .out = "P1  Partner\n",
           .reply = Reply::ok(R"({"list":[{"bc_id":"P1","bc_name":"Partner"}]})")},
          {.args = partners, .err = "no partners found for this asset\n", .reply = Reply::ok(R"({"list":[]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

TEST(BcAssetAccountAuthorization, ThreeStateFlagAndUncheckedDryRun) {
  runCommandCases(
      {
          {.args = {"--bc-id=B&1"}, .out = "{\n  \"bc_id\": \"B\\u00261\"\n}\n", .err = kBodyBanner},
          {.args = {"--bc-id=B", "--is-ads-only-mode=false"},
           .out = "{\n  \"bc_id\": \"B\",\n  \"is_ads_only_mode\": false\n}\n",
           .err = kBodyBanner},
          {.args = {"--bc-id=", "--is-ads-only-mode"},
           .out = "{\n  \"bc_id\": \"\",\n  \"is_ads_only_mode\": true\n}\n",
           .err = kBodyBanner},
      },
      {.prefix = {"bc", "asset", "account", "authorization", "--dry-run"}});
  runCommandCases({refused({"--bc-id="}, "bc_id is required")},
                  {.prefix = {"bc", "asset", "account", "authorization"}});
  // Human mode prints only bc_auth_qr_code; a reply without that key prints an empty line.
  runCommandCases(
      {
          {.args = {"bc", "asset", "account", "authorization", "--bc-id=B"},
           .out = "https://x.test/auth?c=1\n",
           .reply = Reply::ok(R"({"bc_auth_qr_code":"https://x.test/auth?c=1"})")},
          {.args = {"bc", "asset", "account", "authorization", "--bc-id=B"}, .out = "\n", .reply = Reply::ok("{}")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
  // Without --human, the POST body holds bc_id and the boolean, and stdout gets the answer in
  // compact form.
  runCommandCases({
      {{"bc", "asset", "account", "authorization", "--bc-id=B", "--is-ads-only-mode=true"},
       Sent{.method = "POST",
            .path = "/bc/asset/account/authorization/",
            .body = R"({"bc_id":"B","is_ads_only_mode":true})"},
       0,
       "{}\n"},
  });
}

// --asset-id is split on commas into asset_ids, and "A1,,A3" is refused as asset_ids[1], the
// zero-based index of the empty piece. The checks run bc_id, then asset_ids, then asset_type.
TEST(BcAssetAdminDelete, ChecksDryRunAndOutput) {
  runCommandCases(
      {
          refused({"--bc-id=", "--asset-id=A", "--asset-type=LEAD"}, "bc_id is required"),
          refused({"--bc-id=B", "--asset-id=", "--asset-type=LEAD"}, "asset_ids is required (at least 1)"),
          refused({"--bc-id=B", "--asset-id=A1,,A3", "--asset-type=LEAD"}, "asset_ids[1] is empty"),
          refused({"--bc-id=B", "--asset-id=A1", "--asset-type="}, "asset_type is required"),
      },
      {.prefix = {"bc", "asset-admin-delete"}});
  // The dry run skips these checks and shows the empty middle id as it is. The human message
  // counts the ids sent, here 1.
  runCommandCases({
      {.args = {"bc", "asset-admin-delete", "--bc-id=B", "--asset-id=A1,,A3", "--asset-type=LEAD", "--dry-run"},
       .out = "{\n  \"bc_id\": \"B\",\n  \"asset_ids\": [\n    \"A1\",\n    \"\",\n    \"A3\"\n  ],\n  \"asset_type\": "
              "\"LEAD\"\n}\n",
       .err = kBodyBanner},
      {.args = {"bc", "asset-admin-delete", "--bc-id=B", "--asset-id=A1", "--asset-type=LEAD", "--human"},
       .sent = Sent{.method = "POST",
                    .path = "/bc/asset/admin/delete/",
                    .body = R"({"bc_id":"B","asset_ids":["A1"],"asset_type":"LEAD"})"},
       .err = "deleted 1 LEAD asset(s) from BC B\n"},
  });
}

// Body key order differs by command. assign writes asset_type, only when it is given, between
// bc_id and asset_id, while unassign writes it after asset_id. --advertiser-id is also accepted
// before the subcommand word, as the second case shows. Human mode prints the link line on stdout
// and OK on stderr.
TEST(BcAssetAdvertiserLinks, LocalRequiredAdvertiserFlag) {
  auto post = [](const std::string& path, const std::string& body) {
    return Sent{.method = "POST", .path = path, .body = body};
  };
  runCommandCases(
      {
          {{"assign", "--bc-id=B", "--asset-id=Q1", "--advertiser-id=A1", "--human"},
           post("/bc/asset/advertiser/assign/", R"({"bc_id":"B","asset_id":"Q1","advertiser_id":"A1"})"),
           0,
           "linked asset Q1 -> advertiser A1\n",
           "OK\n"},
          {{"--advertiser-id=A2", "assign", "--bc-id=B", "--asset-id=Q1", "--asset-type=QZ_ACCOUNT", "--human"},
           post("/bc/asset/advertiser/assign/",
                R"({"bc_id":"B","asset_type":"QZ_ACCOUNT","asset_id":"Q1","advertiser_id":"A2"})"),
           0,
           "linked asset Q1 -> advertiser A2\n",
           "OK\n"},
          {{"unassign", "--bc-id=B", "--asset-id=Q1", "--asset-type=QZ_ACCOUNT", "--advertiser-id=A1", "--human"},
           post("/bc/asset/advertiser/unassign/",
                R"({"bc_id":"B","asset_id":"Q1","asset_type":"QZ_ACCOUNT","advertiser_id":"A1"})"),
           0,
           "unlinked asset Q1 from advertiser A1\n",
           "OK\n"},
      },
      {.prefix = {"bc", "asset", "advertiser"}});
  // The environment's advertiser id never stands in for the required flag.
  runCommandCases(
      {
          refused({"assign", "--bc-id=B", "--asset-id=Q1"}, "required flag(s) \"advertiser-id\" not set"),
          refused({"assign", "--bc-id=B", "--asset-id=", "--advertiser-id=A1", "--dry-run"}, "asset_id is required"),
          refused({"assign", "--bc-id=B", "--asset-id=Q", "--advertiser-id="}, "advertiser_id is required"),
          refused({"unassign", "--bc-id=B", "--asset-id=Q", "--asset-type=", "--advertiser-id=A1"},
                  "asset_type is required"),
      },
      {.prefix = {"bc", "asset", "advertiser"}});
  runCommandCases(
      {
          {.args = {"bc", "asset", "advertiser", "unassign", "--bc-id=B", "--asset-id=Q<1", "--asset-type=T",
                    "--advertiser-id=A1"},
           .out =
               "{\n  \"bc_id\": \"B\",\n  \"asset_id\": \"Q\\u003c1\",\n  \"asset_type\": \"T\",\n  \"advertiser_id\": "
               "\"A1\"\n}\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"}});
}

}  // namespace QZ_TU
