#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kAdv = kTestAdvertiser;

TEST(CommentTaskCreate, BodyFromFlags) {
  struct Case {
    std::vector<std::string> args;
    std::string body;
  };
  const std::vector<Case> cases = {
      {{}, R"({"advertiser_id":")" + kAdv + R"("})"},
      {{"--comment-id=c1", "--comment-id", "c2", "--comment-status=ALL", "--comment-type=COMMENT,REPLY",
        "--search-field=ADGROUP_ID", "--search-value=a&b", "--sort-field=LIKES", "--sort-type=ASC",
        "--start-time=2025-01-01", "--end-time=2025-01-31", "--lang=JA"},
       R"({"advertiser_id":")" + kAdv +
           R"(","comment_status":["ALL"],"comment_type":["COMMENT","REPLY"],"search_field":"ADGROUP_ID","search_value":"a\u0026b","comment_ids":["c1","c2"],"sort_field":"LIKES","sort_type":"ASC","start_time":"2025-01-01","end_time":"2025-01-31","lang":"JA"})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/comment/task/create/", Reply::ok(R"({"task_id":"T9"})"));
    std::vector<std::string> args = {"comment", "task", "create"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"task_id\": \"T9\"\n}\n");
    EXPECT_EQ(env.server().only().body, c.body);
  }
}

TEST(CommentTaskCreate, DryRunAndHuman) {
  ApiEnv env;
  auto r = env.run({"comment", "task", "create", "--search-value=<a&b>", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"search_value\": \"\\u003ca\\u0026b\\u003e\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/comment/task/create/", Reply::ok(R"({"task_id":"T9"})"));
  r = env.run({"comment", "task", "create", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "task created\n");
  EXPECT_EQ(r.out, "task_id=T9\n");
}

TEST(CommentTaskCheck, BothModes) {
  const std::vector<std::string> check = {"comment", "task", "check", "--task-id=T9"};
  const std::string data = R"({"task_id":"T9","status":"RUNNING"})";
  runOutputCases({{with(check, {"--human"}), data, "task_id=T9  status=RUNNING\n", "ok\n"},
                  {check, data, "{\n  \"task_id\": \"T9\",\n  \"status\": \"RUNNING\"\n}\n", ""}},
                 "/comment/task/check/", "advertiser_id=" + kAdv + "&task_id=T9");
}

TEST(CommentTaskDownload, Branches) {
  struct Case {
    std::string data;  // the answer's data ("" = an API error)
    bool human, withOut;
    int status;
    std::string out, err, file;  // file: what --out holds afterwards
    bool fresh = false;          // no file at --out beforehand (else one of mode 0644)
    unsigned mode = 0644;        // of the file afterwards: a replaced file keeps its own
  };
  const std::string csv = "id,content\n1,\"hi, there\"\n";
  const std::string old = "previous export";
  const std::string printed = "{\n  \"csv\": \"a,b\\n\"\n}\n";
  const std::vector<Case> cases = {
      // JSON mode prints data and writes --out too, without a line of its own.
      {R"({"csv":"a,b\n"})", false, true, 0, printed, "", "a,b\n"},
      {R"({"csv":"a,b\n"})", false, true, 0, printed, "", "a,b\n", true, 0600},
      {R"({"csv":"a,b\n"})", false, false, 0, printed, "", old},
      {R"({"csv":"id,content\n1,\"hi, there\"\n"})", true, false, 0, csv, "", old},
      {R"({"csv":"id,content\n1,\"hi, there\"\n"})", true, true, 0, "", "saved 25 bytes to {out}\n", csv},
      {R"({"csv":"id,content\n1,\"hi, there\"\n"})", true, true, 0, "", "saved 25 bytes to {out}\n", csv, true, 0600},
      {R"({})", true, true, 0, "", "saved 0 bytes to {out}\n", ""},
      {R"({})", true, false, 0, "", "", old},
      {R"({"csv":5})", true, true, 1, "",
       "Error: decode response: json: cannot unmarshal number into Go struct field DownloadTaskResponse.csv of type "
       "string\n",
       old},
      {"", true, true, 1, "", "Error: quazel api error: code=40100 message=\"task not ready\" request_id=rid-1\n", old},
      {"", false, true, 1, "", "Error: quazel api error: code=40100 message=\"task not ready\" request_id=rid-1\n", old},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    const std::string out = (env.dir().path() / "-").string();  // "-" names a file
    if (!c.fresh) {
      env.dir().file("-", old);
      ::chmod(out.c_str(), 0644);
    }
    env.server().on("/comment/task/download/",
                    c.data.empty() ? Reply::apiError(40100, "task not ready") : Reply::ok(c.data));
    std::vector<std::string> args = {"comment", "task", "download", "--task-id=T9"};
    if (c.human) args.push_back("--human");
    if (c.withOut) args.push_back("--out=" + out);
    auto r = env.run(args);
    SCOPED_TRACE(c.data + (c.human ? " human" : " json") + (c.fresh ? " fresh" : ""));
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    std::string err = c.err;
    if (auto at = err.find("{out}"); at != std::string::npos) err.replace(at, 5, out);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(slurp(out), c.file);
    EXPECT_EQ(modeOf(out), c.mode);
    EXPECT_EQ(env.server().only().raw_query, "advertiser_id=" + kAdv + "&task_id=T9");
  }
}

TEST(CommentTaskDownload, WriteFailureNamesThePath) {
  ApiEnv env;
  env.server().on("/comment/task/download/", Reply::ok(R"({"csv":"a"})"));
  const std::string out = (env.dir().path() / "missing" / "x.csv").string();
  auto r = env.run({"comment", "task", "download", "--task-id=T9", "--human", "--out", out});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("Error: write " + out + ": ")) << r.err;
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace QZ_TU
