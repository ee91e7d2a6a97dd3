#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// One task per id; auto_bind_enabled only when given. The checks come after the dry run.
TEST(VideoFixTaskCreate, Cases) {
  const std::string path = "/video/fix/task/create/";
  const std::string one = R"({"advertiser_id":"1234567890","tasks":[{"video_id":"a"}]})";
  const std::string two = R"({"advertiser_id":"1234567890","tasks":[{"video_id":"a"},{"video_id":"b"}]})";
  runCommandCases(
      {
          {.args = {"--video-id=a,b"}, .sent = jsonPost(path, two), .out = "{\n  \"tasks\": []\n}\n"},
          {.args = {"--video-id=a", "--video-id=a", "--auto-bind-enabled"},
           .sent = jsonPost(path, R"({"advertiser_id":"1234567890","tasks":[{"video_id":"a","auto_bind_enabled":true},{"video_id":"a","auto_bind_enabled":true}]})"),
           .out = "{\n  \"tasks\": []\n}\n"},
          {.args = {"--video-id=a", "--auto-bind-enabled=false"},
           .sent = jsonPost(path, R"({"advertiser_id":"1234567890","tasks":[{"video_id":"a","auto_bind_enabled":false}]})"),
           .out = "{\n  \"tasks\": []\n}\n"},
          {.args = {"--video-id=a,,b"}, .status = 1, .err = "Error: tasks[1].video_id is required\n"},
          {.args = {"--video-id="}, .status = 1, .err = "Error: tasks is required (provide at least one video_id)\n"},
          {.args = {"--video-id=a,,b", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"tasks\": [\n    {\n      \"video_id\": \"a\"\n    },\n"
                  "    {\n      \"video_id\": \"\"\n    },\n    {\n      \"video_id\": \"b\"\n    }\n  ]\n}\n",
           .err = kBodyBanner},
          {.args = {"--video-id=", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"tasks\": []\n}\n",
           .err = kBodyBanner},
          {.args = {"--video-id=a,b", "--human"},
           .sent = jsonPost(path, two),
           .out = "video=a  fix_task_id=ft-1  flaws=[LOW_RESOLUTION BLACK_EDGE]\nvideo=b  no_issues_detected\n",
           .reply = Reply::ok(R"({"tasks":[{"video_id":"a","fix_task_id":"ft-1","flaw_types":["LOW_RESOLUTION","BLACK_EDGE"]},{"video_id":"b"}]})")},
          {.args = {"--video-id=a", "--human"}, .sent = jsonPost(path, one), .err = "no tasks returned\n"},
          {.args = {"--video-id=a"},
           .sent = jsonPost(path, one),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"video not found\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "video not found")},
      },
      {.prefix = {"video", "fix-task", "create"}, .reply = Reply::ok(R"({"tasks":[]})")});
}

TEST(VideoFixTaskGet, Cases) {
  const Sent get = getQuery("/video/fix/task/get/", "advertiser_id=1234567890&task_id=ft-1");
  runCommandCases(
      {
          {.args = {"--task-id=ft-1"}, .sent = get, .out = "{\n  \"status\": \"PROCESSING\"\n}\n"},
          {.args = {"--task-id=ft-1", "--human"}, .sent = get, .err = "status=PROCESSING\n"},
          {.args = {"--task-id=ft-1", "--human"},
           .sent = get,
           .out = "v1  https://u/1\nv2  https://u/2\n",
           .err = "status=SUCCESS\nerror_msg=partial\n",
           .reply = Reply::ok(R"({"status":"SUCCESS","error_msg":"partial","videos":[{"video_id":"v1","video_url":"https://u/1"},{"video_id":"v2","video_url":"https://u/2"}]})")},
          {.args = {"--task-id="}, .status = 1, .err = "Error: task_id is required\n"},
          {.args = {"--task-id=ft-1"},
           .sent = get,
           .status = 1,
           .err = "Error: quazel api error: code=40100 message=\"task not under advertiser\" request_id=rid-1\n",
           .reply = Reply::apiError(40100, "task not under advertiser")},
      },
      {.prefix = {"video", "fix-task", "get"}, .reply = Reply::ok(R"({"status":"PROCESSING"})")});
}

}  // namespace QZ_TU
