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

// ---- file music get ----------------------------------------------------------------------

TEST(FileMusicGet, QueryAndFiltering) {
  struct Case {
    std::vector<std::string> args;
    std::string filtering;
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{"--carousel-image-index=0"}, R"({"carousel_image_index":0})"},
      {{"--sources=USER", "--keyword=sum&mer", "--music-ids=1,2", "--sku-ids=s1,s2", "--carousel-image-index=3",
        "--catalog-id=c", "--catalog-authorized-bc-id=bc", "--product-set-id=ps", "--item-group-ids=g",
        "--image-urls=https://i/1", "--material-ids=m", "--styles=pop"},
       R"({"keyword":"sum\u0026mer","image_urls":["https://i/1"],"music_ids":["1","2"],"catalog_id":"c","catalog_authorized_bc_id":"bc","item_group_ids":["g"],"product_set_id":"ps","sku_ids":["s1","s2"],"carousel_image_index":3,"material_ids":["m"],"styles":["pop"],"sources":["USER"]})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/file/music/get/", Reply::ok(R"({"musics":[]})"));
    auto r = env.run(cmd({"file", "music", "get"}, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"musics\": []\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.hasQuery("filtering"), !c.filtering.empty());
    EXPECT_EQ(req.q("filtering"), c.filtering);
    EXPECT_EQ(req.q("advertiser_id"), kTestAdvertiser);
    EXPECT_EQ(req.query.size(), c.filtering.empty() ? 1u : 2u);
  }

  ApiEnv env;
  env.server().on("/file/music/get/", Reply::ok(R"({"musics":[]})"));
  auto r = env.run({"file", "music", "get", "--music-scene=CAROUSEL_ADS", "--search-type=SEARCH_BY_LIKED", "--page=2",
                    "--page-size=200"});
  ASSERT_EQ(r.status, 0) << r.err;
  auto req = env.server().only();
  EXPECT_EQ(req.q("music_scene"), "CAROUSEL_ADS");
  EXPECT_EQ(req.q("search_type"), "SEARCH_BY_LIKED");
  EXPECT_EQ(req.q("page"), "2");
  EXPECT_EQ(req.q("page_size"), "200");
}

TEST(FileMusicGet, HumanLayout) {
  ApiEnv env;
  env.server().on("/file/music/get/",
                  Reply::ok(R"({"musics":[)"
                            R"({"music_id":"m1","name":"Short Name","sources":["SYSTEM"],"duration":30,"copyright":"cc"},)"
                            R"({"music_id":"m2","name":"ignored","file_name":")" + std::string(31, 'f') +
                            R"(","sources":["USER","SYSTEM"],"duration":12.36}],)"
                            R"("page_info":{"page":1,"page_size":1000,"total_number":2,"total_page":1}})"));
  auto r = env.run({"file", "music", "get", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "m1  Short Name" + std::string(20, ' ') + "  sources=[SYSTEM]  duration=30.0s  copyright=cc\n" +
                       "m2  " + std::string(29, 'f') + "…  sources=[USER SYSTEM]  duration=12.4s  copyright=\n");
  EXPECT_EQ(r.err, "page 1/1 (total=2, page_size=1000)\n");

  env.server().on("/file/music/get/", Reply::ok(R"({"musics":[],"page_info":{"page":1}})"));
  r = env.run({"file", "music", "get", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no music found\n");
}

TEST(FileMusicGet, PlatformError) {
  ApiEnv env;
  env.server().on("/file/music/get/", Reply::apiError(40001, "search_type required"));
  auto r = env.run({"file", "music", "get", "--music-scene=CAROUSEL_ADS"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40001 message=\"search_type required\" request_id=rid-1\n");
}

// ---- file name check ---------------------------------------------------------------------

TEST(FileNameCheck, SingleAndBatchQueries) {
  ApiEnv env;
  env.server().on("/file/name/check/", Reply::ok(R"({"duplicate":false})"));

  auto r = env.run({"file", "name", "check", "--file-name=demo.mp4", "--file-type=IMAGE"});
  ASSERT_EQ(r.status, 0) << r.err;
  auto req = env.server().requests().back();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.q("advertiser_id"), kTestAdvertiser);
  EXPECT_EQ(req.q("file_name"), "demo.mp4");
  EXPECT_EQ(req.q("file_type"), "IMAGE");

  r = env.run({"file", "name", "check", "--file-name=demo.mp4"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(env.server().requests().back().hasQuery("file_type"));

  r = env.run({"file", "name", "check", "--file-type=bogus-ignored",
               R"(--files=[{"FILE_NAME":"a&b.mp4","file_type":"VIDEO","extra":1},{"file_name":"b.jpg"}])"});
  ASSERT_EQ(r.status, 0) << r.err;
  req = env.server().requests().back();
  EXPECT_EQ(req.q("files"), R"([{"file_name":"a\u0026b.mp4","file_type":"VIDEO"},{"file_name":"b.jpg"}])");
  EXPECT_FALSE(req.hasQuery("file_name"));
  EXPECT_FALSE(req.hasQuery("file_type"));
}

TEST(FileNameCheck, LocalChecks) {
  ApiEnv env;
  std::string many = "[";
  for (int i = 0; i < 21; ++i) many += std::string(i ? "," : "") + R"({"file_name":"f)" + std::to_string(i) + R"("})";
  many += "]";
  runRefusals({"file", "name", "check"}, {
      {{}, "either --files or --file-name is required"},
      {{"--files=[]"}, "either --files or --file-name is required"},
      {{"--files=null"}, "either --files or --file-name is required"},
      {{"--file-name=a", R"(--files=[{"file_name":"b"}])"}, "--files and --file-name are mutually exclusive"},
      {{"--files=" + many}, "files max 20, got 21"},
      {{R"(--files=[{"file_name":"a"},{"file_type":"VIDEO"}])"}, "files[1].file_name is required"},
      {{R"(--files=[{"file_name":"a","file_type":"video"}])"}, "files[0].file_type \"video\" invalid; want VIDEO / IMAGE"},
      {{"--file-name=a", "--file-type=Image"}, "file_type \"Image\" invalid; want VIDEO / IMAGE"},
  });
  for (const std::string bad : {R"(--files={"file_name":"a"})", "--files=[{"}) {
    auto r = env.run({"file", "name", "check", bad});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("Error: --files is not valid JSON: ")) << r.err;
  }
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(FileNameCheck, Human) {
  ApiEnv env;
  env.server().on("/file/name/check/", Reply::ok(R"({"duplicate":true,"duplicate_material_id":"mat-1"})"));
  auto r = env.run({"file", "name", "check", "--file-name=a", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "duplicate=true  material_id=mat-1\n");

  env.server().on("/file/name/check/",
                  Reply::ok(R"({"batch_results":[{"file_name":"a","duplicate":true,"duplicate_material_id":"m"},{"file_name":"b"}]})"));
  r = env.run({"file", "name", "check", R"(--files=[{"file_name":"a"},{"file_name":"b"}])", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "a  duplicate=true  material_id=m\nb  duplicate=false  material_id=\n");
}

}  // namespace QZ_TU
