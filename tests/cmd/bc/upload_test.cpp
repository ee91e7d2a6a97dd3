#include <gtest/gtest.h>

#include <map>

#include "cmd/bc/bc_test_util.hpp"
#include "api/bc/bc.hpp"
#include "cmd/file/multipart_expect.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::bc;

// The text parts of a form by name, and its file parts.
std::map<std::string, std::string> textParts(const Request& req) {
  std::map<std::string, std::string> m;
  for (const auto& p : req.parts)
    if (p.filename.empty()) m[p.name] = p.content;
  return m;
}

TEST(BcImageUpload, SendsTheFileUnderItsBareName) {
  ApiEnv env;
  const std::string path = env.dir().file("sub/license.png", "hello");
  env.server().on("/bc/image/upload/", Reply::ok(R"({"image_id":"img-1","image_url":"https://x.test/i"})"));
  auto r = env.run({"bc", "image-upload", "--bc-id=B1", "--image-file", path});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"image_id\": \"img-1\",\n  \"image_url\": \"https://x.test/i\"\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.path, "/bc/image/upload/");
  expectMultipart(req, {{"bc_id", "B1"}}, {"image_file", "license.png", "hello"});

  r = env.run({"bc", "image-upload", "--bc-id=B1", "--image-file", path, "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "image uploaded: img-1\n");
  EXPECT_EQ(r.out, "img-1  https://x.test/i\n");
}

TEST(BcImageUpload, DryRunOpensNothingAndChecksComeBeforeTheFile) {
  ApiEnv env;
  auto r = env.run({"bc", "image-upload", "--bc-id=", "--image-file=/no/such/file.png", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "would upload file /no/such/file.png with form fields: bc_id=\n");
  runRefusals({"bc", "image-upload"},
                 {
                     {{"--bc-id=", "--image-file=/no/such/file.png"}, "bc_id is required"},
                     {{"--bc-id=B1", "--image-file="}, "image_file_path is required"},
                     {{"--bc-id=B1", "--image-file=/no/such/file.png"},
                      "open /no/such/file.png: open /no/such/file.png: no such file or directory"},
                 });
}

TEST(BcOACreate, FormFieldsAndOptionalProfileImage) {
  ApiEnv env;
  const std::string image = env.dir().file("img/logo.jpg", "hello");
  env.server().on("/bc/oa/create/", Reply::ok(R"({"asset_id":"A1","asset_name":"Shop"})"));
  const std::vector<std::string> base = {"bc", "oa", "create", "--bc-id=B1", "--display-name=Shop", "--operating-region-code=US"};

  auto r = env.run(line(base, {"--profile-image", image}));
  ASSERT_EQ(r.status, 0) << r.err;
  expectMultipart(env.server().only(), {{"bc_id", "B1"}, {"display_name", "Shop"}, {"operating_region_code", "US"}},
                  {"profile_image", "logo.jpg", "hello"});

  ApiEnv env2;
  env2.server().on("/bc/oa/create/", Reply::ok(R"({"asset_id":"A1","asset_name":"Shop"})"));
  r = env2.run(line(base, {"--handle=shop_us", R"(--qualification-info={"qualification_id":"q1"})", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "OA created: A1\n");
  EXPECT_EQ(r.out, "A1  Shop\n");
  auto req = env2.server().only();
  EXPECT_TRUE(req.header("Content-Type").starts_with("multipart/form-data; boundary="));
  EXPECT_EQ(req.parts.size(), 5u);  // no file part
  EXPECT_EQ(textParts(req), (std::map<std::string, std::string>{{"bc_id", "B1"},
                                                                {"display_name", "Shop"},
                                                                {"operating_region_code", "US"},
                                                                {"handle", "shop_us"},
                                                                {"qualification_info", R"({"qualification_id":"q1"})"}}));
}

TEST(BcOACreate, DryRunShowsAllSixFieldsUnchecked) {
  ApiEnv env;
  auto r = env.run({"bc", "oa", "create", "--bc-id=B1", "--display-name=", "--operating-region-code=US",
                    R"(--qualification-info={"a":"<b>"})", "--profile-image=/no/such.png", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out,
            "{\n  \"bc_id\": \"B1\",\n  \"display_name\": \"\",\n  \"handle\": \"\",\n  \"operating_region_code\": \"US\",\n"
            "  \"qualification_info\": \"{\\\"a\\\":\\\"\\u003cb\\u003e\\\"}\",\n  \"profile_image\": \"/no/such.png\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(BcOACreate, LocalChecks) {
  runRefusals({"bc", "oa", "create"},
                 {
                     {{"--bc-id=", "--display-name=", "--operating-region-code="}, "bc_id is required"},
                     {{"--bc-id=B1", "--display-name=", "--operating-region-code=US"}, "display_name is required"},
                     {{"--bc-id=B1", "--display-name=D", "--operating-region-code="}, "operating_region_code is required"},
                     {{"--bc-id=B1", "--display-name=D", "--operating-region-code=US", "--profile-image=/no/such.png"},
                      "open profile_image: open /no/such.png: no such file or directory"},
                 });
}

TEST(BcOACreate, InMemoryProfileImage) {
  ApiEnv env;
  env.server().on("/bc/oa/create/", Reply::ok(R"({"asset_id":"A1"})"));
  qz::core::Client client(env.server().baseURL(), kTestToken);
  qz::api::bc::OACreateRequest req{.BcID = "B1", .DisplayName = "D", .OperatingRegionCode = "US", .ProfileImageBytes = "hello"};
  auto answer = qz::api::bc::CreateOA(client, req);
  ASSERT_TRUE(answer) << answer.error().text();
  EXPECT_EQ(answer->response.asset_id, "A1");
  expectMultipart(env.server().only(), {{"bc_id", "B1"}, {"display_name", "D"}, {"operating_region_code", "US"}},
                  {"profile_image", "profile_image", "hello"});
}

}  // namespace QZ_TU
