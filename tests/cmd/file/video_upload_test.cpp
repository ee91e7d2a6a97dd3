/*
 * Tests file video upload across its four upload types. UPLOAD_BY_FILE sends a multipart form with
 * the switches as text fields and the file as video_file; the other types send a JSON body and
 * never touch the local file. A separate table checks every local refusal, and a last table checks
 * how each reply to an upload by video id prints in human and JSON mode.
 */
#include <gtest/gtest.h>

#include "cmd/file/multipart_expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

constexpr const char* kPath = "/file/video/ad/upload/";
const std::vector<std::string> kUpload = {"file", "video", "upload"};
// kV1 is how the command pretty-prints the reply [{"video_id":"v-1"}].
const std::string kV1 = "[\n  {\n    \"video_id\": \"v-1\"\n  }\n]\n";

// Setup writes ad.mp4 holding "hello" into the case folder that {dir} names. With no signature
// flag, video_signature is the MD5 of that content (kHelloMD5).
TEST(FileVideoUpload, LocalFileIsSentAsAMultipartFormWithSwitchesAsText) {
  runCommandCases(
      {
          // by default: no switches, the signature computed from the file
          {.args = {"--video-file", "{dir}/ad.mp4"},
           .sent = multipartPost(
               kPath,
               {{"upload_type", "UPLOAD_BY_FILE"}, {"advertiser_id", kTestAdvertiser}, {"video_signature", kHelloMD5}},
               {"video_file", "ad.mp4", "hello"}),
           .out = kV1},
          // switches are sent only when given
          {.args = {"--video-file", "{dir}/ad.mp4", "--file-name=clip", "--video-signature=sig", "--flaw-detect",
                    "--auto-fix-enabled=false", "--is-third-party", "--auto-bind-enabled=true"},
           .sent = multipartPost(kPath,
                                 {{"upload_type", "UPLOAD_BY_FILE"},
                                  {"advertiser_id", kTestAdvertiser},
                                  {"file_name", "clip"},
                                  {"is_third_party", "true"},
                                  {"flaw_detect", "true"},
                                  {"auto_fix_enabled", "false"},
                                  {"auto_bind_enabled", "true"},
                                  {"video_signature", "sig"}},
                                 {"video_file", "ad.mp4", "hello"}),
           .out = kV1},
      },
      {.prefix = kUpload,
       .reply = Reply::ok(R"([{"video_id":"v-1"}])"),
       .reply_path = kPath,
       .setup = [](ApiEnv& env) { env.dir().file("ad.mp4", "hello"); }});
}

// In the JSON modes the body keys come out in alphabetical order, switches are real JSON booleans,
// and --video-file is ignored. The UPLOAD_BY_VIDEO_ID case names a path that does not exist and
// still succeeds.
TEST(FileVideoUpload, JSONModesCarryTheirOwnKeyAndBooleansAndNeverOpenTheFile) {
  runCommandCases(
      {
          {.args = {"--upload-type=UPLOAD_BY_URL", "--video-url=https://x.test/v.mp4", "--flaw-detect",
                    "--auto-fix-enabled=false", "--video-file", "{dir}/ad.mp4"},
           .sent = jsonPost(
               kPath,
               R"({"advertiser_id":"1234567890","auto_fix_enabled":false,"flaw_detect":true,"upload_type":"UPLOAD_BY_URL","video_url":"https://x.test/v.mp4"})"),
           .out = kV1,
           .reply = Reply::ok(R"([{"video_id":"v-1"}])"),
           .setup = [](ApiEnv& env) { env.dir().file("ad.mp4", "hello"); }},
          {.args = {"--upload-type=UPLOAD_BY_FILE_ID", "--file-id=fid", "--file-name=n"},
           .sent = jsonPost(kPath,
                            R"({"advertiser_id":"1234567890","file_id":"fid","file_name":"n","upload_type":"UPLOAD_BY_FILE_ID"})"),
           .out = "[\n  {\n    \"video_id\": \"v-9\"\n  }\n]\n"},
          {.args = {"--upload-type=UPLOAD_BY_VIDEO_ID", "--video-id=v-9", "--video-file=/no/such/file.mp4"},
           .sent = jsonPost(kPath, R"({"advertiser_id":"1234567890","upload_type":"UPLOAD_BY_VIDEO_ID","video_id":"v-9"})"),
           .out = "[\n  {\n    \"video_id\": \"v-9\"\n  }\n]\n"},
      },
      {.prefix = kUpload, .reply = Reply::ok(R"([{"video_id":"v-9"}])"), .reply_path = kPath});
}

TEST(FileVideoUpload, LocalChecksFailBeforeAnyRequest) {
  // missing lies inside a fresh folder and is never created, so its path cannot be opened.
  TempDir files;  // the files the cases name
  const std::string missing = (files.path() / "gone.mp4").string();
  // The cases cover a misspelled upload type and each type's required input. UPLOAD_BY_VIDEO_ID
  // still demands video_id when a file is given, and a name over 100 characters is refused. For a
  // missing file, the outer wording depends on the signature: without one, the failure comes from
  // computing the MD5; with one, from opening the file for the form.
  runCommandCases(
      {
          refused({"--upload-type=UPLOAD_BY_VIDEO"},
                  "upload_type \"UPLOAD_BY_VIDEO\" invalid; want UPLOAD_BY_FILE / UPLOAD_BY_URL / UPLOAD_BY_FILE_ID / "
                  "UPLOAD_BY_VIDEO_ID"),
          refused({}, "video_file_path is required when upload_type=UPLOAD_BY_FILE"),
          refused({"--upload-type=UPLOAD_BY_URL"}, "video_url is required when upload_type=UPLOAD_BY_URL"),
          refused({"--upload-type=UPLOAD_BY_FILE_ID"}, "file_id is required when upload_type=UPLOAD_BY_FILE_ID"),
          refused({"--upload-type=UPLOAD_BY_VIDEO_ID", "--video-file=x.mp4"},
                  "video_id is required when upload_type=UPLOAD_BY_VIDEO_ID"),
          refused({"--video-id=v", "--upload-type=UPLOAD_BY_VIDEO_ID", "--file-name", std::string(101, 'x')},
                  "file_name max 100 chars, got 101"),
          refused({"--video-file", missing},
                  "compute MD5 of " + missing + ": open " + missing + ": no such file or directory"),
          refused({"--video-file", missing, "--video-signature=s"},
                  "open " + missing + ": open " + missing + ": no such file or directory"),
      },
      {.prefix = kUpload});
}

// What each answer to an upload by video id prints, in human and JSON mode.
TEST(FileVideoUpload, Answers) {
  // Every answer case sends this same request, so the tests differ only in the reply and the mode.
  const Sent sent =
      jsonPost(kPath, R"({"advertiser_id":"1234567890","upload_type":"UPLOAD_BY_VIDEO_ID","video_id":"v-1"})");
  // Shared by an empty list and a null data value, which both count as an empty record.
  const std::string empty = "Error: no video_id and no fix_task_id in response — Quazel returned an empty record\n";
  // Human mode reads only the first record: v-2 is ignored, and 12.34 prints as 12.3s. A record
  // with only video_id gets a stderr hint, and one with fix_task_id prints only a stderr warning.
  // JSON mode prints whatever list arrives, while data that is not a list, or is missing, or an
  // API error code, ends with status 1.
  runCommandCases(
      {
          {.args = {"--human"},
           .sent = sent,
           .out = "video_id=v-1\nfile_name=clip\nformat=mp4  size=1048576B  duration=12.3s  720x1280  bitrate=900000\n"
                  "preview_url=https://p  (expires 2024-01-01 00:00:00)\n",
           .reply = Reply::ok(
               R"([{"video_id":"v-1","file_name":"clip","format":"mp4","size":1048576,"duration":12.34,"width":720,"height":1280,"bit_rate":900000,"preview_url":"https://p","preview_url_expire_time":"2024-01-01 00:00:00"},{"video_id":"v-2"}])")},
          {.args = {"--human"},
           .sent = sent,
           .out = "video_id=v-1\n",
           .err = "  (only video_id returned — replication lag; wait 30s-5min then `qzcli file video search`)\n",
           .reply = Reply::ok(R"([{"video_id":"v-1"}])")},
          {.args = {"--human"},
           .sent = sent,
           .err = "⚠ flaw detected — fix_task_id=ft-1 flaw_types=[LOW_RESOLUTION ILLEGAL_VIDEO_SIZE]\n"
                  "   poll /video/fix/task/get/ for the fixed video, or use auto-bind-enabled + 'file video search'.\n",
           .reply = Reply::ok(R"([{"video_id":"v-1","fix_task_id":"ft-1","flaw_types":["LOW_RESOLUTION","ILLEGAL_VIDEO_SIZE"]}])")},
          {.args = {"--human"}, .sent = sent, .status = 1, .err = empty, .reply = Reply::ok("[]")},
          {.args = {"--human"}, .sent = sent, .status = 1, .err = empty, .reply = Reply::ok("null")},
          // JSON mode prints the whole list, whatever it holds
          {.args = {}, .sent = sent, .out = "[]\n", .reply = Reply::ok("[]")},
          {.args = {},
           .sent = sent,
           .out = "[\n  {\n    \"video_id\": \"a\"\n  },\n  {\n    \"video_id\": \"b\"\n  }\n]\n",
           .reply = Reply::ok(R"([{"video_id":"a"},{"video_id":"b"}])")},
          // data that is not a list, or none at all
          {.args = {},
           .sent = sent,
           .status = 1,
           .err = "Error: decode data array: json: cannot unmarshal object into Go value of type "
                  "[]UploadVideoResponse\n",
           .reply = Reply::ok(R"({"video_id":"v-1"})")},
          {.args = {},
           .sent = sent,
           .status = 1,
           .err = "Error: decode data array: unexpected end of JSON input\n",
           .reply = Reply::raw(200, "application/json", R"({"code":0,"message":"OK"})")},
          {.args = {},
           .sent = sent,
           .status = 1,
           .err = "Error: quazel api error: code=40911 message=\"duplicated material name\"\n",
           .reply = Reply::apiError(40911, "duplicated material name", "")},
      },
      {.prefix = {"file", "video", "upload", "--upload-type=UPLOAD_BY_VIDEO_ID", "--video-id=v-1"}, .reply_path = kPath});
}

}  // namespace QZ_TU
