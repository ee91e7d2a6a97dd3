/*
 * Tests the chunked upload commands (start, transfer, finish) and the one-shot temporarily upload
 * command against a stubbed API. Start, finish and URL-mode temporary uploads post JSON, while
 * chunk transfers and FILE-mode temporary uploads post multipart forms whose signature field
 * defaults to the MD5 of the file content. Start returns an upload id and an offset window, each
 * transfer sends one chunk at its offset, and the human output points to the finish step once the
 * returned offsets meet. Each group names its endpoint in .reply_path next to its reply.
 */
#include <gtest/gtest.h>

#include "cmd/file/multipart_expect.hpp"
#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// ---- file start upload -------------------------------------------------------------------

constexpr const char* kStartPath = "/file/start/upload/";

TEST(FileStartUpload, PostsTheRecordInItsKeyOrder) {
  // The same reply is printed for both successful cases.
  const std::string started = "{\n  \"upload_id\": \"up-1\",\n  \"start_offset\": 0,\n  \"end_offset\": 1024\n}\n";
  runCommandCases(
      {
          {.args = {"--size=1073741824", "--content-type=video", "--name=a&b.mp4"},
           .sent = jsonPost(kStartPath,
                            R"({"advertiser_id":"1234567890","size":1073741824,"content_type":"video","name":"a\u0026b.mp4"})"),
           .out = started},
          {.args = {"--size=5", "--content-type=image"},
           .sent = jsonPost(kStartPath, R"({"advertiser_id":"1234567890","size":5,"content_type":"image"})"),
           .out = started},
          {.args = {"--size=10", "--content-type=video"},
           .sent = jsonPost(kStartPath, R"({"advertiser_id":"1234567890","size":10,"content_type":"video"})"),
           .status = 1,
           .err = "Error: quazel api error: code=40001 message=\"size too large\" request_id=rid-1\n",
           .reply = Reply::apiError(40001, "size too large")},
      },
      {.prefix = {"file", "start", "upload"},
       .reply = Reply::ok(R"({"upload_id":"up-1","start_offset":0,"end_offset":1024})"),
       .reply_path = kStartPath});
}

TEST(FileStartUpload, ChecksAndRequiredFlags) {
  // Zero and negative sizes get the same message, and a 101-char name is refused with its count.
  // Leaving out --size entirely gives the flag parser's own wording instead of the size check.
  runCommandCases(
      {
          refused({"--size=0", "--content-type=video"}, "size is required (bytes)"),
          refused({"--size=-3", "--content-type=video"}, "size is required (bytes)"),
          refused({"--size=10", "--content-type="}, "content_type is required (image / video / music)"),
          refused({"--size=10", "--content-type=video", "--name", std::string(101, 'n')},
                  "name max 100 chars, got 101"),
          refused({"--content-type=video"}, "required flag(s) \"size\" not set"),
      },
      {.prefix = {"file", "start", "upload"}});
}

// The second case has only CamelCase keys; the third shows that an empty or zero snake_case value
// gives way to its CamelCase one (up-3, 1024). A missing file_name prints empty and a missing
// end_offset prints 0.
TEST(FileStartUpload, HumanReadsEitherKeySpelling) {
  // The cases carry no args, so the prefix supplies every flag and each case sends this same
  // request.
  const Sent sent = jsonPost(kStartPath, R"({"advertiser_id":"1234567890","size":10,"content_type":"video"})");
  runCommandCases(
      {
          {.sent = sent,
           .out = "upload_id=up-1  file_name=a.mp4  start_offset=0  end_offset=1024\n",
           .reply = Reply::ok(R"({"upload_id":"up-1","file_name":"a.mp4","start_offset":0,"end_offset":1024})")},
          {.sent = sent,
           .out = "upload_id=up-2  file_name=  start_offset=1024  end_offset=0\n",
           .reply = Reply::ok(R"({"UploadId":"up-2","StartOffset":1024})")},
          {.sent = sent,
           .out = "upload_id=up-3  file_name=b  start_offset=1024  end_offset=2048\n",
           .reply = Reply::ok(
               R"({"upload_id":"","UploadId":"up-3","start_offset":0,"StartOffset":1024,"FileName":"b","EndOffset":2048})")},
      },
      {.prefix = {"file", "start", "upload", "--size=10", "--content-type=video", "--human"}, .reply_path = kStartPath});
}

// ---- file transfer upload ----------------------------------------------------------------

constexpr const char* kTransferPath = "/file/transfer/upload/";

// A chunk sent from the offset with the signature, in a file named `name` holding `content`.
Sent transfer(const std::string& offset, const std::string& signature, const std::string& name,
              const std::string& content) {
  // upload_id is fixed at up-1 to match the prefixes below; the file part is named after the chunk
  // file and holds its content.
  return multipartPost(
      kTransferPath,
      {{"advertiser_id", kTestAdvertiser}, {"upload_id", "up-1"}, {"start_offset", offset}, {"signature", signature}},
      {"file", name, content});
}

TEST(FileTransferUpload, SendsTheChunkWithItsOwnSignatureAndOffset) {
  // With no flags the offset is 0 and the signature is the MD5 of the chunk's "hello" content;
  // given flags are sent as they are. In both cases the file part carries only the base name
  // part-001, not the {dir} path.
  runCommandCases(
      {
          {.args = {},
           .sent = transfer("0", kHelloMD5, "part-001", "hello"),
           .out = "{\n  \"start_offset\": 5,\n  \"end_offset\": 10\n}\n"},
          {.args = {"--start-offset=5", "--signature=given"},
           .sent = transfer("5", "given", "part-001", "hello"),
           .out = "{\n  \"start_offset\": 5,\n  \"end_offset\": 10\n}\n"},
      },
      {.prefix = {"file", "transfer", "upload", "--upload-id=up-1", "--file", "{dir}/part-001"},
       .reply = Reply::ok(R"({"start_offset":5,"end_offset":10})"),
       .reply_path = kTransferPath,
       .setup = [](ApiEnv& env) { env.dir().file("part-001", "hello"); }});
}

TEST(FileTransferUpload, LocalChecks) {
  // A TempDir of its own, since the refused args need real paths when they are built rather than a
  // per-case setup.
  TempDir files;  // the files the cases name
  const std::string chunk = files.file("part", "x");
  // This path is never created, so computing its MD5 fails on open.
  const std::string missing = (files.path() / "nope").string();
  // Each case breaks one rule with the others valid, and the missing file's message nests the open
  // error inside the MD5 step.
  runCommandCases(
      {
          refused({"--upload-id=", "--file", chunk}, "upload_id is required"),
          refused({"--upload-id=u", "--file="}, "file path is required"),
          refused({"--upload-id=u", "--file", chunk, "--start-offset=-5"}, "start_offset must be ≥0, got -5"),
          refused({"--upload-id=u", "--file", missing},
                  "compute MD5 of " + missing + ": open " + missing + ": no such file or directory"),
      },
      {.prefix = {"file", "transfer", "upload"}});
}

TEST(FileTransferUpload, HumanMarksTheLastChunk) {
  const Sent sent = transfer("0", "s", "part", "x");
  // Printed to stderr when the returned start and end offsets are equal.
  const std::string last = "(LAST CHUNK — call 'qzcli file finish upload')\n";
  // 5 and 10 differ, so no hint; 10 and 10 match; an empty reply gives 0 and 0, which also counts
  // as the last chunk.
  runCommandCases(
      {
          {.sent = sent,
           .out = "start_offset=5  end_offset=10\n",
           .reply = Reply::ok(R"({"start_offset":5,"end_offset":10})")},
          {.sent = sent,
           .out = "start_offset=10  end_offset=10\n",
           .err = last,
           .reply = Reply::ok(R"({"start_offset":10,"end_offset":10})")},
          {.sent = sent, .out = "start_offset=0  end_offset=0\n", .err = last, .reply = Reply::ok("{}")},
      },
      {.prefix = {"file", "transfer", "upload", "--upload-id=up-1", "--file", "{dir}/part", "--signature=s", "--human"},
       .reply_path = kTransferPath,
       .setup = [](ApiEnv& env) { env.dir().file("part", "x"); }});
}

// ---- file finish upload ------------------------------------------------------------------

TEST(FileFinishUpload, PostsAndPrints) {
  // No shared prefix here, so each case spells out the full command. In the human layout the size
  // gets a B suffix and create_time prints as created=.
  runCommandCases({
      {.args = {"file", "finish", "upload", "--upload-id=up-1", "--human"},
       .sent = jsonPost("/file/finish/upload/", R"({"advertiser_id":"1234567890","upload_id":"up-1"})"),
       .out = "file_id=f-1  file_name=a.mp4  size=1024B  created=2024-01-01 00:00:00\n",
       .reply = Reply::ok(R"({"file_id":"f-1","file_name":"a.mp4","size":1024,"create_time":"2024-01-01 00:00:00"})")},
      {.args = {"file", "finish", "upload", "--upload-id="}, .status = 1, .err = "Error: upload_id is required\n"},
  });
}

// ---- file temporarily upload -------------------------------------------------------------

constexpr const char* kTemporaryPath = "/file/temporarily/upload/";

TEST(FileTemporarilyUpload, FileModeMultipartAndURLModeJSON) {
  // With no --upload-type the FILE mode posts multipart fields plus the file part named game.zip,
  // signing it with the MD5 of "hello". In URL mode only advertiser, content type, upload type and
  // url go out as JSON, so --file and --signature are ignored and /no/such is never opened.
  runCommandCases(
      {
          {.args = {"--content-type=playable", "--file", "{dir}/game.zip", "--name=g1"},
           .sent = multipartPost(kTemporaryPath,
                                 {{"upload_type", "FILE"},
                                  {"advertiser_id", kTestAdvertiser},
                                  {"content_type", "playable"},
                                  {"name", "g1"},
                                  {"signature", kHelloMD5}},
                                 {"file", "game.zip", "hello"}),
           .out = "{\n  \"file_id\": \"tmp-1\"\n}\n"},
          {.args = {"--upload-type=URL", "--content-type=image", "--url=https://x/a.png", "--file=/no/such", "--signature=s"},
           .sent = jsonPost(kTemporaryPath,
                            R"({"advertiser_id":"1234567890","content_type":"image","upload_type":"URL","url":"https://x/a.png"})"),
           .out = "{\n  \"file_id\": \"tmp-1\"\n}\n"},
      },
      {.prefix = {"file", "temporarily", "upload"},
       .reply = Reply::ok(R"({"file_id":"tmp-1"})"),
       .reply_path = kTemporaryPath,
       .setup = [](ApiEnv& env) { env.dir().file("game.zip", "hello"); }});
}

TEST(FileTemporarilyUpload, LocalChecksInOrder) {
  // The first case shows the empty content type reported before the bogus upload type. Upload
  // types are case-sensitive ("url" is refused). URL needs --url, while the default FILE mode
  // needs --file and then checks the name length.
  runCommandCases(
      {
          refused({"--content-type=", "--upload-type=bogus"},
                  "content_type is required (image / music / video / playable)"),
          refused({"--content-type=video", "--upload-type=url", "--url=u"}, "unsupported upload_type \"url\""),
          refused({"--content-type=video", "--upload-type=URL"}, "url is required when upload_type=URL"),
          refused({"--content-type=video"}, "file path is required when upload_type=FILE"),
          refused({"--content-type=video", "--file=x", "--name", std::string(101, 'n')}, "name max 100 chars, got 101"),
          refused({"--file=x"}, "required flag(s) \"content-type\" not set"),
      },
      {.prefix = {"file", "temporarily", "upload"}});
}

TEST(FileTemporarilyUpload, DryRunPrintsTheFlagsUncheckedAndSendsNothing) {
  // The first case shows the dry run echoing an unknown upload type and a missing file without
  // checking them, on stdout, with the banner on stderr.
  runCommandCases({
      {.args = {"file", "temporarily", "upload", "--content-type=video", "--upload-type=bogus", "--file=/no/such/file",
                "--name=n", "--dry-run"},
       .out = "would upload upload_type=bogus content_type=video file=/no/such/file url= name=n signature=\n",
       .err = "DRY RUN: not calling Quazel.\n"},
      // the token is needed even for a dry run
      {.args = {"file", "temporarily", "upload", "--content-type=video", "--dry-run"},
       .status = 1,
       .err = tokenMissing(kTestAdvertiser),
       .setup = [](ApiEnv& env) { env.env().erase("QUAZEL_ACCESS_TOKEN"); }},
  });
}

TEST(FileTemporarilyUpload, Human) {
  const Sent sent =
      jsonPost(kTemporaryPath, R"({"advertiser_id":"1234567890","content_type":"video","upload_type":"URL","url":"u"})");
  // The signature line appears only when the reply has one; missing size and create_time print 0B
  // and empty.
  runCommandCases(
      {
          {.sent = sent,
           .out = "file_id=tmp-1  size=5B  created=t\nsignature=abc\n",
           .reply = Reply::ok(R"({"file_id":"tmp-1","file_size":5,"create_time":"t","signature":"abc"})")},
          {.sent = sent, .out = "file_id=tmp-2  size=0B  created=\n", .reply = Reply::ok(R"({"file_id":"tmp-2"})")},
      },
      {.prefix = {"file", "temporarily", "upload", "--upload-type=URL", "--content-type=video", "--url=u", "--human"},
       .reply_path = kTemporaryPath});
}

}  // namespace QZ_TU
