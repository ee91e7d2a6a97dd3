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

// ---- playable upload ---------------------------------------------------------------------

TEST(PlayableUpload, LocalZipWithoutSignature) {
  ApiEnv env;
  const std::string zip = env.dir().file("game.zip", "PK\x03\x04zip");
  env.server().on("/playable/upload/", Reply::ok(R"({"playable_id":"p-1"})"));
  auto r = env.run({"playable", "upload", "--playable-package", zip});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"playable_id\": \"p-1\"\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.path, "/playable/upload/");
  expectMultipart(req, {{"upload_type", "UPLOAD_BY_FILE"}, {"advertiser_id", kTestAdvertiser}},
                  {"playable_package", "game.zip", "PK\x03\x04zip"});
}

TEST(PlayableUpload, FileIdModeAndHuman) {
  ApiEnv env;
  env.server().on("/playable/upload/", Reply::ok(R"({"playable_id":"p-1"})"));
  auto r = env.run({"playable", "upload", "--upload-type=UPLOAD_BY_FILE_ID", "--file-id=f-1",
                    "--playable-package=/no/such.zip", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "playable_id=p-1\n");
  EXPECT_EQ(r.err,
            "next: poll 'qzcli playable validate --playable-id=...' until status=AUDIT_SUCCESS, then 'qzcli playable save'.\n");
  expectJSONPost(env.server().only(), R"({"advertiser_id":"1234567890","file_id":"f-1","upload_type":"UPLOAD_BY_FILE_ID"})");
}

TEST(PlayableUpload, LocalChecks) {
  TempDir files;  // the files the cases name
  const std::string missing = (files.path() / "none.zip").string();
  runRefusals({"playable", "upload"}, {
      {{}, "playable_package (local ZIP path) is required when upload_type=UPLOAD_BY_FILE"},
      {{"--upload-type=UPLOAD_BY_FILE_ID"}, "file_id is required when upload_type=UPLOAD_BY_FILE_ID"},
      {{"--upload-type=upload_by_file", "--playable-package=x.zip"},
       "upload_type \"upload_by_file\" invalid; want UPLOAD_BY_FILE / UPLOAD_BY_FILE_ID"},
      {{"--playable-package", missing}, "open " + missing + ": open " + missing + ": no such file or directory"},
  });
}

TEST(PlayableUpload, DryRunPrintsTheRequestUnchecked) {
  ApiEnv env;
  auto r = env.run({"playable", "upload", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel. Body that would be sent:\n");
  EXPECT_EQ(r.out,
            "{\n  \"advertiser_id\": \"1234567890\",\n  \"upload_type\": \"\",\n  \"playable_package\": \"\",\n"
            "  \"file_id\": \"\"\n}\n");
  r = env.run({"playable", "upload", "--dry-run", "--upload-type=bad", "--playable-package=/no/a&b.zip"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "{\n  \"advertiser_id\": \"1234567890\",\n  \"upload_type\": \"bad\",\n"
            "  \"playable_package\": \"/no/a\\u0026b.zip\",\n  \"file_id\": \"\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(PlayableUpload, PlatformError) {
  ApiEnv env;
  env.server().on("/playable/upload/", Reply::apiError(40002, "zip too large"));
  auto r = env.run({"playable", "upload", "--upload-type=UPLOAD_BY_FILE_ID", "--file-id=f"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"zip too large\" request_id=rid-1\n");
  EXPECT_EQ(r.out, "");
}

// ---- playable validate -------------------------------------------------------------------

TEST(PlayableValidate, QueryAndHuman) {
  ApiEnv env;
  env.server().on("/playable/validate/",
                  Reply::ok(R"({"playable_id":"p-1","status":"VALIDATE_FAIL","playable_orientation":"PORTRAIT","playable_url":"https://p","fail_message":"no index.html"})"));
  auto r = env.run({"playable", "validate", "--playable-id=p-1", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "p-1  status=VALIDATE_FAIL  orientation=PORTRAIT\n  url=https://p\n  fail_message=no index.html\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.q("advertiser_id"), kTestAdvertiser);
  EXPECT_EQ(req.q("playable_id"), "p-1");

  env.server().on("/playable/validate/", Reply::ok(R"({"playable_id":"p-1","status":"VALIDATING"})"));
  r = env.run({"playable", "validate", "--playable-id=p-1", "--human"});
  EXPECT_EQ(r.out, "p-1  status=VALIDATING  orientation=\n");

  r = env.run({"playable", "validate", "--playable-id="});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: playable_id is required\n");
  EXPECT_EQ(env.server().requests().size(), 2u);
}

// ---- playable save -----------------------------------------------------------------------

TEST(PlayableSave, BodyDryRunAndHuman) {
  ApiEnv env;
  env.server().on("/playable/save/",
                  Reply::ok(R"({"playable_id":"p-1","playable_name":"Puzzle","status":"AUDIT_SUCCESS","playable_orientation":"BOTH","playable_url":"https://p"})"));
  auto r = env.run({"playable", "save", "--playable-id=p-1", "--playable-name=Puzzle", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "p-1  Puzzle  status=AUDIT_SUCCESS  orientation=BOTH\n  url=https://p\n");
  expectJSONPost(env.server().only(), R"({"advertiser_id":"1234567890","playable_id":"p-1","playable_name":"Puzzle"})");

  r = env.run({"playable", "save", "--playable-id=", "--playable-name=Tom & Jerry", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel. Body that would be sent:\n");
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"playable_id\": \"\",\n  \"playable_name\": \"Tom \\u0026 Jerry\"\n}\n");

  r = env.run({"playable", "save", "--playable-id=p-1", "--playable-name="});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: playable_name is required\n");
  EXPECT_EQ(env.server().requests().size(), 1u);
}

// ---- playable get ------------------------------------------------------------------------

TEST(PlayableGet, QueryKeysOnlyWhenGiven) {
  ApiEnv env;
  env.server().on("/playable/get/", Reply::ok(R"({"list":[]})"));
  auto r = env.run({"playable", "get"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().requests().back().query.size(), 1u);

  r = env.run({"playable", "get", "--playable-id=p", "--playable-name=n", "--playable-url=u", "--status=AUDIT_FAIL",
               "--operation-status=DELETED", "--page=2", "--page-size=30"});
  ASSERT_EQ(r.status, 0) << r.err;
  auto req = env.server().requests().back();
  const std::multimap<std::string, std::string> want = {
      {"advertiser_id", kTestAdvertiser}, {"playable_id", "p"},         {"playable_name", "n"},
      {"playable_url", "u"},              {"status", "AUDIT_FAIL"},     {"operation_status", "DELETED"},
      {"page", "2"},                      {"page_size", "30"}};
  EXPECT_EQ(req.query, want);
}

TEST(PlayableGet, HumanLayout) {
  struct Case {
    std::string data, out, err;
  };
  const std::string n31(31, 'a'), n30(30, 'b');
  const std::vector<Case> cases = {
      {R"({"list":[{"playable_id":"p1","playable_name":")" + n31 +
           R"(","status":"AUDIT_SUCCESS","operation_status":"SAVED","playable_orientation":"BOTH","playable_url":"https://u"},{"playable_id":"p2","playable_name":")" +
           n30 + R"("},{"playable_id":"p3","playable_name":"x"}],"page_info":{"page":1,"total":7,"total_pages":1}})",
       "p1  " + std::string(29, 'a') + "…  status=AUDIT_SUCCESS  op=SAVED  orient=BOTH\n  url=https://u\n" + "p2  " + n30 +
           "  status=  op=  orient=\n" + "p3  x" + std::string(29, ' ') + "  status=  op=  orient=\n",
       "page 1  total=7  total_pages=1\n"},
      {R"({"list":[{"playable_id":"p1"}],"page_info":{"page":2,"total_number":40,"total":7,"total_page":4,"total_pages":1}})",
       "p1  " + std::string(30, ' ') + "  status=  op=  orient=\n", "page 2  total=40  total_pages=4\n"},
      {R"({"list":[{"playable_id":"p1"}]})", "p1  " + std::string(30, ' ') + "  status=  op=  orient=\n", ""},
      {R"({"list":[],"page_info":{"page":1}})", "", "no playable creatives match the filter\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/playable/get/", Reply::ok(c.data));
    auto r = env.run({"playable", "get", "--human"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

// ---- playable delete ---------------------------------------------------------------------

TEST(PlayableDelete, BodyDryRunAndHuman) {
  ApiEnv env;
  env.server().on("/playable/delete/", Reply::ok(R"({"playable_id":"p-1"})"));
  auto r = env.run({"playable", "delete", "--playable-id=p-1", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "deleted playable_id=p-1\n");
  expectJSONPost(env.server().only(), R"({"advertiser_id":"1234567890","playable_id":"p-1"})");

  r = env.run({"playable", "delete", "--playable-id=p-2", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel. Body that would be sent:\n");
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"playable_id\": \"p-2\"\n}\n");

  r = env.run({"playable", "delete", "--playable-id="});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: playable_id is required\n");
  EXPECT_EQ(env.server().requests().size(), 1u);

  env.env().erase("QUAZEL_ADVERTISER_ID");
  r = env.run({"playable", "delete", "--playable-id=p-2", "--dry-run"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.starts_with("Error: advertiser_id is required: pass --advertiser-id")) << r.err;
}

}  // namespace QZ_TU
