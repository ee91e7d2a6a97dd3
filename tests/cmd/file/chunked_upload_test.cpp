#include <gtest/gtest.h>

#include "cmd/file/multipart_expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> cmd(std::vector<std::string> head, std::vector<std::string> extra) {
  head.insert(head.end(), extra.begin(), extra.end());
  return head;
}

// ---- file start upload -------------------------------------------------------------------

TEST(FileStartUpload, PostsTheRecordInItsKeyOrder) {
  ApiEnv env;
  env.server().on("/file/start/upload/", Reply::ok(R"({"upload_id":"up-1","start_offset":0,"end_offset":1024})"));
  auto r = env.run({"file", "start", "upload", "--size=1073741824", "--content-type=video", "--name=a&b.mp4"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"upload_id\": \"up-1\",\n  \"start_offset\": 0,\n  \"end_offset\": 1024\n}\n");
  expectJSONPost(env.server().requests().back(),
                 R"({"advertiser_id":"1234567890","size":1073741824,"content_type":"video","name":"a\u0026b.mp4"})");

  r = env.run({"file", "start", "upload", "--size=5", "--content-type=image"});
  ASSERT_EQ(r.status, 0) << r.err;
  expectJSONPost(env.server().requests().back(), R"({"advertiser_id":"1234567890","size":5,"content_type":"image"})");
}

TEST(FileStartUpload, ChecksAndRequiredFlags) {
  ApiEnv env;
  runRefusals({"file", "start", "upload"}, {
      {{"--size=0", "--content-type=video"}, "size is required (bytes)"},
      {{"--size=-3", "--content-type=video"}, "size is required (bytes)"},
      {{"--size=10", "--content-type="}, "content_type is required (image / video / music)"},
      {{"--size=10", "--content-type=video", "--name", std::string(101, 'n')}, "name max 100 chars, got 101"},
  });
  auto r = env.run({"file", "start", "upload", "--content-type=video"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("size"), std::string::npos) << r.err;
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(FileStartUpload, HumanReadsEitherKeySpelling) {
  struct Case {
    std::string data, out;
  };
  const std::vector<Case> cases = {
      {R"({"upload_id":"up-1","file_name":"a.mp4","start_offset":0,"end_offset":1024})",
       "upload_id=up-1  file_name=a.mp4  start_offset=0  end_offset=1024\n"},
      {R"({"UploadId":"up-2","StartOffset":1024})", "upload_id=up-2  file_name=  start_offset=1024  end_offset=0\n"},
      {R"({"upload_id":"","UploadId":"up-3","start_offset":0,"StartOffset":1024,"FileName":"b","EndOffset":2048})",
       "upload_id=up-3  file_name=b  start_offset=1024  end_offset=2048\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/file/start/upload/", Reply::ok(c.data));
    auto r = env.run({"file", "start", "upload", "--size=10", "--content-type=video", "--human"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
}

TEST(FileStartUpload, PlatformError) {
  ApiEnv env;
  env.server().on("/file/start/upload/", Reply::apiError(40001, "size too large"));
  auto r = env.run({"file", "start", "upload", "--size=10", "--content-type=video"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40001 message=\"size too large\" request_id=rid-1\n");
  EXPECT_EQ(r.out, "");
}

// ---- file transfer upload ----------------------------------------------------------------

TEST(FileTransferUpload, SendsTheChunkWithItsOwnSignatureAndOffset) {
  ApiEnv env;
  const std::string chunk = env.dir().file("part-001", "hello");
  env.server().on("/file/transfer/upload/", Reply::ok(R"({"start_offset":5,"end_offset":10})"));
  auto r = env.run({"file", "transfer", "upload", "--upload-id=up-1", "--file", chunk});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"start_offset\": 5,\n  \"end_offset\": 10\n}\n");
  auto req = env.server().requests().back();
  EXPECT_EQ(req.path, "/file/transfer/upload/");
  expectMultipart(req,
                  {{"advertiser_id", kTestAdvertiser}, {"upload_id", "up-1"}, {"start_offset", "0"}, {"signature", kHelloMD5}},
                  {"file", "part-001", "hello"});

  r = env.run({"file", "transfer", "upload", "--upload-id=up-1", "--file", chunk, "--start-offset=5",
               "--signature=given"});
  ASSERT_EQ(r.status, 0) << r.err;
  expectMultipart(env.server().requests().back(),
                  {{"advertiser_id", kTestAdvertiser}, {"upload_id", "up-1"}, {"start_offset", "5"}, {"signature", "given"}},
                  {"file", "part-001", "hello"});
}

TEST(FileTransferUpload, LocalChecks) {
  TempDir files;  // the files the cases name
  const std::string chunk = files.file("part", "x");
  const std::string missing = (files.path() / "nope").string();
  runRefusals({"file", "transfer", "upload"}, {
      {{"--upload-id=", "--file", chunk}, "upload_id is required"},
      {{"--upload-id=u", "--file="}, "file path is required"},
      {{"--upload-id=u", "--file", chunk, "--start-offset=-5"}, "start_offset must be ≥0, got -5"},
      {{"--upload-id=u", "--file", missing}, "compute MD5 of " + missing + ": open " + missing + ": no such file or directory"},
  });
}

TEST(FileTransferUpload, HumanMarksTheLastChunk) {
  struct Case {
    std::string data, out, err;
  };
  const std::vector<Case> cases = {
      {R"({"start_offset":5,"end_offset":10})", "start_offset=5  end_offset=10\n", ""},
      {R"({"start_offset":10,"end_offset":10})", "start_offset=10  end_offset=10\n",
       "(LAST CHUNK — call 'qzcli file finish upload')\n"},
      {"{}", "start_offset=0  end_offset=0\n", "(LAST CHUNK — call 'qzcli file finish upload')\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    const std::string chunk = env.dir().file("part", "x");
    env.server().on("/file/transfer/upload/", Reply::ok(c.data));
    auto r = env.run({"file", "transfer", "upload", "--upload-id=u", "--file", chunk, "--signature=s", "--human"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

// ---- file finish upload ------------------------------------------------------------------

TEST(FileFinishUpload, PostsAndPrints) {
  ApiEnv env;
  env.server().on("/file/finish/upload/",
                  Reply::ok(R"({"file_id":"f-1","file_name":"a.mp4","size":1024,"create_time":"2024-01-01 00:00:00"})"));
  auto r = env.run({"file", "finish", "upload", "--upload-id=up-1", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "file_id=f-1  file_name=a.mp4  size=1024B  created=2024-01-01 00:00:00\n");
  expectJSONPost(env.server().only(), R"({"advertiser_id":"1234567890","upload_id":"up-1"})");

  r = env.run({"file", "finish", "upload", "--upload-id="});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: upload_id is required\n");
  EXPECT_EQ(env.server().requests().size(), 1u);
}

// ---- file temporarily upload -------------------------------------------------------------

TEST(FileTemporarilyUpload, FileModeMultipartAndURLModeJSON) {
  ApiEnv env;
  const std::string path = env.dir().file("game.zip", "hello");
  env.server().on("/file/temporarily/upload/", Reply::ok(R"({"file_id":"tmp-1"})"));

  auto r = env.run({"file", "temporarily", "upload", "--content-type=playable", "--file", path, "--name=g1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"file_id\": \"tmp-1\"\n}\n");
  expectMultipart(env.server().requests().back(),
                  {{"upload_type", "FILE"},
                   {"advertiser_id", kTestAdvertiser},
                   {"content_type", "playable"},
                   {"name", "g1"},
                   {"signature", kHelloMD5}},
                  {"file", "game.zip", "hello"});

  r = env.run({"file", "temporarily", "upload", "--upload-type=URL", "--content-type=image", "--url=https://x/a.png",
               "--file=/no/such", "--signature=s"});
  ASSERT_EQ(r.status, 0) << r.err;
  expectJSONPost(env.server().requests().back(),
                 R"({"advertiser_id":"1234567890","content_type":"image","upload_type":"URL","url":"https://x/a.png"})");
}

TEST(FileTemporarilyUpload, LocalChecksInOrder) {
  ApiEnv env;
  runRefusals({"file", "temporarily", "upload"}, {
      {{"--content-type=", "--upload-type=bogus"}, "content_type is required (image / music / video / playable)"},
      {{"--content-type=video", "--upload-type=url", "--url=u"}, "unsupported upload_type \"url\""},
      {{"--content-type=video", "--upload-type=URL"}, "url is required when upload_type=URL"},
      {{"--content-type=video"}, "file path is required when upload_type=FILE"},
      {{"--content-type=video", "--file=x", "--name", std::string(101, 'n')}, "name max 100 chars, got 101"},
  });
  auto r = env.run({"file", "temporarily", "upload", "--file=x"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("content-type"), std::string::npos) << r.err;
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(FileTemporarilyUpload, DryRunPrintsTheFlagsUncheckedAndSendsNothing) {
  ApiEnv env;
  auto r = env.run({"file", "temporarily", "upload", "--content-type=video", "--upload-type=bogus",
                    "--file=/no/such/file", "--name=n", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel.\n");
  EXPECT_EQ(r.out, "would upload upload_type=bogus content_type=video file=/no/such/file url= name=n signature=\n");
  EXPECT_TRUE(env.server().requests().empty());

  // the token is needed even for a dry run
  env.env().erase("QUAZEL_ACCESS_TOKEN");
  r = env.run({"file", "temporarily", "upload", "--content-type=video", "--dry-run"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.starts_with("Error: QZCLI_TOKEN_MISSING")) << r.err;
}

TEST(FileTemporarilyUpload, Human) {
  ApiEnv env;
  env.server().on("/file/temporarily/upload/",
                  Reply::ok(R"({"file_id":"tmp-1","file_size":5,"create_time":"t","signature":"abc"})"));
  auto r = env.run({"file", "temporarily", "upload", "--upload-type=URL", "--content-type=video", "--url=u", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "file_id=tmp-1  size=5B  created=t\nsignature=abc\n");

  env.server().on("/file/temporarily/upload/", Reply::ok(R"({"file_id":"tmp-2"})"));
  r = env.run({"file", "temporarily", "upload", "--upload-type=URL", "--content-type=video", "--url=u", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "file_id=tmp-2  size=0B  created=\n");
}

}  // namespace QZ_TU
