// qzo brand side, writes and searches: anchors, marketplace campaigns and link requests,
// creator discovery with its number filters.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The requests are sent without an advertiser in the environment.
const std::map<std::string, std::string> kWithoutAdvertiser = {{"QUAZEL_ADVERTISER_ID", ""}};

// No account flag is set here. Each case supplies the body through --body, and the account id
// through the flag or the body.
const std::vector<std::string> kAnchorCreate = {"qzo", "qcm-anchor", "create"};
const std::vector<std::string> kAnchorGet = {"qzo", "qcm-anchor", "get", "--qzo-qcm-account-id=acc"};
const std::vector<std::string> kAnchorDelete = {"qzo", "qcm-anchor", "delete", "--qzo-qcm-account-id=acc",
                                                "--anchor-id=an1"};
// Campaign list requires only the account id. Its ids and type filters are added per case.
const std::vector<std::string> kCampaignList = {"qzo", "campaign", "list", "--qzo-qcm-account-id=acc"};
const std::vector<std::string> kCampaignCreate = {"qzo", "campaign", "create", "--qzo-qcm-account-id=acc"};
// Update needs campaign_type as well as campaign_id, so the base line carries both and each check
// clears one.
const std::vector<std::string> kCampaignUpdate = {"qzo", "campaign", "update", "--qzo-qcm-account-id=acc",
                                                  "--campaign-id=cp", "--campaign-type=CAMPAIGN"};
// Link needs campaign_id, video_id and action. Clearing them one at a time shows the order in
// which they are checked.
const std::vector<std::string> kCampaignLink = {"qzo", "campaign", "link", "--qzo-qcm-account-id=acc",
                                                "--campaign-id=cp", "--video-id=v1", "--action=LINK"};
const std::vector<std::string> kLinkStatus = {"qzo", "qcm-campaign-link-status", "--qzo-qcm-account-id=acc"};
// Discover needs country_codes. Two codes are given so the array form ["US","CA"] is checked in
// every discover case.
const std::vector<std::string> kDiscover = {"qzo", "creator-discover", "--qzo-qcm-account-id=acc",
                                            "--country-codes=US,CA"};

// A body with every key anchor creation requires.
const std::string kAnchorBody =
    R"({"qzo_qcm_account_id":"A","anchor_type":"WEB_ANCHOR","country_code":"US","call_to_action":{"landing_page_url":"https://l/?a=1&b=2"},)"
    R"("anchor_title":"WATCH_NOW","anchor_name":"WEB_DESTINATION","upload_type":"UPLOAD_BY_URL","category_label_id":12345678901234567890123})";
const std::string kAnchorSent =
    R"({"anchor_name":"WEB_DESTINATION","anchor_title":"WATCH_NOW","anchor_type":"WEB_ANCHOR","call_to_action":{"landing_page_url":"https://l/?a=1\u0026b=2"},)"
    R"("category_label_id":12345678901234567890123,"country_code":"US","qzo_qcm_account_id":"B","upload_type":"UPLOAD_BY_URL"})";

// All requests run without an advertiser and still succeed, since qzo calls are keyed by
// qzo_qcm_account_id. Several rules show up across the cases. An empty account flag leaves the
// body's A, built by swapping B for A in kAnchorSent. Id lists become JSON array strings in the
// query. campaign list with --page=0 drops page but keeps page_size=5. create sends false and 0
// when those flags are given explicitly. An empty --state-provinces is left out.
TEST(QzoCampaign, Requests) {
  const std::vector<CommandCase> cases = {
      {.args = with(kAnchorCreate, {"--body=" + kAnchorBody, "--qzo-qcm-account-id=B"}),
       .sent = jsonPost("/qzo/qcm/anchor/create/", kAnchorSent),
       .out = "{}\n"},
      {.args = with(kAnchorCreate, {"--body=" + kAnchorBody, "--qzo-qcm-account-id="}),
       .sent =
           jsonPost("/qzo/qcm/anchor/create/", std::string(kAnchorSent).replace(kAnchorSent.find("\"B\""), 3, "\"A\"")),
       .out = "{}\n"},
      {.args = with(kAnchorGet, {"--anchor-ids=a1,a2", "--page=2", "--page-size=50"}),
       .sent = getKeys(
           "/qzo/qcm/anchor/get/",
           {{"qzo_qcm_account_id", "acc"}, {"anchor_ids", R"(["a1","a2"])"}, {"page", "2"}, {"page_size", "50"}}),
       .out = "{}\n"},
      {.args = kAnchorDelete,
       .sent = jsonPost("/qzo/qcm/anchor/delete/", R"({"qzo_qcm_account_id":"acc","anchor_id":"an1"})"),
       .out = "{}\n"},
      {.args = with(kCampaignList, {"--campaign-ids=a,b", "--campaign-type=CAMPAIGN", "--page=0", "--page-size=5"}),
       .sent = getKeys("/qzo/qcm/campaign/", {{"qzo_qcm_account_id", "acc"},
                                              {"campaign_ids", R"(["a","b"])"},
                                              {"campaign_type", "CAMPAIGN"},
                                              {"page_size", "5"}}),
       .out = "{}\n"},
      {.args = kCampaignCreate,
       .sent = jsonPost("/qzo/qcm/campaign/create/", R"({"qzo_qcm_account_id":"acc"})"),
       .out = "{}\n"},
      {.args =
           with(kCampaignCreate, {"--send-notification=false", "--default-flarix-ads-requested-authorization-days=0"}),
       .sent = jsonPost(
           "/qzo/qcm/campaign/create/",
           R"({"qzo_qcm_account_id":"acc","default_flarix_ads_requested_authorization_days":0,"send_notification":false})"),
       .out = "{}\n"},
      {.args = with(kCampaignCreate,
                    {"--campaign-type=CAMPAIGN", "--brand-profile-id=bp", "--brand-name=B", "--campaign-name=N",
                     "--campaign-description=D", "--anchor-id=an", "--advertiser-ids=1,2", "--handle-names=h1",
                     "--send-notification", "--default-flarix-ads-requested-authorization-days=30", "--campaign-id=cp",
                     "--business-account-handle=bh"}),
       .sent = jsonPost(
           "/qzo/qcm/campaign/create/",
           R"({"qzo_qcm_account_id":"acc","campaign_type":"CAMPAIGN","brand_profile_id":"bp","brand_name":"B",)"
           R"("campaign_name":"N","campaign_description":"D","anchor_id":"an","advertiser_ids":["1","2"],)"
           R"("default_flarix_ads_requested_authorization_days":30,"handle_names":["h1"],"send_notification":true,)"
           R"("campaign_id":"cp","business_account_handle":"bh"})"),
       .out = "{}\n"},
      {.args = kCampaignUpdate,
       .sent = jsonPost("/qzo/qcm/campaign/update/",
                        R"({"qzo_qcm_account_id":"acc","campaign_id":"cp","campaign_type":"CAMPAIGN"})"),
       .out = "{}\n"},
      {.args = with(kCampaignUpdate, {"--handle-names=h1,h2", "--send-notification=true", "--advertiser-ids=9"}),
       .sent = jsonPost(
           "/qzo/qcm/campaign/update/",
           R"({"qzo_qcm_account_id":"acc","campaign_id":"cp","campaign_type":"CAMPAIGN","handle_names":["h1","h2"],)"
           R"("send_notification":true,"advertiser_ids":["9"]})"),
       .out = "{}\n"},
      {.args = kCampaignLink,
       .sent = jsonPost("/qzo/qcm/campaign/link/",
                        R"({"qzo_qcm_account_id":"acc","campaign_id":"cp","video_id":"v1","action":"LINK"})"),
       .out = "{}\n"},
      {.args =
           with(kLinkStatus, {"--campaign-ids=c1", "--handle-names=h1,h2", "--campaign-type=BRAND_LINK", "--page=1"}),
       .sent = getKeys("/qzo/qcm/campaign/link/status/", {{"qzo_qcm_account_id", "acc"},
                                                          {"campaign_ids", R"(["c1"])"},
                                                          {"handle_names", R"(["h1","h2"])"},
                                                          {"campaign_type", "BRAND_LINK"},
                                                          {"page", "1"}}),
       .out = "{}\n"},
      {.args = with(kDiscover, {"--state-provinces="}),
       .sent =
           getKeys("/qzo/qcm/creator/discover/", {{"qzo_qcm_account_id", "acc"}, {"country_codes", R"(["US","CA"])"}}),
       .out = "{}\n"},
      {.args = with(kDiscover,
                    {"--content-label-ids=1", "--industry-label-ids=2", "--languages=en", "--follower-country-codes=US",
                     "--creator-price-currency=USD", "--follower-gender-ratio=FEMALE_50", "--follower-age=18-24",
                     "--keyword-search=cooking & fun", "--sort-field=FOLLOWERS", "--sort-order=DESC", "--page=2",
                     "--page-size=0"}),
       .sent = getKeys("/qzo/qcm/creator/discover/", {{"qzo_qcm_account_id", "acc"},
                                                      {"country_codes", R"(["US","CA"])"},
                                                      {"content_label_ids", R"(["1"])"},
                                                      {"industry_label_ids", R"(["2"])"},
                                                      {"languages", R"(["en"])"},
                                                      {"follower_country_codes", R"(["US"])"},
                                                      {"creator_price_currency", "USD"},
                                                      {"follower_gender_ratio", "FEMALE_50"},
                                                      {"follower_age", "18-24"},
                                                      {"keyword_search", "cooking & fun"},
                                                      {"sort_field", "FOLLOWERS"},
                                                      {"sort_order", "DESC"},
                                                      {"page", "2"}}),
       .out = "{}\n"},
  };
  runCommandCases(cases, {.env = kWithoutAdvertiser});
}

// The ten number filters: sent only when given (0 included), in plain shortest decimals.
// The ten number filters: sent only when given (0 included), in plain shortest decimals.
TEST(QzoCampaign, DiscoverNumberFilters) {
  // Each number filter becomes one case. Its query must hold the two base keys from kDiscover plus
  // only the filter under test.
  auto filter = [](const std::string& flag, const std::string& key, const std::string& sent) {
    return CommandCase{.args = {flag},
                       .sent = Sent{.method = "GET",
                                    .path = "/qzo/qcm/creator/discover/",
                                    .query = std::map<std::string, std::string>{{"qzo_qcm_account_id", "acc"},
                                                                                {"country_codes", R"(["US","CA"])"},
                                                                                {key, sent}}},
                       .out = "{}\n"};
  };
  // For example, 2.5e6 goes out as 2500000, 1e21 as all 22 digits, and 1e-7 as 0.0000001, never in
  // exponent form. 99.5 and -3 pass unchanged.
  runCommandCases(
      {
          filter("--min-followers=0", "min_followers", "0"),
          filter("--max-followers=1000000", "max_followers", "1000000"),
          filter("--min-creator-price=100", "min_creator_price", "100"),
          filter("--max-creator-price=99.5", "max_creator_price", "99.5"),
          filter("--min-avg-views=2.5e6", "min_avg_views", "2500000"),
          filter("--max-avg-views=1e21", "max_avg_views", "1000000000000000000000"),
          filter("--min-median-views=0.1", "min_median_views", "0.1"),
          filter("--max-median-views=-3", "max_median_views", "-3"),
          filter("--min-engagement-rate=0.05", "min_engagement_rate", "0.05"),
          filter("--max-engagement-rate=1e-7", "max_engagement_rate", "0.0000001"),
      },
      {.prefix = kDiscover});
}

// An anchor prints as a line of id, name, status=, type=type/subtype and country=. Campaign create
// reports "created/updated" and update reports "updated" on standard error. Failed handles print
// space-separated in brackets, and the line is skipped when the list is empty. videos= counts
// video_ids, and missing fields print empty or 0. An empty result prints a message on standard
// error and nothing on standard output. Short display names are padded to a shared column, with
// Ünïcödé counted as seven characters. A longer name prints whole, followed by two spaces.
TEST(QzoCampaign, HumanLayouts) {
  const std::string anchorLine = "an1  WEB_DESTINATION  status=DRAFT  type=WEB_ANCHOR/DESTINATION  country=US\n";
  const std::string anchor =
      R"({"anchor_id":"an1","anchor_name":"WEB_DESTINATION","status":"DRAFT","anchor_type":"WEB_ANCHOR","anchor_sub_type":"DESTINATION","country_code":"US"})";
  runCommandCases(
      {
          {.args = with(kAnchorCreate, {"--body=" + kAnchorBody}),
           .out = anchorLine,
           .err = "anchor created: an1\n",
           .reply = Reply::ok(anchor)},
          {.args = kAnchorGet,
           .out = anchorLine,
           .reply =
               Reply::ok(R"({"anchors":[)" + anchor + R"(],"page_info":{"page":1,"total_page":1,"total_number":1}})")},
          {.args = kAnchorGet, .err = "no anchors\n", .reply = Reply::ok(R"({"anchors":[]})")},
          {.args = kAnchorDelete, .out = "OK anchor_id=an1 deleted\n", .reply = Reply::ok("{}")},
          {.args = kCampaignCreate,
           .out = "cp  N  type=CAMPAIGN  invite=https://i\n",
           .err = "campaign created/updated: cp\nfailed handles: [x y]\n",
           .reply = Reply::ok(
               R"({"campaign_id":"cp","campaign_name":"N","campaign_type":"CAMPAIGN","invite_link":"https://i","failed_handle_names":["x","y"]})")},
          {.args = kCampaignCreate,
           .out = "cp    type=  invite=\n",
           .err = "campaign created/updated: cp\n",
           .reply = Reply::ok(R"({"campaign_id":"cp","failed_handle_names":[]})")},
          {.args = kCampaignUpdate,
           .out = "cp  N  type=CAMPAIGN  invite=\n",
           .err = "campaign updated: cp\nfailed handles: [z]\n",
           .reply = Reply::ok(
               R"({"campaign_id":"cp","campaign_name":"N","campaign_type":"CAMPAIGN","failed_handle_names":["z"]})")},
          {.args = kCampaignLink,
           .out = "v1  status=IN_REVIEW  type=CAMPAIGN  reminders=2  last_reminded=2025-01-01\n",
           .reply = Reply::ok(
               R"({"video_id":"v1","status":"IN_REVIEW","campaign_type":"CAMPAIGN","number_of_requests":2,"last_reminded_timestamp":"2025-01-01"})")},
          {.args = kCampaignList,
           .out = "c1  N  type=CAMPAIGN  brand=B  videos=2  invite=i\n",
           .err = "page 1/1 (total=1)\n",
           .reply = Reply::ok(
               R"({"campaigns":[{"campaign_id":"c1","campaign_name":"N","campaign_type":"CAMPAIGN","brand_name":"B","video_ids":["a","b"],"invite_link":"i"}],)"
               R"("page_info":{"page":1,"page_size":5,"total_number":1,"total_page":1}})")},
          {.args = kCampaignList,
           .out = "c1    type=  brand=  videos=0  invite=\n",
           .reply = Reply::ok(R"({"campaigns":[{"campaign_id":"c1"}]})")},
          {.args = kCampaignList, .err = "no campaigns found\n", .reply = Reply::ok(R"({"campaigns":[]})")},
          {.args = kLinkStatus,
           .out = "v1  campaign=c1  status=APPROVE  type=CAMPAIGN  link_request=r1  reminded=t  count=1\n",
           .reply = Reply::ok(
               R"({"video_infos":[{"video_id":"v1","campaign_id":"c1","status":"APPROVE","campaign_type":"CAMPAIGN","link_request_id":"r1",)"
               R"("last_reminded_timestamp":"t","number_of_requests":1}],"page_info":{"page":1,"total_page":1,"total_number":1}})")},
          {.args = kLinkStatus, .err = "no video linking requests\n", .reply = Reply::ok(R"({})")},
          {.args = kDiscover,
           .out = "alice  Alice                      followers=10  videos=2  likes=3\n"
                  "bob  Bob has a very long display name  followers=0  videos=0  likes=0\n",
           .err = "page 2/2 (total=30)\n",
           .reply = Reply::ok(
               R"({"creators":[{"handle_name":"alice","display_name":"Alice","followers_count":10,"videos_count":2,"likes_count":3},)"
               R"({"handle_name":"bob","display_name":"Bob has a very long display name"}],"page_info":{"page":2,"page_size":24,"total_number":30,"total_page":2}})")},
          {.args = kDiscover,
           .out = "a  Ünïcödé                    followers=0  videos=0  likes=0\n",
           .reply = Reply::ok(R"({"creators":[{"handle_name":"a","display_name":"Ünïcödé"}]})")},
          {.args = kDiscover, .err = "no creators returned\n", .reply = Reply::ok(R"({"creators":[]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

TEST(QzoCampaign, DryRuns) {
  // The banner for commands that print a built body. Anchor delete prints its typed request under
  // the shorter banner instead.
  const std::string body = "DRY RUN: not calling Quazel. Body that would be sent:\n";
  runCommandCases(
      {
          // The merged body, sorted, re-indented, its numbers kept.
          {.args = with(kAnchorCreate, {"--body=" + kAnchorBody, "--qzo-qcm-account-id=B"}),
           .out = "{\n  \"anchor_name\": \"WEB_DESTINATION\",\n  \"anchor_title\": \"WATCH_NOW\",\n  \"anchor_type\": "
                  "\"WEB_ANCHOR\",\n"
                  "  \"call_to_action\": {\n    \"landing_page_url\": \"https://l/?a=1\\u0026b=2\"\n  },\n"
                  "  \"category_label_id\": 12345678901234567890123,\n  \"country_code\": \"US\",\n"
                  "  \"qzo_qcm_account_id\": \"B\",\n  \"upload_type\": \"UPLOAD_BY_URL\"\n}\n",
           .err = body},
          // The typed request, unchecked.
          {.args = with(kAnchorDelete, {"--anchor-id="}),
           .out = "{\n  \"qzo_qcm_account_id\": \"acc\",\n  \"anchor_id\": \"\"\n}\n",
           .err = "DRY RUN: not calling Quazel\n"},
          {.args = with(kCampaignCreate, {"--qzo-qcm-account-id="}), .out = "{}\n", .err = body},
          {.args = with(kCampaignCreate, {"--campaign-name=a&b"}),
           .out = "{\n  \"qzo_qcm_account_id\": \"acc\",\n  \"campaign_name\": \"a&b\"\n}\n",
           .err = body},
          {.args = with(kCampaignUpdate, {"--campaign-type=", "--send-notification=false"}),
           .out =
               "{\n  \"qzo_qcm_account_id\": \"acc\",\n  \"campaign_id\": \"cp\",\n  \"send_notification\": false\n}\n",
           .err = body},
          {.args = kCampaignLink,
           .out = "{\n  \"qzo_qcm_account_id\": \"acc\",\n  \"campaign_id\": \"cp\",\n  \"video_id\": \"v1\",\n  "
                  "\"action\": "
                  "\"LINK\"\n}\n",
           .err = body},
      },
      {.suffix = {"--dry-run"}});
}

// Anchor create lists every missing field at once, in a fixed order. Keys present but empty, such
// as {} for call_to_action and "" for anchor_title, count as missing, and this check applies even
// with --dry-run. The other commands report only the first missing field. The account id is
// checked before anchor_id, and campaign_id before video_id, action or campaign_type. --body must
// be a JSON object, and it cannot be combined with --body-from-file.
TEST(QzoCampaign, LocalChecksSendNothing) {
  runCommandCases({
      refused(kAnchorCreate,
              "missing required fields: [qzo_qcm_account_id anchor_type country_code call_to_action anchor_title "
              "anchor_name "
              "upload_type]"),
      refused(
          with(kAnchorCreate, {"--qzo-qcm-account-id=B"}),
          "missing required fields: [anchor_type country_code call_to_action anchor_title anchor_name upload_type]"),
      refused(with(kAnchorCreate,
                   {R"(--body={"qzo_qcm_account_id":"A","anchor_type":"T","country_code":"US","call_to_action":{},)"
                    R"("anchor_title":"","anchor_name":"N","upload_type":"U"})",
                    "--dry-run"}),
              "missing required fields: [call_to_action anchor_title]"),
      refused(with(kAnchorCreate, {"--body=[1]"}),
              "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"),
      refused(with(kAnchorCreate, {"--body={}", "--body-from-file=x.json"}),
              "--body and --body-from-file are mutually exclusive"),
      refused(with(kAnchorGet, {"--qzo-qcm-account-id="}), "qzo_qcm_account_id is required"),
      refused(with(kAnchorDelete, {"--qzo-qcm-account-id=", "--anchor-id="}), "qzo_qcm_account_id is required"),
      refused(with(kAnchorDelete, {"--anchor-id="}), "anchor_id is required"),
      refused(with(kCampaignList, {"--qzo-qcm-account-id="}), "qzo_qcm_account_id is required"),
      refused(with(kCampaignCreate, {"--qzo-qcm-account-id="}), "qzo_qcm_account_id is required"),
      refused(with(kCampaignUpdate, {"--qzo-qcm-account-id=", "--campaign-type="}), "qzo_qcm_account_id is required"),
      refused(with(kCampaignUpdate, {"--campaign-id=", "--campaign-type="}), "campaign_id is required"),
      refused(with(kCampaignUpdate, {"--campaign-type="}), "campaign_type is required"),
      refused(with(kCampaignLink, {"--campaign-id=", "--action="}), "campaign_id is required"),
      refused(with(kCampaignLink, {"--video-id=", "--action="}), "video_id is required"),
      refused(with(kCampaignLink, {"--action="}), "action is required"),
      refused(with(kLinkStatus, {"--qzo-qcm-account-id="}), "qzo_qcm_account_id is required"),
      // A list flag given empty is an empty list (a repeated list flag adds to the list).
      refused({"qzo", "creator-discover", "--qzo-qcm-account-id=", "--country-codes="},
              "qzo_qcm_account_id is required"),
      refused({"qzo", "creator-discover", "--qzo-qcm-account-id=acc", "--country-codes="}, "country_codes is required"),
  });
}

}  // namespace QZ_TU
