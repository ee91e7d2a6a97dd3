/*
 * Tests the creative ads-preview create command and the portfolio create, get, list and delete
 * commands with table-driven cases. Each TEST builds a list of cases and passes it to
 * runCommandCases. A case gives the extra flags, the request the test server must see, the exit
 * status, stdout and stderr, and may add a reply, a setup step or stdin text. The shared options
 * name the command words and the default reply, which a case uses unless it sets its own. Requests
 * are checked either as whole bodies and queries built with jsonPost and getQuery, or as a chosen
 * set of query keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The advertiser these commands are expected to resolve. Expected bodies and queries carry it as
// advertiser_id, and it replaces any advertiser_id given inside a body, such as "999" in the first
// ads-preview case.
const std::string kAdv = kTestAdvertiser;

// ---- ads-preview create ----------------------------------------------------------------

// The body's keys are merged with the flags (the flags and the resolved advertiser win) and
// sent sorted.
TEST(CreativeAdsPreviewCreate, Cases) {
  const std::string path = "/creative/ads_preview/create/";
  // Expected when preview_type is neither in the body nor given as a flag. The --dry-run case gets
  // the same error, so the check runs before a dry run prints anything.
  const std::string missing = "Error: missing required fields: [preview_type]\n";
  // The first case shows the merge. The body gives preview_type CARD, advertiser_id 999 and ad_id
  // 1, and the flag gives AD. The body sent is ad_id 1, advertiser_id kAdv, preview_type AD, with
  // keys in sorted order. Human mode prints preview_link, then one line per tip with its messages
  // in brackets joined by spaces. A tip without messages prints [], and the iframe is not printed.
  // From stdin, the 23-digit ad_id stays a string in the dry run. Giving --body=- together with
  // --body-from-file has its own error.
  runCommandCases(
      {
          {.args = {"--preview-type=AD", R"(--body={"preview_type":"CARD","advertiser_id":"999","ad_id":"1"})"},
           .sent = jsonPost(path, R"({"ad_id":"1","advertiser_id":")" + kAdv + R"(","preview_type":"AD"})"),
           .out = "{\n  \"preview_link\": \"https://p/1\",\n  \"extra\": 1\n}\n"},
          {.args = {R"(--body={"preview_type":"CARD","card_id":"c1"})"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","card_id":"c1","preview_type":"CARD"})"),
           .out = "{\n  \"preview_link\": \"https://p/1\",\n  \"extra\": 1\n}\n"},
          {.args = {"--human", "--preview-type=AD", R"(--body={"ad_id":"1"})"},
           .sent = jsonPost(path, R"({"ad_id":"1","advertiser_id":")" + kAdv + R"(","preview_type":"AD"})"),
           .out = "preview_link: https://p/1\n  tip[PLACEMENT_QZ]: [too long blurry]\n  tip[P2]: []\n",
           .err = "preview created\n",
           .reply = Reply::ok(R"({"preview_link":"https://p/1","iframe":"<iframe/>",
                    "tips":[{"placement":"PLACEMENT_QZ","messages":["too long","blurry"]},{"placement":"P2"}]})")},
          {.args = {}, .status = 1, .err = missing},
          {.args = {"--dry-run"}, .status = 1, .err = missing},
          {.args = {"--body=[1]", "--preview-type=AD"},
           .status = 1,
           .err = "Error: body is not a JSON object: json: cannot unmarshal array into Go value of type "
                  "map[string]interface {}\n"},
          {.args = {"--body={}", "--body-from-file=x.json"},
           .status = 1,
           .err = "Error: --body and --body-from-file are mutually exclusive\n"},
          {.args = {"--body=-", "--body-from-file=x.json"},
           .status = 1,
           .err = "Error: --body=- and --body-from-file are mutually exclusive\n"},
          {.args = {"--dry-run", "--preview-type=AD", "--body=-"},
           .out = "{\n  \"ad_id\": \"12345678901234567890123\",\n  \"advertiser_id\": \"" + kAdv +
                  "\",\n  \"preview_type\": \"AD\",\n  \"z\": 1\n}\n",
           .err = kBodyBanner,
           .stdin_text = R"({"z":1,"ad_id":"12345678901234567890123"})"},
          {.args = {"--preview-type=AD"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","preview_type":"AD"})"),
           .status = 1,
           .err = "Error: quazel api error: code=40100 message=\"no such ad\" request_id=rid-1\n",
           .reply = Reply::apiError(40100, "no such ad")},
      },
      {.prefix = {"creative", "ads-preview", "create"},
       .reply = Reply::ok(R"({"preview_link":"https://p/1","extra":1})")});
}

// ---- portfolio create --------------------------------------------------------------------

TEST(CreativePortfolioCreate, Cases) {
  // Request both file cases must send. The advertiser_id "1" from the file is replaced by the
  // resolved advertiser, and the keys come out sorted rather than in the file's order.
  const Sent sent = jsonPost("/creative/portfolio/create/",
                         R"({"advertiser_id":")" + kAdv +
                             R"(","creative_portfolio_type":"CARD","portfolio_content":[{"card_type":"IMAGE"}]})");
  // Setup step that writes card.json into the test's directory before the command runs. The args
  // refer to it as {dir}/card.json.
  const auto card = [](ApiEnv& env) {
    env.dir().file("card.json", R"({"portfolio_content":[{"card_type":"IMAGE"}],
      "creative_portfolio_type":"CARD","advertiser_id":"1"})");
  };
  // An empty portfolio_content array counts as missing, as does a JSON null body, as the cases
  // below show. --dry-run does not skip this check.
  const std::string missing = "Error: missing required fields: [portfolio_content]\n";
  runCommandCases(
      {
          {.args = {"--body-from-file={dir}/card.json"},
           .sent = sent,
           .out = "{\n  \"creative_portfolio_id\": \"777\"\n}\n",
           .setup = card},
          {.args = {"--body-from-file", "{dir}/card.json", "--human"},
           .sent = sent,
           .out = "777\n",
           .err = "creative_portfolio created: 777\n",
           .setup = card},
          {.args = {}, .status = 1, .err = missing},
          {.args = {R"(--body={"portfolio_content":[]})", "--dry-run"}, .status = 1, .err = missing},
          {.args = {"--body=null"}, .status = 1, .err = missing},
          {.args = {"--body={"}, .status = 1, .err = "Error: body is not a JSON object: unexpected end of JSON input\n"},
          {.args = {"--dry-run", "--body=-"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv +
                  "\",\n  \"portfolio_content\": [\n    {\n      \"a\": \"\\u003cx\\u003e\",\n      \"b\": 1\n"
                  "    }\n  ]\n}\n",
           .err = kBodyBanner,
           .stdin_text = R"({"portfolio_content":[{"b":1,"a":"<x>"}]})"},
      },
      {.prefix = {"creative", "portfolio", "create"}, .reply = Reply::ok(R"({"creative_portfolio_id":"777"})")});
}

// ---- portfolio get -----------------------------------------------------------------------

TEST(CreativePortfolioGet, Cases) {
  const std::string path = "/creative/portfolio/get/";
  const Sent p1 = getQuery(path, "advertiser_id=" + kAdv + "&creative_portfolio_id=p1");
  // Reply whose badge_show_time is the string "3" where the decoder wants an int64.
  const Reply text = Reply::ok(R"({"portfolio_content":[{"badge_show_time":"3"}]})");
  // Decode error that names the Go field. Both the JSON case and the human case expect it, so JSON
  // mode also decodes the answer and does not pass it through unchecked.
  const std::string strict = "Error: decode response: json: cannot unmarshal string into Go struct field "
      "PortfolioContent.portfolio_content.badge_show_time of type int64\n";
  // JSON mode keeps the answer's key order and passes the unknown key through. Human mode prints a
  // header with the content count, then one line per content with four fields, each empty when
  // absent (the SWIPE entry has no card_type). A reply without portfolio_content prints contents=0
  // and no content lines. An empty --creative-portfolio-id is refused by the command, while
  // leaving the flag out fails in flag parsing with a different message.
  runCommandCases(
      {
          {.args = {"--creative-portfolio-id=p1"},
           .sent = p1,
           .out = "{\n  \"creative_portfolio_id\": \"p1\",\n  \"creative_portfolio_type\": \"CARD\",\n  "
                  "\"portfolio_content\": [\n    {\n      \"card_type\": \"IMAGE\",\n      \"image_id\": \"i1\",\n      "
                  "\"title\": \"T\",\n      \"badge_show_time\": 3\n    },\n    {\n      \"gesture_type\": \"SWIPE\"\n    "
                  "}\n  ],\n  \"unknown\": {\n    \"k\": 1\n  }\n}\n"},
          {.args = {"--creative-portfolio-id=p1", "--human"},
           .sent = p1,
           .out = "id=p1  type=CARD  contents=2\n"
                  "  [0] card_type=IMAGE gesture_type= image_id=i1 title=T\n"
                  "  [1] card_type= gesture_type=SWIPE image_id= title=\n"},
          {.args = {"--creative-portfolio-id=p2", "--human"},
           .sent = getQuery(path, "advertiser_id=" + kAdv + "&creative_portfolio_id=p2"),
           .out = "id=p2  type=CTA  contents=0\n",
           .reply = Reply::ok(R"({"creative_portfolio_id":"p2","creative_portfolio_type":"CTA"})")},
          {.args = {"--creative-portfolio-id="}, .status = 1, .err = "Error: creative_portfolio_id is required\n"},
          {.args = {}, .status = 1, .err = "Error: required flag(s) \"creative-portfolio-id\" not set\n"},
          // The answer decodes strictly in both modes.
          {.args = {"--creative-portfolio-id=p1", "--human=false"}, .sent = p1, .status = 1, .err = strict, .reply = text},
          {.args = {"--creative-portfolio-id=p1", "--human"}, .sent = p1, .status = 1, .err = strict, .reply = text},
      },
      {.prefix = {"creative", "portfolio", "get"},
       .reply = Reply::ok(R"({"creative_portfolio_id":"p1","creative_portfolio_type":"CARD",
      "portfolio_content":[{"card_type":"IMAGE","image_id":"i1","title":"T","badge_show_time":3},
                           {"gesture_type":"SWIPE"}],"unknown":{"k":1}})")});
}

// ---- portfolio list ----------------------------------------------------------------------

TEST(CreativePortfolioList, Cases) {
  // The query keys the flags send (a wanted value "" means the key is absent).
  auto keys = [](std::vector<std::pair<std::string, std::string>> want) {
    // Sent that checks only the listed query keys of a GET to the list path, not the whole query.
    return Sent{.method = "GET", .path = "/creative/portfolio/list/", .keys = std::move(want)};
  };
  // JSON-mode output for the shared empty-list reply.
  const std::string empty = "{\n  \"creative_portfolios\": []\n}\n";
  // With no flags, only advertiser_id is sent. The filtering JSON puts creative_portfolio_types
  // before creative_portfolio_ids whatever the flag order. Page and page size are left out when
  // zero or negative (page -1, page_size 0), but 500 is sent unchanged. In human mode each column
  // is padded to its longest value and followed by two spaces. The 21-digit ID keeps its full
  // width, and a missing preview URL prints empty. page_info goes to stderr as page 2/3 (total=5,
  // page_size=2).
  runCommandCases(
      {
          {.args = {},
           .sent = keys({{"advertiser_id", kTestAdvertiser}, {"filtering", ""}, {"page", ""}, {"page_size", ""}}),
           .out = empty},
          {.args = {"--creative-portfolio-types=CARD,DOWNLOAD_CARD"},
           .sent = keys({{"filtering", R"({"creative_portfolio_types":["CARD","DOWNLOAD_CARD"]})"}}),
           .out = empty},
          {.args = {"--creative-portfolio-ids=1", "--creative-portfolio-types=CARD"},
           .sent = keys({{"filtering", R"({"creative_portfolio_types":["CARD"],"creative_portfolio_ids":["1"]})"}}),
           .out = empty},
          {.args = {"--page=0", "--page-size=0"}, .sent = keys({{"page", ""}, {"page_size", ""}}), .out = empty},
          {.args = {"--page=-1", "--page-size=500"}, .sent = keys({{"page", ""}, {"page_size", "500"}}), .out = empty},
          // Human mode pads the columns without cutting.
          {.args = {"--human"},
           .sent = getQuery("/creative/portfolio/list/", "advertiser_id=" + kAdv),
           .out = "id=123                   type=CARD                       preview=https://x\n"
                  "id=123456789012345678901  type=LIVE_REMINDER_COUNTDOWN_STICKER  preview=\n",
           .err = "page 2/3 (total=5, page_size=2)\n",
           .reply = Reply::ok(R"({"creative_portfolios":[
      {"creative_portfolio_id":"123","creative_portfolio_type":"CARD","creative_portfolio_preview_url":"https://x"},
      {"creative_portfolio_id":"123456789012345678901","creative_portfolio_type":"LIVE_REMINDER_COUNTDOWN_STICKER"}],
    "page_info":{"page":2,"page_size":2,"total_number":5,"total_page":3}})")},
      },
      {.prefix = {"creative", "portfolio", "list"}, .reply = Reply::ok(R"({"creative_portfolios":[]})")});
}

// ---- portfolio delete --------------------------------------------------------------------

TEST(CreativePortfolioDelete, Cases) {
  const std::string path = "/creative/portfolio/delete/";
  // Expected for an empty ID list, both with and without --dry-run.
  const std::string required = "Error: creative_portfolio_ids is required (1-100 IDs)\n";
  // Human mode counts the IDs it sent and prints nothing on stdout. Three IDs give deleted 3
  // portfolio(s) even though the reply lists only one as deleted. JSON mode prints the reply {} as
  // it is. The dry run prints the body with the ID array expanded one ID per line.
  runCommandCases(
      {
          {.args = {"--creative-portfolio-ids=1,2"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","creative_portfolio_ids":["1","2"]})"),
           .out = "{}\n"},
          {.args = {"--creative-portfolio-ids=1,2,3", "--human"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","creative_portfolio_ids":["1","2","3"]})"),
           .err = "deleted 3 portfolio(s)\n",
           .reply = Reply::ok(R"({"deleted":["1"]})")},
          {.args = {"--creative-portfolio-ids=1,2", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv +
                  "\",\n  \"creative_portfolio_ids\": [\n    \"1\",\n    \"2\"\n  ]\n}\n",
           .err = kBodyBanner},
          {.args = {"--creative-portfolio-ids="}, .status = 1, .err = required},
          {.args = {"--creative-portfolio-ids=", "--dry-run"}, .status = 1, .err = required},
          {.args = {"--creative-portfolio-ids=9"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","creative_portfolio_ids":["9"]})"),
           .status = 1,
           .err = "Error: quazel api error: code=40003 message=\"invalid id\" request_id=r-3\n",
           .reply = Reply::apiError(40003, "invalid id", "r-3")},
      },
      {.prefix = {"creative", "portfolio", "delete"}, .reply = Reply::ok(R"({})")});
}

}  // namespace QZ_TU
