#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::vector<std::string> kList = {"comment", "list", "--search-field=ADGROUP_ID", "--search-value=G1",
                                        "--start-time=2025-01-01", "--end-time=2025-01-31"};
const std::vector<std::string> kPost = {"comment", "post", "--ad-id=A", "--quazel-item-id=V", "--comment-id=C",
                                        "--comment-type=REPLY", "--text=Thanks <3 & more", "--identity-type=QZ_USER",
                                        "--identity-id=I"};
const std::vector<std::string> kDelete = {"comment", "delete", "--ad-id=A", "--quazel-item-id=V", "--comment-id=C",
                                          "--identity-type=QZ_USER", "--identity-id=I"};
const std::string kAdv = kTestAdvertiser;

TEST(CommentList, QueryFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> want;  // "" = absent
  };
  const std::vector<Case> cases = {
      {{},
       {{"advertiser_id", kAdv}, {"search_field", "ADGROUP_ID"}, {"search_value", "G1"}, {"start_time", "2025-01-01"},
        {"end_time", "2025-01-31"}, {"comment_type", ""}, {"sort_field", ""}, {"sort_type", ""}, {"page", ""},
        {"page_size", ""}}},
      {{"--comment-type=ALL,REPLY", "--sort-field=LIKES", "--sort-type=ASC", "--page-size=500", "--page=3"},
       {{"comment_type", R"(["ALL","REPLY"])"}, {"sort_field", "LIKES"}, {"sort_type", "ASC"}, {"page_size", "500"},
        {"page", "3"}}},
      {{"--page-size=0", "--page=-1"}, {{"page_size", ""}, {"page", ""}}},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/comment/list/", Reply::ok(R"({"comments":[],"page_info":{"page":1}})"));
    auto r = env.run(with(kList, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"comments\": [],\n  \"page_info\": {\n    \"page\": 1\n  }\n}\n");
    auto req = env.server().only();
    for (const auto& [k, v] : c.want) {
      if (v.empty()) EXPECT_FALSE(req.hasQuery(k)) << k;
      else EXPECT_EQ(req.q(k), v) << k;
    }
  }
}

TEST(Comment, LocalChecksSendNothing) {
  runRefusals({}, {
      {with(kList, {"--search-field="}), "search_field is required"},
      {with(kList, {"--search-value="}), "search_value is required"},
      {with(kList, {"--start-time="}), "start_time is required"},
      {with(kList, {"--end-time=", "--search-value="}), "search_value is required"},
      {{"comment", "reference", "--comment-id=", "--comment-type="}, "comment_id is required"},
      {{"comment", "reference", "--comment-id=C", "--comment-type="}, "comment_type is required"},
      {with(kPost, {"--text=", "--dry-run"}), "missing required fields: [text]"},
      {with(kDelete, {"--ad-id=", "--identity-type="}), "missing required fields: [ad_id identity_type]"},
      {with(kDelete, {"--ad-id=", "--identity-type=", "--dry-run"}),
       "missing required fields: [ad_id identity_type]"},
      {{"comment", "status-update", "--comment-id=", "--operation=HIDDEN", "--dry-run"},
       "comment_ids is required (at least one)"},
      {{"comment", "status-update", "--comment-id=a", "--operation="}, "operation is required"},
      {{"comment", "task", "check", "--task-id="}, "task_id is required"},
      {{"comment", "task", "download", "--task-id=", "--human"}, "task_id is required"},
  });
}

TEST(Comment, AdvertiserGuardComesFirst) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           with(kList, {"--search-field="}), with(kPost, {"--dry-run"}), with(kDelete, {"--ad-id=", "--dry-run"}),
           {"comment", "status-update", "--comment-id=a", "--operation=HIDDEN", "--dry-run"},
           {"comment", "task", "create", "--dry-run"}, {"comment", "task", "download", "--task-id="}}) {
    ApiEnv env;
    auto r = env.run(args, "", {{"QUAZEL_ADVERTISER_ID", ""}});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, kAdvertiserGuard) << args[1];
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(env.server().requests().empty());
  }
}

TEST(Comment, HumanReadLayouts) {
  const std::string c60(60, 'a'), c61 = std::string(60, 'b') + "c";
  struct Case {
    std::vector<std::string> args;
    std::string path, data, out, err;
  };
  const std::vector<Case> cases = {
      {kList, "/comment/list/",
       R"({"comments":[{"comment_id":"1","content":")" + c60 +
           R"(","comment_status":"PUBLIC","comment_type":"COMMENT","likes":3,"replies":-1,"ad_id":"A",
           "reply_user_info":{"z":[1,{"a":null}]}},
           {"comment_id":"2","content":")" + c61 + R"("}],
           "page_info":{"page":2,"page_size":10,"total_number":12,"total_page":2}})",
       "1  " + c60 + "  status=PUBLIC  type=COMMENT  likes=3  replies=-1  ad=A\n2  " + std::string(59, 'b') +
           "…  status=  type=  likes=0  replies=0  ad=\n",
       "page 2/2 (total=12, page_size=10)\n"},
      {kList, "/comment/list/", R"({"comments":[{"comment_id":"1"}]})", "1    status=  type=  likes=0  replies=0  ad=\n",
       ""},
      {kList, "/comment/list/", R"({"comments":[],"page_info":{"page":1,"total_page":1}})", "",
       "no comments in range\n"},
      {{"comment", "reference", "--comment-id=C", "--comment-type=REPLY"}, "/comment/reference/",
       R"({"comments":[{"comment_id":"C","content":")" + c61 +
           R"(","comment_status":"HIDDEN","comment_type":"REPLY"}],"page_info":{"page":1}})",
       "C  " + std::string(59, 'b') + "…  status=HIDDEN  type=REPLY\n", ""},
      {{"comment", "reference", "--comment-id=C", "--comment-type=COMMENT"}, "/comment/reference/",
       R"({"comments":[]})", "", "no related comments\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok(c.data));
    auto r = env.run(with(c.args, {"--human"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(CommentReference, Query) {
  ApiEnv env;
  env.server().on("/comment/reference/", Reply::ok(R"({"comments":[]})"));
  auto r = env.run({"comment", "reference", "--comment-id=C", "--comment-type=REPLY", "--original-comment-id=O",
                    "--page-size=1000", "--page=0"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().raw_query,
            "advertiser_id=" + kAdv + "&comment_id=C&comment_type=REPLY&original_comment_id=O&page_size=1000");
}

TEST(Comment, WriteDryRunsPrintTheRecord) {
  const std::vector<DryRunCase> cases = {
      {kPost,
       kBodyBanner, "{\n  \"advertiser_id\": \"" + kAdv +
           "\",\n  \"ad_id\": \"A\",\n  \"quazel_item_id\": \"V\",\n  \"comment_id\": \"C\",\n  \"comment_type\": "
           "\"REPLY\",\n  \"text\": \"Thanks <3 & more\",\n  \"identity_type\": \"QZ_USER\",\n  \"identity_id\": "
           "\"I\"\n}\n"},
      {kDelete,
       kBodyBanner, "{\n  \"advertiser_id\": \"" + kAdv +
           "\",\n  \"ad_id\": \"A\",\n  \"quazel_item_id\": \"V\",\n  \"comment_id\": \"C\",\n  \"identity_type\": "
           "\"QZ_USER\",\n  \"identity_id\": \"I\"\n}\n"},
      {{"comment", "status-update", "--comment-id=a,b", "--comment-id", "c", "--operation=HIDDEN"},
       kBodyBanner, "{\n  \"advertiser_id\": \"" + kAdv +
           "\",\n  \"comment_ids\": [\n    \"a\",\n    \"b\",\n    \"c\"\n  ],\n  \"operation\": \"HIDDEN\"\n}\n"},
  };
  runDryRunCases(cases);
}

TEST(Comment, WritesSendAndConfirm) {
  struct Case {
    std::vector<std::string> args;
    std::string path, data, body, out, err;
  };
  const std::vector<Case> cases = {
      {kPost, "/comment/post/",
       R"({"comment_id":"R1","reply_to_comment_id":"C","text":"Thanks <3 & more","create_time":"2025-01-02"})",
       R"({"advertiser_id":")" + kAdv +
           R"(","ad_id":"A","quazel_item_id":"V","comment_id":"C","comment_type":"REPLY","text":"Thanks \u003c3 \u0026 more","identity_type":"QZ_USER","identity_id":"I"})",
       "R1  Thanks <3 & more  create_time=2025-01-02\n", "reply created: R1 (in reply to C)\n"},
      {kDelete, "/comment/delete/", "{}",
       R"({"advertiser_id":")" + kAdv +
           R"(","ad_id":"A","quazel_item_id":"V","comment_id":"C","identity_type":"QZ_USER","identity_id":"I"})",
       "", "ok: deleted comment C\n"},
      {{"comment", "status-update", "--comment-id=a,b", "--comment-id", "c", "--operation=HIDDEN"},
       "/comment/status/update/", "null",
       R"({"advertiser_id":")" + kAdv + R"(","comment_ids":["a","b","c"],"operation":"HIDDEN"})", "",
       "ok: updated 3 comment(s) -> HIDDEN\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok(c.data));
    auto r = env.run(with(c.args, {"--human"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.body, c.body);
  }
}

TEST(Comment, AnswersWithoutData) {
  struct Case {
    std::vector<std::string> args;
    std::string path;
    bool human;
    int status;
    std::string err;
  };
  const std::vector<Case> cases = {
      {kDelete, "/comment/delete/", true, 0, "ok: deleted comment C\n"},
      {kDelete, "/comment/delete/", false, 1, "Error: unexpected end of JSON input\n"},
      {{"comment", "status-update", "--comment-id=a", "--operation=PUBLIC"}, "/comment/status/update/", true, 0,
       "ok: updated 1 comment(s) -> PUBLIC\n"},
      {kPost, "/comment/post/", true, 1, "Error: decode response: unexpected end of JSON input\n"},
      {{"comment", "task", "check", "--task-id=T"}, "/comment/task/check/", true, 1,
       "Error: decode response: unexpected end of JSON input\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::raw(200, "application/json", R"({"code":0,"message":"OK"})"));
    auto r = env.run(c.human ? with(c.args, {"--human"}) : c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(Comment, PlatformErrorPassesThrough) {
  ApiEnv env;
  env.server().on("/comment/post/", Reply::apiError(40100, "no permission", "rid-3"));
  auto r = env.run(with(kPost, {"--human"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: quazel api error: code=40100 message=\"no permission\" request_id=rid-3\n");
}

}  // namespace QZ_TU
