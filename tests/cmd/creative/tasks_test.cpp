#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cmd/creative/creative_test_util.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::creative;

// ---- smart-text generate -----------------------------------------------------------------

const std::vector<std::string> kSmartText = {"creative", "smart-text", "generate"};

TEST(CreativeSmartTextGenerate, BodyFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::string body;
  };
  const std::vector<Case> cases = {
      {{"--adgroup-id=g1"}, R"({"advertiser_id":")" + kAdv + R"(","adgroup_id":"g1"})"},
      {{"--adgroup-id=g1", "--limit=50", "--keyword=a", "--keyword=b", "--language=EN", "--param-type=CUSTOMIZED",
        "--industry-id=i9"},
       R"({"advertiser_id":")" + kAdv +
           R"(","adgroup_id":"g1","param_type":"CUSTOMIZED","language":"EN","industry_id":"i9","keywords":["a","b"],"limit":50})"},
      {{"--adgroup-id=g1", "--limit=-3"}, R"({"advertiser_id":")" + kAdv + R"(","adgroup_id":"g1","limit":-3})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/creative/smart_text/generate/", Reply::ok(R"({"texts":["x"]})"));
    auto r = env.run(cmd(kSmartText, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"texts\": [\n    \"x\"\n  ]\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, "/creative/smart_text/generate/");
    EXPECT_EQ(req.body, c.body);
  }
}

TEST(CreativeSmartTextGenerate, HumanLayoutAndChecks) {
  ApiEnv env;
  env.server().on("/creative/smart_text/generate/",
                  Reply::ok(R"({"generate_id":"g","industry_id":"i","language":"EN",
                    "texts":["t1","t2","t3","t4","t5","t6","t7","t8","t9","t10"]})"));
  auto r = env.run(cmd(kSmartText, {"--adgroup-id=g1", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 1  t1\n 2  t2\n 3  t3\n 4  t4\n 5  t5\n 6  t6\n 7  t7\n 8  t8\n 9  t9\n10  t10\n");
  EXPECT_EQ(r.err, "generate_id=g  industry_id=i  language=EN  count=10\n");

  expectLocalFailures(kSmartText, {{{"--adgroup-id="}, "Error: adgroup_id is required\n"}});

  env.server().on("/creative/smart_text/generate/", Reply::apiError(40050, "unsupported region"));
  r = env.run(cmd(kSmartText, {"--adgroup-id=g1"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40050 message=\"unsupported region\" request_id=rid-1\n");
}

// ---- smart-video create ------------------------------------------------------------------

const std::vector<std::string> kSmartVideo = {"creative", "smart-video", "create"};

TEST(CreativeSmartVideoCreate, MergesBodyBothModes) {
  ApiEnv env;
  env.server().on("/creative/smart_video/create/", Reply::ok(R"({"task_id":1234567890123456789})"));
  const std::string body = R"(--body={"style":"DYNAMIC","layout":"VERTICAL","videos":[],"advertiser_id":"1"})";
  auto r = env.run(cmd(kSmartVideo, {body}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"task_id\": 1234567890123456789\n}\n");
  EXPECT_EQ(env.server().only().body,
            R"({"advertiser_id":")" + kAdv + R"(","layout":"VERTICAL","style":"DYNAMIC","videos":[]})");

  r = env.run(cmd(kSmartVideo, {body, "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "task_id=1234567890123456789\n");
  EXPECT_EQ(r.err, "smart_video task created\n");
}

TEST(CreativeSmartVideoCreate, LocalChecksAndDryRun) {
  expectLocalFailures(kSmartVideo, {
      {{R"(--body={"layout":"V"})"}, "Error: missing required fields: [style]\n"},
      {{R"(--body={"layout":"V"})", "--dry-run"}, "Error: missing required fields: [style]\n"},
      {{}, "Error: missing required fields: [layout style]\n"},
      {{"--body=\"x\""}, "Error: body is not a JSON object: …"},
  });
  ApiEnv env;
  auto r = env.run(cmd(kSmartVideo, {R"(--body={"style":"S","layout":"L"})", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDryRunBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"layout\": \"L\",\n  \"style\": \"S\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(CreativeSmartVideoCreate, TaskIdMustBeANumber) {
  for (const char* data : {R"({"task_id":"abc"})", R"({"task_id":true})", R"({"task_id":[1]})"}) {
    ApiEnv env;
    env.server().on("/creative/smart_video/create/", Reply::ok(data));
    auto r = env.run(cmd(kSmartVideo, {R"(--body={"style":"S","layout":"L"})"}));
    EXPECT_EQ(r.status, 1) << data;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("Error: decode response: json: ", 0), 0u) << r.err;
  }
  ApiEnv env;
  env.server().on("/creative/smart_video/create/", Reply::ok(R"({"task_id":"42"})"));
  auto r = env.run(cmd(kSmartVideo, {R"(--body={"style":"S","layout":"L"})", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "task_id=42\n");
}

// ---- video-soundtrack create -------------------------------------------------------------

const std::vector<std::string> kSoundtrack = {"creative", "video-soundtrack", "create"};

TEST(CreativeVideoSoundtrackCreate, BodyFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::string body;
  };
  const std::string head = R"({"advertiser_id":")" + kAdv + R"(","video_id":"v1")";
  const std::vector<Case> cases = {
      {{}, head + "}"},
      {{"--music-volume=0"}, head + R"(,"music_volume":0})"},
      {{"--music-id=m1,m2", "--video-volume=0.25", "--name-prefix=p", "--callback-url=https://cb/?a=1&b=2"},
       head + R"(,"music_ids":["m1","m2"],"video_volume":0.25,"name_prefix":"p","callback_info":{"callback_url":"https://cb/?a=1\u0026b=2"}})"},
      {{"--callback-extra={}"}, head + R"(,"callback_info":{}})"},
      {{R"(--callback-extra={"z":1,"a":{"k":"v"}})", "--callback-url=u"},
       head + R"(,"callback_info":{"callback_url":"u","callback_extra_info":{"a":{"k":"v"},"z":1}}})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/creative/video_soundtrack/create/", Reply::ok(R"({"task_id":7})"));
    auto r = env.run(cmd(cmd(kSoundtrack, {"--video-id=v1"}), c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"task_id\": 7\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.path, "/creative/video_soundtrack/create/");
    EXPECT_EQ(req.body, c.body);
  }
}

TEST(CreativeVideoSoundtrackCreate, HumanChecksAndDryRun) {
  ApiEnv env;
  env.server().on("/creative/video_soundtrack/create/", Reply::ok(R"({"task_id":7000000000000000001})"));
  auto r = env.run(cmd(kSoundtrack, {"--video-id=v1", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "task_id=7000000000000000001\n");
  EXPECT_EQ(r.err, "soundtrack task created\n");

  expectLocalFailures(kSoundtrack, {
      {{"--video-id=v1", "--callback-extra=[1]"}, "Error: --callback-extra is not valid JSON object: …"},
      {{"--video-id=", "--callback-extra=nope", "--dry-run"}, "Error: --callback-extra is not valid JSON object: …"},
      {{"--video-id="}, "Error: video_id is required\n"},
      {{"--video-id=", "--dry-run"}, "Error: video_id is required\n"},
      {{"--video-id=v1", "--video-volume=NaN", "--dry-run"},
       "Error: invalid argument \"NaN\" for \"--video-volume\" flag: not a finite number\n"},
      {{"--video-id=v1", "--music-volume=+Inf"},
       "Error: invalid argument \"+Inf\" for \"--music-volume\" flag: not a finite number\n"},
  });

  ApiEnv dry;
  r = dry.run(cmd(kSoundtrack, {"--video-id=v<1>", "--callback-url=a&b", "--video-volume=1", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDryRunBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv +
                       "\",\n  \"video_id\": \"v\\u003c1\\u003e\",\n  \"video_volume\": 1,\n  \"callback_info\": {\n"
                       "    \"callback_url\": \"a\\u0026b\"\n  }\n}\n");
  EXPECT_TRUE(dry.server().requests().empty());
}

// ---- quick-optimization create -----------------------------------------------------------

const std::vector<std::string> kQuickOpt = {"creative", "quick-optimization", "create"};

TEST(CreativeQuickOptimizationCreate, BodyBothModes) {
  ApiEnv env;
  env.server().on("/creative/quick_optimization/create/", Reply::ok(R"({"task_id":5})"));
  auto r = env.run(cmd(kQuickOpt, {"--video-id=v1", "--title=T", "--logo=L", "--description=D"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"task_id\": 5\n}\n");
  EXPECT_EQ(env.server().only().body,
            R"({"advertiser_id":")" + kAdv + R"(","video_id":"v1","logo":"L","title":"T","description":"D"})");

  r = env.run(cmd(kQuickOpt, {"--video-id=v1", "--callback-url=u", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().requests().back().body,
            R"({"advertiser_id":")" + kAdv + R"(","video_id":"v1","callback_info":{"callback_url":"u"}})");
  EXPECT_EQ(r.out, "task_id=5\n");
  EXPECT_EQ(r.err, "quick optimization task created\n");
}

TEST(CreativeQuickOptimizationCreate, ChecksDryRunAndPlatformError) {
  expectLocalFailures(kQuickOpt, {
      {{"--video-id=v1", "--callback-extra=1"}, "Error: --callback-extra is not valid JSON object: …"},
      {{"--video-id="}, "Error: video_id is required\n"},
  });
  ApiEnv env;
  auto r = env.run(cmd(kQuickOpt, {"--video-id=v1", "--title=T", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDryRunBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"video_id\": \"v1\",\n  \"title\": \"T\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/creative/quick_optimization/create/", Reply::apiError(40070, "video too short", "q-1"));
  r = env.run(cmd(kQuickOpt, {"--video-id=v1"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40070 message=\"video too short\" request_id=q-1\n");
}

// The task id of the create commands on the one-call runtime is checked by the endpoint
// itself, in JSON mode too, where the command reads nothing but the raw answer.
TEST(CreativeTaskCreate, TaskIdMustBeANumberInBothModes) {
  struct Command {
    std::vector<std::string> args;
    std::string path, record;
  };
  const Command commands[] = {
      {cmd(kSoundtrack, {"--video-id=v1"}), "/creative/video_soundtrack/create/", "VideoSoundtrackCreateResponse"},
      {cmd(kQuickOpt, {"--video-id=v1"}), "/creative/quick_optimization/create/", "QuickOptimizationCreateResponse"},
  };
  std::vector<CommandCase> cases;
  for (const auto& c : commands) {
    const Sent sent{.method = "POST", .path = c.path};
    const std::pair<std::string, std::string> bad[] = {
        {R"({"task_id":"abc"})", R"(invalid number literal, trying to unmarshal "\"abc\"" into Number)"},
        {R"({"task_id":true})", "cannot unmarshal bool into Go struct field " + c.record + ".task_id of type json.Number"},
    };
    for (const auto& mode : std::vector<std::vector<std::string>>{{}, {"--human"}})
      for (const auto& [data, text] : bad)
        cases.push_back({.args = cmd(c.args, mode), .sent = sent, .status = 1,
                         .err = "Error: decode response: json: " + text + "\n", .reply = Reply::ok(data)});
  }
  runCommandCases(cases);
}

// ---- status get --------------------------------------------------------------------------

const std::vector<std::string> kStatus = {"creative", "status", "get"};

TEST(CreativeStatusGet, QueryAndBothModes) {
  ApiEnv env;
  env.server().on("/creative/status/get/", Reply::ok(R"({"status":"SUCCESS","video_ids":["v1","v2"],"error_msg":"",
      "extra_info":{"b":[1,"x",2.5e-7],"a":{"n":null,"t":false}}})"));
  auto r = env.run(cmd(kStatus, {"--task-id=t1"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\n  \"status\": \"SUCCESS\",\n", 0), 0u) << r.out;
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.path, "/creative/status/get/");
  EXPECT_EQ(req.raw_query, "advertiser_id=" + kAdv + "&task_id=t1");

  r = env.run(cmd(kStatus, {"--task-id=t1", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "status=SUCCESS  video_ids=[v1,v2]  error=\n  extra_info=map[a:map[n:<nil> t:false] b:[1 x 2.5e-07]]\n");
  EXPECT_EQ(r.err, "");

  env.server().on("/creative/status/get/", Reply::ok(R"({"status":"FAIL","error_msg":"boom","extra_info":{}})"));
  r = env.run(cmd(kStatus, {"--task-id=t1", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "status=FAIL  video_ids=[]  error=boom\n");
}

TEST(CreativeStatusGet, ChecksAndPlatformError) {
  expectLocalFailures(kStatus, {{{"--task-id="}, "Error: task_id is required\n"}});
  ApiEnv env;
  env.server().on("/creative/status/get/", Reply::apiError(40404, "task not found"));
  auto r = env.run(cmd(kStatus, {"--task-id=t1"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40404 message=\"task not found\" request_id=rid-1\n");
}

TEST(CreativeTools, AdvertiserGuardComesFirst) {
  const std::vector<std::vector<std::string>> lines = {
      {"creative", "status", "get", "--task-id="},
      {"creative", "smart-video", "create", "--dry-run"},
      {"creative", "asset", "delete"},
      {"creative", "portfolio", "list", "--page=-1"},
  };
  for (const auto& line : lines) {
    ApiEnv env;
    auto r = env.run(line, "", {{"QUAZEL_ADVERTISER_ID", ""}});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("Error: advertiser_id is required: pass --advertiser-id", 0), 0u) << r.err;
    EXPECT_TRUE(env.server().requests().empty());
  }
}

}  // namespace QZ_TU
