#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> cmd(std::vector<std::string> head, std::vector<std::string> extra) {
  head.insert(head.end(), extra.begin(), extra.end());
  return head;
}

std::string ids(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? ",i" : "i") + std::to_string(i);
  return s;
}

// ---- file image info ---------------------------------------------------------------------

TEST(FileImageInfo, QueryAndJSON) {
  ApiEnv env;
  env.server().on("/file/image/ad/info/", Reply::ok(R"({"list":[{"image_id":"a"}]})"));
  auto r = env.run({"file", "image", "info", "--image-ids=a,b"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"list\": [\n    {\n      \"image_id\": \"a\"\n    }\n  ]\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.q("advertiser_id"), kTestAdvertiser);
  EXPECT_EQ(req.q("image_ids"), R"(["a","b"])");
  EXPECT_EQ(req.header("Access-Token"), kTestToken);
}

TEST(FileImageInfo, IdCountChecks) {
  ApiEnv env;
  env.server().on("/file/image/ad/info/", Reply::ok(R"({"list":[]})"));
  auto r = env.run({"file", "image", "info", "--image-ids=" + ids(101)});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: image_ids max 100, got 101\n");
  r = env.run({"file", "image", "info", "--image-ids="});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: image_ids is required (1-100)\n");
  EXPECT_TRUE(env.server().requests().empty());
  r = env.run({"file", "image", "info", "--image-ids=" + ids(100)});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().requests().size(), 1u);
}

TEST(FileImageInfo, HumanCutsNamesAndCountsMissingIds) {
  ApiEnv env;
  const std::string longName(41, 'n');
  env.server().on("/file/image/ad/info/",
                  Reply::ok(R"({"list":[{"image_id":"a","width":1080,"height":1920,"format":"png","is_carousel_usable":true,"file_name":")" +
                            longName + R"("}]})"));
  auto r = env.run({"file", "image", "info", "--image-ids=a", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "a  1080x1920  png  carousel=true  \"" + std::string(39, 'n') + "…\"\n");
  EXPECT_EQ(r.err, "");

  r = env.run({"file", "image", "info", "--image-ids=a,b,c", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "a  1080x1920  png  carousel=true  \"" + std::string(39, 'n') +
                       "…\"\n(returned 1 / requested 3 — some IDs invalid or not in Asset Library)\n");
}

TEST(FileImageInfo, PlatformError) {
  ApiEnv env;
  env.server().on("/file/image/ad/info/", Reply::apiError(40002, "invalid image id"));
  auto r = env.run({"file", "image", "info", "--image-ids=a"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"invalid image id\" request_id=rid-1\n");
  EXPECT_EQ(r.out, "");
}

// ---- file image search -------------------------------------------------------------------

TEST(FileImageSearch, FilteringOnlyWhenAFilterIsSet) {
  struct Case {
    std::vector<std::string> args;
    std::string filtering;  // "" = no key
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{"--displayable=false"}, ""},
      {{"--width=0"}, ""},
      {{"--ratio=1.7,2.5"}, R"({"ratio":[1.7,2.5]})"},
      {{"--displayable", "--width=1280", "--image-ids=a", "--material-ids=m", "--height=-1"},
       R"({"image_ids":["a"],"material_ids":["m"],"width":1280,"height":-1,"displayable":true})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/file/image/ad/search/", Reply::ok(R"({"list":[]})"));
    auto r = env.run(cmd({"file", "image", "search", "--page=2", "--page-size=50"}, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.hasQuery("filtering"), !c.filtering.empty());
    EXPECT_EQ(req.q("filtering"), c.filtering);
    EXPECT_EQ(req.q("advertiser_id"), kTestAdvertiser);
    EXPECT_EQ(req.q("page"), "2");
    EXPECT_EQ(req.q("page_size"), "50");
  }
}

TEST(FileImageSearch, ShortAdvertiserMessageAndNonFiniteRatio) {
  ApiEnv env;
  auto r = env.run({"file", "image", "search", "--ratio=NaN"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: invalid argument \"NaN\" for \"--ratio\" flag: not a finite number\n");
  env.env().erase("QUAZEL_ADVERTISER_ID");
  r = env.run({"file", "image", "search"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: advertiser_id is required\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(FileImageSearch, HumanPagingLineAlwaysOnStdout) {
  ApiEnv env;
  env.server().on("/file/image/ad/search/",
                  Reply::ok(R"({"list":[{"image_id":"a","width":1,"height":2,"format":"jpg","file_name":"x"}],"page_info":{"page":1,"total_page":3,"total_number":41,"page_size":20}})"));
  auto r = env.run({"file", "image", "search", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "a  1x2  jpg  carousel=false  \"x\"\npage 1/3  total 41\n");

  env.server().on("/file/image/ad/search/", Reply::ok(R"({"list":[]})"));
  r = env.run({"file", "image", "search", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "page 0/0  total 0\n");
}

// ---- file image update -------------------------------------------------------------------

TEST(FileImageUpdate, PostsBodyAndConfirmsOnStderr) {
  ApiEnv env;
  env.server().on("/file/image/ad/update/", Reply::ok("{}"));
  auto r = env.run({"file", "image", "update", "--image-id=img-1", "--file-name=new<name>"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.body, R"({"advertiser_id":"1234567890","file_name":"new\u003cname\u003e","image_id":"img-1"})");

  r = env.run({"file", "image", "update", "--image-id=img-1", "--file-name=n2", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "ok  image_id=img-1  file_name=n2\n");
}

TEST(FileImageUpdate, Checks) {
  runRefusals({"file", "image", "update"}, {
      {{"--image-id=", "--file-name="}, "file_name is required"},
      {{"--image-id=", "--file-name=n"}, "image_id is required"},
      {{"--image-id=i", "--file-name", std::string(101, 'n')}, "file_name max 100 chars, got 101"},
  });
}

}  // namespace QZ_TU
