#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> cmd(std::vector<std::string> head, const std::vector<std::string>& extra) {
  head.insert(head.end(), extra.begin(), extra.end());
  return head;
}

const std::string kAdv = kTestAdvertiser;
const std::string kDryRunBanner = "DRY RUN: not calling Quazel. Body that would be sent:\n";

struct LocalCase {
  std::vector<std::string> args;
  std::string err;  // full stderr, or its prefix when it ends with "…"
};

void expectLocalFailures(const std::vector<std::string>& head, const std::vector<LocalCase>& cases) {
  for (const auto& c : cases) {
    ApiEnv env;
    auto r = env.run(cmd(head, c.args));
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.out, "");
    if (c.err.ends_with("…")) EXPECT_EQ(r.err.rfind(c.err.substr(0, c.err.size() - 3), 0), 0u) << r.err;
    else EXPECT_EQ(r.err, c.err);
    EXPECT_TRUE(env.server().requests().empty());
  }
}

// ---- get ---------------------------------------------------------------------------------

const std::vector<std::string> kGet = {"dynamic-scene", "get"};

TEST(DynamicSceneGet, QueryAndBothModes) {
  ApiEnv env;
  env.server().on("/dynamic_scene/get/", Reply::ok(R"({"list":[
      {"video_id":"v1","music_name":"song","duration":12.5,"width":720,"height":1280,
       "video_preview_url":"https://pv/1","url":"https://u/1"},
      {"video_id":"v2","duration":3,"url":"https://u/2"}],
    "page_info":{"page":1,"page_size":50,"total_number":2,"total_page":1}})"));
  auto r = env.run(cmd(kGet, {"--material-package-id=mp1", "--page=0", "--page-size=50"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\n  \"list\": [\n    {\n      \"video_id\": \"v1\",\n", 0), 0u) << r.out;
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.raw_query, "advertiser_id=" + kAdv + "&material_package_id=mp1&page_size=50");

  r = env.run(cmd(kGet, {"--material-package-id=mp1", "--page=2", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().requests().back().q("page"), "2");
  EXPECT_EQ(r.out,
            "v1  music=song  12.50s  720x1280  preview=https://pv/1\n"
            "v2  music=  3.00s  0x0  preview=https://u/2\n");
  EXPECT_EQ(r.err, "page 1/1 (total=2, page_size=50)\n");
}

TEST(DynamicSceneGet, ChecksAndPlatformError) {
  expectLocalFailures(kGet, {{{"--material-package-id="}, "Error: material_package_id is required\n"}});
  ApiEnv env;
  auto r = env.run(cmd(kGet, {"--material-package-id=mp1"}), "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("Error: advertiser_id is required: pass --advertiser-id", 0), 0u) << r.err;

  env.server().on("/dynamic_scene/get/", Reply::apiError(40001, "not in allow-list", "ds-1"));
  r = env.run(cmd(kGet, {"--material-package-id=mp1"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40001 message=\"not in allow-list\" request_id=ds-1\n");
}

// ---- submit ------------------------------------------------------------------------------

const std::vector<std::string> kSubmit = {"dynamic-scene", "submit"};

TEST(DynamicSceneSubmit, DecodesBodyIntoTypedRecord) {
  ApiEnv env;
  env.server().on("/dynamic_scene/material/submit/", Reply::ok(R"({"material_package_id":"mp9"})"));
  const std::string body =
      R"(--body={"Slots":[{"ORDER":1,"tag":"intro","video_ids":["v1"],"mute":false,"bgm_volume":30},{"order":2}],)"
      R"("advertiser_id":"999","foo":1,"auto_soundtrack":true,"music_ids":[]})";
  auto r = env.run(cmd(kSubmit, {body}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"material_package_id\": \"mp9\"\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.path, "/dynamic_scene/material/submit/");
  EXPECT_EQ(req.body, R"({"advertiser_id":")" + kAdv +
                          R"(","slots":[{"order":1,"tag":"intro","video_ids":["v1"],"mute":false,"bgm_volume":30},)"
                          R"({"order":2,"tag":"","video_ids":null}],"auto_soundtrack":true})");

  r = env.run(cmd(kSubmit, {body, "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "material_package_id=mp9\n");
  EXPECT_EQ(r.err, "");
}

TEST(DynamicSceneSubmit, DryRunComesBeforeTheSlotCheck) {
  ApiEnv env;
  auto r = env.run(cmd(kSubmit, {"--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDryRunBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"slots\": null\n}\n");

  r = env.run(cmd(kSubmit, {"--body=-", "--dry-run"}), R"({"slots":[]})");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"slots\": []\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(DynamicSceneSubmit, LocalChecks) {
  expectLocalFailures(kSubmit, {
      {{}, "Error: slots is required (at least 1, up to 6)\n"},
      {{R"(--body={"slots":null})"}, "Error: slots is required (at least 1, up to 6)\n"},
      {{"--body=[]"}, "Error: body is not a valid JSON object: …"},
      {{R"(--body={"slots":{"order":1}})", "--dry-run"}, "Error: body is not a valid JSON object: …"},
      {{"--body={}", "--body-from-file=f.json"}, "Error: --body and --body-from-file are mutually exclusive\n"},
  });
  ApiEnv env;  // an empty body file leaves the record empty
  const auto empty = env.dir().file("empty.json", "");
  auto r = env.run(cmd(kSubmit, {"--body-from-file=" + empty}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: slots is required (at least 1, up to 6)\n");
}

// ---- report get --------------------------------------------------------------------------

const std::vector<std::string> kReport = {"dynamic-scene", "report", "get"};
const std::vector<std::string> kReportRequired = {"--data-level=ADGROUP", "--input-ids=1,2",
                                                  "--dimensions=adgroup_id,video_id"};

TEST(DynamicSceneReportGet, QueryFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> want;
  };
  const std::vector<Case> cases = {
      {{},
       {{"advertiser_id", kTestAdvertiser}, {"data_level", "ADGROUP"}, {"input_ids", R"(["1","2"])"},
        {"dimensions", R"(["adgroup_id","video_id"])"}, {"metrics", ""}, {"filters", ""}, {"page", ""}}},
      {{"--metrics=clicks,ctr", "--start-time=2025-01-01", "--end-time=2025-02-01", "--order-field=clicks",
        "--order-type=ASC", "--page=1", "--page-size=1000"},
       {{"metrics", R"(["clicks","ctr"])"}, {"start_time", "2025-01-01"}, {"end_time", "2025-02-01"},
        {"order_field", "clicks"}, {"order_type", "ASC"}, {"page", "1"}, {"page_size", "1000"}}},
      {{R"(--filters=[{"FIELD_NAME":"video_id","filter_type":"IN","filter_value":"[\"1\"]","x":1},{"filter_type":"EQ"}])"},
       {{"filters", R"([{"field_name":"video_id","filter_type":"IN","filter_value":"[\"1\"]"},{"filter_type":"EQ"}])"}}},
      {{"--filters=[]"}, {{"filters", ""}}},
      {{"--filters=null"}, {{"filters", ""}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/dynamic_scene/report/get/", Reply::ok(R"({"list":[]})"));
    auto r = env.run(cmd(cmd(kReport, kReportRequired), c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"list\": []\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    for (const auto& [k, v] : c.want) {
      if (v.empty()) EXPECT_FALSE(req.hasQuery(k)) << k;
      else EXPECT_EQ(req.q(k), v) << k;
    }
  }
}

TEST(DynamicSceneReportGet, LocalChecks) {
  expectLocalFailures(kReport, {
      {cmd(kReportRequired, {"--filters={}"}), "Error: --filters is not a valid JSON array: …"},
      {cmd(kReportRequired, {R"(--filters=[{"filter_value":["1"]}])"}), "Error: --filters is not a valid JSON array: …"},
      {{"--data-level=", "--input-ids=1", "--dimensions=a"}, "Error: data_level is required\n"},
      {{"--data-level=A", "--input-ids=", "--dimensions=a"}, "Error: input_ids is required\n"},
      {{"--data-level=A", "--input-ids=1", "--dimensions="}, "Error: dimensions is required\n"},
  });
}

TEST(DynamicSceneReportGet, HumanPrintsRawRowsEitherKey) {
  ApiEnv env;
  env.server().on("/dynamic_scene/report/get/", Reply::ok(R"({"list":[
      {"dimensions":{"video_id":"v1"},"metrics":{"clicks":"3"},"dimension":{"ignored":1}},
      {"dimension":{"a": 1},"metric":{"b": 2.50}},
      {}],
    "page_info":{"page":1,"page_size":10,"total_number":3,"total_page":1}})"));
  auto r = env.run(cmd(cmd(kReport, kReportRequired), {"--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "dim={\"video_id\":\"v1\"} metrics={\"clicks\":\"3\"}\n"
            "dim={\"a\": 1} metrics={\"b\": 2.50}\n"
            "dim= metrics=\n");
  EXPECT_EQ(r.err, "page 1/1 (total=3, page_size=10)\n");
}

// ---- task create / get -------------------------------------------------------------------

const std::vector<std::string> kTaskCreate = {"dynamic-scene", "task", "create"};
const std::vector<std::string> kTaskGet = {"dynamic-scene", "task", "get"};

TEST(DynamicSceneTaskCreate, BodyBothModesAndDryRun) {
  ApiEnv env;
  env.server().on("/dynamic_scene/task/create/", Reply::ok(R"({"task_id":"t1"})"));
  auto r = env.run(cmd(kTaskCreate, {"--material-package-id=mp1"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"task_id\": \"t1\"\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.body, R"({"advertiser_id":")" + kAdv + R"(","material_package_id":"mp1"})");

  r = env.run(cmd(kTaskCreate, {"--material-package-id=mp1", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "task_id=t1\n");

  ApiEnv dry;
  r = dry.run(cmd(kTaskCreate, {"--material-package-id=", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kDryRunBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"material_package_id\": \"\"\n}\n");
  EXPECT_TRUE(dry.server().requests().empty());

  expectLocalFailures(kTaskCreate, {{{"--material-package-id="}, "Error: material_package_id is required\n"}});
}

TEST(DynamicSceneTaskGet, QueryAndHumanLayout) {
  ApiEnv env;
  env.server().on("/dynamic_scene/task/get/", Reply::ok(R"({"status":"SUCCESS","material_package_id":"mp1",
      "available_quota":3,"error_msg":"partial","videos":[
        {"video_id":"v1","music_name":"song","duration":12.5,"width":720,"height":1280,"url":"https://u"}]})"));
  auto r = env.run(kTaskGet);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().raw_query, "advertiser_id=" + kAdv);

  r = env.run(cmd(kTaskGet, {"--task-id=t1", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().requests().back().raw_query, "advertiser_id=" + kAdv + "&task_id=t1");
  EXPECT_EQ(r.out,
            "status=SUCCESS  material_package_id=mp1  available_quota=3\n"
            "  video_id=v1  music=song  12.50s  720x1280  preview=https://u\n");
  EXPECT_EQ(r.err, "error_msg: partial\n");

  env.server().on("/dynamic_scene/task/get/", Reply::ok(R"({"status":"PROCESSING","available_quota":"3"})"));
  r = env.run(cmd(kTaskGet, {"--task-id=t1", "--human"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Error: decode response: ", 0), 0u) << r.err;
}

}  // namespace QZ_TU
