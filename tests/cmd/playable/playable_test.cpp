/*
 * Table-driven tests for the playable subcommands upload, validate, save, get and delete. Each
 * test hands runCommandCases a list of cases plus shared defaults, such as the command prefix, a
 * canned reply or a --human suffix. A case gives the arguments and the request the command must
 * send. It also gives the expected stdout, stderr and exit status, and can add its own reply,
 * environment setup or files in the temp directory. The local refusals and dry runs give no .sent
 * request.
 */
#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Setup hook that removes the advertiser variable from the test environment. The last delete case
// uses it to reach the advertiser guard.
void noAdvertiser(ApiEnv& env) { env.env().erase("QUAZEL_ADVERTISER_ID"); }

// ---- playable upload ---------------------------------------------------------------------

TEST(PlayableUpload, Cases) {
  // The second case reuses this request and also passes --playable-package=/no/such.zip. The
  // upload still succeeds, so with UPLOAD_BY_FILE_ID a local package path is never opened.
  const Sent byFileID = jsonPost("/playable/upload/", R"({"advertiser_id":"1234567890","file_id":"f-1","upload_type":"UPLOAD_BY_FILE_ID"})");
  runCommandCases(
      {
          // A local ZIP goes as a file part, without a signature.
          {.args = {"--playable-package", "{dir}/game.zip"},
           .sent = Sent{.method = "POST",
                        .path = "/playable/upload/",
                        .parts = std::vector<Part>{{"upload_type", "", "", "UPLOAD_BY_FILE"},
                                                   {"advertiser_id", "", "", kTestAdvertiser},
                                                   {"playable_package", "game.zip", "application/octet-stream", "PK\x03\x04zip"}}},
           .out = "{\n  \"playable_id\": \"p-1\"\n}\n",
           .setup = [](ApiEnv& env) { env.dir().file("game.zip", "PK\x03\x04zip"); }},
          {.args = {"--upload-type=UPLOAD_BY_FILE_ID", "--file-id=f-1", "--playable-package=/no/such.zip", "--human"},
           .sent = byFileID,
           .out = "playable_id=p-1\n",
           .err = "next: poll 'qzcli playable validate --playable-id=...' until status=AUDIT_SUCCESS, then 'qzcli "
                  "playable save'.\n"},
          {.args = {"--upload-type=UPLOAD_BY_FILE_ID", "--file-id=f"},
           .sent = jsonPost("/playable/upload/", R"({"advertiser_id":"1234567890","file_id":"f","upload_type":"UPLOAD_BY_FILE_ID"})"),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"zip too large\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "zip too large")},
          // Local checks.
          {.args = {},
           .status = 1,
           .err = "Error: playable_package (local ZIP path) is required when upload_type=UPLOAD_BY_FILE\n"},
          {.args = {"--upload-type=UPLOAD_BY_FILE_ID"},
           .status = 1,
           .err = "Error: file_id is required when upload_type=UPLOAD_BY_FILE_ID\n"},
          {.args = {"--upload-type=upload_by_file", "--playable-package=x.zip"},
           .status = 1,
           .err = "Error: upload_type \"upload_by_file\" invalid; want UPLOAD_BY_FILE / UPLOAD_BY_FILE_ID\n"},
          {.args = {"--playable-package", "{dir}/none.zip"},
           .status = 1,
           .err = "Error: open {dir}/none.zip: open {dir}/none.zip: no such file or directory\n"},
          // The dry run prints the request unchecked.
          {.args = {"--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"upload_type\": \"\",\n  \"playable_package\": \"\",\n"
                  "  \"file_id\": \"\"\n}\n",
           .err = kBodyBanner},
          {.args = {"--dry-run", "--upload-type=bad", "--playable-package=/no/a&b.zip"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"upload_type\": \"bad\",\n"
                  "  \"playable_package\": \"/no/a\\u0026b.zip\",\n  \"file_id\": \"\"\n}\n",
           .err = kBodyBanner},
      },
      {.prefix = {"playable", "upload"}, .reply = Reply::ok(R"({"playable_id":"p-1"})")});
}

// ---- playable validate -------------------------------------------------------------------

TEST(PlayableValidate, Cases) {
  // Validate is a GET with the advertiser and playable IDs as query keys. Both human cases expect
  // this same query.
  const Sent get = getQuery("/playable/validate/", "advertiser_id=1234567890&playable_id=p-1");
  // The human layout puts ID, status and orientation on one line. It adds url and fail_message
  // lines only when the reply has them. A VALIDATING reply with no orientation prints an empty
  // orientation= and nothing more.
  runCommandCases(
      {
          {.args = {"--playable-id=p-1", "--human"},
           .sent = get,
           .out = "p-1  status=VALIDATE_FAIL  orientation=PORTRAIT\n  url=https://p\n  fail_message=no index.html\n",
           .reply = Reply::ok(R"({"playable_id":"p-1","status":"VALIDATE_FAIL","playable_orientation":"PORTRAIT","playable_url":"https://p","fail_message":"no index.html"})")},
          {.args = {"--playable-id=p-1", "--human"},
           .sent = get,
           .out = "p-1  status=VALIDATING  orientation=\n",
           .reply = Reply::ok(R"({"playable_id":"p-1","status":"VALIDATING"})")},
          {.args = {"--playable-id="}, .status = 1, .err = "Error: playable_id is required\n"},
      },
      {.prefix = {"playable", "validate"}});
}

// ---- playable save -----------------------------------------------------------------------

TEST(PlayableSave, Cases) {
  // The human line is filled from the shared reply. The dry run lets an empty playable_id through
  // unchecked, while an empty name is refused with exit 1.
  runCommandCases(
      {
          {.args = {"--playable-id=p-1", "--playable-name=Puzzle", "--human"},
           .sent = jsonPost("/playable/save/", R"({"advertiser_id":"1234567890","playable_id":"p-1","playable_name":"Puzzle"})"),
           .out = "p-1  Puzzle  status=AUDIT_SUCCESS  orientation=BOTH\n  url=https://p\n"},
          {.args = {"--playable-id=", "--playable-name=Tom & Jerry", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"playable_id\": \"\",\n  \"playable_name\": \"Tom \\u0026 "
                  "Jerry\"\n}\n",
           .err = kBodyBanner},
          {.args = {"--playable-id=p-1", "--playable-name="}, .status = 1, .err = "Error: playable_name is required\n"},
      },
      {.prefix = {"playable", "save"},
       .reply = Reply::ok(R"({"playable_id":"p-1","playable_name":"Puzzle","status":"AUDIT_SUCCESS","playable_orientation":"BOTH","playable_url":"https://p"})")});
}

// ---- playable get ------------------------------------------------------------------------

// Query keys go only when given.
TEST(PlayableGet, Query) {
  // Given all filters, the query keys come out in alphabetical order, not in flag order. With
  // none, only advertiser_id is sent.
  runCommandCases(
      {
          {.args = {}, .sent = getQuery("/playable/get/", "advertiser_id=1234567890"),
           .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--playable-id=p", "--playable-name=n", "--playable-url=u", "--status=AUDIT_FAIL",
                    "--operation-status=DELETED", "--page=2", "--page-size=30"},
           .sent = getQuery("/playable/get/", "advertiser_id=1234567890&operation_status=DELETED&page=2&page_size=30&playable_id=p&"
                                     "playable_name=n&playable_url=u&status=AUDIT_FAIL"),
           .out = "{\n  \"list\": []\n}\n"},
      },
      {.prefix = {"playable", "get"}, .reply = Reply::ok(R"({"list":[]})")});
}

TEST(PlayableGet, HumanLayout) {
  // Names sit in a 30-column field. The 31-char name is cut to 29 chars plus an ellipsis, the
  // 30-char name fits exactly, and "x" or a missing name is padded with spaces to 30.
  const std::string n31(31, 'a'), n30(30, 'b');
  const std::vector<std::string> get = {"playable", "get"};
  // The page line goes to stderr. In the second case, total_number (40) is shown over total (7)
  // and total_page (4) over total_pages (1). Without page_info no page line is printed. An empty
  // list prints a no-match message on stderr instead of rows. requests_unchecked means the request
  // sent is not compared.
  runCommandCases(
      {
          {.args = get,
           .out = "p1  " + std::string(29, 'a') + "…  status=AUDIT_SUCCESS  op=SAVED  orient=BOTH\n  url=https://u\n" +
                  "p2  " + n30 + "  status=  op=  orient=\n" + "p3  x" + std::string(29, ' ') +
                  "  status=  op=  orient=\n",
           .err = "page 1  total=7  total_pages=1\n",
           .reply = Reply::ok(
               R"({"list":[{"playable_id":"p1","playable_name":")" + n31 +
               R"(","status":"AUDIT_SUCCESS","operation_status":"SAVED","playable_orientation":"BOTH","playable_url":"https://u"},{"playable_id":"p2","playable_name":")" +
               n30 +
               R"("},{"playable_id":"p3","playable_name":"x"}],"page_info":{"page":1,"total":7,"total_pages":1}})")},
          {.args = get,
           .out = "p1  " + std::string(30, ' ') + "  status=  op=  orient=\n",
           .err = "page 2  total=40  total_pages=4\n",
           .reply = Reply::ok(
               R"({"list":[{"playable_id":"p1"}],"page_info":{"page":2,"total_number":40,"total":7,"total_page":4,"total_pages":1}})")},
          {.args = get,
           .out = "p1  " + std::string(30, ' ') + "  status=  op=  orient=\n",
           .reply = Reply::ok(R"({"list":[{"playable_id":"p1"}]})")},
          {.args = get,
           .err = "no playable creatives match the filter\n",
           .reply = Reply::ok(R"({"list":[],"page_info":{"page":1}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// ---- playable delete ---------------------------------------------------------------------

TEST(PlayableDelete, Cases) {
  // The final case drops the advertiser variable and still expects the guard error with exit 1
  // under --dry-run. So the advertiser check runs before the dry-run body is printed.
  runCommandCases(
      {
          {.args = {"--playable-id=p-1", "--human"},
           .sent = jsonPost("/playable/delete/", R"({"advertiser_id":"1234567890","playable_id":"p-1"})"),
           .out = "deleted playable_id=p-1\n"},
          {.args = {"--playable-id=p-2", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"playable_id\": \"p-2\"\n}\n",
           .err = kBodyBanner},
          {.args = {"--playable-id="}, .status = 1, .err = "Error: playable_id is required\n"},
          {.args = {"--playable-id=p-2", "--dry-run"}, .status = 1, .err = kAdvertiserGuard, .setup = noAdvertiser},
      },
      {.prefix = {"playable", "delete"}, .reply = Reply::ok(R"({"playable_id":"p-1"})")});
}

}  // namespace QZ_TU
