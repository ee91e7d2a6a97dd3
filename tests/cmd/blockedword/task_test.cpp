#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kAdv = kTestAdvertiser;

TEST(BlockedwordTaskCreate, BodyAndBothModes) {
  ApiEnv env;
  env.server().on("/blockedword/task/create/", Reply::ok(R"({"task_id":"T1"})"));
  auto r = env.run({"blockedword", "task", "create"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"task_id\": \"T1\"\n}\n");
  EXPECT_EQ(env.server().only().body, R"({"advertiser_id":")" + kAdv + R"("})");

  r = env.run({"blockedword", "task", "create", "--human", "--language=ZH", "--blocked-words=a,b"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "task_id=T1\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(env.server().requests().back().body,
            R"({"advertiser_id":")" + kAdv + R"(","blocked_words":["a","b"],"language":"ZH"})");
}

TEST(BlockedwordTaskCheck, BothModes) {
  const std::vector<std::string> check = {"blockedword", "task", "check", "--task-id=T1"};
  const std::string data = R"({"task_id":"T1","status":"SUCCEED"})";
  runOutputCases({{with(check, {"--human"}), data, "task_id=T1 status=SUCCEED\n", ""},
                  {check, data, "{\n  \"task_id\": \"T1\",\n  \"status\": \"SUCCEED\"\n}\n", ""}},
                 "/blockedword/task/check/", "advertiser_id=" + kAdv + "&task_id=T1");
}

// The output mode is not consulted: every case runs with and without --human.
TEST(BlockedwordTaskDownload, Branches) {
  struct Case {
    Reply reply;
    bool withOut;
    int status;
    std::string out, err, file;
    unsigned mode;
  };
  const std::string csv = "word\nbad,word\n";
  const std::string old = "previous export";
  const std::string envelope0 = R"({"code":0,"message":"OK","request_id":"r1","data":{"note":"no csv"}})";
  const std::vector<Case> cases = {
      // The replaced file keeps its mode.
      {Reply::raw(200, "text/csv", csv), true, 0, "", "wrote 14 bytes to {out}\n", csv, 0600},
      {Reply::raw(200, "text/csv", csv), false, 0, csv, "", old, 0600},
      {Reply::raw(200, "", csv), false, 0, csv, "", old, 0600},
      {Reply::raw(200, "application/json; charset=utf-8", envelope0), true, 0, envelope0, "", old, 0600},
      {Reply::raw(200, "application/json", envelope0), false, 0, envelope0, "", old, 0600},
      {Reply::apiError(40200, "task not finished", "r2"), true, 1, "",
       "Error: quazel api error: code=40200 message=\"task not finished\" request_id=r2\n", old, 0600},
      {Reply::raw(200, "application/json", R"({"code":40200,"message":"no"})"), true, 1, "",
       "Error: quazel api error: code=40200 message=\"no\"\n", old, 0600},
      // Media types are case-insensitive: an error envelope is never saved as the file.
      {Reply::raw(200, "Application/JSON; charset=UTF-8", R"({"code":40200,"message":"no"})"), true, 1, "",
       "Error: quazel api error: code=40200 message=\"no\"\n", old, 0600},
      {Reply::raw(404, "text/html", "<h1>not found</h1>"), true, 1, "", "Error: download: http 404: <h1>not found</h1>\n",
       old, 0600},
      {Reply::raw(502, "text/html", "bad gateway"), true, 1, "", "Error: http 502 from quazel: bad gateway\n", old,
       0600},
  };
  for (const auto& c : cases) {
    for (bool human : {false, true}) {
      ApiEnv env;
      const std::string out = (env.dir().path() / "-").string();  // "-" names a file
      env.dir().file("-", old);
      ::chmod(out.c_str(), 0600);
      env.server().on("/blockedword/task/download/", c.reply);
      std::vector<std::string> args = {"blockedword", "task", "download", "--task-id=T1"};
      if (human) args.push_back("--human");
      if (c.withOut) args.push_back("--out=" + out);
      auto r = env.run(args);
      SCOPED_TRACE(c.reply.body + (human ? " human" : " json"));
      EXPECT_EQ(r.status, c.status);
      EXPECT_EQ(r.out, c.out);
      std::string err = c.err;
      if (auto at = err.find("{out}"); at != std::string::npos) err.replace(at, 5, out);
      EXPECT_EQ(r.err, err);
      EXPECT_EQ(slurp(out), c.file);
      EXPECT_EQ(modeOf(out), c.mode);
      EXPECT_EQ(env.server().only().raw_query, "advertiser_id=" + kAdv + "&task_id=T1");
    }
  }
}

TEST(BlockedwordTaskDownload, WriteFailureIsTheWritersError) {
  ApiEnv env;
  env.server().on("/blockedword/task/download/", Reply::raw(200, "text/csv", "a"));
  const std::string out = (env.dir().path() / "missing" / "x.csv").string();
  auto r = env.run({"blockedword", "task", "download", "--task-id=T1", "--out", out});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("Error: open ")) << r.err;
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace QZ_TU
