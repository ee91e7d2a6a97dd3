#include "core/download.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/io.hpp"
#include "core/output.hpp"
#include "support/runner.hpp"

namespace qz::download {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

unsigned modeOf(const fs::path& p) {
  struct stat st{};
  ::stat(p.c_str(), &st);
  return st.st_mode & 07777;
}

size_t entries(const fs::path& dir) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Captures both output streams for the life of the object.
struct Captured {
  io::Capture cap;
  explicit Captured(bool human = false) {
    io::install(&cap);
    output::SetHuman(human);
  }
  ~Captured() {
    io::install(nullptr);
    io::resetRun();
    output::SetHuman(false);
  }
};

TEST(DownloadParse, TellsFilesFromEnvelopes) {
  const std::string garbage = "<" + std::string(400, 'x');
  struct Case {
    const char* name;
    std::string contentType, body;
    OnJSONSuccess onSuccess;
    std::string wantError;  // empty: success
    bool wantFile;
    std::string wantData;
  };
  const Case cases[] = {
      {"csv", "text/csv", "a,b\n1,2\n", OnJSONSuccess::Refuse, "", true, ""},
      {"pdf", "application/pdf", "%PDF-1.7", OnJSONSuccess::Refuse, "", true, ""},
      {"html", "text/html; charset=utf-8", "<html>", OnJSONSuccess::Refuse, "", true, ""},
      {"no content type", "", "bytes", OnJSONSuccess::Refuse, "", true, ""},
      {"upper-case json is a file", "Application/JSON", R"({"code":1})", OnJSONSuccess::Refuse, "", true, ""},
      {"json with charset: api error", "application/json; charset=utf-8",
       R"({"code":40002,"message":"no \"file\"","request_id":"r1"})", OnJSONSuccess::Refuse,
       R"(quazel api error: code=40002 message="no \"file\"" request_id=r1)", false, ""},
      {"api error without request id", "application/json", R"({"code":5,"message":"m"})", OnJSONSuccess::Accept,
       R"(quazel api error: code=5 message="m")", false, ""},
      {"undecodable json is cut at 300 bytes", "application/json", garbage, OnJSONSuccess::Accept,
       "decode JSON envelope: invalid character '<' looking for beginning of value body=" + garbage.substr(0, 300) + "...",
       false, ""},
      {"code 0 refused", "application/json", R"({"code":0,"message":"OK","data":{}})", OnJSONSuccess::Refuse,
       "unexpected JSON success envelope from /bc/invoice/download/", false, ""},
      {"code 0 accepted", "application/json", R"({"code":0,"data":{"url": "https://x"}})", OnJSONSuccess::Accept, "",
       false, R"({"url": "https://x"})"},
  };
  for (const auto& c : cases) {
    auto r = Parse(c.body, c.contentType, "/bc/invoice/download/", c.onSuccess);
    if (!c.wantError.empty()) {
      EXPECT_EQ(r ? "<success>" : r.error().text(), c.wantError) << c.name;
      continue;
    }
    ASSERT_TRUE(r) << c.name << ": " << r.error().text();
    EXPECT_EQ(r->is_file, c.wantFile) << c.name;
    EXPECT_EQ(r->file, c.wantFile ? c.body : "") << c.name;
    EXPECT_EQ(r->raw, c.body) << c.name;
    EXPECT_EQ(r->content_type, c.contentType) << c.name;
    EXPECT_EQ(r->data, c.wantData) << c.name;
  }
}

TEST(DownloadMD5, DigestsFilesAndReportsOpeningErrors) {
  test::TempDir dir;
  EXPECT_EQ(fileMD5(dir.file("empty", "")).value_or("?"), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(fileMD5(dir.file("abc", "abc")).value_or("?"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  const std::string big(200 * 1024 + 7, 'z');  // more than one read
  EXPECT_EQ(fileMD5(dir.file("big", big)).value_or("?"), md5Hex(big));

  const std::string missing = (dir.path() / "missing.bin").string();
  auto r = fileMD5(missing);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().text(), "open " + missing + ": no such file or directory");
  auto wrapped = fileMD5(missing, "open file", "read file");
  ASSERT_FALSE(wrapped);
  EXPECT_EQ(wrapped.error().text(), "open file: open " + missing + ": no such file or directory");
  auto folder = fileMD5(dir.path().string(), "open file", "read file");
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.error().text(), "read file: read " + dir.path().string() + ": is a directory");
}

TEST(DownloadWrite, WritesAtomicallyWithTheMode) {
  test::TempDir dir;
  const fs::path target = dir.path() / "out.csv";
  ASSERT_TRUE(writeFileAtomic(target, "one", 0600));
  EXPECT_EQ(slurp(target), "one");
  EXPECT_EQ(modeOf(target), 0600u);
  ASSERT_TRUE(writeFileAtomic(target, "two!", 0644));  // replaces
  EXPECT_EQ(slurp(target), "two!");
  EXPECT_EQ(modeOf(target), 0644u);
  EXPECT_EQ(entries(dir.path()), 1u);  // no temporary file left behind
}

TEST(DownloadWrite, AFailedWriteLeavesTheTargetAsItWas) {
  test::TempDir dir;
  // The target is a folder.
  const fs::path folder = dir.path() / "report";
  fs::create_directories(folder / "inner");
  auto st = writeFileAtomic(folder, "data", 0644);
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().text(), "open " + folder.string() + ": is a directory");
  EXPECT_TRUE(fs::is_directory(folder / "inner"));

  // The folder does not exist.
  const fs::path orphan = dir.path() / "nowhere" / "out.csv";
  auto st2 = writeFileAtomic(orphan, "data", 0644);
  ASSERT_FALSE(st2);
  EXPECT_EQ(st2.error().text(), "open " + orphan.string() + ": no such file or directory");
  EXPECT_EQ(entries(dir.path()), 1u);

  // A read-only folder keeps its old file (root may write anywhere, so only as a user).
  if (::geteuid() != 0) {
    const fs::path ro = dir.path() / "ro";
    fs::create_directories(ro);
    const std::string old = dir.file("ro/out.csv", "old");
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
    auto st3 = writeFileAtomic(old, "new", 0644);
    fs::permissions(ro, fs::perms::owner_all);
    ASSERT_FALSE(st3);
    EXPECT_EQ(st3.error().text(), "open " + old + ": permission denied");
    EXPECT_EQ(slurp(old), "old");
    EXPECT_EQ(entries(ro), 1u);
  }
}

TEST(DownloadWrite, RequiredOutToAFileReportsItAsJSON) {
  test::TempDir dir;
  const std::string path = (dir.path() / "invoice.pdf").string();
  Downloaded d;
  d.is_file = true;
  d.content_type = "application/pdf";
  d.file = "%PDF<&>";
  {
    Captured c;
    ASSERT_TRUE(writeRequiredOut(path, d, "wrote 7 bytes to " + path));
    EXPECT_EQ(c.cap.out, "{\n  \"bytes\": 7,\n  \"content_type\": \"application/pdf\",\n  \"path\": \"" + path + "\"\n}\n");
    EXPECT_EQ(c.cap.err, "");
  }
  EXPECT_EQ(slurp(path), "%PDF<&>");
  EXPECT_EQ(modeOf(path), 0644u);
  {
    Captured c(/*human=*/true);
    ASSERT_TRUE(writeRequiredOut(path, d, "wrote 7 bytes to " + path));
    EXPECT_EQ(c.cap.out, "");
    EXPECT_EQ(c.cap.err, "wrote 7 bytes to " + path + "\n");
  }
  {
    Captured c;
    ASSERT_TRUE(writeRequiredOut("-", d, "unused"));
    EXPECT_EQ(c.cap.out, "%PDF<&>");
    EXPECT_EQ(c.cap.err, "");
  }
}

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

}  // namespace
}  // namespace qz::download
