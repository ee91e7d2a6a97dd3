/*
 * Tests the Business Center multipart commands image-upload and oa create, and calls CreateOA
 * directly on a client. Command cases compare the form parts sent; each Part lists field name,
 * file name, content type and content. A setup hook writes the needed files into the test
 * directory that {dir} names in args. Other cases pin down what a dry run prints without opening
 * any file, and the order in which local checks refuse bad input.
 */
#include <gtest/gtest.h>

#include "api/bc/bc.hpp"
#include "cmd/file/multipart_expect.hpp"
#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Only the last path component, license.png, is sent as the file name, though the file sits under
// sub/; plain form fields carry an empty file name and content type.
TEST(BcImageUpload, SendsTheFileUnderItsBareName) {
  const Sent sent{.method = "POST",
                  .path = "/bc/image/upload/",
                  .parts = std::vector<Part>{{"bc_id", "", "", "B1"},
                                             {"image_file", "license.png", "application/octet-stream", "hello"}}};
  // The prefix holds the whole command, so the first case's empty args run it unchanged; --human
  // prints the id and URL on stdout and a confirmation on stderr.
  runCommandCases(
      {
          {{}, sent, 0, "{\n  \"image_id\": \"img-1\",\n  \"image_url\": \"https://x.test/i\"\n}\n"},
          {{"--human"}, sent, 0, "img-1  https://x.test/i\n", "image uploaded: img-1\n"},
      },
      {.prefix = {"bc", "image-upload", "--bc-id=B1", "--image-file", "{dir}/sub/license.png"},
       .reply = Reply::ok(R"({"image_id":"img-1","image_url":"https://x.test/i"})"),
       .setup = [](ApiEnv& env) { env.dir().file("sub/license.png", "hello"); }});
}

TEST(BcImageUpload, DryRunOpensNothingAndChecksComeBeforeTheFile) {
  // The path does not exist and bc_id is empty, yet the dry run succeeds and describes the upload,
  // so neither the checks nor the file open happen in dry-run mode.
  runCommandCases(
      {
          {.args = {"bc", "image-upload", "--bc-id=", "--image-file=/no/such/file.png"},
           .out = "would upload file /no/such/file.png with form fields: bc_id=\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"}});
  // Checks run in this order: bc_id, then the path, then opening the file. The open error repeats
  // the path in both its outer and inner message.
  runCommandCases(
      {
          refused({"--bc-id=", "--image-file=/no/such/file.png"}, "bc_id is required"),
          refused({"--bc-id=B1", "--image-file="}, "image_file_path is required"),
          refused({"--bc-id=B1", "--image-file=/no/such/file.png"},
                  "open /no/such/file.png: open /no/such/file.png: no such file or directory"),
      },
      {.prefix = {"bc", "image-upload"}});
}

TEST(BcOACreate, FormFieldsAndOptionalProfileImage) {
  // Wraps a list of parts into the POST to /bc/oa/create/, so each case states only its fields.
  auto form = [](std::vector<Part> parts) {
    return Sent{.method = "POST", .path = "/bc/oa/create/", .parts = std::move(parts)};
  };
  // The three required fields come first, then handle and qualification_info when given, then the
  // profile_image file part under its bare file name. qualification_info is sent as its raw JSON
  // text. Without --profile-image no file part is sent.
  runCommandCases(
      {
          {{"--profile-image", "{dir}/img/logo.jpg"},
           form({{"bc_id", "", "", "B1"},
                 {"display_name", "", "", "Shop"},
                 {"operating_region_code", "", "", "US"},
                 {"profile_image", "logo.jpg", "application/octet-stream", "hello"}}),
           0,
           "{\n  \"asset_id\": \"A1\",\n  \"asset_name\": \"Shop\"\n}\n"},
          // no file part
          {{"--handle=shop_us", R"(--qualification-info={"qualification_id":"q1"})", "--human"},
           form({{"bc_id", "", "", "B1"},
                 {"display_name", "", "", "Shop"},
                 {"operating_region_code", "", "", "US"},
                 {"handle", "", "", "shop_us"},
                 {"qualification_info", "", "", R"({"qualification_id":"q1"})"}}),
           0,
           "A1  Shop\n",
           "OA created: A1\n"},
      },
      {.prefix = {"bc", "oa", "create", "--bc-id=B1", "--display-name=Shop", "--operating-region-code=US"},
       .reply = Reply::ok(R"({"asset_id":"A1","asset_name":"Shop"})"),
       .setup = [](ApiEnv& env) { env.dir().file("img/logo.jpg", "hello"); }});
}

TEST(BcOACreate, DryRunShowsAllSixFieldsUnchecked) {
  runCommandCases(
      {
          {.args = {"bc", "oa", "create", "--bc-id=B1", "--display-name=", "--operating-region-code=US",
                    R"(--qualification-info={"a":"<b>"})", "--profile-image=/no/such.png"},
           .out = "{\n  \"bc_id\": \"B1\",\n  \"display_name\": \"\",\n  \"handle\": \"\",\n  "
                  "\"operating_region_code\": \"US\",\n"
                  "  \"qualification_info\": \"{\\\"a\\\":\\\"\\u003cb\\u003e\\\"}\",\n  \"profile_image\": "
                  "\"/no/such.png\"\n}\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"}});
}

TEST(BcOACreate, LocalChecks) {
  // bc_id is reported first even when all three required values are empty; the image open error is
  // prefixed with the field name, not the path.
  runCommandCases(
      {
          refused({"--bc-id=", "--display-name=", "--operating-region-code="}, "bc_id is required"),
          refused({"--bc-id=B1", "--display-name=", "--operating-region-code=US"}, "display_name is required"),
          refused({"--bc-id=B1", "--display-name=D", "--operating-region-code="}, "operating_region_code is required"),
          refused({"--bc-id=B1", "--display-name=D", "--operating-region-code=US", "--profile-image=/no/such.png"},
                  "open profile_image: open /no/such.png: no such file or directory"),
      },
      {.prefix = {"bc", "oa", "create"}});
}

TEST(BcOACreate, InMemoryProfileImage) {
  ApiEnv env;
  env.server().on("/bc/oa/create/", Reply::ok(R"({"asset_id":"A1"})"));
  qz::core::Client client(env.server().baseURL(), kTestToken);
  // Image bytes are given instead of a file path, so no file is opened.
  qz::api::bc::OACreateRequest req{.BcID = "B1", .DisplayName = "D", .OperatingRegionCode = "US", .ProfileImageBytes = "hello"};
  auto answer = qz::api::bc::CreateOA(client, req);
  ASSERT_TRUE(answer) << answer.error().text();
  EXPECT_EQ(answer->response.asset_id, "A1");
  // With bytes and no file, the expected file part repeats "profile_image" as both field name and
  // file name, with the content hello.
  expectMultipart(env.server().only(), {{"bc_id", "B1"}, {"display_name", "D"}, {"operating_region_code", "US"}},
                  {"profile_image", "profile_image", "hello"});
}

}  // namespace QZ_TU
