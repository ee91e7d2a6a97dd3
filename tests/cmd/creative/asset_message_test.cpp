/*
 * Checks the creative subcommands: asset share and delete, auto-message create and list, CTA
 * recommend and image edit. Each test runs a case table after a command prefix with a default ok
 * reply. The cases compare the request built from flags, the local refusals with status 1, and the
 * JSON and human output. Refusal cases that carry --dry-run show that validation runs before the
 * dry run prints a body. Platform errors pass through as one error line with their code, message
 * and request id.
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

// The advertiser that every body and query here is expected to lead with.
const std::string kAdv = kTestAdvertiser;

// ---- asset share -------------------------------------------------------------------------

TEST(CreativeAssetShare, Cases) {
  const std::string path = "/creative/asset/share/";
  // m1,m2 splits into two material ids, shared with one advertiser.
  const Sent twoToOne =
      jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","material_ids":["m1","m2"],"shared_advertiser_ids":["a1"]})");
  const Sent oneToOne =
      jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","material_ids":["m1"],"shared_advertiser_ids":["a1"]})");
  // asset_type appears only when given, placed after advertiser_id, and repeated
  // --shared-advertiser-id flags gather into one list. Human mode lists failures per advertiser
  // with a count on the error stream, or reports success when failed_infos is absent. Empty flag
  // values count as no ids, so the 1-20 and 1-10 requirements fail, the second even with
  // --dry-run.
  runCommandCases(
      {
          {.args = {"--material-id=m1,m2", "--shared-advertiser-id=a1"},
           .sent = twoToOne,
           .out = "{\n  \"failed_infos\": {}\n}\n"},
          {.args = {"--asset-type=IMAGE", "--material-id=m1", "--shared-advertiser-id=a1", "--shared-advertiser-id=a2"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv +
                                  R"(","asset_type":"IMAGE","material_ids":["m1"],"shared_advertiser_ids":["a1","a2"]})"),
           .out = "{\n  \"failed_infos\": {}\n}\n"},
          // Human mode reports the failures, or success.
          {.args = {"--material-id=m1,m2", "--shared-advertiser-id=a1", "--human"},
           .sent = twoToOne,
           .out = "advertiser=a1  failed_material_ids=[m1 m2]\n",
           .err = "1 advertiser(s) had failures (likely duplicate names)\n",
           .reply = Reply::ok(R"({"failed_infos":{"a1":["m1","m2"]}})")},
          {.args = {"--material-id=m1", "--shared-advertiser-id=a1", "--human"},
           .sent = oneToOne,
           .err = "all assets shared successfully\n",
           .reply = Reply::ok(R"({})")},
          {.args = {"--material-id=", "--shared-advertiser-id=a1"},
           .status = 1,
           .err = "Error: material_ids is required (1-20)\n"},
          {.args = {"--material-id=m1", "--shared-advertiser-id=", "--dry-run"},
           .status = 1,
           .err = "Error: shared_advertiser_ids is required (1-10)\n"},
          {.args = {"--material-id=m1", "--shared-advertiser-id=a1", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv +
                  "\",\n  \"material_ids\": [\n    \"m1\"\n  ],\n  \"shared_advertiser_ids\": [\n    \"a1\"\n  ]\n}\n",
           .err = kBodyBanner},
          {.args = {"--material-id=m1", "--shared-advertiser-id=a1"},
           .sent = oneToOne,
           .status = 1,
           .err = "Error: quazel api error: code=40010 message=\"not owner\" request_id=rid-1\n",
           .reply = Reply::apiError(40010, "not owner")},
      },
      {.prefix = {"creative", "asset", "share"}, .reply = Reply::ok(R"({"failed_infos":{}})")});
}

// ---- asset delete ------------------------------------------------------------------------

TEST(CreativeAssetDelete, Cases) {
  const std::string path = "/creative/asset/delete/";
  // Shared by the no-flag and --dry-run cases, so this check also runs before the dry run.
  const std::string needOne = "Error: at least one of video_ids or image_ids must be provided\n";
  // The body carries only the id lists that were given, video_ids before image_ids. In human mode,
  // empty failure lists (as in the default reply) print the success line, while any failures print
  // one line per kind.
  runCommandCases(
      {
          {.args = {"--image-id=i1"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","image_ids":["i1"]})"),
           .out = "{\n  \"failed_video_ids\": [],\n  \"failed_image_ids\": []\n}\n"},
          {.args = {"--video-id=v1", "--human"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","video_ids":["v1"]})"),
           .err = "all assets deleted successfully\n"},
          {.args = {"--video-id=v1,v2", "--image-id=i1", "--human"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","video_ids":["v1","v2"],"image_ids":["i1"]})"),
           .out = "failed_video_ids: [v1 v2]\nfailed_image_ids: [i1]\n",
           .reply = Reply::ok(R"({"failed_video_ids":["v1","v2"],"failed_image_ids":["i1"]})")},
          {.args = {}, .status = 1, .err = needOne},
          {.args = {"--dry-run"}, .status = 1, .err = needOne},
          {.args = {"--video-id=v1", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"video_ids\": [\n    \"v1\"\n  ]\n}\n",
           .err = kBodyBanner},
      },
      {.prefix = {"creative", "asset", "delete"},
       .reply = Reply::ok(R"({"failed_video_ids":[],"failed_image_ids":[]})")});
}

// ---- auto-message create -----------------------------------------------------------------

const std::vector<std::string> kAMCreate = {"creative", "auto-message", "create"};

TEST(CreativeAutoMessageCreate, PairsQuestionsAndAnswersByPosition) {
  const std::vector<std::string> args = {"--title=Spring", "--content=Hi & welcome", "--question=Q1", "--answer=A1",
                                         "--question=Q2", "--answer=A2"};
  const Sent sent = jsonPost(
      "/creative/auto_message/create/",
      R"({"advertiser_id":")" + kAdv +
          R"(","auto_message_type":"WELCOME_MESSAGE","welcome_message":{"title":"Spring","content":"Hi \u0026 welcome",)"
          R"("suggested_questions":[{"question":"Q1","answer":"A1"},{"question":"Q2","answer":"A2"}]}})");
  // Both modes expect the same request; only the output differs.
  runCommandCases(
      {
          {.args = args, .sent = sent, .out = "{\n  \"auto_message_id\": \"am1\"\n}\n"},
          {.args = with(args, {"--human"}),
           .sent = sent,
           .out = "am1\n",
           .err = "auto_message created: am1 (title=Spring)\n"},
      },
      {.prefix = kAMCreate, .reply = Reply::ok(R"({"auto_message_id":"am1"})")});
}

TEST(CreativeAutoMessageCreate, LocalChecks) {
  // q70 sits exactly at the 70-byte question limit and q71 is one over; a501 is one past the 500
  // answer limit.
  const std::string q70(70, 'q'), q71(71, 'q'), a501(501, 'a');
  // Each "€" is three bytes in UTF-8, so the 100-character string is 300 bytes; the expected "got
  // 300" shows the content limit counts bytes, not characters.
  std::string euro100;
  for (int i = 0; i < 100; ++i) euro100 += "€";
  // A title and content, then these flags.
  auto titled = [](const std::vector<std::string>& extra,
                   const std::vector<std::string>& head = {"--title=T", "--content=C"}) { return with(head, extra); };
  // The two-flag and the comma-list forms both give 2 questions and 1 answer, so comma lists are
  // split before counting.
  const std::string counts = "--question and --answer counts must match (got 2 Qs, 1 As)";
  // Errors name the failing pair by index: q71 is pair 0, and a501 is the second answer, so pair
  // 1. Four pairs exceed the 1-3 count, and empty flags leave no pair at all. Only WELCOME_MESSAGE
  // is accepted as the type, and an empty type is refused even with --dry-run.
  runCommandCases(
      {
          refused(titled({"--question=a", "--question=b", "--answer=x"}), counts),
          refused(titled({"--question=a,b", "--answer=x"}), counts),
          refused(titled({"--question=", "--answer="}), "at least one --question + --answer pair is required"),
          refused(titled({"--question=a,b,c,d", "--answer=1,2,3,4"}),
                  "welcome_message.suggested_questions count 1-3, got 4"),
          refused(titled({"--question=" + q71, "--answer=x"}),
                  "welcome_message.suggested_questions[0].question max 70 chars, got 71"),
          refused(titled({"--question=a,b", "--answer=x", "--answer=" + a501}),
                  "welcome_message.suggested_questions[1].answer max 500 chars, got 501"),
          refused(titled({"--question=a", "--answer=x"}, {"--title=T", "--content=" + euro100}),
                  "welcome_message.content max 200 chars, got 300"),
          refused(titled({"--question=a", "--answer=x"}, {"--title=", "--content=C"}),
                  "welcome_message.title is required"),
          refused(titled({"--question=a", "--answer=x"}, {"--title=T", "--content="}),
                  "welcome_message.content is required"),
          refused(titled({"--question=a", "--answer=x", "--auto-message-type=OTHER"}),
                  "auto_message_type \"OTHER\" invalid; only WELCOME_MESSAGE supported"),
          refused(titled({"--question=a", "--answer=x", "--auto-message-type=", "--dry-run"}),
                  "auto_message_type is required (only WELCOME_MESSAGE supported)"),
      },
      {.prefix = kAMCreate});
  // A 70-byte question passes.
  runCommandCases(
      {{.args = titled({"--question=" + q70, "--answer=x", "--dry-run"}),
        .out = "{\n  \"advertiser_id\": \"" + kAdv +
               "\",\n  \"auto_message_type\": \"WELCOME_MESSAGE\",\n  \"welcome_message\": {\n    \"title\": \"T\",\n"
               "    \"content\": \"C\",\n    \"suggested_questions\": [\n      {\n        \"question\": \"" + q70 +
               "\",\n        \"answer\": \"x\"\n      }\n    ]\n  }\n}\n",
        .err = kBodyBanner}},
      {.prefix = kAMCreate});
}

// ---- auto-message list -------------------------------------------------------------------

TEST(CreativeAutoMessageList, Cases) {
  const std::string path = "/creative/auto_message/get/";
  // Every expected query starts with the advertiser.
  const std::string adv = "advertiser_id=" + kAdv;
  // c50 prints whole, while c50 plus one more character is cut to those 50 plus "…"; an entry with
  // no content gets no content line.
  const std::string c50(50, 'c');
  // auto_message_type=WELCOME_MESSAGE is always sent. --page-size=0 drops the key, but -2 and 101
  // are refused, so 0 means unset and 1-100 is the range; page must be at least 1. Human mode
  // reads list when present and then ignores auto_message_list. When list is absent it uses
  // auto_message_list, and with no page_info it reports a single-id lookup.
  runCommandCases(
      {
          {.args = {}, .sent = getQuery(path, adv + "&auto_message_type=WELCOME_MESSAGE"), .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--auto-message-id=x", "--page=2", "--page-size=0"},
           .sent = getQuery(path, adv + "&auto_message_id=x&auto_message_type=WELCOME_MESSAGE&page=2"),
           .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--page-size=100"},
           .sent = getQuery(path, adv + "&auto_message_type=WELCOME_MESSAGE&page_size=100"),
           .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--page=-1"}, .status = 1, .err = "Error: page must be ≥1, got -1\n"},
          {.args = {"--page-size=101"}, .status = 1, .err = "Error: page_size must be 1-100, got 101\n"},
          {.args = {"--page-size=-2"}, .status = 1, .err = "Error: page_size must be 1-100, got -2\n"},
          {.args = {"--auto-message-type=X"},
           .status = 1,
           .err = "Error: auto_message_type \"X\" invalid; only WELCOME_MESSAGE supported\n"},
          {.args = {"--auto-message-id=am1", "--human"},
           .sent = getQuery(path, adv + "&auto_message_id=am1&auto_message_type=WELCOME_MESSAGE"),
           .out = "id=am1                   audit=APPROVED   qa=1  Hi  (created 2025-01-01 00:00:00)\n"
                  "    content: " + c50 + "…\n"
                  "id=am2                   audit=           qa=0    (created )\n",
           .err = "shown 2 (no page_info — single-id lookup)\n",
           .reply = Reply::ok(R"({"auto_message_list":[
      {"auto_message_id":"am1","audit_status":"APPROVED","create_time":"2025-01-01 00:00:00",
       "welcome_message":{"title":"Hi","content":")" + c50 + R"(d","suggested_questions":[{"question":"q","answer":"a"}]}},
      {"auto_message_id":"am2"}]})")},
          {.args = {"--human"},
           .sent = getQuery(path, adv + "&auto_message_type=WELCOME_MESSAGE"),
           .out = "id=am3                   audit=           qa=0  T  (created )\n    content: " + c50 + "\n",
           .err = "page 1/3  total 25  shown 1\n",
           .reply = Reply::ok(R"({"list":[
      {"auto_message_id":"am3","welcome_message":{"title":"T","content":")" + c50 + R"("}}],
      "auto_message_list":[{"auto_message_id":"ignored"}],
      "page_info":{"page":1,"page_size":10,"total_number":25,"total_page":3}})")},
      },
      {.prefix = {"creative", "auto-message", "list"}, .reply = Reply::ok(R"({"list":[]})")});
}

// ---- cta recommend -----------------------------------------------------------------------

TEST(CreativeCtaRecommend, Cases) {
  // The query keys the flags send (a wanted value "" means the key is absent).
  auto keys = [](std::vector<std::pair<std::string, std::string>> want) {
    return Sent{.method = "GET", .path = "/creative/cta/recommend/", .keys = std::move(want)};
  };
  // The no-flag request that the human and error cases expect.
  const Sent plain = getQuery("/creative/cta/recommend/", "advertiser_id=" + kAdv);
  const std::string empty = "{\n  \"recommend_assets\": []\n}\n";
  // No flags leaves new_version and placements out. --new-version=false sends "false" and a bare
  // --new-version sends "true". Comma lists and the singular --region-code and --ad-text flags
  // become JSON array strings under plural keys, and the URL containing & stays one value. Human
  // mode prints each asset's content in a padded column with its ids, [] when absent, or a notice
  // on the error stream when the reply has none.
  runCommandCases(
      {
          {.args = {},
           .sent = keys({{"advertiser_id", kTestAdvertiser}, {"new_version", ""}, {"placements", ""}}),
           .out = empty},
          {.args = {"--new-version=false", "--asset-type=CTA_NORMAL", "--content-type=LANDING_PAGE"},
           .sent = keys({{"new_version", "false"}, {"asset_type", "CTA_NORMAL"}, {"content_type", "LANDING_PAGE"}}),
           .out = empty},
          {.args = {"--new-version", "--objective-type=TRAFFIC", "--promotion-type=WEBSITE", "--placements=A,B",
                    "--region-code=US", "--ad-text=Buy now", "--language=en", "--app-id=app1",
                    "--optimization-goal=CLICK", "--landing-page-url=https://x/?a=1&b=2"},
           .sent = keys({{"new_version", "true"},
                         {"objective_type", "TRAFFIC"},
                         {"promotion_type", "WEBSITE"},
                         {"placements", R"(["A","B"])"},
                         {"region_codes", R"(["US"])"},
                         {"ad_texts", R"(["Buy now"])"},
                         {"language", "en"},
                         {"app_id", "app1"},
                         {"optimization_goal", "CLICK"},
                         {"landing_page_url", "https://x/?a=1&b=2"}}),
           .out = empty},
          {.args = {"--human"},
           .sent = plain,
           .out = "Shop now                        ids=[1,2]\n"
                  "Learn more                      ids=[]\n",
           .reply = Reply::ok(
               R"({"recommend_assets":[{"asset_content":"Shop now","asset_ids":["1","2"]},{"asset_content":"Learn more"}]})")},
          {.args = {"--human"}, .sent = plain, .err = "(no recommended CTAs)\n", .reply = Reply::ok(R"({})")},
          {.args = {},
           .sent = plain,
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"asset_type required\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "asset_type required")},
      },
      {.prefix = {"creative", "cta", "recommend"}, .reply = Reply::ok(R"({"recommend_assets":[]})")});
}

// ---- image edit --------------------------------------------------------------------------

TEST(CreativeImageEdit, Cases) {
  const std::string path = "/creative/image/edit/";
  // width and height go out as JSON numbers, while edit_method and image_name are sent only when
  // given. Human mode prints the image URL and a summary taken from the reply (620x788), not from
  // the flags (1x2). width 0 and height -1 are both refused, height even with --dry-run, so each
  // must be above zero.
  runCommandCases(
      {
          {.args = {"--image-id=img", "--width=620", "--height=788"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","image_id":"img","width":620,"height":788})"),
           .out = "{\n  \"image_id\": \"new1\",\n  \"width\": 620,\n  \"height\": 788,\n  \"format\": \"jpeg\",\n  "
                  "\"size\": 12345,\n  \"image_url\": \"https://i/1\",\n  \"displayable\": true\n}\n"},
          {.args = {"--image-id=img", "--edit-method=only_gauss_pad", "--width=1", "--height=2", "--image-name=out",
                    "--human"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv +
                                  R"(","image_id":"img","edit_method":"only_gauss_pad","width":1,"height":2,"image_name":"out"})"),
           .out = "https://i/1\n",
           .err = "edited image: new1 (620x788, jpeg, 12345 bytes)\n"},
          {.args = {"--image-id=", "--width=1", "--height=1"}, .status = 1, .err = "Error: image_id is required\n"},
          {.args = {"--image-id=i", "--width=0", "--height=1"}, .status = 1, .err = "Error: width is required (>0)\n"},
          {.args = {"--image-id=i", "--width=1", "--height=-1", "--dry-run"},
           .status = 1,
           .err = "Error: height is required (>0)\n"},
          {.args = {"--image-id=i", "--width=3", "--height=4", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"image_id\": \"i\",\n  \"width\": 3,\n  \"height\": 4\n}\n",
           .err = kBodyBanner},
      },
      {.prefix = {"creative", "image", "edit"}, .reply = Reply::ok(R"({"image_id":"new1","width":620,"height":788,"format":"jpeg",
      "size":12345,"image_url":"https://i/1","displayable":true})")});
}

}  // namespace QZ_TU
