/*
 * Checks the comment commands (list, reference, post, delete, status-update, and task check and
 * download) by running case tables that compare the request sent, the output, the error text and
 * the exit status. The shared vectors kList, kPost and kDelete are full valid command lines. Cases
 * vary them through with(), and the expected refusals show that a later empty flag such as
 * --search-field= overrides the earlier value. Several tests fix the order of checks: the
 * advertiser guard runs before field checks, and field checks run before --dry-run prints a body.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// All four fields that list requires are set, so emptying one flag isolates one check.
const std::vector<std::string> kList = {"comment", "list", "--search-field=ADGROUP_ID", "--search-value=G1",
                                        "--start-time=2025-01-01", "--end-time=2025-01-31"};
const std::vector<std::string> kPost = {"comment", "post", "--ad-id=A", "--quazel-item-id=V", "--comment-id=C",
                                        "--comment-type=REPLY", "--text=Thanks <3 & more", "--identity-type=QZ_USER",
                                        "--identity-id=I"};
const std::vector<std::string> kDelete = {"comment", "delete", "--ad-id=A", "--quazel-item-id=V", "--comment-id=C",
                                          "--identity-type=QZ_USER", "--identity-id=I"};
// The advertiser that every request and dry-run body here is expected to carry.
const std::string kAdv = kTestAdvertiser;

// With no optional flags, the keys given "" are expected to be absent. --comment-type=ALL,REPLY is
// sent as a JSON array string. --page-size=0 with --page=-1 drops both keys instead of being
// refused.
TEST(CommentList, QueryFromFlags) {
  // Expects a GET that checks only the listed keys, so a case can name just the ones it varies.
  auto list = [](std::vector<std::pair<std::string, std::string>> keys) {
    return Sent{.method = "GET", .path = "/comment/list/", .keys = std::move(keys)};
  };
  // The default reply re-printed in its own key order; every case expects it.
  const std::string none = "{\n  \"comments\": [],\n  \"page_info\": {\n    \"page\": 1\n  }\n}\n";
  runCommandCases(
      {
          {.args = {},
           .sent = list({{"advertiser_id", kAdv},
                         {"search_field", "ADGROUP_ID"},
                         {"search_value", "G1"},
                         {"start_time", "2025-01-01"},
                         {"end_time", "2025-01-31"},
                         {"comment_type", ""},
                         {"sort_field", ""},
                         {"sort_type", ""},
                         {"page", ""},
                         {"page_size", ""}}),
           .out = none},
          {.args = {"--comment-type=ALL,REPLY", "--sort-field=LIKES", "--sort-type=ASC", "--page-size=500", "--page=3"},
           .sent = list({{"comment_type", R"(["ALL","REPLY"])"},
                         {"sort_field", "LIKES"},
                         {"sort_type", "ASC"},
                         {"page_size", "500"},
                         {"page", "3"}}),
           .out = none},
          {.args = {"--page-size=0", "--page=-1"}, .sent = list({{"page_size", ""}, {"page", ""}}), .out = none},
      },
      {.prefix = kList, .reply = Reply::ok(R"({"comments":[],"page_info":{"page":1}})")});
}

// The fourth case empties both end_time and search_value and expects only the search_value
// message, so the checks run in a fixed order and stop at the first failure. Post and delete
// instead gather every missing field into one bracketed list, identical with --dry-run. An empty
// --comment-id= leaves status-update with no ids at all.
TEST(Comment, LocalChecksSendNothing) {
  runCommandCases({
      refused(with(kList, {"--search-field="}), "search_field is required"),
      refused(with(kList, {"--search-value="}), "search_value is required"),
      refused(with(kList, {"--start-time="}), "start_time is required"),
      refused(with(kList, {"--end-time=", "--search-value="}), "search_value is required"),
      refused({"comment", "reference", "--comment-id=", "--comment-type="}, "comment_id is required"),
      refused({"comment", "reference", "--comment-id=C", "--comment-type="}, "comment_type is required"),
      refused(with(kPost, {"--text=", "--dry-run"}), "missing required fields: [text]"),
      refused(with(kDelete, {"--ad-id=", "--identity-type="}), "missing required fields: [ad_id identity_type]"),
      refused(with(kDelete, {"--ad-id=", "--identity-type=", "--dry-run"}),
              "missing required fields: [ad_id identity_type]"),
      refused({"comment", "status-update", "--comment-id=", "--operation=HIDDEN", "--dry-run"},
              "comment_ids is required (at least one)"),
      refused({"comment", "status-update", "--comment-id=a", "--operation="}, "operation is required"),
      refused({"comment", "task", "check", "--task-id="}, "task_id is required"),
      refused({"comment", "task", "download", "--task-id=", "--human"}, "task_id is required"),
  });
}

// With the advertiser variable emptied for all cases, inputs that would fail a field check (an
// empty search_field, ad_id or task_id) report kAdvertiserRequired instead, and so does every
// --dry-run case, so the advertiser guard runs first.
TEST(Comment, AdvertiserGuardComesFirst) {
  runCommandCases(
      {
          refused(with(kList, {"--search-field="}), kAdvertiserRequired),
          refused(with(kPost, {"--dry-run"}), kAdvertiserRequired),
          refused(with(kDelete, {"--ad-id=", "--dry-run"}), kAdvertiserRequired),
          refused({"comment", "status-update", "--comment-id=a", "--operation=HIDDEN", "--dry-run"},
                  kAdvertiserRequired),
          refused({"comment", "task", "create", "--dry-run"}, kAdvertiserRequired),
          refused({"comment", "task", "download", "--task-id="}, kAdvertiserRequired),
      },
      {.env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// Human lists cut content longer than 60 characters: c60 prints whole, while the 61-character c61
// prints as 59 characters plus "…". Missing fields print empty and counts print 0. A negative
// reply count (-1) prints unchanged, and the nested reply_user_info never shows. The page line and
// the empty-result notices go to the error stream; requests are not compared here.
TEST(Comment, HumanReadLayouts) {
  const std::string c60(60, 'a'), c61 = std::string(60, 'b') + "c";
  runCommandCases(
      {
          {.args = kList,
           .out = "1  " + c60 + "  status=PUBLIC  type=COMMENT  likes=3  replies=-1  ad=A\n2  " + std::string(59, 'b') +
                  "…  status=  type=  likes=0  replies=0  ad=\n",
           .err = "page 2/2 (total=12, page_size=10)\n",
           .reply =
               Reply::ok(R"({"comments":[{"comment_id":"1","content":")" + c60 +
                         R"(","comment_status":"PUBLIC","comment_type":"COMMENT","likes":3,"replies":-1,"ad_id":"A",
           "reply_user_info":{"z":[1,{"a":null}]}},
           {"comment_id":"2","content":")" +
                         c61 + R"("}],
           "page_info":{"page":2,"page_size":10,"total_number":12,"total_page":2}})")},
          {.args = kList,
           .out = "1    status=  type=  likes=0  replies=0  ad=\n",
           .reply = Reply::ok(R"({"comments":[{"comment_id":"1"}]})")},
          {.args = kList,
           .err = "no comments in range\n",
           .reply = Reply::ok(R"({"comments":[],"page_info":{"page":1,"total_page":1}})")},
          {.args = {"comment", "reference", "--comment-id=C", "--comment-type=REPLY"},
           .out = "C  " + std::string(59, 'b') + "…  status=HIDDEN  type=REPLY\n",
           .reply = Reply::ok(R"({"comments":[{"comment_id":"C","content":")" + c61 +
                              R"(","comment_status":"HIDDEN","comment_type":"REPLY"}],"page_info":{"page":1}})")},
          {.args = {"comment", "reference", "--comment-id=C", "--comment-type=COMMENT"},
           .err = "no related comments\n",
           .reply = Reply::ok(R"({"comments":[]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// --page=0 is dropped while --page-size=1000 is sent unchanged, so reference sets no local upper
// bound on the page size; advertiser_id leads the query.
TEST(CommentReference, Query) {
  runCommandCases({{.args = {"comment", "reference", "--comment-id=C", "--comment-type=REPLY",
                             "--original-comment-id=O", "--page-size=1000", "--page=0"},
                    .sent = Sent{.method = "GET",
                                 .path = "/comment/reference/",
                                 .raw_query = "advertiser_id=" + kAdv +
                                              "&comment_id=C&comment_type=REPLY&original_comment_id=O&page_size=1000"},
                    .out = "{\n  \"comments\": []\n}\n",
                    .reply = Reply::ok(R"({"comments":[]})")}});
}

// Dry-run bodies keep field declaration order with advertiser_id first, not alphabetical order,
// and print < and & literally. For status-update, --comment-id=a,b and a separate --comment-id c
// gather into one three-item array.
TEST(Comment, WriteDryRunsPrintTheRecord) {
  const std::vector<CommandCase> cases = {
      {.args = kPost,
       .out = "{\n  \"advertiser_id\": \"" + kAdv +
              "\",\n  \"ad_id\": \"A\",\n  \"quazel_item_id\": \"V\",\n  \"comment_id\": \"C\",\n  \"comment_type\": "
              "\"REPLY\",\n  \"text\": \"Thanks <3 & more\",\n  \"identity_type\": \"QZ_USER\",\n  \"identity_id\": "
              "\"I\"\n}\n",
       .err = kBodyBanner},
      {.args = kDelete,
       .out = "{\n  \"advertiser_id\": \"" + kAdv +
              "\",\n  \"ad_id\": \"A\",\n  \"quazel_item_id\": \"V\",\n  \"comment_id\": \"C\",\n  \"identity_type\": "
              "\"QZ_USER\",\n  \"identity_id\": \"I\"\n}\n",
       .err = kBodyBanner},
      {.args = {"comment", "status-update", "--comment-id=a,b", "--comment-id", "c", "--operation=HIDDEN"},
       .out = "{\n  \"advertiser_id\": \"" + kAdv +
              "\",\n  \"comment_ids\": [\n    \"a\",\n    \"b\",\n    \"c\"\n  ],\n  \"operation\": \"HIDDEN\"\n}\n",
       .err = kBodyBanner},
  };
  // The suffix puts --dry-run after every case's args, so each case runs as a dry run.
  runCommandCases(cases, {.suffix = {"--dry-run"}});
}

// The same post body as the dry run, but compact and with < and & escaped.
const Sent kPosted{.method = "POST",
                   .path = "/comment/post/",
                   .body = R"({"advertiser_id":")" + kAdv +
                           R"(","ad_id":"A","quazel_item_id":"V","comment_id":"C","comment_type":"REPLY","text":"Thanks \u003c3 \u0026 more","identity_type":"QZ_USER","identity_id":"I"})"};
const Sent kDeleted{.method = "POST",
                    .path = "/comment/delete/",
                    .body = R"({"advertiser_id":")" + kAdv +
                            R"(","ad_id":"A","quazel_item_id":"V","comment_id":"C","identity_type":"QZ_USER","identity_id":"I"})"};

// Human mode confirms each write on the error stream. Post also prints the reply line and names
// reply_to_comment_id. Delete takes the comment id from its flags, since the {} reply has none.
// Status-update counts the three ids from the request even though the reply is null.
TEST(Comment, WritesSendAndConfirm) {
  runCommandCases(
      {
          {.args = kPost,
           .sent = kPosted,
           .out = "R1  Thanks <3 & more  create_time=2025-01-02\n",
           .err = "reply created: R1 (in reply to C)\n",
           .reply = Reply::ok(
               R"({"comment_id":"R1","reply_to_comment_id":"C","text":"Thanks <3 & more","create_time":"2025-01-02"})")},
          {.args = kDelete, .sent = kDeleted, .err = "ok: deleted comment C\n", .reply = Reply::ok("{}")},
          {.args = {"comment", "status-update", "--comment-id=a,b", "--comment-id", "c", "--operation=HIDDEN"},
           .sent = Sent{.method = "POST",
                        .path = "/comment/status/update/",
                        .body = R"({"advertiser_id":")" + kAdv + R"(","comment_ids":["a","b","c"],"operation":"HIDDEN"})"},
           .err = "ok: updated 3 comment(s) -> HIDDEN\n",
           .reply = Reply::ok("null")},
      },
      {.suffix = {"--human"}});
}

// The shared reply is a code-0 envelope with no data field. Human delete and status-update still
// confirm, since their messages come from the flags. JSON delete fails because there is nothing to
// print, and post and task check fail decoding. A non-zero code passes through as the error text
// with status 1.
TEST(Comment, AnswersWithoutDataOrAnError) {
  const Sent status{.method = "POST", .path = "/comment/status/update/"};
  runCommandCases(
      {
          {.args = with(kDelete, {"--human"}), .sent = kDeleted, .err = "ok: deleted comment C\n"},
          {.args = kDelete, .sent = kDeleted, .status = 1, .err = "Error: unexpected end of JSON input\n"},
          {.args = {"comment", "status-update", "--comment-id=a", "--operation=PUBLIC", "--human"},
           .sent = status,
           .err = "ok: updated 1 comment(s) -> PUBLIC\n"},
          {.args = with(kPost, {"--human"}),
           .sent = kPosted,
           .status = 1,
           .err = "Error: decode response: unexpected end of JSON input\n"},
          {.args = {"comment", "task", "check", "--task-id=T", "--human"},
           .sent = Sent{.method = "GET", .path = "/comment/task/check/"},
           .status = 1,
           .err = "Error: decode response: unexpected end of JSON input\n"},
          // A platform error passes through.
          {.args = with(kPost, {"--human"}),
           .sent = kPosted,
           .status = 1,
           .err = "Error: quazel api error: code=40100 message=\"no permission\" request_id=rid-3\n",
           .reply = Reply::apiError(40100, "no permission", "rid-3")},
      },
      {.reply = rawJSON(R"({"code":0,"message":"OK"})")});
}

}  // namespace QZ_TU
