#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kAdv = std::string("advertiser_id=") + kTestAdvertiser;

// One case: the command line, the endpoint, and either the raw query sent or the local error.
struct QueryCase {
  std::vector<std::string> args;
  std::string path;
  std::string query;  // the raw query sent (keys in sorted order)
  std::string err;    // "" = sent
};

TEST(Discovery, QueriesAndLocalChecks) {
  const std::vector<QueryCase> cases = {
      {{"discovery", "trending-list", "--discovery-type=HASHTAG"},
       "/discovery/trending_list/",
       kAdv + "&discovery_type=HASHTAG"},
      // Values are sent unchanged: the platform judges them.
      {{"discovery", "trending-list", "--discovery-type=hashtag", "--country-code=GB", "--category-name=Beauty",
        "--date-range=90DAY"},
       "/discovery/trending_list/",
       kAdv + "&category_name=Beauty&country_code=GB&date_range=90DAY&discovery_type=hashtag"},
      {{"discovery", "trending-list", "--discovery-type="}, "", "", "discovery_type is required"},
      {{"discovery", "detail", "--discovery-type=HASHTAG", "--hashtag-id=77", "--country-code=US",
        "--date-range=7DAY"},
       "/discovery/detail/",
       kAdv + "&country_code=US&date_range=7DAY&discovery_type=HASHTAG&hashtag_id=77"},
      {{"discovery", "detail", "--discovery-type=", "--hashtag-id=", "--country-code=", "--date-range="},
       "", "", "discovery_type is required"},
      {{"discovery", "detail", "--discovery-type=H", "--hashtag-id=", "--country-code=", "--date-range="},
       "", "", "hashtag_id is required"},
      {{"discovery", "detail", "--discovery-type=H", "--hashtag-id=1", "--country-code=", "--date-range="},
       "", "", "country_code is required"},
      {{"discovery", "detail", "--discovery-type=H", "--hashtag-id=1", "--country-code=US", "--date-range="},
       "", "", "date_range is required"},
      // Repeated and comma-separated ids: one JSON array, in the order given.
      {{"discovery", "video-list", "--discovery-type=HASHTAG", "--hashtag-id=1,2", "--hashtag-id", "3"},
       "/discovery/video_list/",
       kAdv + "&discovery_type=HASHTAG&hashtag_ids=%5B%221%22%2C%222%22%2C%223%22%5D"},
      {{"discovery", "video-list", "--discovery-type=HASHTAG", "--hashtag-id=1", "--country-code=FR",
        "--date-range=1DAY"},
       "/discovery/video_list/",
       kAdv + "&country_code=FR&date_range=1DAY&discovery_type=HASHTAG&hashtag_ids=%5B%221%22%5D"},
      {{"discovery", "video-list", "--discovery-type=HASHTAG", "--hashtag-id="}, "", "", "hashtag_ids is required"},
      // The business-account commands never send the advertiser.
      {{"discovery", "cml", "trending-list", "--business-id=B1"}, "/discovery/cml/trending_list/", "business_id=B1"},
      {{"discovery", "cml", "trending-list", "--business-id=B1", "--genre=Pop", "--country-code=JP",
        "--date-range=90DAY"},
       "/discovery/cml/trending_list/",
       "business_id=B1&country_code=JP&date_range=90DAY&genre=Pop"},
      {{"discovery", "cml", "trending-list", "--business-id="}, "", "", "business_id is required"},
      {{"discovery", "cml", "video-list", "--business-id=B1", "--commercial-music-id=M9"},
       "/discovery/cml/video_list/",
       "business_id=B1&commercial_music_id=M9"},
      {{"discovery", "cml", "video-list", "--business-id=B1", "--commercial-music-id=M9", "--country-code=DE"},
       "/discovery/cml/video_list/",
       "business_id=B1&commercial_music_id=M9&country_code=DE"},
      {{"discovery", "cml", "video-list", "--business-id=B1", "--commercial-music-id="},
       "", "", "commercial_music_id is required"},
      {{"discovery", "trending", "search", "--business-id=B1"}, "/discovery/trending/search/", "business_id=B1"},
      {{"discovery", "trending", "search", "--business-id=B1", "--is-personalized=false"},
       "/discovery/trending/search/",
       "business_id=B1&is_personalized=false"},
      {{"discovery", "trending", "search", "--business-id=B1", "--is-personalized"},
       "/discovery/trending/search/",
       "business_id=B1&is_personalized=true"},
      {{"discovery", "trending", "search", "--business-id="}, "", "", "business_id is required"},
      {{"discovery", "trending", "search", "keyword", "--business-id=B1", "--query=summer outfits"},
       "/discovery/trending/search/keyword/",
       "business_id=B1&query=summer+outfits"},
      {{"discovery", "trending", "search", "keyword", "--business-id=B1", "--query=q", "--is-personalized=false"},
       "/discovery/trending/search/keyword/",
       "business_id=B1&is_personalized=false&query=q"},
      {{"discovery", "trending", "search", "keyword", "--business-id=", "--query="}, "", "", "business_id is required"},
      {{"discovery", "trending", "search", "keyword", "--business-id=B1", "--query="}, "", "", "query is required"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok(R"({"list":[]})"));
    auto r = env.run(c.args);
    std::string label;
    for (const auto& a : c.args) label += a + " ";
    SCOPED_TRACE(label);
    if (!c.err.empty()) {
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, "Error: " + c.err + "\n");
      EXPECT_TRUE(env.server().requests().empty());
      continue;
    }
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"list\": []\n}\n");
    EXPECT_EQ(r.err, "");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(req.raw_query, c.query);
  }
}

TEST(Discovery, BusinessCommandsNeedNoAdvertiser) {
  const std::vector<std::vector<std::string>> lines = {
      {"discovery", "cml", "trending-list", "--business-id=B1"},
      {"discovery", "cml", "video-list", "--business-id=B1", "--commercial-music-id=M"},
      {"discovery", "trending", "search", "--business-id=B1"},
      {"discovery", "trending", "search", "keyword", "--business-id=B1", "--query=q"},
  };
  for (const auto& args : lines) {
    ApiEnv env;
    env.server().onAny(Reply::ok("{}"));
    auto r = env.run(args, "", {{"QUAZEL_ADVERTISER_ID", ""}});
    EXPECT_EQ(r.status, 0) << args[1] << ": " << r.err;
    EXPECT_FALSE(env.server().only().hasQuery("advertiser_id")) << args[1];
  }
}

// `discovery trending search` runs by itself and selects its child `keyword`; any other word
// after it is refused.
TEST(Discovery, TrendingSearchIsRunnableWithAChild) {
  ApiEnv env;
  env.server().onAny(Reply::ok(R"({"search_keywords":["a"]})"));
  auto r = env.run({"discovery", "trending", "search", "other", "--business-id=B1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Error: unknown command \"other\" for \"qzcli discovery trending search\"", 0), 0u) << r.err;
  EXPECT_TRUE(env.server().requests().empty());

  auto help = env.run({"discovery", "trending", "search", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("qzcli discovery trending search [flags]\n  qzcli discovery trending search [command]"),
            std::string::npos)
      << help.out;
  EXPECT_NE(help.out.find("\n  keyword     List 20 recommended search keywords for a query"), std::string::npos)
      << help.out;
  EXPECT_NE(help.out.find("--is-personalized"), std::string::npos);

  auto schema = env.run({"schema"});
  ASSERT_EQ(schema.status, 0);
  const std::string node = R"("path": "qzcli discovery trending search",)";
  const size_t at = schema.out.find(node);
  ASSERT_NE(at, std::string::npos);
  const size_t flags = schema.out.find(R"("name": "is-personalized")", at);
  const size_t child = schema.out.find(R"("path": "qzcli discovery trending search keyword",)", at);
  EXPECT_LT(flags, child);
  EXPECT_NE(child, std::string::npos);

  EXPECT_EQ(env.run({"__complete", "discovery", "trending", "search", ""}).out, "keyword\n:4\n");
  EXPECT_EQ(env.run({"__complete", "discovery", "trending", "search", "--i"}).out, "--is-personalized\n:4\n");
  EXPECT_EQ(env.run({"__complete", "discovery", "trending", "search", "keyword", "--q"}).out, "--query\n:4\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(Discovery, HumanLayouts) {
  struct Case {
    std::vector<std::string> args;
    std::string data, out, err;
  };
  const std::vector<std::string> trending = {"discovery", "trending-list", "--discovery-type=HASHTAG"};
  const std::vector<std::string> detail = {"discovery", "detail", "--discovery-type=HASHTAG", "--hashtag-id=1",
                                           "--country-code=US", "--date-range=7DAY"};
  const std::vector<std::string> videos = {"discovery", "video-list", "--discovery-type=HASHTAG", "--hashtag-id=1"};
  const std::vector<std::string> cmlTracks = {"discovery", "cml", "trending-list", "--business-id=B"};
  const std::vector<std::string> cmlVideos = {"discovery", "cml", "video-list", "--business-id=B",
                                              "--commercial-music-id=M"};
  const std::vector<std::string> search = {"discovery", "trending", "search", "--business-id=B"};
  const std::vector<std::string> keyword = {"discovery", "trending", "search", "keyword", "--business-id=B",
                                            "--query=q"};
  const std::vector<Case> cases = {
      {trending,
       R"({"list":[{"hashtag_id":"11","hashtag_name":"fyp","rank_position":"1","rank_change":"+2","views":12345678901,"posts":42},{"hashtag_id":"12"}],"filter_info":{"date_range":"7DAY"}})",
       "11  rank=1 (+2)  views=12345678901  posts=42  #fyp\n12  rank= ()  views=0  posts=0  #\n", ""},
      {trending, R"({"list":[]})", "", "no trending hashtags returned\n"},
      {detail,
       R"({"hashtag_id":"11","hashtag_name":"fyp","hashtag_status":"ONLINE","views":5,"posts":6,"top_country_list":["US","GB"],"audience_insights":{"audience_ages":[{"age":"18-24","percentage":0.41236},{"age":"25-34","percentage":1}]}})",
       "11  #fyp  status=ONLINE  views=5  posts=6\n  age=18-24  pct=0.4124\n  age=25-34  pct=1.0000\n",
       "top countries: [US GB]\n"},
      {detail, R"({"hashtag_id":"11","hashtag_name":"fyp","top_country_list":[]})",
       "11  #fyp  status=  views=0  posts=0\n", ""},
      {videos,
       R"({"list":[{"hashtag_id":"11","hashtag_name":"fyp","top_video_list":[{"video_id":"v1","share_url":"https://s/1"},{"video_id":"v2","share_url":"https://s/2"}]},{"hashtag_id":"12","hashtag_name":"x"}]})",
       "#fyp (11) videos=2\n  v1  https://s/1\n  v2  https://s/2\n#x (12) videos=0\n", ""},
      {videos, R"({})", "", "no videos returned\n"},
      {cmlTracks,
       R"({"list":[{"commercial_music_id":"m1","rank_position":"3","artist":"Ann","commercial_music_name":"Song","duration":61,"genres":["Pop","Rock"]}]})",
       "m1  rank=3  Ann — Song  duration=61s  genres=[Pop Rock]\n", ""},
      {cmlTracks, R"({"list":[]})", "", "no tracks returned\n"},
      {cmlVideos,
       R"({"commercial_music_id":"m1","commercial_music_name":"Song","top_video_list":[{"video_id":"v1","share_url":"u1"}]})",
       "m1  Song  videos=1\n  v1  u1\n", ""},
      {cmlVideos, R"({"commercial_music_id":"m1","commercial_music_name":"Song"})", "m1  Song  videos=0\n", ""},
      {search, R"({"search_keywords":["a b","c"]})", "a b\nc\n", ""},
      {search, R"({"search_keywords":[]})", "", "no keywords returned\n"},
      {keyword, R"({"search_keywords":["k1"]})", "k1\n", ""},
      {keyword, R"({})", "", "no keywords returned\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok(c.data));
    auto args = c.args;
    args.push_back("--human");
    auto r = env.run(args);
    SCOPED_TRACE(c.args[1] + " " + c.data);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(Discovery, AnswerThatDoesNotMatchTheRecord) {
  ApiEnv env;
  env.server().onAny(Reply::ok(R"({"list":[{"views":"many"}]})"));
  auto r = env.run({"discovery", "trending-list", "--discovery-type=HASHTAG"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Error: decode response: json: cannot unmarshal string into Go struct field", 0), 0u) << r.err;
}

}  // namespace QZ_TU
