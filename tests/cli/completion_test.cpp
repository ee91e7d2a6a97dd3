// The bash completion script, run by bash itself against the built program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/runner.hpp"

namespace qz::test {
namespace {

// Runs a bash script with the built qzcli first on PATH; returns its standard output.
std::string bash(const std::string& script) {
  TempDir dir;
  const std::string file = dir.file("t.sh", script);
  const std::string binDir = std::filesystem::path(QZCLI_BINARY).parent_path().string();
  const std::string cmd = "PATH='" + binDir + "':\"$PATH\" bash --norc --noprofile '" + file + "' 2>&1";
  std::string out;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

TEST(CliCompletion, BashScriptCompletesSubcommandsAndFlags) {
  if (std::system("command -v bash >/dev/null 2>&1") != 0) GTEST_SKIP() << "no bash";
  const std::string out = bash(R"(
source <(qzcli completion bash)
complete -p qzcli
show() { COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMPREPLY=(); _qzcli_complete; echo "[${COMPREPLY[*]}]"; }
show qzcli ad g
show qzcli ad review-info --l
show qzcli sche
show qzcli nosuch ""
)");
  EXPECT_EQ(out,
            "complete -o default -F _qzcli_complete qzcli\n"
            "[get]\n"
            "[--lang]\n"
            "[schema]\n"
            "[]\n");
}

}  // namespace
}  // namespace qz::test
