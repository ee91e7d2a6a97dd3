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

const std::vector<std::string> kGet = {"business", "get", "--qz-access-token=user-tok", "--business-id=B1"};

std::vector<std::string> with(std::vector<std::string> base, const std::vector<std::string>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

TEST(BusinessTokenMode, UserTokenIsSentWhateverMarketingTokenIsConfigured) {
  struct Case {
    std::string name;
    std::vector<std::string> extraArgs;
    std::map<std::string, std::string> env;  // "" removes a variable
  };
  const std::vector<Case> cases = {
      {"marketing token in the environment", {}, {}},
      {"marketing token by flag", {"--token=flag-marketing"}, {}},
      {"no marketing token anywhere", {}, {{"QUAZEL_ACCESS_TOKEN", ""}, {"QUAZEL_ADVERTISER_ID", ""}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    for (const auto& [k, v] : c.env) {
      if (v.empty()) env.env().erase(k);
      else env.env()[k] = v;
    }
    env.server().on("/business/get/", Reply::ok(R"({"display_name":"D"})"));
    auto r = env.run(with(kGet, c.extraArgs));
    ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.header("Access-Token"), "user-tok") << c.name;
    EXPECT_EQ(req.raw_query, "business_id=B1") << c.name;
    EXPECT_EQ(r.out, "{\n  \"display_name\": \"D\"\n}\n");
  }
}

TEST(BusinessTokenMode, MarketingTokenFromTheCredentialsFileIsNotSent) {
  ApiEnv env;
  env.env().erase("QUAZEL_ACCESS_TOKEN");
  auto set = env.run({"auth", "set", "--token=file-marketing"});
  ASSERT_EQ(set.status, 0) << set.err;
  env.server().on("/business/get/", Reply::ok("{}"));
  ASSERT_EQ(env.run(kGet).status, 0);
  EXPECT_EQ(env.server().only().header("Access-Token"), "user-tok");
}

TEST(BusinessTokenMode, EmptyUserTokenAndBrokenCredentialsFileSendNothing) {
  ApiEnv env;
  auto r = env.run({"business", "get", "--qz-access-token=", "--business-id=B1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: --qz-access-token is required (Quazel user OAuth token, not Marketing API token)\n");

  r = env.run({"business", "get", "--business-id=B1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("qz-access-token"), std::string::npos) << r.err;

  const std::string path = env.dir().file("cfg/qzcli/credentials.json", "{broken");
  r = env.run(kGet, "", {{"XDG_CONFIG_HOME", (env.dir().path() / "cfg").string()}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("Error: parse " + path + ": ", 0), 0u) << r.err;
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(BusinessTokenMode, BaseURLTrailingSlashesAreRemoved) {
  ApiEnv env;
  env.server().on("/business/get/", Reply::ok("{}"));
  auto r = env.run(with(kGet, {"--base-url=" + env.server().baseURL() + "//"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().path, "/business/get/");
}

TEST(BusinessGet, QueryFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::string query;
  };
  const std::vector<Case> cases = {
      {{"--fields=username,followers_count"}, "business_id=B1&fields=%5B%22username%22%2C%22followers_count%22%5D"},
      {{"--fields=username", "--fields=followers_count"},
       "business_id=B1&fields=%5B%22username%22%2C%22followers_count%22%5D"},
      {{"--start-date=2025-01-01", "--end-date=not-a-date"}, "business_id=B1&end_date=not-a-date&start_date=2025-01-01"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/business/get/", Reply::ok("{}"));
    auto r = env.run(with(kGet, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(env.server().only().raw_query, c.query);
  }
}

TEST(BusinessReads, LocalChecksSendNothing) {
  runRefusals({}, {
      {{"business", "get", "--qz-access-token=t", "--business-id="},
       "business_id is required (use creator_id from /qz_user/token_info/get/, or open_id from /qz_user/oauth2/token/)"},
      {{"business", "benchmark", "--qz-access-token=t", "--business-id=", "--business-category=X"},
       "business_id is required (open_id from /qz_user/oauth2/token/)"},
      {{"business", "benchmark", "--qz-access-token=t", "--business-id=B", "--business-category="},
       "business_category is required (e.g. ART_AND_CRAFTS, BEAUTY, GAMING — see docs for full list)"},
      {{"business", "hashtag", "suggestion", "--qz-access-token=t", "--business-id=", "--keyword=k"},
       "business_id is required"},
      {{"business", "hashtag", "suggestion", "--qz-access-token=t", "--business-id=B", "--keyword="},
       "keyword is required"},
  });
}

TEST(BusinessReads, BenchmarkAndHashtagQueries) {
  ApiEnv env;
  env.server().on("/business/benchmark/", Reply::ok("{}"));
  env.server().on("/business/hashtag/suggestion/", Reply::ok("{}"));
  ASSERT_EQ(env.run({"business", "benchmark", "--qz-access-token=t", "--business-id=B", "--business-category=NOT_LISTED"})
                .status,
            0);
  ASSERT_EQ(env.run({"business", "hashtag", "suggestion", "--qz-access-token=t", "--business-id=B", "--keyword=k"}).status,
            0);
  ASSERT_EQ(env.run({"business", "hashtag", "suggestion", "--qz-access-token=t", "--business-id=B", "--keyword=k",
                     "--language=ja-JP"})
                .status,
            0);
  auto reqs = env.server().requests();
  ASSERT_EQ(reqs.size(), 3u);
  EXPECT_EQ(reqs[0].raw_query, "business_category=NOT_LISTED&business_id=B");
  EXPECT_EQ(reqs[1].raw_query, "business_id=B&keyword=k");
  EXPECT_EQ(reqs[2].raw_query, "business_id=B&keyword=k&language=ja-JP");
  for (const auto& q : reqs) EXPECT_EQ(q.header("Access-Token"), "t");
}

TEST(BusinessGet, HumanLayouts) {
  struct Case {
    std::string data, out;
  };
  const std::vector<Case> cases = {
      {R"({"display_name":"Shop"})",
       "@  Shop  followers=0  following=0  likes=0  videos=0  verified=false  business=false\n"},
      {R"({"username":"u","display_name":"D","followers_count":10,"following_count":2,"total_likes":300,
           "videos_count":4,"is_verified":true,"is_business_account":true,"bio_description":"hi",
           "profile_deep_link":"https://l","metrics":[{"date":"2025-01-01","video_views":5,"likes":1,
           "comments":2,"shares":3,"followers_count":9,"profile_views":77}],
           "audience_countries":[{"country":"US","percentage":1},{"country":"DE"}],
           "audience_genders":[{"gender":"Female","percentage":0.253}],"audience_ages":[{"age":"18-24","percentage":0.5}]})",
       "@u  D  followers=10  following=2  likes=300  videos=4  verified=true  business=true\n"
       "bio: hi\nlink: https://l\n"
       "\ndaily metrics (1 days):\n  2025-01-01  views=5  likes=1  comments=2  shares=3  followers=9\n"
       "\ntop countries:\n  US  100.0%\n  DE  0.0%\n"
       "\ngenders:\n  Female  25.3%\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/business/get/", Reply::ok(c.data));
    auto r = env.run(with(kGet, {"--human"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

TEST(BusinessReads, BenchmarkAndHashtagHumanLayouts) {
  ApiEnv env;
  env.server().on("/business/benchmark/",
                  Reply::ok(R"({"business_category":"Beauty","average_likes":1.234,"average_comments":2,
                    "average_shares":3,"average_video_views":4.5,"average_follower_count":10,
                    "average_follower_growth":0.5,"average_video_count":7,"average_engagement_rate":0.12345})"));
  auto r = env.run({"business", "benchmark", "--qz-access-token=t", "--business-id=B", "--business-category=BEAUTY", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "category=Beauty\n"
            "  average_likes=1.23  comments=2.00  shares=3.00  views=4.50\n"
            "  follower_count=10.00  follower_growth_30d=0.50  video_count=7.00  engagement_rate=0.1235\n");

  env.server().on("/business/hashtag/suggestion/",
                  Reply::ok(R"({"suggestions":[{"name":"skin","view_count":12},
                    {"name":"abcdefghijabcdefghijabcdefghijabc","view_count":0}]})"));
  r = env.run({"business", "hashtag", "suggestion", "--qz-access-token=t", "--business-id=B", "--keyword=k", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "#skin                            views=12\n#abcdefghijabcdefghijabcdefghijabc  views=0\n");
}

TEST(BusinessReads, PlatformErrorPassesThrough) {
  ApiEnv env;
  env.server().onAny(Reply::apiError(40100, "Access token is invalid", "rid-9"));
  auto r = env.run(kGet);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40100 message=\"Access token is invalid\" request_id=rid-9\n");
}

}  // namespace QZ_TU
