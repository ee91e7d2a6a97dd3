#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

#include "core/fsutil.hpp"
#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/raw_server.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::string jsonAnswer(const std::string& url) {
  return R"({"code":0,"message":"OK","request_id":"r1","data":{"download_url":")" + url +
         R"(","file_name":"rep.xlsx","output_format":"XLSX_DOWNLOAD"}})";
}

// The one request every run sends first.
const Sent kDownload{.method = "GET",
                     .path = "/report/task/download/",
                     .raw_query = std::string("advertiser_id=") + kTestAdvertiser + "&task_id=T1"};

// A step that makes the report's answer point at `path` on the fake platform, which answers
// it with `file`.
std::function<void(ApiEnv&)> pointingAt(const std::string& path, const Reply& file) {
  return [path, file](ApiEnv& env) {
    env.server().on(path, file);
    env.server().on("/report/task/download/",
                    Reply::raw(200, "application/json", jsonAnswer(env.server().baseURL() + path)));
  };
}

TEST(ReportTaskDownload, CSVBranch) {
  const Reply csv = Reply::raw(200, "text/csv; charset=utf-8", "a,b\n1,2");
  runCommandCases(
      {
          {.args = {"--human"}, .sent = kDownload, .out = "a,b\n1,2", .reply = csv},
          // "-" names a file here.
          {.args = {"--out", "{out}", "--fetch"},
           .sent = kDownload,
           .err = "wrote 7 bytes to {out}\n",
           .reply = csv,
           .file = OutFile{.name = "-", .bytes = "a,b\n1,2"}},
          // A non-JSON answer with a failing status is no report: nothing is written.
          {.args = {"--out", "{out}"},
           .sent = kDownload,
           .status = 1,
           .err = "Error: download: http 404: <h1>not found</h1>\n",
           .reply = Reply::raw(404, "text/html", "<h1>not found</h1>"),
           .file = OutFile{.name = "-", .before = "a,b\n1,2", .bytes = "a,b\n1,2"}},
      },
      {.prefix = {"report", "task", "download", "--task-id=T1"}});
}

TEST(ReportTaskDownload, JSONBranchWithoutOut) {
  auto answer = [](const std::string& body) { return Reply::raw(200, "application/json; charset=utf-8", body); };
  const std::string json = jsonAnswer("https://files.example/r?sig=1");
  const std::string longBad = "{" + std::string(400, 'x');
  const std::string tip = "tip: pass --out=FILE --fetch to download the file directly\n";
  runCommandCases(
      {
          {.args = {},
           .sent = kDownload,
           .out = "{\n  \"code\": 0,\n  \"message\": \"OK\",\n  \"request_id\": \"r1\",\n  \"data\": {\n    "
                  "\"download_url\": \"https://files.example/r?sig=1\",\n    \"file_name\": \"rep.xlsx\",\n    "
                  "\"output_format\": \"XLSX_DOWNLOAD\"\n  }\n}\n",
           .reply = answer(json)},
          {.args = {"--human"},
           .sent = kDownload,
           .out = "output_format=XLSX_DOWNLOAD\nfile_name=rep.xlsx\ndownload_url=https://files.example/r?sig=1\n",
           .err = tip,
           .reply = answer(json)},
          {.args = {"--human"},
           .sent = kDownload,
           .out = "output_format=\nfile_name=\ndownload_url=\n",
           .err = tip,
           .reply = answer(R"({"code":0,"message":"OK"})")},
          {.args = {},
           .sent = kDownload,
           .status = 1,
           .err = "Error: quazel api error: code=40100 message=\"task not ready\" request_id=r2\n",
           .reply = answer(R"({"code":40100,"message":"task not ready","request_id":"r2"})")},
          {.args = {},
           .sent = kDownload,
           .status = 1,
           .err =
               "Error: decode JSON envelope: invalid character 'x' looking for beginning of object key string body=" +
               longBad.substr(0, 300) + "...\n",
           .reply = answer(longBad)},
      },
      {.prefix = {"report", "task", "download", "--task-id=T1", "--fetch"}});
}

TEST(ReportTaskDownload, FetchIntoOut) {
  runCommandCases({
      {.args = {"report", "task", "download", "--task-id=T1", "--out={out}", "--fetch"},
       .sent = kDownload,
       .err = "fetched 8 bytes from download_url to {out}\n",
       .file = OutFile{.name = "report.xlsx", .bytes = "XLSXDATA"},
       .setup = pointingAt("/files/report.xlsx", Reply::raw(200, "application/octet-stream", "XLSXDATA")),
       // The file's own address is fetched without the token.
       .then = {Sent{.method = "GET", .path = "/files/report.xlsx", .token = ""}}},
  });
}

TEST(ReportTaskDownload, FailedFetchLeavesTheFileAlone) {
  Reply forbidden = Reply::raw(403, "text/plain", std::string(600, 'd'));
  Reply toFile = Reply::raw(302, "", "");
  toFile.headers = {{"Location", "file:///etc/passwd"}};
  Reply toFtp = Reply::raw(301, "", "");
  toFtp.headers = {{"Location", "FTP://u:pw@files.example/r.xlsx"}};
  const Sent file{.method = "GET", .path = "/files/r.xlsx", .token = ""};
  const OutFile kept{.name = "keep.csv", .before = "old", .bytes = "old"};
  runCommandCases(
      {
          {.args = {"--fetch"},
           .sent = kDownload,
           .status = 1,
           .err = "Error: Get \"file:///etc/passwd\": unsupported protocol scheme \"file\"\n",
           .reply = rawJSON(jsonAnswer("file:///etc/passwd")),
           .file = kept},
          // A redirect to another scheme is refused in the same words, naming where it led.
          {.args = {"--fetch"},
           .sent = kDownload,
           .status = 1,
           .err = "Error: Get \"file:///etc/passwd\": unsupported protocol scheme \"file\"\n",
           .file = kept,
           .setup = pointingAt("/files/r.xlsx", toFile),
           .then = {file}},
          {.args = {"--fetch"},
           .sent = kDownload,
           .status = 1,
           .err = "Error: Get \"ftp://u:***@files.example/r.xlsx\": unsupported protocol scheme \"ftp\"\n",
           .file = kept,
           .setup = pointingAt("/files/r.xlsx", toFtp),
           .then = {file}},
          {.args = {"--fetch"},
           .sent = kDownload,
           .status = 1,
           .err = "Error: download_url returned http 403: " + std::string(500, 'd') + "\n",
           .file = kept,
           .setup = pointingAt("/files/r.xlsx", forbidden),
           .then = {file}},
          {.args = {},
           .sent = kDownload,
           .status = 1,
           .err = "Error: output_format is CSV_DOWNLOAD/XLSX_DOWNLOAD: pass --fetch to follow download_url and write "
                  "to --out\n",
           .file = kept,
           .setup = pointingAt("/files/r.xlsx", Reply::raw(200, "application/octet-stream", "never fetched"))},
          {.args = {"--fetch"},
           .sent = kDownload,
           .status = 1,
           .err = "Error: response missing download_url\n",
           .reply = rawJSON(R"({"code":0,"message":"OK","data":{}})"),
           .file = kept},
      },
      {.prefix = {"report", "task", "download", "--task-id=T1", "--out={out}"},
       .reply_path = "/report/task/download/"});
}

// A connection cut in the middle of the file: the error names the address, the file is left
// as it was and no temporary file stays.
TEST(ReportTaskDownload, ACutFetchLeavesTheFileAlone) {
  ApiEnv env;
  const std::string out = env.dir().file("keep.csv", "old");
  Reply cut = Reply::raw(200, "application/octet-stream", "partial");
  cut.reset = true;
  pointingAt("/files/r.xlsx", cut)(env);
  auto r = env.run({"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("Error: Get \"", 0), 0u) << r.err;
  EXPECT_EQ(slurp(out), "old");
  for (const auto& e : std::filesystem::directory_iterator(env.dir().path()))
    EXPECT_FALSE(e.path().filename().string().starts_with(".")) << "temporary file left behind: " << e.path();
}

// A download address's redirects are followed ten times at most: a chain of ten ends at the
// file, an eleventh redirect fails naming the address given.
TEST(ReportTaskDownload, TenRedirectsAreFollowed) {
  for (const int chain : {10, 11}) {
    SCOPED_TRACE(chain);
    ApiEnv env;
    const std::string out = env.dir().file("keep.csv", "old");
    for (int i = 0; i < chain; ++i) {
      Reply moved = Reply::raw(i % 2 ? 301 : 302, "text/plain", "moved");
      moved.headers = {{"Location", "/open_api/v1.3/files/r" + std::to_string(i + 1)}};
      env.server().on("/files/r" + std::to_string(i), moved);
    }
    env.server().on("/files/r" + std::to_string(chain), Reply::raw(200, "text/csv", "a,b\n"));
    env.server().on("/report/task/download/",
                    Reply::raw(200, "application/json", jsonAnswer(env.server().baseURL() + "/files/r0")));
    const auto r = runBinary({"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"}, env.env());
    if (chain == 10) {
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(slurp(out), "a,b\n");
      EXPECT_EQ(env.server().requests().size(), 12u);
    } else {
      EXPECT_EQ(r.err, "Error: Get \"" + env.server().baseURL() + "/files/r0\": Maximum (10) redirects followed\n");
      EXPECT_EQ(slurp(out), "old");
      EXPECT_EQ(env.server().requests().size(), 12u);
    }
  }
}

// A signal that ends the program during a slow fetch, whichever it is: the program removes its
// temporary file, leaves the target as it was and ends by that same signal.
TEST(ReportTaskDownload, ASignalDuringTheFetchLeavesNothingBehind) {
  // Signals whose default action dumps core (SIGQUIT, SIGXCPU, SIGABRT) dump none here.
  struct rlimit core{};
  ::getrlimit(RLIMIT_CORE, &core);
  const struct rlimit noCore{0, core.rlim_max};
  ::setrlimit(RLIMIT_CORE, &noCore);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGXCPU, SIGPROF,
                  SIGABRT, SIGRTMIN, SIGRTMAX}) {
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
  ::setrlimit(RLIMIT_CORE, &core);
}

// Of two Content-Type fields, the first is the answer's type, as Go's Header.Get reads it:
// an envelope typed JSON first is no report to write, a CSV typed so first is one.
TEST(ReportTaskDownload, TheFirstContentTypeCounts) {
  ApiEnv env;
  const std::string envelope = R"({"code":0,"message":"OK","request_id":"r1","data":{"download_url":"https://files.example/r",)"
                               R"("file_name":"r.csv","output_format":"CSV_DOWNLOAD"}})";
  struct Case {
    std::string types, body;
    std::string err;  // {out} stands for the file's path
    std::string saved;
  };
  const Case cases[] = {
      {"Content-Type: application/json\r\nContent-Type: text/csv\r\n", envelope,
       "Error: output_format is CSV_DOWNLOAD/XLSX_DOWNLOAD: pass --fetch to follow download_url and write to --out\n",
       "old"},
      {"Content-Type: text/csv\r\nContent-Type: application/json\r\n", "a,b\n1,2", "wrote 7 bytes to {out}\n",
       "a,b\n1,2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.types);
    RawServer server([&](int fd) {
      readRequest(fd);
      sendAll(fd, "HTTP/1.1 200 OK\r\n" + c.types + "Content-Length: " + std::to_string(c.body.size()) + "\r\n\r\n" +
                      c.body);
    });
    const std::string out = env.dir().file("r.csv", "old");
    const RunResult r = env.run({"report", "task", "download", "--task-id=T1", "--out=" + out}, "",
                                {{"QUAZEL_BASE_URL", "http://127.0.0.1:" + std::to_string(server.port())}});
    std::string err = c.err;
    if (const size_t at = err.find("{out}"); at != std::string::npos) err.replace(at, 5, out);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, c.saved == "old" ? 1 : 0);
    EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), c.saved);
  }
}

}  // namespace QZ_TU
