#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

std::string jsonAnswer(const std::string& url) {
  return R"({"code":0,"message":"OK","request_id":"r1","data":{"download_url":")" + url +
         R"(","file_name":"rep.xlsx","output_format":"XLSX_DOWNLOAD"}})";
}

TEST(ReportTaskDownload, CSVBranch) {
  ApiEnv env;
  env.server().on("/report/task/download/", Reply::raw(200, "text/csv; charset=utf-8", "a,b\n1,2"));
  auto r = env.run({"report", "task", "download", "--task-id=T1", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "a,b\n1,2");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(env.server().only().raw_query, std::string("advertiser_id=") + kTestAdvertiser + "&task_id=T1");

  const std::string out = (env.dir().path() / "-").string();
  r = env.run({"report", "task", "download", "--task-id=T1", "--out", out, "--fetch"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "wrote 7 bytes to " + out + "\n");
  EXPECT_EQ(slurp(out), "a,b\n1,2");
  struct stat st{};
  ASSERT_EQ(::stat(out.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);

  // A non-JSON answer with a failing status is no report: nothing is written.
  env.server().on("/report/task/download/", Reply::raw(404, "text/html", "<h1>not found</h1>"));
  r = env.run({"report", "task", "download", "--task-id=T1", "--out", out});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: download: http 404: <h1>not found</h1>\n");
  EXPECT_EQ(slurp(out), "a,b\n1,2");
}

TEST(ReportTaskDownload, JSONBranchWithoutOut) {
  struct Case {
    std::string body;
    bool human;
    int status;
    std::string out, err;
  };
  const std::string answer = jsonAnswer("https://files.example/r?sig=1");
  const std::string longBad = "{" + std::string(400, 'x');
  const std::vector<Case> cases = {
      {answer, false, 0,
       "{\n  \"code\": 0,\n  \"message\": \"OK\",\n  \"request_id\": \"r1\",\n  \"data\": {\n    \"download_url\": "
       "\"https://files.example/r?sig=1\",\n    \"file_name\": \"rep.xlsx\",\n    \"output_format\": "
       "\"XLSX_DOWNLOAD\"\n  }\n}\n",
       ""},
      {answer, true, 0, "output_format=XLSX_DOWNLOAD\nfile_name=rep.xlsx\ndownload_url=https://files.example/r?sig=1\n",
       "tip: pass --out=FILE --fetch to download the file directly\n"},
      {R"({"code":0,"message":"OK"})", true, 0, "output_format=\nfile_name=\ndownload_url=\n",
       "tip: pass --out=FILE --fetch to download the file directly\n"},
      {R"({"code":40100,"message":"task not ready","request_id":"r2"})", false, 1, "",
       "Error: quazel api error: code=40100 message=\"task not ready\" request_id=r2\n"},
      {longBad, false, 1, "", ""},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/report/task/download/", Reply::raw(200, "application/json; charset=utf-8", c.body));
    std::vector<std::string> args = {"report", "task", "download", "--task-id=T1", "--fetch"};
    if (c.human) args.push_back("--human");
    auto r = env.run(args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    if (c.body == longBad) {
      EXPECT_EQ(r.err.rfind("Error: decode JSON envelope: ", 0), 0u) << r.err;
      EXPECT_NE(r.err.find(" body=" + longBad.substr(0, 300) + "...\n"), std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.err, c.err);
    }
  }
}

TEST(ReportTaskDownload, FetchIntoOut) {
  ApiEnv env;
  const std::string out = (env.dir().path() / "report.xlsx").string();
  env.server().on("/files/report.xlsx", Reply::raw(200, "application/octet-stream", "XLSXDATA"));
  env.server().on("/report/task/download/",
                  Reply::raw(200, "application/json", jsonAnswer(env.server().baseURL() + "/files/report.xlsx")));
  auto r = env.run({"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "fetched 8 bytes from download_url to " + out + "\n");
  EXPECT_EQ(slurp(out), "XLSXDATA");
  auto reqs = env.server().requests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_FALSE(reqs[1].hasHeader("Access-Token"));
  struct stat st{};
  ASSERT_EQ(::stat(out.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(ReportTaskDownload, FailedFetchLeavesTheFileAlone) {
  struct Case {
    std::string url;     // "" = the fake's file path
    Reply file;          // the answer of the file path
    std::string errStart;
    std::vector<std::string> extra = {"--fetch"};
  };
  Reply forbidden = Reply::raw(403, "text/plain", std::string(600, 'd'));
  Reply cut = Reply::raw(200, "application/octet-stream", "partial");
  cut.reset = true;
  Reply toFile = Reply::raw(302, "", "");
  toFile.headers = {{"Location", "file:///etc/passwd"}};
  Reply toFtp = Reply::raw(301, "", "");
  toFtp.headers = {{"Location", "FTP://u:pw@files.example/r.xlsx"}};
  const std::vector<Case> cases = {
      {"file:///etc/passwd", cut, "Error: Get \"file:///etc/passwd\": unsupported protocol scheme \"file\"\n"},
      // A redirect to another scheme is refused in the same words, naming where it led.
      {"", toFile, "Error: Get \"file:///etc/passwd\": unsupported protocol scheme \"file\"\n"},
      {"", toFtp, "Error: Get \"ftp://u:***@files.example/r.xlsx\": unsupported protocol scheme \"ftp\"\n"},
      {"", forbidden, "Error: download_url returned http 403: " + std::string(500, 'd') + "\n"},
      {"", cut, "Error: Get \""},
      {"", cut, "Error: output_format is CSV_DOWNLOAD/XLSX_DOWNLOAD: pass --fetch to follow download_url and write to --out\n", {}},
      {"MISSING", cut, "Error: response missing download_url\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    const std::string out = env.dir().file("keep.csv", "old");
    env.server().on("/files/r.xlsx", c.file);
    std::string url = c.url.empty() ? env.server().baseURL() + "/files/r.xlsx" : c.url;
    env.server().on("/report/task/download/",
                    Reply::raw(200, "application/json",
                               url == "MISSING" ? R"({"code":0,"message":"OK","data":{}})" : jsonAnswer(url)));
    std::vector<std::string> args = {"report", "task", "download", "--task-id=T1", "--out=" + out};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    auto r = env.run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    if (c.errStart.ends_with("\n")) EXPECT_EQ(r.err, c.errStart);
    else EXPECT_EQ(r.err.rfind(c.errStart, 0), 0u) << r.err;
    EXPECT_EQ(slurp(out), "old") << c.url;
    for (const auto& e : std::filesystem::directory_iterator(env.dir().path()))
      EXPECT_FALSE(e.path().filename().string().starts_with(".")) << "temporary file left behind: " << e.path();
  }
}

// SIGINT, SIGTERM or SIGHUP during a slow fetch: the program removes its temporary file,
// leaves the target as it was and ends by that same signal.
TEST(ReportTaskDownload, ASignalDuringTheFetchLeavesNothingBehind) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    ApiEnv env;
    const std::string out = env.dir().file("keep.csv", "old");
    Reply slow = Reply::raw(200, "application/octet-stream", "late bytes");
    slow.delay = std::chrono::milliseconds(20000);
    env.server().on("/files/r.xlsx", slow);
    env.server().on("/report/task/download/",
                    Reply::raw(200, "application/json", jsonAnswer(env.server().baseURL() + "/files/r.xlsx")));
    auto hidden = [&] {
      std::vector<std::string> names;
      for (const auto& e : std::filesystem::directory_iterator(env.dir().path()))
        if (e.path().filename().string().starts_with(".keep.csv.tmp-")) names.push_back(e.path().filename());
      return names;
    };
    bool sawTemporary = false;
    auto r = runBinary({"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"}, env.env(), "",
                       [&](pid_t pid) {
                         // Waits for the fetch to be under way: the temporary file exists.
                         for (int i = 0; i < 1000 && !sawTemporary; ++i) {
                           sawTemporary = !hidden().empty();
                           if (!sawTemporary) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                         }
                         ::kill(pid, sig);
                       });
    SCOPED_TRACE(strsignal(sig));
    EXPECT_TRUE(sawTemporary);
    EXPECT_EQ(r.status, 128 + sig);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(slurp(out), "old");
    EXPECT_EQ(hidden(), std::vector<std::string>{});
  }
}

}  // namespace QZ_TU
