#include <gtest/gtest.h>

#include "cmd/file/multipart_expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

constexpr const char* kPath = "/file/music/upload/";

std::vector<std::string> upload(std::vector<std::string> extra) {
  std::vector<std::string> a = {"file", "music", "upload"};
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

TEST(FileMusicUpload, MultipartSendsOnlyGivenFieldsAndTheUploadTypeAsGiven) {
  ApiEnv env;
  const std::string path = env.dir().file("track.mp3", "hello");
  env.server().on(kPath, Reply::ok(R"({"music_id":"m-1"})"));

  auto r = env.run(upload({"--music-file", path, "--file-id=ignored", "--material-id=ignored"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"music_id\": \"m-1\"\n}\n");
  auto req = env.server().requests().back();
  EXPECT_EQ(req.path, kPath);
  expectMultipart(req, {{"advertiser_id", kTestAdvertiser}, {"music_signature", kHelloMD5}},
                  {"music_file", "track.mp3", "hello"});

  r = env.run(upload({"--music-scene=CAROUSEL_ADS", "--upload-type=upload_by_file", "--file-name=t1",
                      "--music-file", path, "--music-signature=sig"}));
  ASSERT_EQ(r.status, 0) << r.err;
  expectMultipart(env.server().requests().back(),
                  {{"advertiser_id", kTestAdvertiser},
                   {"music_scene", "CAROUSEL_ADS"},
                   {"upload_type", "upload_by_file"},
                   {"file_name", "t1"},
                   {"music_signature", "sig"}},
                  {"music_file", "track.mp3", "hello"});
}

TEST(FileMusicUpload, JSONPathForFileIdAndListActions) {
  struct Case {
    std::vector<std::string> args;
    std::string body;
  };
  const std::vector<Case> cases = {
      {{"--upload-type=UPLOAD_BY_FILE_ID", "--file-id=fid", "--music-file=/no/such.mp3"},
       R"({"advertiser_id":"1234567890","file_id":"fid","upload_type":"UPLOAD_BY_FILE_ID"})"},
      {{"--music-scene=CAROUSEL_ADS", "--material-action=ADD_TO_LIKED", "--material-id=mat-1",
        "--upload-type=UPLOAD_BY_FILE", "--music-file=/no/such.mp3", "--music-signature=s"},
       R"({"advertiser_id":"1234567890","material_action":"ADD_TO_LIKED","material_id":"mat-1","music_scene":"CAROUSEL_ADS","upload_type":"UPLOAD_BY_FILE"})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(kPath, Reply::ok("{}"));
    auto r = env.run(upload(c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    expectJSONPost(env.server().only(), c.body);
  }
}

TEST(FileMusicUpload, LocalChecksFailBeforeAnyRequest) {
  TempDir files;  // the files the cases name
  const std::string missing = (files.path() / "gone.mp3").string();
  runRefusals({"file", "music", "upload"}, {
      {{}, "music_file path is required when upload_type=UPLOAD_BY_FILE (or unset)"},
      {{"--upload-type=SOMETHING"}, "music_file path is required when upload_type=UPLOAD_BY_FILE (or unset)"},
      {{"--upload-type=UPLOAD_BY_FILE_ID"}, "file_id is required when upload_type=UPLOAD_BY_FILE_ID"},
      // the file is never read on this path, so the missing file is not what fails
      {{"--material-action=ADD_TO_LIKED", "--music-file", missing}, "material_id is required when material_action is set"},
      {{"--music-file", missing, "--file-name", std::string(101, 'x')}, "file_name max 100 chars, got 101"},
      {{"--music-file", missing}, "compute MD5 of " + missing + ": open " + missing + ": no such file or directory"},
      {{"--music-file", missing, "--music-signature=s"}, "open " + missing + ": open " + missing + ": no such file or directory"},
  });
}

TEST(FileMusicUpload, HumanLayout) {
  struct Case {
    std::string data, out;
  };
  const std::vector<Case> cases = {
      {R"({"music_id":"m-1","material_id":"mat-1","file_name":"track","sources":["USER","SYSTEM"],"url":"https://u","duration":31.26,"style":"pop","author":"A","cover_url":"https://c","copyright":"cc"})",
       "music_id=m-1  material_id=mat-1\nfile_name=track\nsources=[USER SYSTEM]\nurl=https://u\n"
       "duration=31.3s  style=pop\nauthor=A\ncover_url=https://c\ncopyright=cc\n"},
      {"{}", ""},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(kPath, Reply::ok(c.data));
    auto r = env.run(upload({"--material-action=ADD_TO_HISTORY", "--material-id=mat-1", "--human"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

TEST(FileMusicUpload, PlatformError) {
  ApiEnv env;
  env.server().on(kPath, Reply::apiError(40100, "music not mp3"));
  auto r = env.run(upload({"--upload-type=UPLOAD_BY_FILE_ID", "--file-id=f"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40100 message=\"music not mp3\" request_id=rid-1\n");
  EXPECT_EQ(r.out, "");
}

}  // namespace QZ_TU
