// The platform's text never drives the user's terminal: error texts quote its bodies escaped,
// and in human mode what follows an answer on either stream is escaped too. JSON output, a
// downloaded file and the user's own text stay byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

namespace QZ_TU {

using namespace qz::test;

// A body that would retitle and clear the terminal, in red, ending in bytes that are no UTF-8.
const std::string kHostile = "boom \x1b]0;owned\x07\x1b[2J\x1b[31mRED\x1b[0m \xff\xfe";
const std::string kShown = R"(boom \x1b]0;owned\x07\x1b[2J\x1b[31mRED\x1b[0m \xff\xfe)";

const Sent kAdGet{.method = "GET", .path = "/ad/get/"};

TEST(ServerText, ErrorTextsQuoteTheAnswerEscaped) {
  runCommandCases({
      {.args = {"ad", "get"},
       .sent = kAdGet,
       .status = 1,
       .err = "Error: http 500 from quazel: " + kShown + "\n",
       .reply = Reply::raw(500, "text/plain", kHostile)},
      {.args = {"ad", "get", "--human"},
       .sent = kAdGet,
       .status = 1,
       .err = "Error: http 502 from quazel: " + kShown + "\n",
       .reply = Reply::raw(502, "text/html", kHostile)},
      // Cut to 500 bytes first, then escaped.
      {.args = {"ad", "get"},
       .sent = kAdGet,
       .status = 1,
       .err = "Error: http 500 from quazel: " + std::string(498, 'a') + R"(\x1b\x1b...)" + "\n",
       .reply = Reply::raw(500, "text/plain", std::string(498, 'a') + "\x1b\x1b\x1b")},
      {.args = {"ad", "get"},
       .sent = kAdGet,
       .status = 1,
       .err = "Error: decode response (status=200): invalid character '<' looking for beginning of value body=<p>" +
              kShown + "\xc2\xa0\xe6\x97\xa5" + R"(\u009b)" + "</p>\n",
       .reply = Reply::raw(200, "text/html", "<p>" + kHostile + "\xc2\xa0\xe6\x97\xa5\xc2\x9b</p>")},
      // The message goes through %q as it always did; the request id is escaped.
      {.args = {"ad", "get"},
       .sent = kAdGet,
       .status = 1,
       .err = R"(Error: quazel api error: code=40001 message="no\x1b[2J\u0085" request_id=rid\x1b]0;x\x07)" "\n",
       .reply = rawJSON(R"({"code":40001,"message":"no\u001b[2J\u0085","request_id":"rid\u001b]0;x\u0007"})")},
  });
}

TEST(ServerText, DownloadErrorsQuoteTheAnswerEscaped) {
  const Sent kDownload{.method = "GET", .path = "/report/task/download/"};
  runCommandCases(
      {
          {.args = {},
           .sent = kDownload,
           .status = 1,
           .err = "Error: download: http 404: " + kShown + "\n",
           .reply = Reply::raw(404, "text/html", kHostile)},
          {.args = {},
           .sent = kDownload,
           .status = 1,
           .err = "Error: decode JSON envelope: invalid character 'b' looking for beginning of object key string "
                  "body={" + kShown + "\n",
           .reply = Reply::raw(200, "application/json", "{" + kHostile)},
      },
      {.prefix = {"report", "task", "download", "--task-id=T1"}});

  // The signed address the answer names fails: its body is escaped too.
  ApiEnv env;
  env.server().on("/files/report.xlsx", Reply::raw(500, "text/plain", kHostile));
  env.server().on("/report/task/download/",
                  rawJSON(R"({"code":0,"message":"OK","data":{"download_url":")" + env.server().baseURL() +
                          R"(/files/report.xlsx","file_name":"r.xlsx","output_format":"XLSX_DOWNLOAD"}})"));
  const std::string out = (env.dir().path() / "r.xlsx").string();
  const auto r = env.run({"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch", "--human"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: download_url returned http 500: " + kShown + "\n");
}

// One answer whose texts hold an escape sequence (as a JSON escape), and raw inside the JSON
// text DEL, a C1 control (CSI) and a malformed byte (which the decoder reads as U+FFFD).
const std::string kAnswerName = R"(x\u001b[2Jy)" "\x7f\xc2\x9b\xff" "z";
const std::string kAdAnswer = R"({"list":[{"ad_id":"1","ad_name":")" + kAnswerName +
                              R"(","campaign_id":"c\u001b[31m"}],"page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})";

TEST(ServerText, HumanModeEscapesWhatJSONModeKeeps) {
  runCommandCases(
      {
          {.args = {"ad", "get", "--human"},
           .sent = kAdGet,
           .out = "1  " + std::string(R"(x\x1b[2Jy\x7f\u009b)") + "\xef\xbf\xbdz" + std::string(20, ' ') +
                  R"(  campaign=c\x1b[31m  adgroup=  status=/  type=)" "\n",
           .err = "page 1/1 (total=1, page_size=10)\n"},
          {.args = {"ad", "get"},
           .sent = kAdGet,
           .out = "{\n  \"list\": [\n    {\n      \"ad_id\": \"1\",\n      \"ad_name\": \"" + kAnswerName +
                  "\",\n      \"campaign_id\": \"c\\u001b[31m\"\n    }\n  ],\n  \"page_info\": {\n    \"page\": 1,\n"
                  "    \"page_size\": 10,\n    \"total_number\": 1,\n    \"total_page\": 1\n  }\n}\n"},
          // Raw data printed in human mode: the malformed byte is escaped here.
          {.args = {"business", "mention", "video", "get", std::string("--qz-access-token=") + kTestToken,
                    "--business-id=B1", "--item-id=I1", "--human"},
           .sent = Sent{.method = "GET", .path = "/business/mention/video/get/"},
           .out = "{\n  \"caption\": \"" + std::string(R"(a\x7f\u009b\xff\u0085)") + "\"\n}\n",
           .err = "item_id=I1 (raw video payload below)\n",
           .reply = Reply::ok("{\"caption\":\"a\x7f\xc2\x9b\xff\xc2\x85\"}")},
          // A note on stderr quoting the platform's message is escaped as well.
          {.args = {"dynamic-scene", "task", "get", "--task-id=t1", "--human"},
           .sent = Sent{.method = "GET", .path = "/dynamic_scene/task/get/"},
           .out = R"(status=FAIL\x1b[2J  material_package_id=  available_quota=0)" "\n",
           .err = R"(error_msg: bad video\x07\x1b]0;owned\x07)" "\n",
           .reply = Reply::ok(R"({"status":"FAIL\u001b[2J","error_msg":"bad video\u0007\u001b]0;owned\u0007"})")},
      },
      {.reply = Reply::ok(kAdAnswer)});
}

TEST(ServerText, FileContentAndTheUsersOwnTextStayAsTheyAre) {
  runCommandCases({
      // A downloaded file written to stdout is the file, in human mode too.
      {.args = {"report", "task", "download", "--task-id=T1", "--human"},
       .sent = Sent{.method = "GET", .path = "/report/task/download/"},
       .out = kHostile,
       .reply = Reply::raw(200, "text/csv", kHostile)},
      // A dry run prints the user's text as given: nothing has come from the platform.
      {.args = {"campaign", "copy", "task", "create", "--campaign-id=1\x7f\xc2\x85", "--request-id=1", "--dry-run",
                "--human"},
       .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"campaign_id\": \"1\x7f\xc2\x85\",\n"
              "  \"operation_status\": \"DISABLE\",\n  \"request_id\": \"1\"\n}\n",
       .err = "operation_status defaulted to DISABLE for safety (use --operation-status=ENABLE to launch)\n"
              "DRY RUN: not calling Quazel. Body that would be sent:\n"},
  });

  // An error after an answer names the user's file as given.
  ApiEnv env;
  env.server().on("/report/task/download/",
                  rawJSON(R"({"code":0,"message":"OK","data":{"download_url":")" + env.server().baseURL() +
                          R"(/files/r.csv","file_name":"r.csv","output_format":"CSV_DOWNLOAD"}})"));
  env.server().on("/files/r.csv", Reply::raw(200, "text/csv", "a,b\n"));
  const std::string folder = (env.dir().path() / "no\x7f\xe9").string();
  const auto r = env.run({"report", "task", "download", "--task-id=T1", "--out=" + folder + "/r.csv", "--fetch", "--human"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: open " + folder + ": no such file or directory\n");
}

}  // namespace QZ_TU
