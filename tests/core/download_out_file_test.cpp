// writeOptionalOut's file variants: mode, report verb and error wrapping.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/download.hpp"
#include "core/io.hpp"
#include "support/runner.hpp"

namespace qz::download {
namespace QZ_TU {

// The four cases cross the default OutFile and one asking for mode 0600, the verb "saved" and
// Wrapped errors, writing into the temporary folder or into a folder that does not exist.
TEST(DownloadWrite, OptionalOutFileVariants) {
  struct Case {
    OutFile how;
    bool intoMissingFolder;
    std::string wantErrLine;    // on stderr after success ("{p}" = the path)
    // Only the head is compared with starts_with, since the text after it is not pinned here; the
    // wrapped case adds "write {p}: " in front of the open error.
    std::string wantErrorHead;  // of the error ("{p}" = the path, "{d}" its folder); empty: success
    unsigned wantMode;
  };
  const std::vector<Case> cases = {
      {{}, false, "wrote 3 bytes to {p}\n", "", 0644},
      {{.mode = 0600, .verb = "saved", .error = WriteError::Wrapped}, false, "saved 3 bytes to {p}\n", "", 0600},
      {{}, true, "", "open {d}: no such file or directory", 0},
      {{.mode = 0600, .verb = "saved", .error = WriteError::Wrapped}, true, "", "write {p}: open {d}: no such file", 0},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    // The "missing" folder is never created, so opening the file fails and "{d}" stands for that
    // absent folder.
    const std::filesystem::path p = c.intoMissingFolder ? dir.path() / "missing" / "x.csv" : dir.path() / "x.csv";
    auto fill = [&](std::string s) {
      // Each loop searches from the start again until no placeholder is left, so every occurrence
      // is replaced, not just the first.
      for (size_t at; (at = s.find("{p}")) != std::string::npos;) s.replace(at, 3, p.string());
      for (size_t at; (at = s.find("{d}")) != std::string::npos;) s.replace(at, 3, p.parent_path().string());
      return s;
    };
    io::Capture cap;
    io::install(&cap);
    auto st = writeOptionalOut(p.string(), "a,b", c.how);
    // The capture is removed before any assertion, so an ASSERT that returns early does not leave
    // it installed.
    io::install(nullptr);
    io::resetRun();
    SCOPED_TRACE(p.string());
    // Neither success nor failure writes to stdout; the report line goes to stderr.
    EXPECT_EQ(cap.out, "");
    if (c.wantErrorHead.empty()) {
      ASSERT_TRUE(st) << st.error().text();
      EXPECT_EQ(cap.err, fill(c.wantErrLine));
      std::ifstream f(p, std::ios::binary);
      std::stringstream ss;
      ss << f.rdbuf();
      EXPECT_EQ(ss.str(), "a,b");
      struct stat sb{};
      ASSERT_EQ(::stat(p.c_str(), &sb), 0);
      // The mask keeps only the permission bits, so the file type bits of st_mode do not spoil the
      // comparison with 0644 or 0600.
      EXPECT_EQ(sb.st_mode & 0777, c.wantMode);
    } else {
      ASSERT_FALSE(st);
      EXPECT_TRUE(st.error().text().starts_with(fill(c.wantErrorHead))) << st.error().text();
      EXPECT_EQ(cap.err, "");
      // A failed write leaves no file behind at the path.
      EXPECT_FALSE(std::filesystem::exists(p));
    }
  }
}

}  // namespace
}  // namespace qz::download
