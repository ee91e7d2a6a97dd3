/*
 * Runs the Business Center pixel commands (pixel-link update, pixel-link get and pixel transfer)
 * through runCommandCases. Each case's request is compared with an expected Sent, and its stdout,
 * stderr and exit status with expected text. Cases are grouped by the options they share: a prefix
 * of words put before each case's args, a suffix such as --dry-run or --human, and a canned reply.
 * A refused case names only the args that trip a local check and the message expected. The last
 * test shows a platform error reply ending three different commands with an "Error:" line and exit
 * status 1.
 */
#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(BcPixelLinkUpdate, LocalListFlagAddsUp) {
  // The chain value from --advertiser-id=A1 before "bc" comes first, and the comma-split local
  // list A2,A3 is appended after it. So the body carries ["A1","A2","A3"] and the --human note
  // counts 3. The lowercase "link" is sent as typed.
  runCommandCases({
      {.args = {"--advertiser-id=A1", "bc", "pixel-link", "update", "--bc-id=B", "--pixel-code=P", "--advertiser-id",
                "A2,A3", "--relation-status=link", "--human"},
       .sent =
           Sent{.method = "POST",
                .path = "/bc/pixel/link/update/",
                .body = R"({"bc_id":"B","pixel_code":"P","advertiser_ids":["A1","A2","A3"],"relation_status":"link"})"},
       .err = "pixel P relation link applied to 3 advertiser(s)\n"},
  });
}

TEST(BcPixelLinkUpdate, ChecksAndUncheckedDryRun) {
  // These words go before every case's args, through .prefix for the refusals and through with()
  // for the dry-run case.
  const std::vector<std::string> words = {"bc", "pixel-link", "update"};
  // Each required field is emptied in turn while the others stay set; "A1,,A2" is refused with the
  // zero-based index 1 of its empty entry.
  runCommandCases(
      {
          refused({"--bc-id=", "--pixel-code=P", "--advertiser-id=A", "--relation-status=LINK"}, "bc_id is required"),
          refused({"--bc-id=B", "--pixel-code=", "--advertiser-id=A", "--relation-status=LINK"},
                  "pixel_code is required"),
          refused({"--bc-id=B", "--pixel-code=P", "--advertiser-id=", "--relation-status=LINK"},
                  "advertiser_ids is required (at least 1)"),
          refused({"--bc-id=B", "--pixel-code=P", "--advertiser-id=A1,,A2", "--relation-status=LINK"},
                  "advertiser_ids[1] is empty"),
          refused({"--bc-id=B", "--pixel-code=P", "--advertiser-id=A1", "--relation-status="},
                  "relation_status is required"),
      },
      {.prefix = words});
  // This input fails the checks above, with an empty middle id and the status "a&b", yet under
  // --dry-run it is printed as the body with the empty entry kept, so this command's dry run comes
  // before its checks.
  runCommandCases(
      {
          {.args = with(words, {"--bc-id=B", "--pixel-code=P", "--advertiser-id=A1,,A2", "--relation-status=a&b"}),
           .out =
               "{\n  \"bc_id\": \"B\",\n  \"pixel_code\": \"P\",\n  \"advertiser_ids\": [\n    \"A1\",\n    \"\",\n    "
               "\"A2\"\n  ],\n"
               "  \"relation_status\": \"a&b\"\n}\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"}});
}

TEST(BcPixelLinkGet, QueryAndLayout) {
  // A positional case lists args, expected request, exit status 0, stdout, stderr and reply. The
  // negative page size is dropped from the query while page=4 is kept, and the raw query lists its
  // keys in alphabetical order.
  runCommandCases({
      {{"bc", "pixel-link", "get", "--bc-id=B", "--pixel-code=P", "--page-size=-1", "--page=4"},
       Sent{.method = "GET", .path = "/bc/pixel/link/get/", .raw_query = "bc_id=B&page=4&pixel_code=P"},
       0,
       "{\n  \"list\": []\n}\n",
       "",
       Reply::ok(R"({"list":[]})")},
  });
  runCommandCases({refused({"--bc-id=B", "--pixel-code="}, "pixel_code is required")},
                  {.prefix = {"bc", "pixel-link", "get"}});
  const std::vector<std::string> get = {"bc", "pixel-link", "get", "--bc-id=B", "--pixel-code=P"};
  // Human mode prints one advertiser id per line on stdout, and a page line on stderr only when
  // page_info is present; an empty list prints only the stderr note.
  runCommandCases(
      {
          {.args = get,
           .out = "A1\nA2\n",
           .err = "page 1/1 (total=2)\n",
           .reply = Reply::ok(
               R"({"list":[{"advertiser_id":"A1"},{"advertiser_id":"A2"}],"page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = get, .out = "A1\n", .reply = Reply::ok(R"({"list":[{"advertiser_id":"A1"}]})")},
          {.args = get,
           .err = "no advertisers linked to this pixel\n",
           .reply = Reply::ok(R"({"list":[],"page_info":{"page":1}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

TEST(BcPixelTransfer, ChecksBeforeDryRunAndOutput) {
  // Unlike pixel-link update, transfer checks its fields before a dry run, so the empty pixel code
  // is refused even with --dry-run.
  runCommandCases({refused({"--bc-id=B", "--pixel-code=", "--dry-run"}, "pixel_code is required"),
                   refused({"--bc-id=", "--pixel-code=P"}, "bc_id is required")},
                  {.prefix = {"bc", "pixel", "transfer"}});
  const std::vector<std::string> transfer = {"bc", "pixel", "transfer", "--bc-id=B", "--pixel-code=P"};
  runCommandCases(
      {
          {.args = {"bc", "pixel", "transfer", "--bc-id=B", "--pixel-code=P>"},
           .out = "{\n  \"bc_id\": \"B\",\n  \"pixel_code\": \"P\\u003e\"\n}\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"}});
  // The confirmation takes asset_id from the reply and leaves it blank when the reply is "{}";
  // both cases still end with "OK" on stderr.
  runCommandCases(
      {
          {.args = transfer,
           .out = "transferred pixel P to BC B; new asset_id=X9\n",
           .err = "OK\n",
           .reply = Reply::ok(R"({"asset_id":"X9"})")},
          {.args = transfer,
           .out = "transferred pixel P to BC B; new asset_id=\n",
           .err = "OK\n",
           .reply = Reply::ok("{}")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
  // Without --human the reply is printed as indented JSON.
  runCommandCases({
      {transfer, Sent{.method = "POST", .path = "/bc/pixel/transfer/", .body = R"({"bc_id":"B","pixel_code":"P"})"}, 0,
       "{\n  \"asset_id\": \"X9\"\n}\n", "", Reply::ok(R"({"asset_id":"X9"})")},
  });
}

TEST(BcPlatformError, PassesThrough) {
  // The message carries the platform code, its quoted message and the request id, all taken from
  // the apiError reply below.
  const std::string err = "Error: quazel api error: code=40002 message=\"no permission\" request_id=rid-7\n";
  // Each case still sends its request, including the multipart upload whose file the setup hook
  // writes under {dir}, and --human leaves the error output unchanged.
  runCommandCases(
      {
          {{"bc", "pixel", "transfer", "--bc-id=B", "--pixel-code=P"},
           Sent{.method = "POST", .path = "/bc/pixel/transfer/"},
           1,
           "",
           err},
          {{"bc", "member", "get", "--bc-id=B", "--human"},
           Sent{.method = "GET", .path = "/bc/member/get/"},
           1,
           "",
           err},
          {{"bc", "image-upload", "--bc-id=B", "--image-file", "{dir}/a.png"},
           Sent{.method = "POST", .path = "/bc/image/upload/"},
           1,
           "",
           err},
      },
      {.reply = Reply::apiError(40002, "no permission", "rid-7"),
       .setup = [](ApiEnv& env) { env.dir().file("a.png", "x"); }});
}

}  // namespace QZ_TU
