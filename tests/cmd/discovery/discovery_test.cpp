/*
 * Tests the `discovery` commands: hashtag trending lists, details and video lists tied to the
 * advertiser, plus commercial-music and search-keyword commands tied to a business account id.
 * Each case runs the CLI with its words and compares the single GET it sends (path plus query with
 * keys sorted), the exit status, stdout and stderr. Empty required values are refused with a
 * message naming the key. Further tests pin the help text, shell completion and schema order of
 * `trending search`, which runs by itself and also has a child, along with the --human layouts and
 * the error for a mistyped reply field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Leads every advertiser-tied query, because advertiser_id sorts before category_name,
// country_code, date_range, discovery_type and the hashtag keys.
const std::string kAdv = std::string("advertiser_id=") + kTestAdvertiser;

// The one GET a discovery command sends: its path and its query text (keys in sorted order).
Sent get(const std::string& path, const std::string& query) {
  return {.method = "GET", .path = path, .raw_query = query};
}

// The detail cases fill one more flag each time, which pins the order of its required checks:
// discovery_type, then hashtag_id, then country_code, then date_range.
TEST(Discovery, QueriesAndLocalChecks) {
  // Expected stdout for the shared reply, re-indented by two spaces with a final newline.
  const std::string listed = "{\n  \"list\": []\n}\n";
  // Queries are form-encoded, so the space in "summer outfits" becomes `+`. A bare
  // --is-personalized sends true, --is-personalized=false sends false, and an absent flag sends no
  // key. Hashtag ids from a comma list and a repeated flag join into one percent-encoded JSON
  // array under the plural key hashtag_ids. An empty id list is refused under that plural name.
  runCommandCases(
      {
          {.args = {"trending-list", "--discovery-type=HASHTAG"},
           .sent = get("/discovery/trending_list/", kAdv + "&discovery_type=HASHTAG"),
           .out = listed},
          // Values are sent unchanged: the platform judges them.
          {.args = {"trending-list", "--discovery-type=hashtag", "--country-code=GB", "--category-name=Beauty",
                    "--date-range=90DAY"},
           .sent = get("/discovery/trending_list/",
                       kAdv + "&category_name=Beauty&country_code=GB&date_range=90DAY&discovery_type=hashtag"),
           .out = listed},
          {.args = {"trending-list", "--discovery-type="}, .status = 1, .err = "Error: discovery_type is required\n"},
          {.args = {"detail", "--discovery-type=HASHTAG", "--hashtag-id=77", "--country-code=US", "--date-range=7DAY"},
           .sent = get("/discovery/detail/",
                       kAdv + "&country_code=US&date_range=7DAY&discovery_type=HASHTAG&hashtag_id=77"),
           .out = listed},
          {.args = {"detail", "--discovery-type=", "--hashtag-id=", "--country-code=", "--date-range="},
           .status = 1,
           .err = "Error: discovery_type is required\n"},
          {.args = {"detail", "--discovery-type=H", "--hashtag-id=", "--country-code=", "--date-range="},
           .status = 1,
           .err = "Error: hashtag_id is required\n"},
          {.args = {"detail", "--discovery-type=H", "--hashtag-id=1", "--country-code=", "--date-range="},
           .status = 1,
           .err = "Error: country_code is required\n"},
          {.args = {"detail", "--discovery-type=H", "--hashtag-id=1", "--country-code=US", "--date-range="},
           .status = 1,
           .err = "Error: date_range is required\n"},
          // Repeated and comma-separated ids: one JSON array, in the order given.
          {.args = {"video-list", "--discovery-type=HASHTAG", "--hashtag-id=1,2", "--hashtag-id", "3"},
           .sent = get("/discovery/video_list/",
                       kAdv + "&discovery_type=HASHTAG&hashtag_ids=%5B%221%22%2C%222%22%2C%223%22%5D"),
           .out = listed},
          {.args = {"video-list", "--discovery-type=HASHTAG", "--hashtag-id=1", "--country-code=FR",
                    "--date-range=1DAY"},
           .sent = get("/discovery/video_list/",
                       kAdv + "&country_code=FR&date_range=1DAY&discovery_type=HASHTAG&hashtag_ids=%5B%221%22%5D"),
           .out = listed},
          {.args = {"video-list", "--discovery-type=HASHTAG", "--hashtag-id="},
           .status = 1,
           .err = "Error: hashtag_ids is required\n"},
          // The business-account commands never send the advertiser.
          {.args = {"cml", "trending-list", "--business-id=B1"},
           .sent = get("/discovery/cml/trending_list/", "business_id=B1"),
           .out = listed},
          {.args = {"cml", "trending-list", "--business-id=B1", "--genre=Pop", "--country-code=JP",
                    "--date-range=90DAY"},
           .sent = get("/discovery/cml/trending_list/", "business_id=B1&country_code=JP&date_range=90DAY&genre=Pop"),
           .out = listed},
          {.args = {"cml", "trending-list", "--business-id="}, .status = 1, .err = "Error: business_id is required\n"},
          {.args = {"cml", "video-list", "--business-id=B1", "--commercial-music-id=M9"},
           .sent = get("/discovery/cml/video_list/", "business_id=B1&commercial_music_id=M9"),
           .out = listed},
          {.args = {"cml", "video-list", "--business-id=B1", "--commercial-music-id=M9", "--country-code=DE"},
           .sent = get("/discovery/cml/video_list/", "business_id=B1&commercial_music_id=M9&country_code=DE"),
           .out = listed},
          {.args = {"cml", "video-list", "--business-id=B1", "--commercial-music-id="},
           .status = 1,
           .err = "Error: commercial_music_id is required\n"},
          {.args = {"trending", "search", "--business-id=B1"},
           .sent = get("/discovery/trending/search/", "business_id=B1"),
           .out = listed},
          {.args = {"trending", "search", "--business-id=B1", "--is-personalized=false"},
           .sent = get("/discovery/trending/search/", "business_id=B1&is_personalized=false"),
           .out = listed},
          {.args = {"trending", "search", "--business-id=B1", "--is-personalized"},
           .sent = get("/discovery/trending/search/", "business_id=B1&is_personalized=true"),
           .out = listed},
          {.args = {"trending", "search", "--business-id="}, .status = 1, .err = "Error: business_id is required\n"},
          {.args = {"trending", "search", "keyword", "--business-id=B1", "--query=summer outfits"},
           .sent = get("/discovery/trending/search/keyword/", "business_id=B1&query=summer+outfits"),
           .out = listed},
          {.args = {"trending", "search", "keyword", "--business-id=B1", "--query=q", "--is-personalized=false"},
           .sent = get("/discovery/trending/search/keyword/", "business_id=B1&is_personalized=false&query=q"),
           .out = listed},
          {.args = {"trending", "search", "keyword", "--business-id=", "--query="},
           .status = 1,
           .err = "Error: business_id is required\n"},
          {.args = {"trending", "search", "keyword", "--business-id=B1", "--query="},
           .status = 1,
           .err = "Error: query is required\n"},
      },
      {.prefix = {"discovery"}, .reply = Reply::ok(R"({"list":[]})")});
}

// Even with an empty advertiser in the environment, each business-account command sends its
// request keyed by business_id alone, and the expected stdout is just `{}`.
TEST(Discovery, BusinessCommandsNeedNoAdvertiser) {
  runCommandCases(
      {
          {.args = {"cml", "trending-list", "--business-id=B1"},
           .sent = get("/discovery/cml/trending_list/", "business_id=B1"),
           .out = "{}\n"},
          {.args = {"cml", "video-list", "--business-id=B1", "--commercial-music-id=M"},
           .sent = get("/discovery/cml/video_list/", "business_id=B1&commercial_music_id=M"),
           .out = "{}\n"},
          {.args = {"trending", "search", "--business-id=B1"},
           .sent = get("/discovery/trending/search/", "business_id=B1"),
           .out = "{}\n"},
          {.args = {"trending", "search", "keyword", "--business-id=B1", "--query=q"},
           .sent = get("/discovery/trending/search/keyword/", "business_id=B1&query=q"),
           .out = "{}\n"},
      },
      {.prefix = {"discovery"}, .env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// `discovery trending search` runs by itself and selects its child `keyword`; any other word
// after it is refused.
TEST(Discovery, TrendingSearchIsRunnableWithAChild) {
  // An unknown word after `search` exits with status 1 and a hint to run --help. The help shows
  // the command's own text, usage with and without a subcommand, the `keyword` child, its flags
  // and then the global flags. Completing an empty word after `search` offers the child, and a
  // partial flag completes for both the parent and the child; each expected output ends with a
  // directive line.
  runCommandCases(
      {
          {.args = {"discovery", "trending", "search", "other", "--business-id=B1"},
           .status = 1,
           .err = "Error: unknown command \"other\" for \"qzcli discovery trending search\"\n"
                  "Run 'qzcli discovery trending search --help' for usage.\n"},
          {.args = {"discovery", "trending", "search", "--help"},
           .out = "List the top 20 trending search keywords on Quazel.\n"
                  "\n"
                  "This command is asked for a Quazel Business Account, not for an advertiser: the\n"
                  "advertiser ID is not used. The access token (--token, QUAZEL_ACCESS_TOKEN or the\n"
                  "credentials file) must be a platform account access token with the\n"
                  "discovery.search.words permission.\n"
                  "\n"
                  "Required:\n"
                  "  --business-id       The business account's open ID, as returned by the user OAuth\n"
                  "                      token endpoint /qz_user/oauth2/token/\n"
                  "\n"
                  "Optional:\n"
                  "  --is-personalized   true: keywords personalized for the account. Sent only when\n"
                  "                      given; the platform's default is false.\n"
                  "\n"
                  "For keyword recommendations for a search query, see 'qzcli discovery trending search keyword'.\n"
                  "\n"
                  "Example:\n"
                  "  qzcli discovery trending search --business-id=OPEN_ID --is-personalized\n"
                  "\n"
                  "Usage:\n"
                  "  qzcli discovery trending search [flags]\n"
                  "  qzcli discovery trending search [command]\n"
                  "\n"
                  "Available Commands:\n"
                  "  keyword     List 20 recommended search keywords for a query (GET "
                  "/discovery/trending/search/keyword/)\n"
                  "\n"
                  "Flags:\n"
                  "      --business-id string   Business account open ID\n"
                  "  -h, --help                 help for search\n"
                  "      --is-personalized      Personalize the keywords for the business account (sent only "
                  "when given; default false)\n"
                  "\n" +
                  kGlobalFlagsHelp +
                  "\n"
                  "Use \"qzcli discovery trending search [command] --help\" for more information about a command.\n"},
          {.args = {"__complete", "discovery", "trending", "search", ""}, .out = "keyword\n:4\n"},
          {.args = {"__complete", "discovery", "trending", "search", "--i"}, .out = "--is-personalized\n:4\n"},
          {.args = {"__complete", "discovery", "trending", "search", "keyword", "--q"}, .out = "--query\n:4\n"},
      },
      {.reply = Reply::ok(R"({"search_keywords":["a"]})")});
}

// In the schema the command's own flags come before its child.
TEST(Discovery, TrendingSearchSchemaListsFlagsThenTheChild) {
  // Finds the `trending search` node in the schema output by its path text, then looks for the
  // flag and the child only from that point on, so matches in earlier nodes are skipped.
  auto schema = run({"schema"});
  // If the schema command failed, its output holds no nodes, so the test stops here.
  ASSERT_EQ(schema.status, 0);
  const std::string node = R"("path": "qzcli discovery trending search",)";
  const size_t at = schema.out.find(node);
  // Without the node, `at` is npos and every later search from it would find nothing, which would
  // make the checks below report misleading results.
  ASSERT_NE(at, std::string::npos);
  // The child `keyword` also takes --is-personalized. If this node listed no flag of its own, the
  // search would land on the child's flag, which lies after the child path, and the comparison
  // below would fail.
  const size_t flags = schema.out.find(R"("name": "is-personalized")", at);
  const size_t child = schema.out.find(R"("path": "qzcli discovery trending search keyword",)", at);
  // With the child missing, child is npos and any found flag sits below it, so this comparison
  // alone would pass; the next check catches that case. A missing flag makes flags npos and fails
  // here.
  EXPECT_LT(flags, child);
  EXPECT_NE(child, std::string::npos);
}

// Each list holds the full command words, and the options only append --human. Fields missing from
// a reply print as empty text or 0, as the second hashtag line shows. An empty or absent list
// prints a note on stderr instead of lines on stdout.
TEST(Discovery, HumanLayouts) {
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
  // Views print whole even past the 32-bit range (12345678901), and age percentages keep four
  // decimals: 0.41236 prints 0.4124 and 1 prints 1.0000. Detail sends its top countries to stderr
  // in brackets and prints nothing there for an empty list. Track duration gains an `s` suffix,
  // and genres print bracketed and space-separated. Each hashtag or track with videos is followed
  // by indented id and URL lines.
  runCommandCases(
      {
          {.args = trending,
           .out = "11  rank=1 (+2)  views=12345678901  posts=42  #fyp\n12  rank= ()  views=0  posts=0  #\n",
           .reply = Reply::ok(
               R"({"list":[{"hashtag_id":"11","hashtag_name":"fyp","rank_position":"1","rank_change":"+2","views":12345678901,"posts":42},{"hashtag_id":"12"}],"filter_info":{"date_range":"7DAY"}})")},
          {.args = trending, .err = "no trending hashtags returned\n", .reply = Reply::ok(R"({"list":[]})")},
          {.args = detail,
           .out = "11  #fyp  status=ONLINE  views=5  posts=6\n  age=18-24  pct=0.4124\n  age=25-34  pct=1.0000\n",
           .err = "top countries: [US GB]\n",
           .reply = Reply::ok(
               R"({"hashtag_id":"11","hashtag_name":"fyp","hashtag_status":"ONLINE","views":5,"posts":6,"top_country_list":["US","GB"],"audience_insights":{"audience_ages":[{"age":"18-24","percentage":0.41236},{"age":"25-34","percentage":1}]}})")},
          {.args = detail,
           .out = "11  #fyp  status=  views=0  posts=0\n",
           .reply = Reply::ok(R"({"hashtag_id":"11","hashtag_name":"fyp","top_country_list":[]})")},
          {.args = videos,
           .out = "#fyp (11) videos=2\n  v1  https://s/1\n  v2  https://s/2\n#x (12) videos=0\n",
           .reply = Reply::ok(
               R"({"list":[{"hashtag_id":"11","hashtag_name":"fyp","top_video_list":[{"video_id":"v1","share_url":"https://s/1"},{"video_id":"v2","share_url":"https://s/2"}]},{"hashtag_id":"12","hashtag_name":"x"}]})")},
          {.args = videos, .err = "no videos returned\n", .reply = Reply::ok(R"({})")},
          {.args = cmlTracks,
           .out = "m1  rank=3  Ann — Song  duration=61s  genres=[Pop Rock]\n",
           .reply = Reply::ok(
               R"({"list":[{"commercial_music_id":"m1","rank_position":"3","artist":"Ann","commercial_music_name":"Song","duration":61,"genres":["Pop","Rock"]}]})")},
          {.args = cmlTracks, .err = "no tracks returned\n", .reply = Reply::ok(R"({"list":[]})")},
          {.args = cmlVideos,
           .out = "m1  Song  videos=1\n  v1  u1\n",
           .reply = Reply::ok(
               R"({"commercial_music_id":"m1","commercial_music_name":"Song","top_video_list":[{"video_id":"v1","share_url":"u1"}]})")},
          {.args = cmlVideos,
           .out = "m1  Song  videos=0\n",
           .reply = Reply::ok(R"({"commercial_music_id":"m1","commercial_music_name":"Song"})")},
          {.args = search, .out = "a b\nc\n", .reply = Reply::ok(R"({"search_keywords":["a b","c"]})")},
          {.args = search, .err = "no keywords returned\n", .reply = Reply::ok(R"({"search_keywords":[]})")},
          {.args = keyword, .out = "k1\n", .reply = Reply::ok(R"({"search_keywords":["k1"]})")},
          {.args = keyword, .err = "no keywords returned\n", .reply = Reply::ok(R"({})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// A string where the record expects an integer view count fails decoding with status 1, after the
// request was sent and checked.
TEST(Discovery, AnswerThatDoesNotMatchTheRecord) {
  runCommandCases({{.args = {"discovery", "trending-list", "--discovery-type=HASHTAG"},
                    .sent = get("/discovery/trending_list/", kAdv + "&discovery_type=HASHTAG"),
                    .status = 1,
                    .err = "Error: decode response: json: cannot unmarshal string into Go struct field "
                           "TrendingHashtag.list.views of type int64\n",
                    .reply = Reply::ok(R"({"list":[{"views":"many"}]})")}});
}

}  // namespace QZ_TU
