#include <gtest/gtest.h>

#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> create(std::vector<std::string> extra) {
  std::vector<std::string> a = {"video", "fix-task", "create"};
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

TEST(VideoFixTaskCreate, OneItemPerIdAndAutoBindOnlyWhenGiven) {
  struct Case {
    std::vector<std::string> args;
    std::string body;
  };
  const std::vector<Case> cases = {
      {{"--video-id=a,b"}, R"({"advertiser_id":"1234567890","tasks":[{"video_id":"a"},{"video_id":"b"}]})"},
      {{"--video-id=a", "--video-id=a", "--auto-bind-enabled"},
       R"({"advertiser_id":"1234567890","tasks":[{"video_id":"a","auto_bind_enabled":true},{"video_id":"a","auto_bind_enabled":true}]})"},
      {{"--video-id=a", "--auto-bind-enabled=false"},
       R"({"advertiser_id":"1234567890","tasks":[{"video_id":"a","auto_bind_enabled":false}]})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/video/fix/task/create/", Reply::ok(R"({"tasks":[]})"));
    auto r = env.run(create(c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"tasks\": []\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, "/video/fix/task/create/");
    EXPECT_EQ(req.body, c.body);
  }
}

TEST(VideoFixTaskCreate, ChecksComeAfterTheDryRun) {
  ApiEnv env;
  auto r = env.run(create({"--video-id=a,,b"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: tasks[1].video_id is required\n");
  r = env.run(create({"--video-id="}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: tasks is required (provide at least one video_id)\n");
  EXPECT_TRUE(env.server().requests().empty());

  r = env.run(create({"--video-id=a,,b", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel. Body that would be sent:\n");
  EXPECT_EQ(r.out,
            "{\n  \"advertiser_id\": \"1234567890\",\n  \"tasks\": [\n    {\n      \"video_id\": \"a\"\n    },\n"
            "    {\n      \"video_id\": \"\"\n    },\n    {\n      \"video_id\": \"b\"\n    }\n  ]\n}\n");
  r = env.run(create({"--video-id=", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"tasks\": []\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(VideoFixTaskCreate, Human) {
  ApiEnv env;
  env.server().on("/video/fix/task/create/",
                  Reply::ok(R"({"tasks":[{"video_id":"a","fix_task_id":"ft-1","flaw_types":["LOW_RESOLUTION","BLACK_EDGE"]},{"video_id":"b"}]})"));
  auto r = env.run(create({"--video-id=a,b", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "video=a  fix_task_id=ft-1  flaws=[LOW_RESOLUTION BLACK_EDGE]\nvideo=b  no_issues_detected\n");
  EXPECT_EQ(r.err, "");

  env.server().on("/video/fix/task/create/", Reply::ok(R"({"tasks":[]})"));
  r = env.run(create({"--video-id=a", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no tasks returned\n");
}

TEST(VideoFixTaskCreate, PlatformError) {
  ApiEnv env;
  env.server().on("/video/fix/task/create/", Reply::apiError(40002, "video not found"));
  auto r = env.run(create({"--video-id=a"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"video not found\" request_id=rid-1\n");
  EXPECT_EQ(r.out, "");
}

TEST(VideoFixTaskGet, QueryChecksAndHuman) {
  ApiEnv env;
  env.server().on("/video/fix/task/get/", Reply::ok(R"({"status":"PROCESSING"})"));
  auto r = env.run({"video", "fix-task", "get", "--task-id=ft-1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"status\": \"PROCESSING\"\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.q("task_id"), "ft-1");
  EXPECT_EQ(req.q("advertiser_id"), kTestAdvertiser);

  r = env.run({"video", "fix-task", "get", "--task-id=ft-1", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "status=PROCESSING\n");

  env.server().on("/video/fix/task/get/",
                  Reply::ok(R"({"status":"SUCCESS","error_msg":"partial","videos":[{"video_id":"v1","video_url":"https://u/1"},{"video_id":"v2","video_url":"https://u/2"}]})"));
  r = env.run({"video", "fix-task", "get", "--task-id=ft-1", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "v1  https://u/1\nv2  https://u/2\n");
  EXPECT_EQ(r.err, "status=SUCCESS\nerror_msg=partial\n");

  const size_t sent = env.server().requests().size();
  r = env.run({"video", "fix-task", "get", "--task-id="});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: task_id is required\n");
  EXPECT_EQ(env.server().requests().size(), sent);

  env.server().on("/video/fix/task/get/", Reply::apiError(40100, "task not under advertiser"));
  r = env.run({"video", "fix-task", "get", "--task-id=ft-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40100 message=\"task not under advertiser\" request_id=rid-1\n");
}

}  // namespace QZ_TU
