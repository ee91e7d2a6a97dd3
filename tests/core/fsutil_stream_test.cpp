// The streaming form of the one file writer.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/fsutil.hpp"
#include "support/runner.hpp"

namespace QZ_TU {

std::string slurp(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

TEST(WriteFileAtomicWith, StreamsOrLeavesTheTargetAlone) {
  struct Case {
    std::string what;
    bool existing;
    std::vector<std::string> chunks;
    bool failAtEnd;
    std::string want;  // the file's content afterwards ("" = absent)
  };
  // The empty middle chunk shows that an empty write is harmless. With failAtEnd the callback
  // fails after all its bytes are written, so the writer must drop them, keeping "old" or leaving
  // no file at all.
  const std::vector<Case> cases = {
      {"new file in pieces", false, {"ab", "", "cd"}, false, "abcd"},
      {"existing file replaced", true, {"new"}, false, "new"},
      {"failure keeps the old file", true, {"par", "tial"}, true, "old"},
      {"failure leaves no new file", false, {"partial"}, true, ""},
  };
  for (const auto& c : cases) {
    qz::test::TempDir dir;
    const std::string path = (dir.path() / "out.bin").string();
    if (c.existing) dir.file("out.bin", "old");
    // The callback writes through the open fd it is given, and its failure text comes back
    // unchanged as the writer's result, as checked at 545.
    auto st = qz::fsutil::writeFileAtomicWith(path, 0644, [&](int fd) -> qz::Status {
      for (const auto& chunk : c.chunks)
        if (!qz::fsutil::writeAll(fd, chunk)) return qz::fail("write failed");
      if (c.failAtEnd) return qz::fail("download_url returned http 403: no");
      return {};
    });
    EXPECT_EQ(static_cast<bool>(st), !c.failAtEnd) << c.what;
    if (!st) {
      EXPECT_EQ(st.error().text(), "download_url returned http 403: no") << c.what;
    }
    EXPECT_EQ(std::filesystem::exists(path), !c.want.empty()) << c.what;
    if (!c.want.empty()) {
      EXPECT_EQ(slurp(path), c.want) << c.what;
    }
    // Every entry left in the folder must be out.bin, so no temporary file stays behind on success
    // or failure. When nothing is left, the loop checks nothing.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      EXPECT_EQ(e.path().filename(), "out.bin") << c.what << ": left behind " << e.path();
    struct stat sb{};
    // The mode is checked only where the write succeeded.
    if (!c.failAtEnd) {
      ASSERT_EQ(::stat(path.c_str(), &sb), 0);
      EXPECT_EQ(sb.st_mode & 0777, 0644u) << c.what;
    }
  }
}

// A folder as the target is refused before the callback ever runs, and the error names the folder.
TEST(WriteFileAtomicWith, DirectoryTargetIsRefused) {
  qz::test::TempDir dir;
  bool called = false;
  auto st = qz::fsutil::writeFileAtomicWith(dir.path().string(), 0644, [&](int) -> qz::Status {
    called = true;
    return {};
  });
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().text(), "open " + dir.path().string() + ": is a directory");
  EXPECT_FALSE(called);
}

}  // namespace
