// qzo brand side, reads and profiles: marketplace accounts, brand profiles, creator status and
// public insights, category labels, rankings and reports.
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

// The app id and secret are sent as GET query keys, which is why the transport-error test below
// checks how the secret is masked.
const std::vector<std::string> kOauth2Qcm = {"qzo", "oauth2", "qcm", "--app-id=app", "--secret=s3cr3t"};
const std::vector<std::string> kOauth2Info = {"qzo", "oauth2", "info", "--qzo-qcm-account-id=acc"};
const std::vector<std::string> kBrandCreate = {
    "qzo", "brand-profile", "create", "--qzo-qcm-account-id=acc", "--brand-name=Acme", "--brand-industry-id=29",
    "--brand-website=https://acme.example/?a=1&b=2", "--logo-url=https://acme.example/l.png"};
const std::vector<std::string> kBrandGet = {"qzo", "brand-profile", "get", "--qzo-qcm-account-id=acc"};
// A comma in `--handle-name` splits into a list, sent under the plural key `handle_names` as JSON
// text.
const std::vector<std::string> kStatus = {"qzo", "qcm", "creator-status", "--qzo-qcm-account-id=acc",
                                          "--handle-name=alice,bob"};
// The single-profile command sends `handle_name` as plain text, not as a list.
const std::vector<std::string> kPublic = {"qzo", "qcm", "creator-public", "--qzo-qcm-account-id=acc",
                                          "--handle-name=alice"};
// `--video-id` here takes comma-separated values that become the JSON list `video_ids`.
const std::vector<std::string> kPublicVideos = {"qzo", "qcm", "creator-public-video-list", "--qzo-qcm-account-id=acc",
                                                "--handle-name=alice"};
const std::vector<std::string> kLabels = {"qzo", "qcm", "category-label", "--qzo-qcm-account-id=acc",
                                          "--label-type=RANKING"};
// Every flag in this base line is required; the empty-value test checks them in this order.
const std::vector<std::string> kRank = {"qzo", "rank", "--qzo-qcm-account-id=acc", "--ranking-type=BRANDED_CONTENT",
                                        "--time-period=WEEK", "--time-period-lookback=ONE", "--label-id=100",
                                        "--country-code=US"};
// Of these three flags, `--country-code` travels as a request header rather than as a query key.
const std::vector<std::string> kReport = {"qzo", "qcm-report", "--qzo-qcm-account-id=acc", "--campaign-id=cp",
                                          "--country-code=US"};

// Zero or negative paging values are dropped: `--page-size=0`, `--cursor=0` and `--limit=-1` send
// nothing, while `--page=2` and `--cursor=1700000000000` are kept. Report dates pass through
// unchanged, and each optional key appears only when its flag is given.
TEST(QzoMarketplace, Requests) {
  const std::vector<CommandCase> cases = {
      {.args = kOauth2Qcm,
       .sent = getKeys("/qzo/oauth2/qcm/", {{"app_id", "app"}, {"secret", "s3cr3t"}}),
       .out = "{}\n"},
      {.args = kOauth2Info, .sent = getKeys("/qzo/oauth2/info/", {{"qzo_qcm_account_id", "acc"}}), .out = "{}\n"},
      {.args = kBrandCreate,
       .sent =
           jsonPost("/qzo/qcm/brand/profile/create/",
                    R"({"qzo_qcm_account_id":"acc","brand_name":"Acme","brand_industry_id":"29",)"
                    R"("brand_website":"https://acme.example/?a=1\u0026b=2","logo_url":"https://acme.example/l.png"})"),
       .out = "{}\n"},
      {.args = kBrandGet,
       .sent = getKeys("/qzo/qcm/brand/profile/get/", {{"qzo_qcm_account_id", "acc"}}),
       .out = "{}\n"},
      {.args = with(kBrandGet, {"--brand-profile-ids=b1,b2", "--page=2", "--page-size=0"}),
       .sent = getKeys("/qzo/qcm/brand/profile/get/",
                       {{"qzo_qcm_account_id", "acc"}, {"brand_profile_ids", R"(["b1","b2"])"}, {"page", "2"}}),
       .out = "{}\n"},
      {.args = kStatus,
       .sent = getKeys("/qzo/qcm/creator/status/get/",
                       {{"qzo_qcm_account_id", "acc"}, {"handle_names", R"(["alice","bob"])"}}),
       .out = "{}\n"},
      {.args = kPublic,
       .sent = getKeys("/qzo/qcm/creator/public/", {{"qzo_qcm_account_id", "acc"}, {"handle_name", "alice"}}),
       .out = "{}\n"},
      {.args = with(kPublicVideos, {"--video-id=v1,v2", "--cursor=0", "--limit=25"}),
       .sent = getKeys(
           "/qzo/qcm/creator/public/video/list/",
           {{"qzo_qcm_account_id", "acc"}, {"handle_name", "alice"}, {"video_ids", R"(["v1","v2"])"}, {"limit", "25"}}),
       .out = "{}\n"},
      {.args = with(kPublicVideos, {"--cursor=1700000000000", "--limit=-1"}),
       .sent = getKeys("/qzo/qcm/creator/public/video/list/",
                       {{"qzo_qcm_account_id", "acc"}, {"handle_name", "alice"}, {"cursor", "1700000000000"}}),
       .out = "{}\n"},
      {.args = kLabels,
       .sent = getKeys("/qzo/qcm/category/label/", {{"qzo_qcm_account_id", "acc"}, {"label_type", "RANKING"}}),
       .out = "{}\n"},
      {.args = with(kRank, {"--page=1", "--page-size=50"}),
       .sent = getKeys("/qzo/qcm/rank/", {{"qzo_qcm_account_id", "acc"},
                                          {"ranking_type", "BRANDED_CONTENT"},
                                          {"time_period", "WEEK"},
                                          {"time_period_lookback", "ONE"},
                                          {"label_id", "100"},
                                          {"country_code", "US"},
                                          {"page", "1"},
                                          {"page_size", "50"}}),
       .out = "{}\n"},
      {.args = with(kReport, {"--start-date=2025-01-01"}),
       .sent = getKeys("/qzo/qcm/report/",
                       {{"qzo_qcm_account_id", "acc"}, {"campaign_id", "cp"}, {"start_date", "2025-01-01"}}),
       .out = "{}\n"},
      {.args = with(kReport, {"--start-date=2025-01-01", "--end-date=2025-01-31", "--page=3", "--page-size=100"}),
       .sent = getKeys("/qzo/qcm/report/", {{"qzo_qcm_account_id", "acc"},
                                            {"campaign_id", "cp"},
                                            {"start_date", "2025-01-01"},
                                            {"end_date", "2025-01-31"},
                                            {"page", "3"},
                                            {"page_size", "100"}}),
       .out = "{}\n"},
  };
  // The advertiser is cleared so none of the expected queries include `advertiser_id`.
  runCommandCases(cases, {.env = kWithoutAdvertiser});
}

// The empty value for `country_code` expects the key to be absent from the query, while the
// `Country-Code` header carries `US`.
TEST(QzoMarketplace, ReportSendsTheCountryAsAHeader) {
  // This case is built positionally: command line, expected request, exit status 0, then stdout.
  runCommandCases({
      {kReport,
       Sent{.method = "GET",
            .path = "/qzo/qcm/report/",
            .keys = {{"country_code", ""}},
            .headers = {{"Country-Code", "US"}}},
       0, "{}\n"},
  });
}

// Brand rows show `brand_industry_id` when present and fall back to `brand_industry` otherwise: b1
// prints 29, and b2 prints Retail. Page lines go to stderr. Public profiles print engagement to
// four places and price to two, leaving a trailing space when the currency is missing. Public
// video lists read `has_more` and cursor from a nested `page_info`. Label kinds are padded to
// eight columns, and a reply with no labels prints nothing.
TEST(QzoMarketplace, HumanLayouts) {
  // A 61-character caption, cut to 59 characters plus `…` in the public video list.
  const std::string caption61 = std::string(59, 'y') + "zz";
  // Rank rows pad the display name to 25 columns, and a longer name prints whole. The score rounds
  // to two places: 98.766 becomes 98.77. Report metrics print in compact float form, so 2500000
  // shows as `2.5e+06`, and absent or null metrics show as `<nil>`. A numeric `video_id` prints
  // empty. The string `ad_cost` "12.30" is shown as given. The report header line goes to stderr.
  runCommandCases(
      {
          {.args = kOauth2Qcm, .out = "a1\na2\n", .reply = Reply::ok(R"({"qzo_qcm_account_ids":["a1","a2"]})")},
          {.args = kOauth2Qcm,
           .err = "no authorized QZO Creator Marketplace accounts for this app\n",
           .reply = Reply::ok(R"({"qzo_qcm_account_ids":[]})")},
          {.args = kOauth2Info,
           .out = "acc  Acme  country=US  tz=UTC  business_verification=VERIFIED\n",
           .reply = Reply::ok(
               R"({"qzo_qcm_account_id":"acc","account_name":"Acme","timezone":"UTC","country":"US","business_verification_status":"VERIFIED"})")},
          {.args = kBrandCreate,
           .out = "b1  Acme  industry=29  site=https://a\n",
           .err = "brand profile created: b1\n",
           .reply = Reply::ok(
               R"({"brand_profile_id":"b1","brand_name":"Acme","brand_industry_id":"29","brand_website":"https://a"})")},
          {.args = kBrandGet,
           .out = "b1  A  industry=29  site=w\nb2  B  industry=Retail  site=\n",
           .err = "page 1/1 (total=2)\n",
           .reply = Reply::ok(
               R"({"brands":[{"brand_profile_id":"b1","brand_name":"A","brand_industry_id":"29","brand_industry":"Retail","brand_website":"w"},)"
               R"({"brand_profile_id":"b2","brand_name":"B","brand_industry":"Retail"}],"page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = kBrandGet,
           .out = "b1    industry=  site=\n",
           .reply = Reply::ok(R"({"brands":[{"brand_profile_id":"b1"}]})")},
          {.args = kBrandGet, .err = "no brand profiles found\n", .reply = Reply::ok(R"({"brands":[]})")},
          {.args = kStatus,
           .out = "alice  IN\nbob  NOT_IN\n",
           .reply = Reply::ok(
               R"({"onboarding_status":[{"handle_name":"alice","status":"IN"},{"handle_name":"bob","status":"NOT_IN"}]})")},
          {.args = kStatus, .err = "no onboarding statuses returned\n", .reply = Reply::ok(R"({})")},
          {.args = kPublic,
           .out = "alice  Alice  followers=100  videos=5  likes=900  median_views=1500  engagement=0.0512  "
                  "price=150.00 USD\n"
                  "  industry: 1  Beauty\n  content: 2  Dance\n",
           .reply = Reply::ok(
               R"({"handle_name":"alice","display_name":"Alice","followers_count":100,"videos_count":5,"likes_count":900,)"
               R"("median_views":1500,"engagement_rate":0.0512,"creator_price":150,"currency":"USD",)"
               R"("industry_labels":[{"label_id":"1","label_name":"Beauty"}],"content_labels":[{"label_id":"2","label_name":"Dance"}]})")},
          {.args = kPublic,
           .out = "alice    followers=0  videos=0  likes=0  median_views=0  engagement=0.0000  price=0.00 \n",
           .reply = Reply::ok(R"({"handle_name":"alice"})")},
          {.args = kPublicVideos,
           .out = "v1  views=9 likes=0 comments=0 shares=0 favorites=0  " + std::string(59, 'y') + "…\n",
           .err = "has_more=false cursor=42\n",
           .reply = Reply::ok(R"({"posts":[{"video_id":"v1","video_views":9,"caption":")" + caption61 +
                              R"("}],"page_info":{"has_more":false,"cursor":42}})")},
          {.args = kPublicVideos,
           .out = "v1  views=0 likes=0 comments=0 shares=0 favorites=0  hi\n",
           .reply = Reply::ok(R"({"posts":[{"video_id":"v1","caption":"hi"}]})")},
          {.args = kPublicVideos, .err = "no posts returned\n", .reply = Reply::ok(R"({"posts":[]})")},
          {.args = kLabels,
           .out = "industry  1  Beauty\ncontent   2  Dance\n",
           .reply = Reply::ok(
               R"({"industry_labels":[{"label_id":"1","label_name":"Beauty"}],"content_labels":[{"label_id":"2","label_name":"Dance"}]})")},
          {.args = kLabels,
           .out = "content   2  Dance\n",
           .reply = Reply::ok(R"({"content_labels":[{"label_id":"2","label_name":"Dance"}]})")},
          {.args = kLabels, .reply = Reply::ok(R"({})")},
          {.args = kRank,
           .out = "alice  Alice                      rank_change=UP  followers=1200  score=98.77\n"
                  "bob  A display name longer than 25  rank_change=NEW  followers=0  score=1.00\n",
           .err = "page 1/1 (total=2) last_updated_at=2025-01-05\n",
           .reply = Reply::ok(
               R"({"creators":[{"handle":"alice","display_name":"Alice","ranking_change":"UP","number_of_followers":1200,"score":98.766},)"
               R"({"handle":"bob","display_name":"A display name longer than 25","ranking_change":"NEW","score":1}],)"
               R"("last_updated_at":"2025-01-05","page_info":{"page":1,"page_size":20,"total_number":2,"total_page":1}})")},
          {.args = kRank,
           .out = "a                             rank_change=  followers=0  score=0.00\n",
           .reply = Reply::ok(R"({"creators":[{"handle":"a"}],"last_updated_at":"x"})")},
          {.args = kRank, .err = "no creators returned\n", .reply = Reply::ok(R"({"creators":[]})")},
          {.args = kReport,
           .out = "[0] video=v1 views=2.5e+06 reach=1234 engagement=0.5 ad_cost=12.30 ad_impressions=7\n"
                  "[1] video= views=10 reach=<nil> engagement=<nil> ad_cost=<nil> ad_impressions=<nil>\n"
                  "[2] video= views=<nil> reach=<nil> engagement=<nil> ad_cost=<nil> ad_impressions=<nil>\n"
                  "[3] video=v2 views=<nil> reach=<nil> engagement=<nil> ad_cost=<nil> ad_impressions=<nil>\n",
           .err = "campaign=cp country=US type=CAMPAIGN channel=QZO\n",
           .reply = Reply::ok(
               R"({"campaign_id":"cp","country_code":"US","campaign_type":"CAMPAIGN","campaign_channel_type":"QZO","videos":[)"
               R"({"video_info":{"video_id":"v1"},"video_views":2500000,"reach":1234,"engagement_count":0.5,"ad_cost":"12.30","ad_impressions":7},)"
               R"({"video_views":10},{"video_info":{"video_id":5},"reach":null},)"
               // the last of a repeated key, its escapes decoded
               R"({"video_info":{"video_id":"x","video_id":"v2"}}]})")},
          {.args = kReport,
           .err = "campaign= country= type= channel=\nno videos in report\n",
           .reply = Reply::ok(R"({"videos":[]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// Each video of a report is an object of metrics.
TEST(QzoMarketplace, ReportVideosAreObjects) {
  // A bare number among `videos` fails decoding with status 1, even though the object before it is
  // valid.
  runCommandCases(
      {
          {.args = kReport,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal number into Go struct field QcmReportResponse.videos "
                  "of type "
                  "map[string]interface {}\n",
           .reply = Reply::ok(R"({"videos":[{"reach":1},2]})")},
      },
      {.requests_unchecked = true});
}

// Unlike the creator dry runs, this body leaves out the empty `logo_url` key entirely, keeps `&`
// unescaped, and uses a longer banner. No environment override is given here.
TEST(QzoMarketplace, BrandProfileDryRunPrintsTheUncheckedBody) {
  runCommandCases(
      {
          {.args = with(kBrandCreate, {"--logo-url="}),
           .out =
               "{\n  \"qzo_qcm_account_id\": \"acc\",\n  \"brand_name\": \"Acme\",\n  \"brand_industry_id\": \"29\",\n"
               "  \"brand_website\": \"https://acme.example/?a=1&b=2\"\n}\n",
           .err = "DRY RUN: not calling Quazel. Body that would be sent:\n"},
      },
      {.suffix = {"--dry-run"}});
}

// Each case empties the field under test together with one checked later, so the message proves
// which check runs first. The report's country code is reported as a missing header.
TEST(QzoMarketplace, EmptyValuesFailInOrderAndSendNothing) {
  runCommandCases({
      refused(with(kOauth2Qcm, {"--app-id=", "--secret="}), "app_id is required"),
      refused(with(kOauth2Qcm, {"--secret="}), "secret is required"),
      refused(with(kOauth2Info, {"--qzo-qcm-account-id="}), "qzo_qcm_account_id is required"),
      refused(with(kBrandCreate, {"--qzo-qcm-account-id=", "--brand-name="}), "qzo_qcm_account_id is required"),
      refused(with(kBrandCreate, {"--brand-name=", "--logo-url="}), "brand_name is required"),
      refused(with(kBrandCreate, {"--brand-industry-id=", "--logo-url="}), "brand_industry_id is required"),
      refused(with(kBrandCreate, {"--brand-website=", "--logo-url="}), "brand_website is required"),
      refused(with(kBrandCreate, {"--logo-url="}), "logo_url is required"),
      refused(with(kBrandGet, {"--qzo-qcm-account-id="}), "qzo_qcm_account_id is required"),
      // A list flag given empty is an empty list (a repeated list flag adds to the list).
      refused({"qzo", "qcm", "creator-status", "--qzo-qcm-account-id=", "--handle-name="},
              "qzo_qcm_account_id is required"),
      refused({"qzo", "qcm", "creator-status", "--qzo-qcm-account-id=acc", "--handle-name="},
              "handle_names is required"),
      refused(with(kPublic, {"--handle-name="}), "handle_name is required"),
      refused(with(kPublicVideos, {"--handle-name="}), "handle_name is required"),
      refused(with(kLabels, {"--qzo-qcm-account-id=", "--label-type="}), "qzo_qcm_account_id is required"),
      refused(with(kLabels, {"--label-type="}), "label_type is required"),
      refused(with(kRank, {"--qzo-qcm-account-id=", "--ranking-type="}), "qzo_qcm_account_id is required"),
      refused(with(kRank, {"--ranking-type=", "--label-id="}), "ranking_type is required"),
      refused(with(kRank, {"--time-period=", "--label-id="}), "time_period is required"),
      refused(with(kRank, {"--time-period-lookback=", "--label-id="}), "time_period_lookback is required"),
      refused(with(kRank, {"--label-id=", "--country-code="}), "label_id is required"),
      refused(with(kRank, {"--country-code="}), "country_code is required"),
      refused(with(kReport, {"--qzo-qcm-account-id=", "--campaign-id="}), "qzo_qcm_account_id is required"),
      refused(with(kReport, {"--campaign-id=", "--country-code="}), "campaign_id is required"),
      refused(with(kReport, {"--country-code="}), "country_code header is required"),
  });
}

// The app secret travels in the query; an error that shows the address shows it masked.
TEST(QzoMarketplace, Oauth2QcmMasksTheSecretInTransportErrors) {
  // Port 1 on loopback refuses the connection, so the request fails at dial time and the error
  // text quotes the full URL with the secret as shown.
  auto refused = [](const std::string& shown) {
    return "Error: Get \"http://127.0.0.1:1/open_api/v1.3/qzo/oauth2/qcm/?app_id=app&secret=" + shown +
           "\": dial tcp 127.0.0.1:1: connect: connection refused\n";
  };
  // A six-character secret is replaced entirely by `***`. The sixteen-character secret keeps its
  // first and last four characters around `…`. The prefix supplies everything except the secret.
  runCommandCases(
      {
          {.args = {"--secret=s3cr3t"}, .status = 1, .err = refused("***")},
          {.args = {"--secret=0123456789abcdef"}, .status = 1, .err = refused("0123…cdef")},
      },
      {.prefix = {"qzo", "oauth2", "qcm", "--app-id=app"},
       .env = {{"QUAZEL_BASE_URL", "http://127.0.0.1:1/open_api/v1.3"}}});
}

}  // namespace QZ_TU
