/*
 * Drives the `search-ad negative-keyword` subcommands: get, add, update, delete and download. Each
 * test hands `runCommandCases` a list of cases, each with its flags, expected request, reply, exit
 * status, stdout, stderr and, for download, the expected output file, plus shared defaults such as
 * the argument prefix and the reply. The tests check query and body building, the local checks
 * that refuse a request before it is sent, dry runs that print the body unchecked, human-mode
 * layouts and how platform errors surface.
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

// Builds the full command path for one subcommand followed by its extra flags; it serves both as a
// case's own args and as a shared prefix.
std::vector<std::string> nk(const std::string& cmd, const std::vector<std::string>& extra) {
  return with({"search-ad", "negative-keyword", cmd}, extra);
}

// The object pair that most cases need; `--object-type` and `--object-id` feed `object_type` and
// `object_id(s)`.
const std::vector<std::string> kObject = {"--object-type=CAMPAIGN", "--object-id=C1"};

// Puts the object flags first, then the case's own flags.
std::vector<std::string> withObject(const std::vector<std::string>& extra) { return with(kObject, extra); }

// ---- get ----------------------------------------------------------------------------------------

const std::string kGetPath = "/search_ad/negative_keyword/get/";
// The keys every get request carries; `page_size` joins only when the flag is given.
const Query kGetQuery = {{"advertiser_id", kTestAdvertiser}, {"object_type", "CAMPAIGN"}, {"object_id", "C1"}};

// The expected query gains `page_size=20` but no `page`, because `--page=-1` is dropped before
// sending. The reply is echoed pretty-printed.
TEST(NegativeKeywordGet, QueryAndJsonOutput) {
  Query query = kGetQuery;
  query["page_size"] = "20";
  runCommandCases({
      // A page below one is not sent.
      {.args = nk("get", withObject({"--page=-1", "--page-size=20"})),
       .sent = getKeys(kGetPath, query),
       .out = "{\n  \"keywords\": [],\n  \"page_info\": {\n    \"page\": 1\n  }\n}\n",
       .reply = Reply::ok(R"({"keywords":[],"page_info":{"page":1}})")},
  });
}

// Rows show the id, the name padded to 30 columns, two spaces and the match type. The 31-character
// name is cut to 29 characters plus an ellipsis. Paging goes to stderr as `page/total_page` with
// the totals. An empty list prints nothing on stdout and a notice on stderr.
TEST(NegativeKeywordGet, HumanLayout) {
  runCommandCases(
      {
          {.args = withObject({"--human"}),
           .sent = getKeys(kGetPath, kGetQuery),
           .out = "K1  free                            BROAD_WORD\n"
                  "K2  abcdefghijabcdefghijabcdefghi…  PHRASE_WORD\n",
           .err = "page 1/1 (total=2, page_size=10)\n",
           .reply = Reply::ok(R"({"keywords":[
    {"keyword_id":"K1","name":"free","match_type":"BROAD_WORD"},
    {"keyword_id":"K2","name":"abcdefghijabcdefghijabcdefghijK","match_type":"PHRASE_WORD"}],
    "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = withObject({"--human"}),
           .sent = getKeys(kGetPath, kGetQuery),
           .err = "no negative keywords\n",
           .reply = Reply::ok(R"({"keywords":[],"page_info":{"page":1}})")},
      },
      {.prefix = nk("get", {})});
}

// An empty object type is refused by the command's own check. A missing `--object-id` is refused
// by the flag parser, which gives the different wording. A platform error exits with 1 and reports
// the code, the message and the request id from the reply.
TEST(NegativeKeywordGet, LocalAndPlatformErrors) {
  runCommandCases(
      {
          refused({"--object-type=", "--object-id=C1"}, "object_type is required"),
          refused({"--object-type=CAMPAIGN"}, "required flag(s) \"object-id\" not set"),
          {.args = kObject,
           .sent = getKeys(kGetPath, kGetQuery),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"object not found\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "object not found")},
      },
      {.prefix = nk("get", {})});
}

// ---- add ------------------------------------------------------------------------------------------

const std::string kAddPath = "/search_ad/negative_keyword/add/";

// Comma lists in `--object-id` and `--name` become arrays, and repeated `--name` flags add up.
// Match types pair with names by position. `replace` appears in the body only when the flag is
// given: it is absent in the first case and false in the second.
TEST(NegativeKeywordAdd, RecordFromFlags) {
  runCommandCases(
      {
          {.args = {"--object-id=C1,C2", "--name=a,b,c"},
           .sent = jsonPost(
               kAddPath,
               R"({"advertiser_id":"1234567890","object_type":"CAMPAIGN","object_ids":["C1","C2"],"keywords":[{"name":"a"},{"name":"b"},{"name":"c"}]})"),
           .out = "{\n  \"ok\": true\n}\n"},
          {.args = {"--object-id=C1", "--name=a", "--name=b", "--match-type=PRECISE_WORD,BROAD_WORD",
                    "--replace=false"},
           .sent = jsonPost(
               kAddPath,
               R"({"advertiser_id":"1234567890","object_type":"CAMPAIGN","object_ids":["C1"],"replace":false,"keywords":[{"name":"a","match_type":"PRECISE_WORD"},{"name":"b","match_type":"BROAD_WORD"}]})"),
           .out = "{\n  \"ok\": true\n}\n"},
      },
      {.prefix = nk("add", {"--object-type=CAMPAIGN"}), .reply = Reply::ok(R"({"ok":true})")});
}

// Three names against two match types is refused, with both counts shown. `--name=a,` yields a
// second, empty name: the dry run prints it, but a real send refuses it by index. An empty
// `--object-id` leaves `object_ids` empty and is refused.
TEST(NegativeKeywordAdd, PairingAndEmptyNames) {
  runCommandCases(
      {
          refused(withObject({"--name=a,b,c", "--match-type=PRECISE_WORD,BROAD_WORD"}),
                  "--match-type must be empty or equal in length to --name (got 2 vs 3)"),
          // A dry run prints the empty name; sending refuses it.
          {.args = withObject({"--name=a,", "--dry-run"}),
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"object_type\": \"CAMPAIGN\",\n  \"object_ids\": [\n"
                  "    \"C1\"\n  ],\n  \"keywords\": [\n    {\n      \"name\": \"a\"\n    },\n    {\n"
                  "      \"name\": \"\"\n    }\n  ]\n}\n",
           .err = kBodyBanner},
          refused(withObject({"--name=a,"}), "keywords[1].name is required"),
          refused({"--object-type=CAMPAIGN", "--object-id=", "--name=a"}, "object_ids is required (non-empty)"),
      },
      {.prefix = nk("add", {})});
}

// The dry-run body keeps `&` literal, and a bare `--replace` is sent as true.
TEST(NegativeKeywordAdd, DryRunLeavesHtmlCharactersAlone) {
  runCommandCases({
      {.args = nk("add", withObject({"--name=a&b", "--replace", "--dry-run"})),
       .out =
           "{\n  \"advertiser_id\": \"1234567890\",\n  \"object_type\": \"CAMPAIGN\",\n  \"object_ids\": [\n"
           "    \"C1\"\n  ],\n  \"replace\": true,\n  \"keywords\": [\n    {\n      \"name\": \"a&b\"\n    }\n  ]\n}\n",
       .err = kBodyBanner},
  });
}

// Human mode prints nothing on stdout. The confirmation on stderr gives the keyword count, the
// type and the ids joined by spaces in brackets. The platform error path is the same as in JSON
// mode.
TEST(NegativeKeywordAdd, HumanConfirmationAndPlatformError) {
  runCommandCases(
      {
          {.args = {"--human", "--object-type=ADGROUP", "--object-id=G1,G2", "--name=x,y"},
           .sent = jsonPost(
               kAddPath,
               R"({"advertiser_id":"1234567890","object_type":"ADGROUP","object_ids":["G1","G2"],"keywords":[{"name":"x"},{"name":"y"}]})"),
           .err = "added 2 negative keyword(s) for ADGROUP [G1 G2]\n"},
          {.args = withObject({"--name=x"}),
           .sent = jsonPost(
               kAddPath,
               R"({"advertiser_id":"1234567890","object_type":"CAMPAIGN","object_ids":["C1"],"keywords":[{"name":"x"}]})"),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"placement off\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "placement off")},
      },
      {.prefix = nk("add", {})});
}

// ---- update ---------------------------------------------------------------------------------------

const std::string kUpdatePath = "/search_ad/negative_keyword/update/";

// Update sends a single `object_id` and a single `keyword` object, not arrays. Human mode prints
// the new id followed by the old one.
TEST(NegativeKeywordUpdate, BothModes) {
  runCommandCases(
      {
          {.args = withObject({"--old-keyword-id=K1", "--name=free"}),
           .sent = jsonPost(
               kUpdatePath,
               R"({"advertiser_id":"1234567890","object_type":"CAMPAIGN","object_id":"C1","old_keyword_id":"K1","keyword":{"name":"free"}})"),
           .out = "{\n  \"new_keyword_id\": \"K1\"\n}\n"},
          {.args = withObject({"--old-keyword-id=K1", "--name=free", "--match-type=PRECISE_WORD", "--human"}),
           .sent = jsonPost(
               kUpdatePath,
               R"({"advertiser_id":"1234567890","object_type":"CAMPAIGN","object_id":"C1","old_keyword_id":"K1","keyword":{"name":"free","match_type":"PRECISE_WORD"}})"),
           .out = "new_keyword_id=K1 (old=K1)\n"},
      },
      {.prefix = nk("update", {}), .reply = Reply::ok(R"({"new_keyword_id":"K1"})")});
}

// The dry run prints an empty `old_keyword_id` without checking it. Sending checks the old id
// first, then the keyword name.
TEST(NegativeKeywordUpdate, DryRunUncheckedAndChecksWhenSending) {
  runCommandCases(
      {
          {.args = withObject({"--old-keyword-id=", "--name=n", "--dry-run"}),
           .out =
               "{\n  \"advertiser_id\": \"1234567890\",\n  \"object_type\": \"CAMPAIGN\",\n  \"object_id\": \"C1\",\n"
               "  \"old_keyword_id\": \"\",\n  \"keyword\": {\n    \"name\": \"n\"\n  }\n}\n",
           .err = kBodyBanner},
          refused(withObject({"--old-keyword-id=", "--name=n"}), "old_keyword_id is required"),
          refused(withObject({"--old-keyword-id=K", "--name="}), "keyword.name is required"),
      },
      {.prefix = nk("update", {})});
}

// ---- delete ---------------------------------------------------------------------------------------

TEST(NegativeKeywordDelete, BothModesAndChecks) {
  // The first two cases send the same body; JSON mode prints the reply, and human mode prints only
  // a stderr line with the count and the object.
  const Sent sent =
      jsonPost("/search_ad/negative_keyword/delete/",
               R"({"advertiser_id":"1234567890","object_type":"CAMPAIGN","object_id":"C1","keyword_ids":["K1","K2"]})");
  // The object flags sit in the shared prefix, so each case adds only keyword flags. The dry run
  // shows an empty `keyword_ids` array that a real send refuses.
  runCommandCases(
      {
          {.args = {"--keyword-id=K1,K2"}, .sent = sent, .out = "{}\n"},
          {.args = {"--keyword-id=K1,K2", "--human"}, .sent = sent, .err = "deleted 2 keyword(s) from CAMPAIGN C1\n"},
          {.args = {"--keyword-id=", "--dry-run"},
           .out =
               "{\n  \"advertiser_id\": \"1234567890\",\n  \"object_type\": \"CAMPAIGN\",\n  \"object_id\": \"C1\",\n"
               "  \"keyword_ids\": []\n}\n",
           .err = kBodyBanner},
          refused({"--keyword-id="}, "keyword_ids is required (non-empty)"),
          {.args = {"--keyword-id=K9"},
           .sent = jsonPost(
               "/search_ad/negative_keyword/delete/",
               R"({"advertiser_id":"1234567890","object_type":"CAMPAIGN","object_id":"C1","keyword_ids":["K9"]})"),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"keyword_id not exist\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "keyword_id not exist")},
      },
      {.prefix = nk("delete", kObject)});
}
// ---- download -------------------------------------------------------------------------------------

const std::string kXlsxType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// The download is a GET whose raw reply is written to the path given in `--out`. `{out}` stands
// for that path in both the arguments and the expected text.
TEST(NegativeKeywordDownload, WritesTheFileOrOnlyItsBytes) {
  // Six bytes of content, matching the `bytes: 6` that JSON mode reports.
  const std::string xlsx("PK\x03\x04xl", 6);
  const Sent sent{.method = "GET",
                  .path = "/search_ad/negative_keyword/download/",
                  .keys = {{"advertiser_id", kTestAdvertiser}, {"object_type", "CAMPAIGN"}, {"object_id", "C1"}}};
  // A raw 200 reply with the spreadsheet content type, used as the successful answer in both
  // file-writing cases.
  const Reply file = Reply::raw(200, kXlsxType, xlsx);
  // JSON mode prints the byte count, content type and path, while human mode prints a saved line
  // on stderr. In the second case a file with `before` content already exists and must end up
  // holding `bytes`. `OutFile{}` in the `-` cases expects no file at all.
  runCommandCases(
      {
          {.args = {"--out", "{out}"},
           .sent = sent,
           .out = "{\n  \"bytes\": 6,\n  \"content_type\": \"" + kXlsxType + "\",\n  \"path\": \"{out}\"\n}\n",
           .reply = file,
           .file = OutFile{.name = "nk.xlsx", .bytes = xlsx}},
          {.args = {"--out", "{out}", "--human"},
           .sent = sent,
           .err = "saved negative keywords for CAMPAIGN C1 -> {out} (6 bytes)\n",
           .reply = file,
           .file = OutFile{.name = "nk.xlsx", .before = xlsx, .bytes = xlsx}},
          // "-": the bytes alone, in either mode, and no file.
          {.args = {"--out=-"},
           .sent = sent,
           .out = "XLSXDATA",
           .reply = Reply::raw(200, kXlsxType, "XLSXDATA"),
           .file = OutFile{}},
          {.args = {"--out=-", "--human"},
           .sent = sent,
           .out = "XLSXDATA",
           .reply = Reply::raw(200, kXlsxType, "XLSXDATA"),
           .file = OutFile{}},
      },
      {.prefix = nk("download", kObject)});
}

// Each failure must leave the existing file holding its old content. A JSON success is refused as
// the wrong kind of answer, naming the path. A non-2xx raw reply reports the status and the body,
// even when the body is empty. An empty object id is refused before any request is made.
TEST(NegativeKeywordDownload, JsonAnswersAreErrorsAndWriteNoFile) {
  const Sent sent{.method = "GET", .path = "/search_ad/negative_keyword/download/"};
  const OutFile kept{.name = "nk.xlsx", .before = "old keywords", .bytes = "old keywords"};
  // Every failure shares the arguments, exit status 1 and the expectation that the existing file
  // is kept; only the reply and the error text vary.
  auto failure = [&](const Reply& reply, const std::string& err) {
    return CommandCase{
        .args = withObject({"--out", "{out}"}), .sent = sent, .status = 1, .err = err, .reply = reply, .file = kept};
  };
  runCommandCases(
      {
          failure(Reply::ok(R"({"x":1})"),
                  "Error: unexpected JSON success envelope from /search_ad/negative_keyword/download/\n"),
          failure(Reply::apiError(40002, "no keywords"),
                  "Error: quazel api error: code=40002 message=\"no keywords\" request_id=rid-1\n"),
          // Not a success: the page is not the file.
          failure(Reply::raw(404, "text/html", "<h1>gone</h1>"), "Error: download: http 404: <h1>gone</h1>\n"),
          failure(Reply::raw(302, "text/plain", ""), "Error: download: http 302: \n"),
          {.args = {"--object-type=CAMPAIGN", "--object-id=", "--out=-"},
           .status = 1,
           .err = "Error: object_id is required\n"},
      },
      {.prefix = {"search-ad", "negative-keyword", "download"}});
}

}  // namespace QZ_TU
