#include <gtest/gtest.h>

#include "cmd/file/multipart_expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

constexpr const char* kPath = "/file/video/ad/upload/";

std::vector<std::string> upload(std::initializer_list<std::string> extra) {
  std::vector<std::string> a = {"file", "video", "upload"};
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

TEST(FileVideoUpload, LocalFileByDefaultWithoutSwitches) {
  ApiEnv env;
  const std::string path = env.dir().file("ad.mp4", "hello");
  env.server().on(kPath, Reply::ok(R"([{"video_id":"v-1"}])"));
  auto r = env.run(upload({"--video-file", path}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "[\n  {\n    \"video_id\": \"v-1\"\n  }\n]\n");
  auto req = env.server().only();
  EXPECT_EQ(req.path, kPath);
  expectMultipart(req,
                  {{"upload_type", "UPLOAD_BY_FILE"}, {"advertiser_id", kTestAdvertiser}, {"video_signature", kHelloMD5}},
                  {"video_file", "ad.mp4", "hello"});
}

TEST(FileVideoUpload, SwitchesAreSentOnlyWhenGivenAsTextInFormsAndBooleansInJSON) {
  ApiEnv env;
  const std::string path = env.dir().file("ad.mp4", "hello");
  env.server().on(kPath, Reply::ok(R"([{"video_id":"v-1"}])"));

  auto r = env.run(upload({"--video-file", path, "--file-name=clip", "--video-signature=sig", "--flaw-detect",
                           "--auto-fix-enabled=false", "--is-third-party", "--auto-bind-enabled=true"}));
  ASSERT_EQ(r.status, 0) << r.err;
  expectMultipart(env.server().requests().back(),
                  {{"upload_type", "UPLOAD_BY_FILE"},
                   {"advertiser_id", kTestAdvertiser},
                   {"file_name", "clip"},
                   {"video_signature", "sig"},
                   {"is_third_party", "true"},
                   {"flaw_detect", "true"},
                   {"auto_fix_enabled", "false"},
                   {"auto_bind_enabled", "true"}},
                  {"video_file", "ad.mp4", "hello"});

  r = env.run(upload({"--upload-type=UPLOAD_BY_URL", "--video-url=https://x.test/v.mp4", "--flaw-detect",
                      "--auto-fix-enabled=false", "--video-file", path}));
  ASSERT_EQ(r.status, 0) << r.err;
  expectJSONPost(env.server().requests().back(),
                 R"({"advertiser_id":"1234567890","auto_fix_enabled":false,"flaw_detect":true,"upload_type":"UPLOAD_BY_URL","video_url":"https://x.test/v.mp4"})");
}

TEST(FileVideoUpload, JSONModesCarryTheirOwnKeyAndNeverOpenTheFile) {
  struct Case {
    std::vector<std::string> args;
    std::string body;
  };
  const std::vector<Case> cases = {
      {{"--upload-type=UPLOAD_BY_FILE_ID", "--file-id=fid", "--file-name=n"},
       R"({"advertiser_id":"1234567890","file_id":"fid","file_name":"n","upload_type":"UPLOAD_BY_FILE_ID"})"},
      {{"--upload-type=UPLOAD_BY_VIDEO_ID", "--video-id=v-9", "--video-file=/no/such/file.mp4"},
       R"({"advertiser_id":"1234567890","upload_type":"UPLOAD_BY_VIDEO_ID","video_id":"v-9"})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(kPath, Reply::ok(R"([{"video_id":"v-9"}])"));
    std::vector<std::string> args = {"file", "video", "upload"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    expectJSONPost(env.server().only(), c.body);
  }
}

TEST(FileVideoUpload, LocalChecksFailBeforeAnyRequest) {
  TempDir files;  // the files the cases name
  const std::string missing = (files.path() / "gone.mp4").string();
  runRefusals({"file", "video", "upload"}, {
      {{"--upload-type=UPLOAD_BY_VIDEO"},
       "upload_type \"UPLOAD_BY_VIDEO\" invalid; want UPLOAD_BY_FILE / UPLOAD_BY_URL / UPLOAD_BY_FILE_ID / UPLOAD_BY_VIDEO_ID"},
      {{}, "video_file_path is required when upload_type=UPLOAD_BY_FILE"},
      {{"--upload-type=UPLOAD_BY_URL"}, "video_url is required when upload_type=UPLOAD_BY_URL"},
      {{"--upload-type=UPLOAD_BY_FILE_ID"}, "file_id is required when upload_type=UPLOAD_BY_FILE_ID"},
      {{"--upload-type=UPLOAD_BY_VIDEO_ID", "--video-file=x.mp4"}, "video_id is required when upload_type=UPLOAD_BY_VIDEO_ID"},
      {{"--video-id=v", "--upload-type=UPLOAD_BY_VIDEO_ID", "--file-name", std::string(101, 'x')},
       "file_name max 100 chars, got 101"},
      {{"--video-file", missing}, "compute MD5 of " + missing + ": open " + missing + ": no such file or directory"},
      {{"--video-file", missing, "--video-signature=s"}, "open " + missing + ": open " + missing + ": no such file or directory"},
  });
}

TEST(FileVideoUpload, HumanLayouts) {
  struct Case {
    std::string data;
    int status;
    std::string out, err;
  };
  const std::vector<Case> cases = {
      {R"([{"video_id":"v-1","file_name":"clip","format":"mp4","size":1048576,"duration":12.34,"width":720,"height":1280,"bit_rate":900000,"preview_url":"https://p","preview_url_expire_time":"2024-01-01 00:00:00"},{"video_id":"v-2"}])",
       0,
       "video_id=v-1\nfile_name=clip\nformat=mp4  size=1048576B  duration=12.3s  720x1280  bitrate=900000\n"
       "preview_url=https://p  (expires 2024-01-01 00:00:00)\n",
       ""},
      {R"([{"video_id":"v-1"}])", 0, "video_id=v-1\n",
       "  (only video_id returned — replication lag; wait 30s-5min then `qzcli file video search`)\n"},
      {R"([{"video_id":"v-1","fix_task_id":"ft-1","flaw_types":["LOW_RESOLUTION","ILLEGAL_VIDEO_SIZE"]}])", 0, "",
       "⚠ flaw detected — fix_task_id=ft-1 flaw_types=[LOW_RESOLUTION ILLEGAL_VIDEO_SIZE]\n"
       "   poll /video/fix/task/get/ for the fixed video, or use auto-bind-enabled + 'file video search'.\n"},
      {"[]", 1, "", "Error: no video_id and no fix_task_id in response — Quazel returned an empty record\n"},
      {"null", 1, "", "Error: no video_id and no fix_task_id in response — Quazel returned an empty record\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(kPath, Reply::ok(c.data));
    auto r = env.run(upload({"--upload-type=UPLOAD_BY_VIDEO_ID", "--video-id=v-1", "--human"}));
    EXPECT_EQ(r.status, c.status) << c.data;
    EXPECT_EQ(r.out, c.out) << c.data;
    EXPECT_EQ(r.err, c.err) << c.data;
  }
}

TEST(FileVideoUpload, JSONModePrintsTheWholeListWhateverItHolds) {
  ApiEnv env;
  env.server().on(kPath, Reply::ok("[]"));
  auto r = env.run(upload({"--upload-type=UPLOAD_BY_VIDEO_ID", "--video-id=v-1"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "[]\n");

  env.server().on(kPath, Reply::ok(R"([{"video_id":"a"},{"video_id":"b"}])"));
  r = env.run(upload({"--upload-type=UPLOAD_BY_VIDEO_ID", "--video-id=v-1"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "[\n  {\n    \"video_id\": \"a\"\n  },\n  {\n    \"video_id\": \"b\"\n  }\n]\n");
}

TEST(FileVideoUpload, DataThatIsNotAListAndPlatformErrors) {
  ApiEnv env;
  env.server().on(kPath, Reply::ok(R"({"video_id":"v-1"})"));
  auto r = env.run(upload({"--upload-type=UPLOAD_BY_VIDEO_ID", "--video-id=v-1"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.starts_with("Error: decode data array: ")) << r.err;
  EXPECT_EQ(r.out, "");

  env.server().on(kPath, Reply::raw(200, "application/json", R"({"code":0,"message":"OK"})"));
  r = env.run(upload({"--upload-type=UPLOAD_BY_VIDEO_ID", "--video-id=v-1"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.starts_with("Error: decode data array: ")) << r.err;

  env.server().on(kPath, Reply::apiError(40911, "duplicated material name", ""));
  r = env.run(upload({"--upload-type=UPLOAD_BY_VIDEO_ID", "--video-id=v-1"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40911 message=\"duplicated material name\"\n");
}

}  // namespace QZ_TU
