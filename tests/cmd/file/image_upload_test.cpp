#include <gtest/gtest.h>

#include "cmd/file/multipart_expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

constexpr const char* kPath = "/file/image/ad/upload/";

TEST(FileImageUpload, LocalFileByDefaultSendsComputedSignature) {
  ApiEnv env;
  const std::string path = env.dir().file("cover.jpg", "hello");
  env.server().on(kPath, Reply::ok(R"({"image_id":"img-1","width":1280})"));
  auto r = env.run({"file", "image", "upload", "--image-file", path, "--file-name", "cover-1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"image_id\": \"img-1\",\n  \"width\": 1280\n}\n");
  EXPECT_EQ(r.err, "");
  auto req = env.server().only();
  EXPECT_EQ(req.path, kPath);
  expectMultipart(req,
                  {{"upload_type", "UPLOAD_BY_FILE"},
                   {"advertiser_id", kTestAdvertiser},
                   {"file_name", "cover-1"},
                   {"image_signature", kHelloMD5}},
                  {"image_file", "cover.jpg", "hello"});
}

TEST(FileImageUpload, GivenSignatureIsSentUnchangedAndFileNameLeftOutWhenEmpty) {
  ApiEnv env;
  const std::string path = env.dir().file("a.png", "hello");
  env.server().on(kPath, Reply::ok(R"({"image_id":"img-1"})"));
  auto r = env.run({"file", "image", "upload", "--upload-type=UPLOAD_BY_FILE", "--image-file", path,
                    "--image-signature=not-checked"});
  ASSERT_EQ(r.status, 0) << r.err;
  expectMultipart(env.server().only(),
                  {{"upload_type", "UPLOAD_BY_FILE"}, {"advertiser_id", kTestAdvertiser}, {"image_signature", "not-checked"}},
                  {"image_file", "a.png", "hello"});
}

TEST(FileImageUpload, PartFileNameIsTheLastPathElementAfterSlashOrBackslash) {
  ApiEnv env;
  // A Windows-style name is an ordinary file name here; only its last element is announced.
  const std::string path = env.dir().file("C:\\media\\cover.jpg", "hello");
  env.server().on(kPath, Reply::ok(R"({"image_id":"img-1"})"));
  auto r = env.run({"file", "image", "upload", "--image-file", path});
  ASSERT_EQ(r.status, 0) << r.err;
  auto req = env.server().only();
  ASSERT_FALSE(req.parts.empty());
  EXPECT_EQ(req.parts.back().filename, "cover.jpg");
}

TEST(FileImageUpload, JSONModesSendSortedObjectsAndNeverOpenTheFile) {
  struct Case {
    std::vector<std::string> args;
    std::string body;
  };
  const std::vector<Case> cases = {
      {{"--upload-type=UPLOAD_BY_URL", "--image-url=https://x.test/a.png?a=1&b=2", "--file-name=n",
        "--image-file=/no/such/file", "--image-signature=s", "--file-id=f"},
       R"({"advertiser_id":"1234567890","file_name":"n","image_url":"https://x.test/a.png?a=1\u0026b=2","upload_type":"UPLOAD_BY_URL"})"},
      {{"--upload-type=UPLOAD_BY_FILE_ID", "--file-id=fid-1", "--image-file=/no/such/file"},
       R"({"advertiser_id":"1234567890","file_id":"fid-1","upload_type":"UPLOAD_BY_FILE_ID"})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(kPath, Reply::ok(R"({"image_id":"img-1"})"));
    std::vector<std::string> args = {"file", "image", "upload"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.path, kPath);
    expectJSONPost(req, c.body);
  }
}

TEST(FileImageUpload, LocalChecksFailBeforeAnyRequest) {
  TempDir files;  // the files the cases name
  const std::string missing = (files.path() / "missing.jpg").string();
  const std::string ok = files.file("ok.jpg", "x");
  runRefusals({"file", "image", "upload"}, {
      {{"--upload-type=upload_by_url", "--image-url=u"},
       "upload_type \"upload_by_url\" invalid; want UPLOAD_BY_FILE / UPLOAD_BY_URL / UPLOAD_BY_FILE_ID"},
      {{}, "image file path is required when upload_type=UPLOAD_BY_FILE"},
      {{"--upload-type=UPLOAD_BY_URL"}, "image_url is required when upload_type=UPLOAD_BY_URL"},
      {{"--upload-type=UPLOAD_BY_FILE_ID"}, "file_id is required when upload_type=UPLOAD_BY_FILE_ID"},
      {{"--image-file", ok, "--file-name", std::string(101, 'n')}, "file_name max 100 chars, got 101"},
      {{"--image-file", ok, "--file-name", [] { std::string s; for (int i = 0; i < 40; ++i) s += "名"; return s; }()},
       "file_name max 100 chars, got 120"},
      {{"--image-file", missing}, "compute MD5 of " + missing + ": open " + missing + ": no such file or directory"},
      {{"--image-file", missing, "--image-signature=abc"}, "open " + missing + ": open " + missing + ": no such file or directory"},
  });
}

TEST(FileImageUpload, FileNameOfExactly100BytesPasses) {
  ApiEnv env;
  const std::string path = env.dir().file("a.jpg", "hello");
  env.server().on(kPath, Reply::ok("{}"));
  auto r = env.run({"file", "image", "upload", "--image-file", path, "--file-name", std::string(100, 'n')});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().part("file_name")->content, std::string(100, 'n'));
}

TEST(FileImageUpload, HumanLayout) {
  struct Case {
    std::string data, out;
  };
  const std::vector<Case> cases = {
      {R"({"image_id":"img-1","width":1280,"height":720,"format":"jpeg","size":2048,"file_name":"cover","image_url":"https://cdn/x"})",
       "image_id=img-1  1280x720  jpeg  carousel=<unset>  size=2048B\nfile_name=cover\nimage_url=https://cdn/x  (1h validity)\n"},
      {R"({"image_id":"img-2","is_carousel_usable":false,"file_name":"","image_url":""})",
       "image_id=img-2  0x0    carousel=false  size=0B\n"},
      {R"({"image_id":"img-3","is_carousel_usable":true})", "image_id=img-3  0x0    carousel=true  size=0B\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(kPath, Reply::ok(c.data));
    auto r = env.run({"file", "image", "upload", "--upload-type=UPLOAD_BY_FILE_ID", "--file-id=f", "--human"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

TEST(FileImageUpload, PlatformErrorAndUndecodableAnswer) {
  ApiEnv env;
  const std::string path = env.dir().file("a.jpg", "hello");
  env.server().on(kPath, Reply::apiError(40002, "image too large"));
  auto r = env.run({"file", "image", "upload", "--image-file", path});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"image too large\" request_id=rid-1\n");
  EXPECT_EQ(r.out, "");

  env.server().on(kPath, Reply::ok(R"({"width":"wide"})"));
  r = env.run({"file", "image", "upload", "--image-file", path});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.starts_with("Error: decode response: ")) << r.err;
  EXPECT_EQ(r.out, "");
}

}  // namespace QZ_TU
