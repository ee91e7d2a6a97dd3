/*
 * Runs the blockedword subcommands end to end through runCommandCases. Each case pairs
 * command-line arguments with the request the fake server should receive, the reply it gives, and
 * the expected stdout, stderr and exit status. Reads are compared as GET queries and writes as
 * POST JSON bodies. Dry runs are compared by the body they print, and local checks by a refusal
 * that sends nothing. The last test covers replies whose data is absent or of the wrong JSON type.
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

// Advertiser ID that every expected query and body below embeds.
const std::string kAdv = kTestAdvertiser;
// Expected stderr of each dry run here; stdout then holds only the would-be request body.
const std::string kDryBanner = "DRY RUN: not calling Quazel\n";

// Comma-separated and repeated --blocked-words values merge into one list, split on commas only:
// "a b,c" plus "d" gives ["a b","c","d"], sent percent-encoded as a JSON array. Human output
// prints one line per result in the reply, not per word sent, so an empty results array prints
// nothing.
TEST(Blockedword, ReadsQueryAndHuman) {
  // Builds the expected GET with advertiser_id first; query holds the rest, starting with "&" or
  // empty.
  auto get = [](const std::string& path, const std::string& query) {
    return Sent{.method = "GET", .path = path, .raw_query = "advertiser_id=" + kAdv + query};
  };
  // For list, a page and page_size of zero are left out of the query, while 2 and 500 are sent.
  // The "page x/y" line goes to stderr and comes from the reply's page_info, so a reply without
  // page_info prints no such line.
  runCommandCases({
      {.args = {"blockedword", "check", "--blocked-words=a b,c", "--blocked-words", "d", "--human"},
       .sent = get("/blockedword/check/", "&blocked_words=%5B%22a+b%22%2C%22c%22%2C%22d%22%5D"),
       .out = "a b\tblocked=true\nc\tblocked=false\n",
       .reply = Reply::ok(R"({"results":[{"word":"a b","blocked":true},{"word":"c","blocked":false}]})")},
      {.args = {"blockedword", "check", "--blocked-words=x", "--human"},
       .sent = get("/blockedword/check/", "&blocked_words=%5B%22x%22%5D"),
       .reply = Reply::ok(R"({"results":[]})")},
      {.args = {"blockedword", "check", "--blocked-words=a"},
       .sent = get("/blockedword/check/", "&blocked_words=%5B%22a%22%5D"),
       .out = "{\n  \"results\": [\n    {\n      \"word\": \"a\",\n      \"blocked\": true\n    }\n  ]\n}\n",
       .reply = Reply::ok(R"({"results":[{"word":"a","blocked":true}]})")},
      {.args = {"blockedword", "list", "--page=0", "--page-size=0", "--human"},
       .sent = get("/blockedword/list/", ""),
       .out = "one\ntwo words\n",
       .err = "page 1/1 (total=2, page_size=10)\n",
       .reply = Reply::ok(R"({"list":[{"bw_content":"one"},{"bw_content":"two words"}],
          "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
      {.args = {"blockedword", "list", "--page=2", "--page-size=500", "--human"},
       .sent = get("/blockedword/list/", "&page=2&page_size=500"),
       .err = "page 2/0 (total=0, page_size=500)\n",
       .reply = Reply::ok(R"({"list":[],"page_info":{"page":2,"page_size":500,"total_number":0,"total_page":0}})")},
      {.args = {"blockedword", "list", "--human"},
       .sent = get("/blockedword/list/", ""),
       .out = "w\n",
       .reply = Reply::ok(R"({"list":[{"bw_content":"w"}]})")},
  });
}

// The human summary counts the words sent, not anything in the reply: "a,b" plus "c" gives "added
// 3", and deleting a word that is not there still reports 1.
TEST(Blockedword, WritesSendAndConfirm) {
  const Sent create{.method = "POST",
                    .path = "/blockedword/create/",
                    .body = R"({"advertiser_id":")" + kAdv + R"(","blocked_words":["a","b","c"]})"};
  const Sent remove{.method = "POST",
                    .path = "/blockedword/delete/",
                    .body = R"({"advertiser_id":")" + kAdv + R"(","blocked_words":["not-there"]})"};
  const Sent update{.method = "POST",
                    .path = "/blockedword/update/",
                    .body = R"({"advertiser_id":")" + kAdv + R"(","old_word":"hell","new_word":"death"})"};
  const std::vector<std::string> creating = {"create", "--blocked-words=a,b", "--blocked-words", "c"};
  const std::vector<std::string> removing = {"delete", "--blocked-words=not-there"};
  const std::vector<std::string> updating = {"update", "--old-word=hell", "--new-word=death"};
  // The prefix supplies the leading "blockedword" that the argument vectors above leave out.
  runCommandCases(
      {
          {.args = with(creating, {"--human"}), .sent = create, .out = "OK: added 3 blocked word(s)\n"},
          {.args = with(removing, {"--human"}), .sent = remove, .out = "OK: deleted 1 blocked word(s)\n"},
          {.args = with(updating, {"--human"}), .sent = update, .out = "OK: \"hell\" -> \"death\"\n"},
          // JSON mode prints the answer's data.
          {.args = creating, .sent = create, .out = "{}\n"},
          {.args = removing, .sent = remove, .out = "{}\n"},
          {.args = updating, .sent = update, .out = "{}\n"},
      },
      {.prefix = {"blockedword"}});
}

TEST(Blockedword, DryRunsEscapeAndCheckNothing) {
  const std::vector<CommandCase> cases = {
      {.args = {"blockedword", "create", "--blocked-words="},
       .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"blocked_words\": []\n}\n",
       .err = kDryBanner},
      {.args = {"blockedword", "delete", "--blocked-words=<b>&"},
       .out = "{\n  \"advertiser_id\": \"" + kAdv +
              "\",\n  \"blocked_words\": [\n    \"\\u003cb\\u003e\\u0026\"\n  ]\n}\n",
       .err = kDryBanner},
      {.args = {"blockedword", "update", "--old-word=", "--new-word=a&b"},
       .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"old_word\": \"\",\n  \"new_word\": \"a\\u0026b\"\n}\n",
       .err = kDryBanner},
      {.args = {"blockedword", "task", "create"},
       .out = "{\n  \"advertiser_id\": \"" + kAdv + "\"\n}\n",
       .err = kDryBanner},
      {.args = {"blockedword", "task", "create", "--blocked-words=x<y", "--language=JA"},
       .out = "{\n  \"advertiser_id\": \"" + kAdv +
              "\",\n  \"blocked_words\": [\n    \"x\\u003cy\"\n  ],\n  \"language\": \"JA\"\n}\n",
       .err = kDryBanner},
  };
  // No case sets sent, so no request is expected from any of these runs.
  runCommandCases(cases, {.suffix = {"--dry-run"}});
}

// Each empty required flag is refused before anything is sent; update checks old_word first, so
// with both empty only old_word is reported.
TEST(Blockedword, LocalChecksSendNothing) {
  runCommandCases({
      refused({"blockedword", "check", "--blocked-words="}, "blocked_words is required"),
      refused({"blockedword", "create", "--blocked-words="}, "blocked_words is required"),
      refused({"blockedword", "delete", "--blocked-words="}, "blocked_words is required"),
      refused({"blockedword", "update", "--old-word=", "--new-word="}, "old_word is required"),
      refused({"blockedword", "update", "--old-word=a", "--new-word="}, "new_word is required"),
      refused({"blockedword", "task", "check", "--task-id="}, "task_id is required"),
      refused({"blockedword", "task", "download", "--task-id="}, "task_id is required"),
  });
  // With QUAZEL_ADVERTISER_ID set empty, the advertiser check still refuses, even under --dry-run,
  // unlike the word checks above.
  runCommandCases(
      {
          refused({"blockedword", "create", "--blocked-words=a", "--dry-run"}, kAdvertiserRequired),
          refused({"blockedword", "list"}, kAdvertiserRequired),
      },
      {.env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// Every answer's data is read only when present.
TEST(Blockedword, AnswersWithoutDataOrOfAnotherType) {
  // Code 0 with no data field. Human create still prints its count because that comes from the
  // request, while JSON create fails with status 1 since it decodes the absent data.
  const Reply noData = rawJSON(R"({"code":0,"message":"OK"})");
  const Sent create{.method = "POST", .path = "/blockedword/create/"};
  // Human list with no data prints nothing, and human task check prints its labels with empty
  // values. A data value of the wrong JSON type fails with the decoder's message naming the type
  // or field it expected.
  runCommandCases({
      {.args = {"blockedword", "create", "--blocked-words=a,b", "--human"},
       .sent = create,
       .out = "OK: added 2 blocked word(s)\n",
       .reply = noData},
      {.args = {"blockedword", "create", "--blocked-words=a,b"},
       .sent = create,
       .status = 1,
       .err = "Error: unexpected end of JSON input\n",
       .reply = noData},
      {.args = {"blockedword", "list", "--human"},
       .sent = Sent{.method = "GET", .path = "/blockedword/list/"},
       .reply = noData},
      {.args = {"blockedword", "task", "check", "--task-id=T", "--human"},
       .sent = Sent{.method = "GET", .path = "/blockedword/task/check/"},
       .out = "task_id= status=\n",
       .reply = noData},
      {.args = {"blockedword", "update", "--old-word=a", "--new-word=b"},
       .sent = Sent{.method = "POST", .path = "/blockedword/update/"},
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal array into Go value of type UpdateResponse\n",
       .reply = rawJSON(R"({"code":0,"message":"OK","data":[1]})")},
      {.args = {"blockedword", "check", "--blocked-words=a"},
       .sent = Sent{.method = "GET", .path = "/blockedword/check/"},
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal string into Go struct field CheckResult.results.blocked "
              "of type bool\n",
       .reply = rawJSON(R"({"code":0,"message":"OK","data":{"results":[{"word":"a","blocked":"yes"}]}})")},
  });
}

}  // namespace QZ_TU
