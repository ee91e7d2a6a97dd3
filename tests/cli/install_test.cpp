// `cmake --install` of this build into a temporary prefix: the installed program runs from the
// PATH, and the installed completion scripts are the ones it writes, bash's loading in bash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/cases.hpp"
#include "support/runner.hpp"

namespace qz::test {
namespace QZ_TU {

namespace fs = std::filesystem;

// Run with the prefix and the built program as $1 and $2; prints one line per check.
constexpr const char* kChecks = R"sh(prefix=$1 built=$2
PATH=$prefix/bin:$PATH
same() { if cmp -s "$1" "$2"; then echo same; else echo differs; fi; }
echo "qzcli is $(command -v qzcli)"
qzcli --help >/dev/null; echo "--help: $?"
echo "schema: $(same <(qzcli schema) <("$built" schema))"
echo "bash script: $(same "$prefix/share/bash-completion/completions/qzcli" <(qzcli completion bash))"
echo "zsh script: $(same "$prefix/share/zsh/site-functions/_qzcli" <(qzcli completion zsh))"
echo "fish script: $(same "$prefix/share/fish/vendor_completions.d/qzcli.fish" <(qzcli completion fish))"
source "$prefix/share/bash-completion/completions/qzcli"
complete -p qzcli
COMP_WORDS=(qzcli ad g); COMP_CWORD=2; COMPREPLY=(); _qzcli_complete; echo "[${COMPREPLY[*]}]"
)sh";

TEST(CliInstall, InstallsProgramAndCompletionScripts) {
  if (std::system("command -v bash >/dev/null 2>&1") != 0) GTEST_SKIP() << "no bash";
  TempDir dir;
  const fs::path prefix = dir.path() / "prefix", log = dir.path() / "log";
  // Installing records what it installed in the build folder; what was there before goes back.
  const fs::path manifest = fs::path(QZCLI_BUILD_DIR) / "install_manifest.txt", kept = dir.path() / "manifest";
  const bool hadManifest = fs::exists(manifest);
  if (hadManifest) fs::copy_file(manifest, kept);
  const std::string install = std::string("'") + QZCLI_CMAKE + "' --install '" + QZCLI_BUILD_DIR + "' --prefix '" +
                              prefix.string() + "' >'" + log.string() + "' 2>&1";
  const int installed = std::system(install.c_str());
  if (hadManifest) fs::copy_file(kept, manifest, fs::copy_options::overwrite_existing);
  else fs::remove(manifest);
  ASSERT_EQ(installed, 0) << slurp(log);

  const std::string script = dir.file("checks.sh", kChecks);
  const std::string run = "bash --norc --noprofile '" + script + "' '" + prefix.string() + "' '" + QZCLI_BINARY +
                          "' >'" + log.string() + "' 2>&1";
  EXPECT_EQ(std::system(run.c_str()), 0);
  EXPECT_EQ(slurp(log),
            "qzcli is " + (prefix / "bin/qzcli").string() + "\n"
            "--help: 0\n"
            "schema: same\n"
            "bash script: same\n"
            "zsh script: same\n"
            "fish script: same\n"
            "complete -o default -F _qzcli_complete qzcli\n"
            "[get]\n");
}

}  // namespace QZ_TU
}  // namespace qz::test
