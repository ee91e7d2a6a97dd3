// qzo creator side: the requests, both output modes, the request-only dry runs, the checks
// of explicitly empty values and the answers without `data`.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cli/runtime.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The requests are sent without an advertiser in the environment.
const std::map<std::string, std::string> kWithoutAdvertiser = {{"QUAZEL_ADVERTISER_ID", ""}};

// The base command lines below are the minimum each command accepts. Cases extend them with
// `with`, and the expected requests show that an added value for a flag already given replaces the
// value here: the join case sends its new invite link, not `l`.
const std::vector<std::string> kAuthorized = {"qzo", "creator", "authorized", "--creator-id=c"};
// Repeating `--video-id` adds to a list. The Requests case sends `--video-id=a --video-id=b` as
// the single query key `video_ids` holding the JSON text `["a","b"]`.
const std::vector<std::string> kVideoList = {"qzo", "creator", "authorized-video-list", "--creator-id=c"};
// Join, video-link and confirm are sent as JSON POST bodies. Authorized, video-list and
// link-request-get are sent as GET query keys.
const std::vector<std::string> kJoin = {"qzo", "creator-campaign", "join", "--creator-id=c", "--qzo-invite-link=l"};
const std::vector<std::string> kVideoLink = {"qzo", "creator-campaign", "video-link", "--creator-id=c",
                                             "--qzo-invite-link=l", "--video-id=v"};
const std::vector<std::string> kConfirm = {"qzo", "creator-link-request-confirm", "--creator-id=c",
                                           "--link-request-id=r", "--action=APPROVE"};
// The two flags here arrive as separate query keys on a GET, not as a body.
const std::vector<std::string> kLinkGet = {"qzo", "creator-link-request-get", "--creator-id=c", "--qzo-invite-link=l"};

TEST(QzoCreator, Requests) {
  const std::vector<CommandCase> cases = {
      {.args = kAuthorized, .sent = getKeys("/qzo/creator/authorized/", {{"creator_id", "c"}}), .out = "{}\n"},
      {.args = with(kAuthorized, {"--fields=handle_name,bio"}),
       .sent = getKeys("/qzo/creator/authorized/", {{"creator_id", "c"}, {"fields", R"(["handle_name","bio"])"}}),
       .out = "{}\n"},
      {.args = with(kVideoList, {"--video-id=a", "--video-id=b", "--limit=5", "--cursor=1700000000000"}),
       .sent =
           getKeys("/qzo/creator/authorized/video/list/",
                   {{"creator_id", "c"}, {"video_ids", R"(["a","b"])"}, {"limit", "5"}, {"cursor", "1700000000000"}}),
       .out = "{}\n"},
      {.args = with(kVideoList, {"--limit=0", "--cursor=-3"}),
       .sent = getKeys("/qzo/creator/authorized/video/list/", {{"creator_id", "c"}}),
       .out = "{}\n"},
      {.args = with(kJoin, {"--qzo-invite-link=https://i/?a=1&b=<2>"}),
       .sent = jsonPost("/qzo/creator/campaign/join/",
                        R"({"creator_id":"c","qzo_invite_link":"https://i/?a=1\u0026b=\u003c2\u003e"})"),
       .out = "{}\n"},
      {.args = kVideoLink,
       .sent =
           jsonPost("/qzo/creator/campaign/video/link/", R"({"creator_id":"c","qzo_invite_link":"l","video_id":"v"})"),
       .out = "{}\n"},
      {.args = kConfirm,
       .sent = jsonPost("/qzo/creator/link/request/confirm/",
                        R"({"creator_id":"c","link_request_id":"r","action":"APPROVE"})"),
       .out = "{}\n"},
      {.args = kLinkGet,
       .sent = getKeys("/qzo/creator/link/request/get/", {{"creator_id", "c"}, {"qzo_invite_link", "l"}}),
       .out = "{}\n"},
  };
  // The advertiser variable is set empty so the expected query keys carry no `advertiser_id`.
  runCommandCases(cases, {.env = kWithoutAdvertiser});
}

// With `--human` the reply is rendered as text instead of JSON. `creator_rate` 12.5 prints as
// `12.50`, and the percentage 0.41236 rounds to four places as `0.4124`. A label id given as the
// number 101 and one given as the text "202" print alike. `audience_ages` does not appear in the
// expected text. A reply with only `display_name` prints an empty handle, zero counts and an empty
// `country=`.
TEST(QzoCreator, HumanLayouts) {
  // Exactly 60 characters, which the list prints whole.
  const std::string caption60(60, 'x');
  // 61 characters. The human list cuts it to its first 59 characters plus `…`, so the shown
  // caption is still 60 characters wide.
  const std::string caption61 = std::string(59, 'y') + "zz";
  // In these layouts the video list's `has_more` and cursor go to stderr, and an empty `posts`
  // gives only a stderr note. The confirm's OK line goes to stderr, while join and video-link
  // print theirs on stdout. Link-request-get puts the campaign summary on stderr, printing a
  // missing `flarix_authorization_days` as 0. `requests_unchecked` skips request matching here.
  runCommandCases(
      {
          {.args = kAuthorized,
           .out = "h  Disp  followers=10  videos=2  likes=30  country=US\n  creator_rate: 12.50 USD\n  industry: 101  "
                  "Beauty\n"
                  "  content: 202  Dance\n  audience_country: US  0.4124\n",
           .reply = Reply::ok(
               R"({"handle_name":"h","display_name":"Disp","followers_count":10,"videos_count":2,"likes_count":30,)"
               R"("country_code":"US","creator_rate":{"rate":12.5,"currency":"USD"},)"
               R"("industry_labels":[{"label_id":101,"label_name":"Beauty"}],"content_labels":[{"label_id":"202","label_name":"Dance"}],)"
               R"("audience_countries":[{"country":"US","percentage":0.41236}],"audience_ages":[{"age":"18-24","percentage":1}]})")},
          {.args = kAuthorized,
           .out = "  D  followers=0  videos=0  likes=0  country=\n",
           .reply = Reply::ok(R"({"display_name":"D"})")},
          {.args = kVideoList,
           .out = "v1  views=5 likes=4 comments=3 shares=2 favorites=1  " + caption60 + "\n" +
                  "v2  views=0 likes=0 comments=0 shares=0 favorites=0  " + std::string(59, 'y') + "…\n",
           .err = "has_more=true cursor=99\n",
           .reply = Reply::ok(
               R"({"posts":[{"video_id":"v1","video_views":5,"likes":4,"comments":3,"shares":2,"favorites":1,"caption":")" +
               caption60 + R"("},{"video_id":"v2","caption":")" + caption61 + R"("}],"has_more":true,"cursor":99})")},
          {.args = kVideoList, .err = "no posts returned\n", .reply = Reply::ok(R"({"posts":[],"has_more":false})")},
          {.args = kJoin, .out = "OK creator_id=c joined invite_link=l\n", .reply = Reply::ok("{}")},
          {.args = kVideoLink, .out = "OK creator_id=c video_id=v linked\n", .reply = Reply::ok("{}")},
          {.args = kConfirm, .err = "OK creator_id=c link_request_id=r action=APPROVE\n", .reply = Reply::ok("{}")},
          {.args = kLinkGet,
           .out = "r1  video=v1\n",
           .err = "campaign=cp flarix_authorization_days=30\n",
           .reply = Reply::ok(
               R"({"campaign_id":"cp","flarix_authorization_days":30,"link_requests":[{"video_id":"v1","link_request_id":"r1"}]})")},
          {.args = kLinkGet,
           .err = "campaign=cp flarix_authorization_days=0\nno link requests\n",
           .reply = Reply::ok(R"({"campaign_id":"cp"})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

TEST(QzoCreator, DryRunsPrintTheUncheckedRequest) {
  const std::string banner = "DRY RUN: not calling Quazel\n";
  // `--dry-run` is appended to every case. The advertiser is cleared as in the request tests.
  runCommandCases(
      {
          {.args = with(kJoin, {"--qzo-invite-link=https://i/?a=1&b=2"}),
           .out = "{\n  \"creator_id\": \"c\",\n  \"qzo_invite_link\": \"https://i/?a=1\\u0026b=2\"\n}\n",
           .err = banner},
          {.args = with(kJoin, {"--creator-id="}),
           .out = "{\n  \"creator_id\": \"\",\n  \"qzo_invite_link\": \"l\"\n}\n",
           .err = banner},
          {.args = with(kVideoLink, {"--video-id="}),
           .out = "{\n  \"creator_id\": \"c\",\n  \"qzo_invite_link\": \"l\",\n  \"video_id\": \"\"\n}\n",
           .err = banner},
          {.args = kConfirm,
           .out = "{\n  \"creator_id\": \"c\",\n  \"link_request_id\": \"r\",\n  \"action\": \"APPROVE\"\n}\n",
           .err = banner},
      },
      {.suffix = {"--dry-run"}, .env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// When two flags are empty, the error names the one checked first. The order is creator_id, then
// qzo_invite_link, then video_id, and for confirm, link_request_id before action. Leaving
// `--creator-id` out entirely trips the flag parser's required-flag message instead of the
// command's own check.
TEST(QzoCreator, EmptyValuesFailInOrderAndSendNothing) {
  runCommandCases({
      refused(with(kAuthorized, {"--creator-id="}), "creator_id is required"),
      refused(with(kVideoList, {"--creator-id="}), "creator_id is required"),
      refused(with(kJoin, {"--creator-id=", "--qzo-invite-link="}), "creator_id is required"),
      refused(with(kJoin, {"--qzo-invite-link="}), "qzo_invite_link is required"),
      refused(with(kVideoLink, {"--qzo-invite-link=", "--video-id="}), "qzo_invite_link is required"),
      refused(with(kVideoLink, {"--video-id="}), "video_id is required"),
      refused(with(kConfirm, {"--link-request-id=", "--action="}), "link_request_id is required"),
      refused(with(kConfirm, {"--action="}), "action is required"),
      refused(with(kLinkGet, {"--creator-id=", "--qzo-invite-link="}), "creator_id is required"),
      refused(with(kLinkGet, {"--qzo-invite-link="}), "qzo_invite_link is required"),
      refused({"qzo", "creator", "authorized"}, "required flag(s) \"creator-id\" not set"),
  });
}

// The joins decode their empty record whatever `data` holds; the confirm only when present.
TEST(QzoCreator, AnswersWithoutData) {
  // A successful envelope that has `code`, `message` and `request_id` but no `data` key.
  const Reply noData = rawJSON(R"({"code":0,"message":"OK","request_id":"r"})");
  // Join and video-link decode the missing `data` as empty input, so decoding fails with this
  // message.
  const std::string err = "Error: decode response: unexpected end of JSON input\n";
  // Join and video-link exit with status 1. Confirm skips decoding when `data` is absent, so under
  // `--human` it still prints its OK line.
  runCommandCases(
      {
          {.args = kJoin, .status = 1, .err = err, .reply = noData},
          {.args = kVideoLink, .status = 1, .err = err, .reply = noData},
          {.args = with(kConfirm, {"--human"}),
           .err = "OK creator_id=c link_request_id=r action=APPROVE\n",
           .reply = noData},
      },
      {.requests_unchecked = true});
}

// A label id may be a JSON number or numeric text. A boolean fails with a type error naming the
// field path. The text "abc" fails as an invalid number literal. Either way the command exits with
// status 1.
TEST(QzoCreator, LabelIDsAreNumbersOrNumericText) {
  runCommandCases(
      {
          {.args = kAuthorized,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal bool into Go struct field "
                  "CreatorAuthLabel.content_labels.label_id of type FlexID\n",
           .reply = Reply::ok(R"({"content_labels":[{"label_id":true}]})")},
          {.args = kAuthorized,
           .status = 1,
           .err = "Error: decode response: json: invalid number literal, trying to unmarshal \"\\\"abc\\\"\" into "
                  "Number\n",
           .reply = Reply::ok(R"({"content_labels":[{"label_id":"abc"}]})")},
      },
      {.requests_unchecked = true});
}

// The client comes first: without a token even a dry run stops with the guidance.
TEST(QzoCreator, DryRunsNeedTheToken) {
  // The guidance text the runtime gives for an empty token, wrapped as the CLI prints errors.
  const std::string guidance = "Error: " + qz::cli::missingTokenGuidance("") + "\n";
  // The token is cleared, and three unrelated commands each stop with that guidance despite
  // `--dry-run`. This shows the client is built before any dry-run printing.
  runCommandCases(
      {
          {.args = kJoin, .status = 1, .err = guidance},
          {.args = {"qzo", "qcm-anchor", "delete", "--qzo-qcm-account-id=a", "--anchor-id=b"},
           .status = 1,
           .err = guidance},
          {.args = {"qzo", "campaign", "create", "--qzo-qcm-account-id=a"}, .status = 1, .err = guidance},
      },
      {.suffix = {"--dry-run"}, .env = {{"QUAZEL_ACCESS_TOKEN", ""}, {"QUAZEL_ADVERTISER_ID", ""}}});
}

}  // namespace QZ_TU
