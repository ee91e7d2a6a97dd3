/*
 * Runs the blockedword task subcommands: create with its optional fields, check with its query,
 * and download. A download reply may be a CSV file, a JSON envelope or an HTTP error. Download
 * cases also state the --out file before and after the run, so each branch is checked both for
 * what it prints and for whether it replaces the file or leaves it alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kAdv = kTestAdvertiser;

// With no flags the body carries only advertiser_id, and blocked_words and language are added only
// when given. Both modes read the shared reply: JSON prints the data, and human prints
// "task_id=T1".
TEST(BlockedwordTaskCreate, BodyAndBothModes) {
  runCommandCases(
      {
          {.args = {},
           .sent = jsonPost("/blockedword/task/create/", R"({"advertiser_id":")" + kAdv + R"("})"),
           .out = "{\n  \"task_id\": \"T1\"\n}\n"},
          {.args = {"--human", "--language=ZH", "--blocked-words=a,b"},
           .sent = jsonPost("/blockedword/task/create/",
                            R"({"advertiser_id":")" + kAdv + R"(","blocked_words":["a","b"],"language":"ZH"})"),
           .out = "task_id=T1\n"},
      },
      {.prefix = {"blockedword", "task", "create"},
       .reply = Reply::ok(R"({"task_id":"T1"})"),
       .reply_path = "/blockedword/task/create/"});
}

TEST(BlockedwordTaskCheck, BothModes) {
  const std::vector<std::string> check = {"blockedword", "task", "check", "--task-id=T1"};
  const std::string data = R"({"task_id":"T1","status":"SUCCEED"})";
  // The query puts advertiser_id before task_id, and both modes are built from the same data.
  runCommandCases({{.args = with(check, {"--human"}),
                    .sent = getQuery("/blockedword/task/check/", "advertiser_id=" + kAdv + "&task_id=T1"),
                    .out = "task_id=T1 status=SUCCEED\n",
                    .reply = Reply::ok(data)},
                   {.args = check,
                    .sent = getQuery("/blockedword/task/check/", "advertiser_id=" + kAdv + "&task_id=T1"),
                    .out = "{\n  \"task_id\": \"T1\",\n  \"status\": \"SUCCEED\"\n}\n",
                    .reply = Reply::ok(data)}},
                  {.reply_path = "/blockedword/task/check/"});
}

TEST(BlockedwordTaskDownload, Branches) {
  // Fourteen bytes: "word\n" is 5 and "bad,word\n" is 9, which is the count the --out case reports
  // on stderr.
  const std::string csv = "word\nbad,word\n";
  const std::string old = "previous export";
  // A success envelope with code 0 arriving on the download path; it is printed to stdout rather
  // than saved, even with --out.
  const std::string envelope0 = R"({"code":0,"message":"OK","request_id":"r1","data":{"note":"no csv"}})";
  const Sent sent{
      .method = "GET", .path = "/blockedword/task/download/", .raw_query = "advertiser_id=" + kAdv + "&task_id=T1"};
  // "-" names a file. A file there before: a replaced file keeps its mode.
  auto file = [&](const std::string& after) {
    // Every case starts from a 0600 file holding old. The after argument is what the file must
    // hold afterwards, which is old again when the run must not touch it.
    return OutFile{.name = "-", .before = old, .before_mode = 0600, .bytes = after, .mode = 0600};
  };
  // Every failure exits 1 with the given stderr and leaves the old file in place.
  auto failure = [&](const Reply& reply, const std::string& err) {
    return CommandCase{
        .args = {"--out={out}"}, .sent = sent, .status = 1, .err = err, .reply = reply, .file = file(old)};
  };
  // Only a 200 reply that is not JSON, run with --out, replaces the file. Without --out the CSV
  // goes to stdout, even with an empty content type. A 404 and a 502 give different messages, and
  // an envelope without request_id leaves that part out of the error.
  const std::vector<CommandCase> cases = {
      {.args = {"--out={out}"},
       .sent = sent,
       .err = "wrote 14 bytes to {out}\n",
       .reply = Reply::raw(200, "text/csv", csv),
       .file = file(csv)},
      {.args = {}, .sent = sent, .out = csv, .reply = Reply::raw(200, "text/csv", csv), .file = file(old)},
      {.args = {}, .sent = sent, .out = csv, .reply = Reply::raw(200, "", csv), .file = file(old)},
      {.args = {"--out={out}"},
       .sent = sent,
       .out = envelope0,
       .reply = Reply::raw(200, "application/json; charset=utf-8", envelope0),
       .file = file(old)},
      {.args = {},
       .sent = sent,
       .out = envelope0,
       .reply = Reply::raw(200, "application/json", envelope0),
       .file = file(old)},
      failure(Reply::apiError(40200, "task not finished", "r2"),
              "Error: quazel api error: code=40200 message=\"task not finished\" request_id=r2\n"),
      failure(Reply::raw(200, "application/json", R"({"code":40200,"message":"no"})"),
              "Error: quazel api error: code=40200 message=\"no\"\n"),
      // Media types are case-insensitive: an error envelope is never saved as the file.
      failure(Reply::raw(200, "Application/JSON; charset=UTF-8", R"({"code":40200,"message":"no"})"),
              "Error: quazel api error: code=40200 message=\"no\"\n"),
      failure(Reply::raw(404, "text/html", "<h1>not found</h1>"), "Error: download: http 404: <h1>not found</h1>\n"),
      failure(Reply::raw(502, "text/html", "bad gateway"), "Error: http 502 from quazel: bad gateway\n"),
      // The writer's own error: the missing folder.
      {.args = {"--out={out}"},
       .sent = sent,
       .status = 1,
       .err = "Error: open {dir}/missing: no such file or directory\n",
       .reply = Reply::raw(200, "text/csv", "a"),
       .file = OutFile{.name = "missing/x.csv"}},
  };
  // The output mode is not consulted: every case runs with and without --human.
  const std::vector<std::string> command = {"blockedword", "task", "download", "--task-id=T1"};
  runCommandCases(cases, {.prefix = command});
  runCommandCases(cases, {.prefix = command, .suffix = {"--human"}});
}

}  // namespace QZ_TU
