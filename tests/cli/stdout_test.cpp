// Standard output as the built program writes it: in blocks, yet in order with standard error
// when both go to one file, and a failed write still fails the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/fake_quazel.hpp"
#include "support/runner.hpp"

namespace qz::test {
namespace QZ_TU {

std::string shellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs the binary under `sh -c` with exactly the environment given and the redirections given.
int runShell(const std::map<std::string, std::string>& env, const std::string& args, const std::string& redirect) {
  std::string cmd = "env -i";
  for (const auto& [k, v] : env) cmd += " " + shellQuote(k + "=" + v);
  cmd += " " + shellQuote(QZCLI_BINARY) + " " + args + " " + redirect;
  const int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(Stdout, KeepsItsOrderWithStderrInOneFile) {
  ApiEnv env;
  std::string list;
  for (int i = 0; i < 3000; ++i) list += std::string(i ? "," : "") + R"({"ad_id":")" + std::to_string(i) + R"("})";
  env.server().on("/ad/get/", Reply::ok(R"({"list":[)" + list + R"(],"page_info":{"page":1,"page_size":3000,"total_number":3000,"total_page":1}})"));
  const std::string file = (env.dir().path() / "both.txt").string();
  ASSERT_EQ(runShell(env.env(), "ad get --human", "> " + shellQuote(file) + " 2>&1"), 0);
  const std::string both = slurp(file);
  EXPECT_TRUE(both.starts_with("0  ")) << both.substr(0, 60);
  EXPECT_TRUE(both.ends_with("\n2999  " + std::string(30, ' ') + "  campaign=  adgroup=  status=/  type=\n"
                             "page 1/1 (total=3000, page_size=3000)\n"))
      << both.substr(both.size() - 200);
}

TEST(Stdout, AFailedWriteFailsTheRun) {
  ApiEnv env;
  const std::string err = (env.dir().path() / "err.txt").string();
  EXPECT_EQ(runShell(env.env(), "schema", "> /dev/full 2> " + shellQuote(err)), 1);
  EXPECT_EQ(slurp(err), "Error: write /dev/stdout: no space left on device\n");
}

}  // namespace
}  // namespace qz::test
