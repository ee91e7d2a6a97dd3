// The credentials file is read only when it is a regular file: a FIFO or a device in its place
// fails at once with the path named, instead of blocking every command, and nothing is written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/pipes.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
namespace fs = std::filesystem;

TEST(CredentialsFileKind, NotARegularFileStopsEveryCommandThatReadsIt) {
  struct Kind {
    std::string name;
    std::function<void(const fs::path&)> make;
    mode_t type;
    std::string reason;
  };
  const std::vector<Kind> kinds = {
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, S_IFIFO, "not a regular file"},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, S_IFLNK, "not a regular file"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, S_IFDIR, "is a directory"},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.name);
    TempDir config;
    const fs::path folder = config.path() / "qzcli";
    fs::create_directory(folder);
    const fs::path file = folder / "credentials.json";
    k.make(file);
    const std::string err = "Error: read " + file.string() + ": " + k.reason + "\n";
    const bool blocked = blockedOnFifo(file.string(), [&] {
      runCommandCases({{.args = {"ad", "get"}, .status = 1, .err = err},
                       {.args = {"auth", "show"}, .status = 1, .err = err},
                       {.args = {"auth", "set", "--token=new-token"}, .status = 1, .err = err}},
                      {.env = {{"XDG_CONFIG_HOME", config.path().string()}}});
    });
    EXPECT_FALSE(blocked) << "a command waited for a writer";
    struct stat st{};
    ASSERT_EQ(::lstat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IFMT, k.type) << "the credentials path was replaced";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "something was written beside it";
  }
}

}  // namespace QZ_TU
