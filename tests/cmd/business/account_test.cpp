// business get / benchmark / hashtag suggestion, and the user-token mode they share with the
// other business commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Arguments for a business get that passes the user token by flag; the cases below use them as a
// prefix or append to them.
const std::vector<std::string> kGet = {"business", "get", "--qz-access-token=user-tok", "--business-id=B1"};

// What every business get below sends.
const Sent kGetSent{.method = "GET", .path = "/business/get/", .raw_query = "business_id=B1", .token = "user-tok"};

// The --qz-access-token value is what gets sent, whatever marketing token is set: in the
// environment, by --token, in the credentials file only, or none at all.
TEST(BusinessTokenMode, UserTokenIsSentWhateverMarketingTokenIsConfigured) {
  const std::string out = "{\n  \"display_name\": \"D\"\n}\n";
  runCommandCases(
      {
          // a marketing token in the environment
          {.args = {}, .sent = kGetSent, .out = out},
          {.args = {"--token=flag-marketing"}, .sent = kGetSent, .out = out},
          {.args = {},
           .sent = kGetSent,
           .out = out,
           .setup =
               [](ApiEnv& env) {
                 // With both variables gone the request is still sent, so business get needs
                 // neither a marketing token nor an advertiser ID.
                 env.env().erase("QUAZEL_ACCESS_TOKEN");
                 env.env().erase("QUAZEL_ADVERTISER_ID");
               }},
          // a marketing token in the credentials file only
          {.args = {},
           .sent = kGetSent,
           .out = out,
           .setup =
               [](ApiEnv& env) {
                 env.env().erase("QUAZEL_ACCESS_TOKEN");
                 // Writes the marketing token into the credentials file through the CLI itself;
                 // ASSERT stops the case if that setup step fails.
                 ASSERT_EQ(env.run({"auth", "set", "--token=file-marketing"}).status, 0);
               }},
      },
      {.prefix = kGet, .reply = Reply::ok(R"({"display_name":"D"})"), .reply_path = "/business/get/"});
}

// An empty token gets the command's own message, while an absent flag is refused by the flag
// parser. The credentials file is still parsed when a user token is given, so a broken file fails
// the run before any request.
TEST(BusinessTokenMode, EmptyUserTokenAndBrokenCredentialsFileSendNothing) {
  const std::string tokenRequired =
      "Error: --qz-access-token is required (Quazel user OAuth token, not Marketing API token)\n";
  runCommandCases({
      {.args = {"business", "get", "--qz-access-token=", "--business-id=B1"}, .status = 1, .err = tokenRequired},
      {.args = {"business", "get", "--business-id=B1"},
       .status = 1,
       .err = "Error: required flag(s) \"qz-access-token\" not set\n"},
      {.args = kGet,
       .status = 1,
       .err =
           "Error: parse {dir}/cfg/qzcli/credentials.json: invalid character 'b' looking for beginning of object key "
           "string\n",
       .setup =
           [](ApiEnv& env) {
             env.dir().file("cfg/qzcli/credentials.json", "{broken");
             // Points the config home at the temp dir so the broken file is read from
             // {dir}/cfg/qzcli/credentials.json; "{broken" fails at the 'b' where a key string
             // should start.
             env.env()["XDG_CONFIG_HOME"] = (env.dir().path() / "cfg").string();
           }},
  });
}

TEST(BusinessTokenMode, BaseURLTrailingSlashesAreRemoved) {
  ApiEnv env;
  env.server().on("/business/get/", Reply::ok("{}"));
  // Two extra slashes are added to the base URL; the server must still see the path with a single
  // leading slash.
  auto r = env.run(with(kGet, {"--base-url=" + env.server().baseURL() + "//"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().path, "/business/get/");
}

// Repeated and comma-separated --fields both become the same JSON array. Query keys come out
// sorted, so end_date comes before start_date, and dates are passed through unchecked.
TEST(BusinessGet, QueryFromFlags) {
  auto get = [](const std::string& query) {
    return Sent{.method = "GET", .path = "/business/get/", .raw_query = query, .token = "user-tok"};
  };
  // These cases are written positionally as args, sent, status and out.
  runCommandCases(
      {
          {{"--fields=username,followers_count"},
           get("business_id=B1&fields=%5B%22username%22%2C%22followers_count%22%5D"),
           0,
           "{}\n"},
          {{"--fields=username", "--fields=followers_count"},
           get("business_id=B1&fields=%5B%22username%22%2C%22followers_count%22%5D"),
           0,
           "{}\n"},
          {{"--start-date=2025-01-01", "--end-date=not-a-date"},
           get("business_id=B1&end_date=not-a-date&start_date=2025-01-01"),
           0,
           "{}\n"},
      },
      {.prefix = kGet, .reply_path = "/business/get/"});
}

// Each refusal names where the value comes from; benchmark checks business_id before
// business_category.
TEST(BusinessReads, LocalChecksSendNothing) {
  runCommandCases({
      refused({"business", "get", "--qz-access-token=t", "--business-id="},
              "business_id is required (use creator_id from /qz_user/token_info/get/, or open_id from "
              "/qz_user/oauth2/token/)"),
      refused({"business", "benchmark", "--qz-access-token=t", "--business-id=", "--business-category=X"},
              "business_id is required (open_id from /qz_user/oauth2/token/)"),
      refused({"business", "benchmark", "--qz-access-token=t", "--business-id=B", "--business-category="},
              "business_category is required (e.g. ART_AND_CRAFTS, BEAUTY, GAMING — see docs for full list)"),
      refused({"business", "hashtag", "suggestion", "--qz-access-token=t", "--business-id=", "--keyword=k"},
              "business_id is required"),
      refused({"business", "hashtag", "suggestion", "--qz-access-token=t", "--business-id=B", "--keyword="},
              "keyword is required"),
  });
}

TEST(BusinessReads, BenchmarkAndHashtagQueries) {
  auto get = [](const std::string& path, const std::string& query) {
    return Sent{.method = "GET", .path = path, .raw_query = query, .token = "t"};
  };
  // An unlisted category is sent as given, and language is added only when set.
  runCommandCases({
      {{"business", "benchmark", "--qz-access-token=t", "--business-id=B", "--business-category=NOT_LISTED"},
       get("/business/benchmark/", "business_category=NOT_LISTED&business_id=B"),
       0,
       "{}\n"},
      {{"business", "hashtag", "suggestion", "--qz-access-token=t", "--business-id=B", "--keyword=k"},
       get("/business/hashtag/suggestion/", "business_id=B&keyword=k"),
       0,
       "{}\n"},
      {{"business", "hashtag", "suggestion", "--qz-access-token=t", "--business-id=B", "--keyword=k",
        "--language=ja-JP"},
       get("/business/hashtag/suggestion/", "business_id=B&keyword=k&language=ja-JP"),
       0,
       "{}\n"},
  });
}

// Absent fields print as zero, false or empty, so a reply with only display_name prints "@" with
// no username. Percentages are fractions: 1 prints 100.0%, an absent one 0.0% and 0.253 prints
// 25.3%. Ages and profile views are not shown. Benchmark values get two decimals (1.234 gives
// 1.23) and the engagement rate four (0.12345 gives 0.1235). A hashtag longer than the name column
// is not cut and is still followed by two spaces.
TEST(BusinessReads, HumanLayouts) {
  // requests_unchecked drops the request comparison, so these cases check only the printed
  // layouts.
  runCommandCases(
      {
          {.args = kGet,
           .out = "@  Shop  followers=0  following=0  likes=0  videos=0  verified=false  business=false\n",
           .reply = Reply::ok(R"({"display_name":"Shop"})")},
          {.args = kGet,
           .out = "@u  D  followers=10  following=2  likes=300  videos=4  verified=true  business=true\n"
                  "bio: hi\nlink: https://l\n"
                  "\ndaily metrics (1 days):\n  2025-01-01  views=5  likes=1  comments=2  shares=3  followers=9\n"
                  "\ntop countries:\n  US  100.0%\n  DE  0.0%\n"
                  "\ngenders:\n  Female  25.3%\n",
           .reply = Reply::ok(
               R"({"username":"u","display_name":"D","followers_count":10,"following_count":2,"total_likes":300,
           "videos_count":4,"is_verified":true,"is_business_account":true,"bio_description":"hi",
           "profile_deep_link":"https://l","metrics":[{"date":"2025-01-01","video_views":5,"likes":1,
           "comments":2,"shares":3,"followers_count":9,"profile_views":77}],
           "audience_countries":[{"country":"US","percentage":1},{"country":"DE"}],
           "audience_genders":[{"gender":"Female","percentage":0.253}],"audience_ages":[{"age":"18-24","percentage":0.5}]})")},
          {.args = {"business", "benchmark", "--qz-access-token=t", "--business-id=B", "--business-category=BEAUTY"},
           .out = "category=Beauty\n"
                  "  average_likes=1.23  comments=2.00  shares=3.00  views=4.50\n"
                  "  follower_count=10.00  follower_growth_30d=0.50  video_count=7.00  engagement_rate=0.1235\n",
           .reply = Reply::ok(R"({"business_category":"Beauty","average_likes":1.234,"average_comments":2,
           "average_shares":3,"average_video_views":4.5,"average_follower_count":10,
           "average_follower_growth":0.5,"average_video_count":7,"average_engagement_rate":0.12345})")},
          {.args = {"business", "hashtag", "suggestion", "--qz-access-token=t", "--business-id=B", "--keyword=k"},
           .out = "#skin                            views=12\n#abcdefghijabcdefghijabcdefghijabc  views=0\n",
           .reply = Reply::ok(R"({"suggestions":[{"name":"skin","view_count":12},
           {"name":"abcdefghijabcdefghijabcdefghijabc","view_count":0}]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// An API error envelope ends the run with status 1, with its code, message and request_id on
// stderr.
TEST(BusinessReads, PlatformErrorPassesThrough) {
  runCommandCases({
      {.args = kGet,
       .sent = kGetSent,
       .status = 1,
       .err = "Error: quazel api error: code=40100 message=\"Access token is invalid\" request_id=rid-9\n",
       .reply = Reply::apiError(40100, "Access token is invalid", "rid-9")},
  });
}

}  // namespace QZ_TU
