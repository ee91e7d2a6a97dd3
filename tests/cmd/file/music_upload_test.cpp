/*
 * Runs the file music upload command. A local file goes as a multipart form. A file id, or any
 * material action, goes as JSON and never reads the file. Each case checks the exact request or
 * the refusal made before sending, plus the human layout. The form carries only the advertiser id,
 * the signature and the fields actually given. Unlike image upload, the upload type is not filled
 * in by default and is passed on exactly as typed.
 */
#include <gtest/gtest.h>

#include "cmd/file/multipart_expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The endpoint every expected request must name, trailing slash included.
constexpr const char* kPath = "/file/music/upload/";
// Command words placed before each case's own arguments.
const std::vector<std::string> kUpload = {"file", "music", "upload"};

// Without --upload-type the form has no upload_type field, and --file-id and --material-id are
// dropped in multipart mode. A lowercase upload type is sent unchanged, and a given signature is
// sent in place of the computed MD5. The shared setup writes "hello", so kHelloMD5 is expected.
TEST(FileMusicUpload, MultipartSendsOnlyGivenFieldsAndTheUploadTypeAsGiven) {
  runCommandCases(
      {
          {.args = {"--music-file", "{dir}/track.mp3", "--file-id=ignored", "--material-id=ignored"},
           .sent = multipartPost(kPath, {{"advertiser_id", kTestAdvertiser}, {"music_signature", kHelloMD5}},
                                 {"music_file", "track.mp3", "hello"}),
           .out = "{\n  \"music_id\": \"m-1\"\n}\n"},
          {.args = {"--music-scene=CAROUSEL_ADS", "--upload-type=upload_by_file", "--file-name=t1", "--music-file",
                    "{dir}/track.mp3", "--music-signature=sig"},
           .sent = multipartPost(kPath,
                                 {{"advertiser_id", kTestAdvertiser},
                                  {"music_scene", "CAROUSEL_ADS"},
                                  {"upload_type", "upload_by_file"},
                                  {"file_name", "t1"},
                                  {"music_signature", "sig"}},
                                 {"music_file", "track.mp3", "hello"}),
           .out = "{\n  \"music_id\": \"m-1\"\n}\n"},
      },
      {.prefix = kUpload,
       .reply = Reply::ok(R"({"music_id":"m-1"})"),
       .reply_path = kPath,
       .setup = [](ApiEnv& env) { env.dir().file("track.mp3", "hello"); }});
}

// A material action switches to JSON even with UPLOAD_BY_FILE and a missing file: the file is
// never opened, and the signature is left out of the body. Body keys come out alphabetically
// sorted.
TEST(FileMusicUpload, JSONPathForFileIdAndListActionsAndPlatformError) {
  runCommandCases(
      {
          {.args = {"--upload-type=UPLOAD_BY_FILE_ID", "--file-id=fid", "--music-file=/no/such.mp3"},
           .sent = jsonPost(kPath, R"({"advertiser_id":"1234567890","file_id":"fid","upload_type":"UPLOAD_BY_FILE_ID"})"),
           .out = "{}\n"},
          {.args = {"--music-scene=CAROUSEL_ADS", "--material-action=ADD_TO_LIKED", "--material-id=mat-1",
                    "--upload-type=UPLOAD_BY_FILE", "--music-file=/no/such.mp3", "--music-signature=s"},
           .sent = jsonPost(
               kPath,
               R"({"advertiser_id":"1234567890","material_action":"ADD_TO_LIKED","material_id":"mat-1","music_scene":"CAROUSEL_ADS","upload_type":"UPLOAD_BY_FILE"})"),
           .out = "{}\n"},
          // a platform error passes through
          {.args = {"--upload-type=UPLOAD_BY_FILE_ID", "--file-id=f"},
           .sent = jsonPost(kPath, R"({"advertiser_id":"1234567890","file_id":"f","upload_type":"UPLOAD_BY_FILE_ID"})"),
           .status = 1,
           .err = "Error: quazel api error: code=40100 message=\"music not mp3\" request_id=rid-1\n",
           .reply = Reply::apiError(40100, "music not mp3")},
      },
      {.prefix = kUpload, .reply_path = kPath});
}

// An unknown upload type is treated like an unset one and demands a music file. The file name
// length is checked before the file is read: the missing file still yields the length error.
// Without a signature the missing file fails while computing its MD5; with one, when it is opened.
TEST(FileMusicUpload, LocalChecksFailBeforeAnyRequest) {
  TempDir files;  // the files the cases name
  const std::string missing = (files.path() / "gone.mp3").string();
  runCommandCases(
      {
          refused({}, "music_file path is required when upload_type=UPLOAD_BY_FILE (or unset)"),
          refused({"--upload-type=SOMETHING"},
                  "music_file path is required when upload_type=UPLOAD_BY_FILE (or unset)"),
          refused({"--upload-type=UPLOAD_BY_FILE_ID"}, "file_id is required when upload_type=UPLOAD_BY_FILE_ID"),
          // the file is never read on this path, so the missing file is not what fails
          refused({"--material-action=ADD_TO_LIKED", "--music-file", missing},
                  "material_id is required when material_action is set"),
          refused({"--music-file", missing, "--file-name", std::string(101, 'x')}, "file_name max 100 chars, got 101"),
          refused({"--music-file", missing},
                  "compute MD5 of " + missing + ": open " + missing + ": no such file or directory"),
          refused({"--music-file", missing, "--music-signature=s"},
                  "open " + missing + ": open " + missing + ": no such file or directory"),
      },
      {.prefix = kUpload});
}

TEST(FileMusicUpload, HumanLayout) {
  // Both cases send this same request; the prefix carries all the flags, so only the reply
  // differs.
  const Sent sent =
      jsonPost(kPath, R"({"advertiser_id":"1234567890","material_action":"ADD_TO_HISTORY","material_id":"mat-1"})");
  runCommandCases(
      {
          {.sent = sent,
           .out = "music_id=m-1  material_id=mat-1\nfile_name=track\nsources=[USER SYSTEM]\nurl=https://u\n"
                  "duration=31.3s  style=pop\nauthor=A\ncover_url=https://c\ncopyright=cc\n",
           .reply = Reply::ok(
               R"({"music_id":"m-1","material_id":"mat-1","file_name":"track","sources":["USER","SYSTEM"],"url":"https://u","duration":31.26,"style":"pop","author":"A","cover_url":"https://c","copyright":"cc"})")},
          {.sent = sent, .out = "", .reply = Reply::ok("{}")},
      },
      {.prefix = {"file", "music", "upload", "--material-action=ADD_TO_HISTORY", "--material-id=mat-1", "--human"},
       .reply_path = kPath});
}

}  // namespace QZ_TU
