/*
 * Checks comment task create, check and download. Create posts a body built from flags, check
 * fetches a task's status, and download fetches CSV text that it prints or writes to the --out
 * file. kCreatePath serves both as the expected request path and as reply_path, so the canned
 * reply is served where the request goes. The download cases also fix what happens to a file
 * already sitting at --out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The advertiser that every body and query here is expected to lead with.
const std::string kAdv = kTestAdvertiser;

const std::string kCreatePath = "/comment/task/create/";

TEST(CommentTaskCreate, BodyFromFlags) {
  runCommandCases(
      {
          {.args = {},
           .sent = jsonPost(kCreatePath, R"({"advertiser_id":")" + kAdv + R"("})"),
           .out = "{\n  \"task_id\": \"T9\"\n}\n"},
          {.args = {"--comment-id=c1", "--comment-id", "c2", "--comment-status=ALL", "--comment-type=COMMENT,REPLY",
                    "--search-field=ADGROUP_ID", "--search-value=a&b", "--sort-field=LIKES", "--sort-type=ASC",
                    "--start-time=2025-01-01", "--end-time=2025-01-31", "--lang=JA"},
           .sent = jsonPost(
               kCreatePath,
               R"({"advertiser_id":")" + kAdv +
                   R"(","comment_status":["ALL"],"comment_type":["COMMENT","REPLY"],"search_field":"ADGROUP_ID","search_value":"a\u0026b","comment_ids":["c1","c2"],"sort_field":"LIKES","sort_type":"ASC","start_time":"2025-01-01","end_time":"2025-01-31","lang":"JA"})"),
           .out = "{\n  \"task_id\": \"T9\"\n}\n"},
      },
      {.prefix = {"comment", "task", "create"}, .reply = Reply::ok(R"({"task_id":"T9"})"), .reply_path = kCreatePath});
}

TEST(CommentTaskCreate, DryRunAndHuman) {
  runCommandCases(
      {
          {.args = {"--search-value=<a&b>", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"search_value\": \"\\u003ca\\u0026b\\u003e\"\n}\n",
           .err = kBodyBanner},
          {.args = {"--human"},
           .sent = jsonPost(kCreatePath, R"({"advertiser_id":")" + kAdv + R"("})"),
           .out = "task_id=T9\n",
           .err = "task created\n"},
      },
      {.prefix = {"comment", "task", "create"}, .reply = Reply::ok(R"({"task_id":"T9"})"), .reply_path = kCreatePath});
}

// Both modes send the same GET. Human mode prints one summary line plus "ok", while JSON mode
// re-prints the data in the reply's key order.
TEST(CommentTaskCheck, BothModes) {
  const std::vector<std::string> check = {"comment", "task", "check", "--task-id=T9"};
  const std::string data = R"({"task_id":"T9","status":"RUNNING"})";
  runCommandCases({{.args = with(check, {"--human"}),
                    .sent = getQuery("/comment/task/check/", "advertiser_id=" + kAdv + "&task_id=T9"),
                    .out = "task_id=T9  status=RUNNING\n",
                    .err = "ok\n",
                    .reply = Reply::ok(data)},
                   {.args = check,
                    .sent = getQuery("/comment/task/check/", "advertiser_id=" + kAdv + "&task_id=T9"),
                    .out = "{\n  \"task_id\": \"T9\",\n  \"status\": \"RUNNING\"\n}\n",
                    .reply = Reply::ok(data)}},
                  {.reply_path = "/comment/task/check/"});
}

// The quoted CSV is 25 bytes: 11 for "id,content\n" and 14 for the row with its quotes and
// newline, which is the count the save message reports. A reply with no csv writes an empty file
// over the old one and reports 0 bytes. Without --out, or when decoding or the API fails, the old
// file keeps its content. JSON mode writes --out silently and still prints the data.
TEST(CommentTaskDownload, Branches) {
  const std::string csv = "id,content\n1,\"hi, there\"\n";
  const std::string csvData = R"({"csv":"id,content\n1,\"hi, there\"\n"})";
  // Content the file holds before a case; cases that still expect it afterwards show the file was
  // left untouched.
  const std::string old = "previous export";
  const std::string printed = "{\n  \"csv\": \"a,b\\n\"\n}\n";
  // The two-argument Reply::apiError cases expect request_id=rid-1 in this text.
  const std::string notReady = "Error: quazel api error: code=40100 message=\"task not ready\" request_id=rid-1\n";
  const Sent sent{
      .method = "GET", .path = "/comment/task/download/", .raw_query = "advertiser_id=" + kAdv + "&task_id=T9"};
  // "-" names a file. What it holds afterwards: a file there before (of mode 0644) keeps its
  // mode; a new one is 0600.
  auto replaced = [&](const std::string& after) { return OutFile{.name = "-", .before = old, .bytes = after}; };
  // Expects a file the command creates, with no file at the path beforehand.
  auto fresh = [](const std::string& after) { return OutFile{.name = "-", .bytes = after, .mode = 0600}; };
  runCommandCases(
      {
          // JSON mode prints data and writes --out too, without a line of its own.
          {.args = {"--out={out}"},
           .sent = sent,
           .out = printed,
           .reply = Reply::ok(R"({"csv":"a,b\n"})"),
           .file = replaced("a,b\n")},
          {.args = {"--out={out}"},
           .sent = sent,
           .out = printed,
           .reply = Reply::ok(R"({"csv":"a,b\n"})"),
           .file = fresh("a,b\n")},
          {.args = {}, .sent = sent, .out = printed, .reply = Reply::ok(R"({"csv":"a,b\n"})"), .file = replaced(old)},
          {.args = {"--human"}, .sent = sent, .out = csv, .reply = Reply::ok(csvData), .file = replaced(old)},
          {.args = {"--human", "--out={out}"},
           .sent = sent,
           .err = "saved 25 bytes to {out}\n",
           .reply = Reply::ok(csvData),
           .file = replaced(csv)},
          {.args = {"--human", "--out={out}"},
           .sent = sent,
           .err = "saved 25 bytes to {out}\n",
           .reply = Reply::ok(csvData),
           .file = fresh(csv)},
          {.args = {"--human", "--out={out}"},
           .sent = sent,
           .err = "saved 0 bytes to {out}\n",
           .reply = Reply::ok("{}"),
           .file = replaced("")},
          {.args = {"--human"}, .sent = sent, .reply = Reply::ok("{}"), .file = replaced(old)},
          {.args = {"--human", "--out={out}"},
           .sent = sent,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal number into Go struct field DownloadTaskResponse.csv "
                  "of type string\n",
           .reply = Reply::ok(R"({"csv":5})"),
           .file = replaced(old)},
          {.args = {"--human", "--out={out}"},
           .sent = sent,
           .status = 1,
           .err = notReady,
           .reply = Reply::apiError(40100, "task not ready"),
           .file = replaced(old)},
          {.args = {"--out={out}"},
           .sent = sent,
           .status = 1,
           .err = notReady,
           .reply = Reply::apiError(40100, "task not ready"),
           .file = replaced(old)},
          // The writer's error names the path.
          {.args = {"--human", "--out={out}"},
           .sent = sent,
           .status = 1,
           .err = "Error: write {out}: open {dir}/missing: no such file or directory\n",
           .reply = Reply::ok(R"({"csv":"a"})"),
           .file = OutFile{.name = "missing/x.csv"}},
      },
      {.prefix = {"comment", "task", "download", "--task-id=T9"}, .reply_path = "/comment/task/download/"});
}

}  // namespace QZ_TU
