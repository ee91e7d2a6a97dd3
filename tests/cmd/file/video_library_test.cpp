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

// ---- file video info ---------------------------------------------------------------------

TEST(FileVideoInfo, QueryChecksAndHumanCountLine) {
  ApiEnv env;
  env.server().on("/file/video/ad/info/",
                  Reply::ok(R"({"list":[{"video_id":"v1","width":720,"height":1280,"duration":15.04,"format":"mp4","size":99,"displayable":true,"file_name":")" +
                            std::string(41, 'n') + R"("}]})"));
  auto r = env.run({"file", "video", "info", "--video-ids=v1,v1", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  // the video info line prints the name uncut
  EXPECT_EQ(r.out, "v1  720x1280  15.0s  mp4  size=99B  displayable=true  " + std::string(41, 'n') + "\n");
  EXPECT_EQ(r.err, "requested=2  returned=1 (drops = unusable for ads)\n");
  auto req = env.server().only();
  EXPECT_EQ(req.q("advertiser_id"), kTestAdvertiser);
  EXPECT_EQ(req.q("video_ids"), R"(["v1","v1"])");

  std::string many;
  for (int i = 0; i < 61; ++i) many += (i ? ",v" : "v") + std::to_string(i);
  struct Case {
    std::string ids, err;
  };
  for (const auto& c : std::vector<Case>{{"--video-ids=" + many, "video_ids max is 60, got 61"},
                                         {"--video-ids=a,,b", "video_ids[1] is empty"},
                                         {"--video-ids=", "video_ids is required (at least 1)"}}) {
    r = env.run({"file", "video", "info", c.ids});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Error: " + c.err + "\n");
  }
  EXPECT_EQ(env.server().requests().size(), 1u);
}

// ---- file video search -------------------------------------------------------------------

TEST(FileVideoSearch, FilteringAndHuman) {
  struct Case {
    std::vector<std::string> args;
    std::string filtering;
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{"--video-name=summer"}, R"({"video_name":"summer"})"},
      {{"--video-material-sources=UPLOADED_TO_QUAZEL_ADS_MANAGER", "--video-ids=a,b", "--material-ids=m"},
       R"({"video_ids":["a","b"],"material_ids":["m"],"video_material_sources":["UPLOADED_TO_QUAZEL_ADS_MANAGER"]})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/file/video/ad/search/", Reply::ok(R"({"list":[]})"));
    auto r = env.run(cmd({"file", "video", "search", "--page-size=100"}, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.hasQuery("filtering"), !c.filtering.empty());
    EXPECT_EQ(req.q("filtering"), c.filtering);
    EXPECT_EQ(req.q("page_size"), "100");
    EXPECT_FALSE(req.hasQuery("page"));
  }

  ApiEnv env;
  env.server().on("/file/video/ad/search/",
                  Reply::ok(R"({"list":[{"video_id":"v1","width":1,"height":2,"duration":3.24,"format":"mov","file_name":")" +
                            std::string(41, 'x') + R"("}],"page_info":{"page":2,"total_page":5,"total_number":90}})"));
  auto r = env.run({"file", "video", "search", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "v1  1x2  3.2s  mov  \"" + std::string(39, 'x') + "…\"\npage 2/5  total 90\n");

  env.env().erase("QUAZEL_ADVERTISER_ID");
  r = env.run({"file", "video", "search"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: advertiser_id is required\n");
}

// ---- file video suggest-cover ------------------------------------------------------------

TEST(FileVideoSuggestCover, PosterNumberAndHuman) {
  ApiEnv env;
  env.server().on("/file/video/suggestcover/",
                  Reply::ok(R"({"list":[{"id":"c1","url":"https://u/1","width":720,"height":1280},{"id":"c2","url":"https://u/2","width":1,"height":2}]})"));
  auto r = env.run({"file", "video", "suggest-cover", "--video-id=v1", "--poster-number=0", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "[1] 720x1280  id=c1\n     https://u/1\n[2] 1x2  id=c2\n     https://u/2\n");
  EXPECT_EQ(r.err, "shown=2 (URLs expire in 1 hour)\n");
  auto req = env.server().only();
  EXPECT_EQ(req.q("video_id"), "v1");
  EXPECT_FALSE(req.hasQuery("poster_number"));

  r = env.run({"file", "video", "suggest-cover", "--video-id=v1", "--poster-number=3"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().requests().back().q("poster_number"), "3");

  for (const std::string n : {"11", "-1"}) {
    r = env.run({"file", "video", "suggest-cover", "--video-id=v1", "--poster-number=" + n});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Error: poster_number must be 1-10, got " + n + "\n");
  }
  r = env.run({"file", "video", "suggest-cover", "--video-id="});
  EXPECT_EQ(r.err, "Error: video_id is required\n");
  EXPECT_EQ(env.server().requests().size(), 2u);
}

// ---- file video update -------------------------------------------------------------------

TEST(FileVideoUpdate, PostsBodyInRecordOrderAndConfirmsOnStderr) {
  ApiEnv env;
  env.server().on("/file/video/ad/update/", Reply::ok("{}"));
  auto r = env.run({"file", "video", "update", "--video-id=v1", "--file-name=new", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "video v1 renamed → new (verify via 'qzcli file video info --video-ids=v1')\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.body, R"({"advertiser_id":"1234567890","video_id":"v1","file_name":"new"})");
}

TEST(FileVideoUpdate, DryRunAfterChecks) {
  ApiEnv env;
  auto r = env.run({"file", "video", "update", "--video-id=v1", "--file-name=a&b", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel. Body that would be sent:\n");
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"video_id\": \"v1\",\n  \"file_name\": \"a\\u0026b\"\n}\n");

  std::string wide;
  for (int i = 0; i < 40; ++i) wide += "名";
  runRefusals({"file", "video", "update", "--dry-run"}, {
      {{"--video-id=", "--file-name="}, "video_id is required"},
      {{"--video-id=v", "--file-name="}, "file_name is required (1-100 chars)"},
      {{"--video-id=v", "--file-name", std::string(101, 'n')}, "file_name max 100 chars, got 101"},
      {{"--video-id=v", "--file-name", wide}, "file_name max 100 chars, got 120"},
  });
  EXPECT_TRUE(env.server().requests().empty());
}

}  // namespace QZ_TU
