/*
 * Tests the download module. Parse sorts a raw answer into a file or a JSON envelope,
 * writeRequiredOut and writeOptionalOut write the result and report it, and Get streams a file
 * answer into an output path. slurp and modeOf read back a file's bytes and permission bits, and
 * Captured redirects both output streams for one scope. Each server test binds a local httplib
 * server to a free loopback port and serves on a thread. It stops and joins that thread before
 * asserting, so an ASSERT that returns early never leaves a joinable thread to be destroyed.
 */
#include "core/download.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "core/io.hpp"
#include "core/output.hpp"
#include "support/runner.hpp"

namespace qz::download {
namespace QZ_TU {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so the bytes come back exactly as written.
std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Keeps the setuid, setgid and sticky bits as well as the permissions, so comparing with 0644 also
// checks that those extra bits are clear.
unsigned modeOf(const fs::path& p) {
  struct stat st{};
  ::stat(p.c_str(), &st);
  return st.st_mode & 07777;
}

// Captures both output streams for the life of the object.
struct Captured {
  io::Capture cap;
  Captured() { io::install(&cap); }
  ~Captured() {
    io::install(nullptr);
    io::resetRun();
  }
};

// The cases show the rules: a 2xx answer without a JSON content type is a file (206 too). JSON is
// recognised in any letter case and with parameters, and is then decoded as an envelope even under
// a 4xx status. Any other failing status becomes "download: http N: " followed by the body, cut to
// 300 bytes with "...". A code 0 envelope is refused or accepted according to onSuccess.
TEST(DownloadParse, TellsFilesFromEnvelopes) {
  // This is 401 bytes, one past the 300-byte cut, and it starts with '<', so a JSON decoder fails
  // on its first character.
  const std::string garbage = "<" + std::string(400, 'x');
  struct Case {
    const char* name;
    long status;
    std::string contentType, body;
    OnJSONSuccess onSuccess;
    std::string wantError;  // empty: success
    bool wantFile;
    std::string wantData;
  };
  const Case cases[] = {
      {"csv", 200, "text/csv", "a,b\n1,2\n", OnJSONSuccess::Refuse, "", true, ""},
      {"pdf", 200, "application/pdf", "%PDF-1.7", OnJSONSuccess::Refuse, "", true, ""},
      {"html", 200, "text/html; charset=utf-8", "<html>", OnJSONSuccess::Refuse, "", true, ""},
      {"no content type", 200, "", "bytes", OnJSONSuccess::Refuse, "", true, ""},
      {"partial content is a file", 206, "application/octet-stream", "PK", OnJSONSuccess::Refuse, "", true, ""},
      {"json in any case is the envelope", 200, "Application/JSON; charset=UTF-8", R"({"code":1})",
       OnJSONSuccess::Refuse, R"(quazel api error: code=1 message="")", false, ""},
      {"upper-case json success accepted", 200, "APPLICATION/JSON", R"({"code":0,"data":[1]})", OnJSONSuccess::Accept,
       "", false, "[1]"},
      {"redirect without a body", 302, "", "", OnJSONSuccess::Refuse, "download: http 302: ", false, ""},
      {"not-found page", 404, "text/html", "<h1>gone</h1>", OnJSONSuccess::Accept, "download: http 404: <h1>gone</h1>",
       false, ""},
      {"long error page is cut at 300 bytes", 403, "text/plain", garbage, OnJSONSuccess::Refuse,
       "download: http 403: " + garbage.substr(0, 300) + "...", false, ""},
      {"json with charset: api error", 200, "application/json; charset=utf-8",
       R"({"code":40002,"message":"no \"file\"","request_id":"r1"})", OnJSONSuccess::Refuse,
       R"(quazel api error: code=40002 message="no \"file\"" request_id=r1)", false, ""},
      {"json api error with a 4xx status", 404, "application/json", R"({"code":5,"message":"m"})",
       OnJSONSuccess::Accept, R"(quazel api error: code=5 message="m")", false, ""},
      {"undecodable json is cut at 300 bytes", 200, "application/json", garbage, OnJSONSuccess::Accept,
       "decode JSON envelope: invalid character '<' looking for beginning of value body=" + garbage.substr(0, 300) + "...",
       false, ""},
      {"code 0 refused", 200, "application/json", R"({"code":0,"message":"OK","data":{}})", OnJSONSuccess::Refuse,
       "unexpected JSON success envelope from /bc/invoice/download/", false, ""},
      {"code 0 accepted", 200, "application/json", R"({"code":0,"data":{"url": "https://x"}})", OnJSONSuccess::Accept,
       "", false, R"({"url": "https://x"})"},
  };
  for (const auto& c : cases) {
    auto r = Parse(core::RawResponse{c.body, c.contentType, c.status}, "/bc/invoice/download/", c.onSuccess);
    if (!c.wantError.empty()) {
      EXPECT_EQ(r ? "<success>" : r.error().text(), c.wantError) << c.name;
      continue;
    }
    ASSERT_TRUE(r) << c.name << ": " << r.error().text();
    EXPECT_EQ(r->is_file, c.wantFile) << c.name;
    // bytes counts the body only for a file; an envelope reports 0.
    EXPECT_EQ(r->bytes, c.wantFile ? static_cast<int64_t>(c.body.size()) : 0) << c.name;
    // Parse itself never writes, so written stays false for every case.
    EXPECT_FALSE(r->written) << c.name;
    EXPECT_EQ(r->raw, c.body) << c.name;
    EXPECT_EQ(r->content_type, c.contentType) << c.name;
    EXPECT_EQ(r->data, c.wantData) << c.name;
  }
}

// A download answered with a redirect: the redirect is not followed, and the answer is an
// error, so that nothing reaches the --out file.
TEST(DownloadParse, ARedirectIsNotFollowedAndIsNoFile) {
  httplib::Server server;
  std::atomic<int> followed{0};
  server.Get("/open_api/v1.3/dl/", [](const httplib::Request&, httplib::Response& res) {
    res.status = 302;
    res.set_header("Location", "/elsewhere");
  });
  server.Get("/elsewhere", [&](const httplib::Request&, httplib::Response& res) {
    ++followed;
    res.set_content("bytes of another file", "text/plain");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  const core::Client client("http://127.0.0.1:" + std::to_string(port) + "/open_api/v1.3", "tok");
  // GetRaw hands the 302 back as the answer; followed would count any request that reaches
  // /elsewhere.
  auto answer = client.GetRaw("/dl/", {});
  server.stop();
  serving.join();
  ASSERT_TRUE(answer) << answer.error().text();
  EXPECT_EQ(answer->status, 302);
  auto r = Parse(*answer, "/dl/", OnJSONSuccess::Refuse);
  EXPECT_EQ(r ? "<success>" : r.error().text(), "download: http 302: ");
  EXPECT_EQ(followed, 0);
}

TEST(DownloadWrite, RequiredOutToAFileReportsItAsJSON) {
  test::TempDir dir;
  const std::string path = (dir.path() / "invoice.pdf").string();
  Downloaded d;
  d.is_file = true;
  d.content_type = "application/pdf";
  d.raw = "%PDF<&>";
  // bytes is set by hand to the length of raw, seven bytes.
  d.bytes = 7;
  {
    Captured c;
    // With the flag false, the report goes to stdout as an indented JSON object of bytes,
    // content_type and path, and the message is not printed.
    ASSERT_TRUE(writeRequiredOut(path, d, false, "wrote 7 bytes to " + path));
    EXPECT_EQ(c.cap.out, "{\n  \"bytes\": 7,\n  \"content_type\": \"application/pdf\",\n  \"path\": \"" + path + "\"\n}\n");
    EXPECT_EQ(c.cap.err, "");
  }
  EXPECT_EQ(slurp(path), "%PDF<&>");
  EXPECT_EQ(modeOf(path), 0644u);
  {
    Captured c;
    // With the flag true, only the message goes to stderr, with a newline added.
    ASSERT_TRUE(writeRequiredOut(path, d, true, "wrote 7 bytes to " + path));
    EXPECT_EQ(c.cap.out, "");
    EXPECT_EQ(c.cap.err, "wrote 7 bytes to " + path + "\n");
  }
  {
    Captured c;
    // "-" sends the raw bytes to stdout unchanged and prints no report.
    ASSERT_TRUE(writeRequiredOut("-", d, false, "unused"));
    EXPECT_EQ(c.cap.out, "%PDF<&>");
    EXPECT_EQ(c.cap.err, "");
  }
}

// An empty path prints the text to stdout. A real path writes the file and reports on stderr, for
// example "wrote 4 bytes" for the 4-byte "a,b\n".
TEST(DownloadWrite, OptionalOut) {
  test::TempDir dir;
  const std::string path = (dir.path() / "report.csv").string();
  {
    Captured c;
    ASSERT_TRUE(writeOptionalOut("", "a,b\n"));
    EXPECT_EQ(c.cap.out, "a,b\n");
    EXPECT_EQ(c.cap.err, "");
  }
  {
    Captured c;
    ASSERT_TRUE(writeOptionalOut(path, "a,b\n"));
    EXPECT_EQ(c.cap.out, "");
    EXPECT_EQ(c.cap.err, "wrote 4 bytes to " + path + "\n");
  }
  EXPECT_EQ(slurp(path), "a,b\n");
  EXPECT_EQ(modeOf(path), 0644u);
}

// download::Get with a file to write: a file answer streams into it as it arrives; a cut
// transfer leaves the old file and no temporary file; an envelope or a failing status goes
// the envelope way and writes nothing.
TEST(DownloadGet, StreamsAFileAnswerIntoTheFile) {
  // The extra 17 bytes make the body end part-way through a chunk.
  const std::string big(3 * 1024 * 1024 + 17, 'r');  // several chunks
  struct Case {
    const char* name;
    int status;
    std::string contentType;
    std::string body;
    size_t cutAt;  // < body.size(): the connection drops after that many bytes
    std::string wantError;
    bool wantWritten;
  };
  const Case cases[] = {
      {"a file", 200, "text/csv", big, std::string::npos, "", true},
      {"an empty file", 200, "text/csv", "", std::string::npos, "", false},  // held, written by the caller
      {"cut part-way", 200, "application/octet-stream", big, 1024 * 1024, "unexpected EOF", false},
      {"json envelope", 200, "Application/JSON", R"({"code":40100,"message":"not ready"})", std::string::npos,
       R"(quazel api error: code=40100 message="not ready")", false},
      {"a failing status", 404, "text/html", "<h1>gone</h1>", std::string::npos, "download: http 404: <h1>gone</h1>",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    httplib::Server server;
    server.Get("/open_api/v1.3/dl/", [&](const httplib::Request&, httplib::Response& res) {
      res.status = c.status;
      // Without a cut, the body goes out whole with its length.
      if (c.cutAt >= c.body.size()) {
        res.set_content(c.body, c.contentType);
        return;
      }
      // The provider promises the full length but writes only up to cutAt. Its next call sees
      // offset >= cutAt and returns false, and the client, short of the promised bytes, reports
      // "unexpected EOF".
      res.set_content_provider(c.body.size(), c.contentType, [&](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset >= c.cutAt) return false;  // drops the connection
        sink.write(c.body.data() + offset, c.cutAt - offset);
        return true;
      });
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    test::TempDir dir;
    // The output path starts out holding "old", so each case can show whether Get replaced it.
    const std::string out = dir.file("report.csv", "old");
    const core::Client client("http://127.0.0.1:" + std::to_string(port) + "/open_api/v1.3", "tok");
    auto r = Get(client, "/dl/", {}, OnJSONSuccess::Refuse, out);
    server.stop();
    serving.join();
    if (!c.wantError.empty()) {
      EXPECT_EQ(r ? "<success>" : r.error().text(), c.wantError);
      EXPECT_EQ(slurp(out), "old");
    } else {
      ASSERT_TRUE(r) << r.error().text();
      EXPECT_EQ(r->written, c.wantWritten);
      // bytes is the body size whether the body was streamed to the file or held in raw.
      EXPECT_EQ(r->bytes, static_cast<int64_t>(c.body.size()));
      EXPECT_EQ(r->content_type, c.contentType);
      EXPECT_EQ(slurp(out), c.wantWritten ? c.body : "old");
      EXPECT_EQ(r->raw, c.wantWritten ? "" : c.body);
    }
    // Only report.csv may remain in the folder after any case, cut transfers included.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);  // no temporary file
  }
}

}  // namespace
}  // namespace qz::download
