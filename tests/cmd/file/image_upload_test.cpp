/*
 * Runs the file image upload command through runCommandCases, which checks the request the fake
 * platform receives and the output for each case. A local file is sent as a multipart form: its
 * text fields are compared exactly, and it carries a single file part. URL and file-id modes must
 * instead send a JSON body and never open the file. Invalid input is refused before any request,
 * and the human layout and error passthrough are checked against canned replies. The second
 * argument holds the prefix words, default reply, reply path and setup, and a case's own reply or
 * setup takes their place.
 */
#include <gtest/gtest.h>

#include "cmd/file/multipart_expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The endpoint the fake server answers on, which every expected request must name, trailing slash
// included.
constexpr const char* kPath = "/file/image/ad/upload/";
// Command words placed before each case's own arguments.
const std::vector<std::string> kUpload = {"file", "image", "upload"};

// The local file every multipart case below uploads, written as `name` in the test's folder.
std::function<void(ApiEnv&)> hello(const std::string& name) {
  // The content is always "hello", so every multipart case can expect kHelloMD5 as the computed
  // signature and "hello" as the file part's bytes.
  return [name](ApiEnv& env) { env.dir().file(name, "hello"); };
}

// The {dir} placeholder in the arguments is the folder the setup writes into, yet the part
// announces only the base name. upload_type is sent as UPLOAD_BY_FILE even when no flag gives it,
// so that is the default mode. The fields follow a fixed order: upload_type, advertiser_id,
// optional file_name, then image_signature.
TEST(FileImageUpload, LocalFileIsSentAsAMultipartForm) {
  // What the shared reply {"image_id":"img-1"} prints: indented two spaces with a trailing
  // newline, used by cases that set no reply of their own.
  const std::string img1 = "{\n  \"image_id\": \"img-1\"\n}\n";
  runCommandCases(
      {
          // by default: the signature is computed from the file
          {.args = {"--image-file", "{dir}/cover.jpg", "--file-name", "cover-1"},
           .sent = multipartPost(kPath,
                                 {{"upload_type", "UPLOAD_BY_FILE"},
                                  {"advertiser_id", kTestAdvertiser},
                                  {"file_name", "cover-1"},
                                  {"image_signature", kHelloMD5}},
                                 {"image_file", "cover.jpg", "hello"}),
           .out = "{\n  \"image_id\": \"img-1\",\n  \"width\": 1280\n}\n",
           .reply = Reply::ok(R"({"image_id":"img-1","width":1280})"),
           .setup = hello("cover.jpg")},
          // a given signature is sent unchecked; an empty file name is left out
          {.args = {"--upload-type=UPLOAD_BY_FILE", "--image-file", "{dir}/a.png", "--image-signature=not-checked"},
           .sent = multipartPost(
               kPath,
               {{"upload_type", "UPLOAD_BY_FILE"}, {"advertiser_id", kTestAdvertiser}, {"image_signature", "not-checked"}},
               {"image_file", "a.png", "hello"}),
           .out = img1,
           .setup = hello("a.png")},
          // a Windows-style name is an ordinary file name here; only its last element is announced
          {.args = {"--image-file", "{dir}/C:\\media\\cover.jpg"},
           .sent = multipartPost(
               kPath,
               {{"upload_type", "UPLOAD_BY_FILE"}, {"advertiser_id", kTestAdvertiser}, {"image_signature", kHelloMD5}},
               {"image_file", "cover.jpg", "hello"}),
           .out = img1,
           .setup = hello("C:\\media\\cover.jpg")},
          // a file name of exactly 100 bytes passes
          {.args = {"--image-file", "{dir}/a.jpg", "--file-name", std::string(100, 'n')},
           .sent = multipartPost(kPath,
                                 {{"upload_type", "UPLOAD_BY_FILE"},
                                  {"advertiser_id", kTestAdvertiser},
                                  {"file_name", std::string(100, 'n')},
                                  {"image_signature", kHelloMD5}},
                                 {"image_file", "a.jpg", "hello"}),
           .out = "{}\n",
           .reply = Reply::ok("{}"),
           .setup = hello("a.jpg")},
      },
      {.prefix = kUpload, .reply = Reply::ok(R"({"image_id":"img-1"})"), .reply_path = kPath});
}

TEST(FileImageUpload, JSONModesSendSortedObjectsAndNeverOpenTheFile) {
  const std::string img1 = "{\n  \"image_id\": \"img-1\"\n}\n";
  runCommandCases(
      {
          {.args = {"--upload-type=UPLOAD_BY_URL", "--image-url=https://x.test/a.png?a=1&b=2", "--file-name=n",
                    "--image-file=/no/such/file", "--image-signature=s", "--file-id=f"},
           .sent = jsonPost(
               kPath,
               R"({"advertiser_id":"1234567890","file_name":"n","image_url":"https://x.test/a.png?a=1\u0026b=2","upload_type":"UPLOAD_BY_URL"})"),
           .out = img1},
          {.args = {"--upload-type=UPLOAD_BY_FILE_ID", "--file-id=fid-1", "--image-file=/no/such/file"},
           .sent = jsonPost(kPath, R"({"advertiser_id":"1234567890","file_id":"fid-1","upload_type":"UPLOAD_BY_FILE_ID"})"),
           .out = img1},
      },
      {.prefix = kUpload, .reply = Reply::ok(R"({"image_id":"img-1"})"), .reply_path = kPath});
}

// upload_type is matched case-sensitively, so lowercase is refused. With no flags the default mode
// demands a path. A missing file fails in two ways: without a signature, while computing its MD5;
// with one, when it is opened for sending.
TEST(FileImageUpload, LocalChecksFailBeforeAnyRequest) {
  // Kept alive for the whole call so ok.jpg exists while the cases run; missing.jpg is only a path
  // inside it and is never created.
  TempDir files;  // the files the cases name
  const std::string missing = (files.path() / "missing.jpg").string();
  // A real one-byte file, so in the length cases only the file name can be at fault.
  const std::string ok = files.file("ok.jpg", "x");
  runCommandCases(
      {
          refused({"--upload-type=upload_by_url", "--image-url=u"},
                  "upload_type \"upload_by_url\" invalid; want UPLOAD_BY_FILE / UPLOAD_BY_URL / UPLOAD_BY_FILE_ID"),
          refused({}, "image file path is required when upload_type=UPLOAD_BY_FILE"),
          refused({"--upload-type=UPLOAD_BY_URL"}, "image_url is required when upload_type=UPLOAD_BY_URL"),
          refused({"--upload-type=UPLOAD_BY_FILE_ID"}, "file_id is required when upload_type=UPLOAD_BY_FILE_ID"),
          refused({"--image-file", ok, "--file-name", std::string(101, 'n')}, "file_name max 100 chars, got 101"),
          refused({"--image-file", ok, "--file-name",
                   [] {
                     std::string s;
                     // Each "名" takes three bytes in UTF-8, so 40 of them give 120 bytes, and the
                     // refusal quoting 120 shows the 100 limit counts bytes, not characters.
                     for (int i = 0; i < 40; ++i) s += "名";
                     return s;
                   }()},
                  "file_name max 100 chars, got 120"),
          refused({"--image-file", missing},
                  "compute MD5 of " + missing + ": open " + missing + ": no such file or directory"),
          refused({"--image-file", missing, "--image-signature=abc"},
                  "open " + missing + ": open " + missing + ": no such file or directory"),
      },
      {.prefix = kUpload});
}

// Missing width and height print as 0x0, and a missing format leaves an empty column. An absent
// is_carousel_usable prints <unset>, while false and true print as given. The file_name and
// image_url lines appear only when non-empty: the second reply has empty strings and gets no such
// lines.
TEST(FileImageUpload, HumanLayout) {
  // All three cases send this same request; only the reply differs. The file-id suffix flags mean
  // no local file is needed.
  const Sent byFileId =
      jsonPost(kPath, R"({"advertiser_id":"1234567890","file_id":"f","upload_type":"UPLOAD_BY_FILE_ID"})");
  runCommandCases(
      {
          {.sent = byFileId,
           .out = "image_id=img-1  1280x720  jpeg  carousel=<unset>  size=2048B\nfile_name=cover\n"
                  "image_url=https://cdn/x  (1h validity)\n",
           .reply = Reply::ok(
               R"({"image_id":"img-1","width":1280,"height":720,"format":"jpeg","size":2048,"file_name":"cover","image_url":"https://cdn/x"})")},
          {.sent = byFileId,
           .out = "image_id=img-2  0x0    carousel=false  size=0B\n",
           .reply = Reply::ok(R"({"image_id":"img-2","is_carousel_usable":false,"file_name":"","image_url":""})")},
          {.sent = byFileId,
           .out = "image_id=img-3  0x0    carousel=true  size=0B\n",
           .reply = Reply::ok(R"({"image_id":"img-3","is_carousel_usable":true})")},
      },
      {.prefix = kUpload,
       .suffix = {"--upload-type=UPLOAD_BY_FILE_ID", "--file-id=f", "--human"},
       .reply_path = kPath});
}

// A platform error is shown with its code, message and request id and exits with status 1. A width
// given as a string fails decoding, and the decoder's own message is shown after "decode
// response:".
TEST(FileImageUpload, PlatformErrorAndUndecodableAnswer) {
  // The request is still made in full in both cases; no file_name field appears because none is
  // given.
  const Sent sent = multipartPost(
      kPath, {{"upload_type", "UPLOAD_BY_FILE"}, {"advertiser_id", kTestAdvertiser}, {"image_signature", kHelloMD5}},
      {"image_file", "a.jpg", "hello"});
  runCommandCases(
      {
          {.sent = sent,
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"image too large\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "image too large")},
          {.sent = sent,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal string into Go struct field "
                  "ImageUploadResponse.width of type int64\n",
           .reply = Reply::ok(R"({"width":"wide"})")},
      },
      {.prefix = kUpload, .suffix = {"--image-file", "{dir}/a.jpg"}, .reply_path = kPath, .setup = hello("a.jpg")});
}

}  // namespace QZ_TU
