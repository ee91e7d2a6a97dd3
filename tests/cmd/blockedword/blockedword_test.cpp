#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kAdv = kTestAdvertiser;
const std::string kDryBanner = "DRY RUN: not calling Quazel\n";

TEST(Blockedword, ReadsQueryAndHuman) {
  struct Case {
    std::vector<std::string> args;
    std::string path, data, query, out, err;
  };
  const std::vector<Case> cases = {
      {{"blockedword", "check", "--blocked-words=a b,c", "--blocked-words", "d"}, "/blockedword/check/",
       R"({"results":[{"word":"a b","blocked":true},{"word":"c","blocked":false}]})",
       "advertiser_id=" + kAdv + "&blocked_words=%5B%22a+b%22%2C%22c%22%2C%22d%22%5D", "a b\tblocked=true\nc\tblocked=false\n",
       ""},
      {{"blockedword", "check", "--blocked-words=x"}, "/blockedword/check/", R"({"results":[]})",
       "advertiser_id=" + kAdv + "&blocked_words=%5B%22x%22%5D", "", ""},
      {{"blockedword", "list", "--page=0", "--page-size=0"}, "/blockedword/list/",
       R"({"list":[{"bw_content":"one"},{"bw_content":"two words"}],
          "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})",
       "advertiser_id=" + kAdv, "one\ntwo words\n", "page 1/1 (total=2, page_size=10)\n"},
      {{"blockedword", "list", "--page=2", "--page-size=500"}, "/blockedword/list/",
       R"({"list":[],"page_info":{"page":2,"page_size":500,"total_number":0,"total_page":0}})",
       "advertiser_id=" + kAdv + "&page=2&page_size=500", "", "page 2/0 (total=0, page_size=500)\n"},
      {{"blockedword", "list"}, "/blockedword/list/", R"({"list":[{"bw_content":"w"}]})", "advertiser_id=" + kAdv, "w\n",
       ""},
  };
  for (const auto& c : cases) runOutputCases({{with(c.args, {"--human"}), c.data, c.out, c.err}}, c.path, c.query);
  ApiEnv env;
  env.server().on("/blockedword/check/", Reply::ok(R"({"results":[{"word":"a","blocked":true}]})"));
  auto r = env.run({"blockedword", "check", "--blocked-words=a"});
  EXPECT_EQ(r.out, "{\n  \"results\": [\n    {\n      \"word\": \"a\",\n      \"blocked\": true\n    }\n  ]\n}\n");
}

TEST(Blockedword, WritesSendAndConfirm) {
  struct Case {
    std::vector<std::string> args;
    std::string path, body, out;
  };
  const std::vector<Case> cases = {
      {{"blockedword", "create", "--blocked-words=a,b", "--blocked-words", "c"}, "/blockedword/create/",
       R"({"advertiser_id":")" + kAdv + R"(","blocked_words":["a","b","c"]})", "OK: added 3 blocked word(s)\n"},
      {{"blockedword", "delete", "--blocked-words=not-there"}, "/blockedword/delete/",
       R"({"advertiser_id":")" + kAdv + R"(","blocked_words":["not-there"]})", "OK: deleted 1 blocked word(s)\n"},
      {{"blockedword", "update", "--old-word=hell", "--new-word=death"}, "/blockedword/update/",
       R"({"advertiser_id":")" + kAdv + R"(","old_word":"hell","new_word":"death"})", "OK: \"hell\" -> \"death\"\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok("{}"));
    auto r = env.run(with(c.args, {"--human"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(env.server().only().body, c.body);
    // JSON mode prints the answer's data.
    r = env.run(c.args);
    EXPECT_EQ(r.out, "{}\n");
  }
}

TEST(Blockedword, DryRunsEscapeAndCheckNothing) {
  const std::vector<DryRunCase> cases = {
      {{"blockedword", "create", "--blocked-words="},
       kDryBanner, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"blocked_words\": []\n}\n"},
      {{"blockedword", "delete", "--blocked-words=<b>&"},
       kDryBanner, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"blocked_words\": [\n    \"\\u003cb\\u003e\\u0026\"\n  ]\n}\n"},
      {{"blockedword", "update", "--old-word=", "--new-word=a&b"},
       kDryBanner, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"old_word\": \"\",\n  \"new_word\": \"a\\u0026b\"\n}\n"},
      {{"blockedword", "task", "create"}, kDryBanner, "{\n  \"advertiser_id\": \"" + kAdv + "\"\n}\n"},
      {{"blockedword", "task", "create", "--blocked-words=x<y", "--language=JA"},
       kDryBanner, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"blocked_words\": [\n    \"x\\u003cy\"\n  ],\n  \"language\": \"JA\"\n}\n"},
  };
  runDryRunCases(cases);
}

TEST(Blockedword, LocalChecksSendNothing) {
  runRefusals({}, {
      {{"blockedword", "check", "--blocked-words="}, "blocked_words is required"},
      {{"blockedword", "create", "--blocked-words="}, "blocked_words is required"},
      {{"blockedword", "delete", "--blocked-words="}, "blocked_words is required"},
      {{"blockedword", "update", "--old-word=", "--new-word="}, "old_word is required"},
      {{"blockedword", "update", "--old-word=a", "--new-word="}, "new_word is required"},
      {{"blockedword", "task", "check", "--task-id="}, "task_id is required"},
      {{"blockedword", "task", "download", "--task-id="}, "task_id is required"},
  });
  runRefusals({}, {
      {{"blockedword", "create", "--blocked-words=a", "--dry-run"}, kAdvertiserRequired},
      {{"blockedword", "list"}, kAdvertiserRequired},
  }, {.env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// Every answer's data is read only when present.
TEST(Blockedword, AnswersWithoutDataOrOfAnotherType) {
  struct Case {
    std::vector<std::string> args;
    std::string path, answer;
    int status;
    std::string out, err;
  };
  const std::string noData = R"({"code":0,"message":"OK"})";
  const std::vector<Case> cases = {
      {{"blockedword", "create", "--blocked-words=a,b", "--human"}, "/blockedword/create/", noData, 0,
       "OK: added 2 blocked word(s)\n", ""},
      {{"blockedword", "create", "--blocked-words=a,b"}, "/blockedword/create/", noData, 1, "",
       "Error: unexpected end of JSON input\n"},
      {{"blockedword", "list", "--human"}, "/blockedword/list/", noData, 0, "", ""},
      {{"blockedword", "task", "check", "--task-id=T", "--human"}, "/blockedword/task/check/", noData, 0,
       "task_id= status=\n", ""},
      {{"blockedword", "update", "--old-word=a", "--new-word=b"}, "/blockedword/update/",
       R"({"code":0,"message":"OK","data":[1]})", 1, "",
       "Error: decode response: json: cannot unmarshal array into Go value of type UpdateResponse\n"},
      {{"blockedword", "check", "--blocked-words=a"}, "/blockedword/check/",
       R"({"code":0,"message":"OK","data":{"results":[{"word":"a","blocked":"yes"}]}})", 1, "",
       "Error: decode response: json: cannot unmarshal string into Go struct field CheckResult.results.blocked of "
       "type bool\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::raw(200, "application/json", c.answer));
    auto r = env.run(c.args);
    SCOPED_TRACE(c.path);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace QZ_TU
