// Runs qzcli in-process: the same entry as main, with argv, environment and stdin injected
// and both output streams captured.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include <sys/types.h>

#include "support/fake_quazel.hpp"

namespace qz::test {

struct RunResult {
  int status = 0;
  std::string out, err;
};

struct RunOptions {
  std::map<std::string, std::string> env;  // the whole environment the program sees
  std::string stdin_text;
};

// Runs one command line (without the program name).
RunResult run(const std::vector<std::string>& args, const RunOptions& opts = {});

// A temporary folder removed at destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name, const std::string& content) const;  // writes, returns path
 private:
  std::filesystem::path path_;
};

// A test environment for API commands: a fake platform, a temporary XDG_CONFIG_HOME (HOME
// points into the temporary folder too), and in the environment QUAZEL_ACCESS_TOKEN =
// kTestToken, QUAZEL_ADVERTISER_ID = kTestAdvertiser, QUAZEL_BASE_URL = the fake's base URL.
inline constexpr const char* kTestToken = "test-token-0001";
inline constexpr const char* kTestAdvertiser = "1234567890";
class ApiEnv {
 public:
  ApiEnv();
  FakeQuazel& server() { return *server_; }
  TempDir& dir() { return dir_; }
  std::map<std::string, std::string>& env() { return env_; }
  // Runs with this environment (extra variables override).
  RunResult run(const std::vector<std::string>& args, const std::string& stdinText = "",
                const std::map<std::string, std::string>& extraEnv = {});

 private:
  TempDir dir_;
  std::unique_ptr<FakeQuazel> server_;
  std::map<std::string, std::string> env_;
};

// Runs the built qzcli binary as a child process (for exit statuses, stream separation,
// file modes). The environment is exactly `env`.
// `whileRunning`, when given, is called with the child's pid on a thread of its own while
// the child runs (to signal it). `launcher`, when given, is a command (its path first) that
// runs the binary: the binary's path and `args` follow it on its command line.
RunResult runBinary(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                    const std::string& stdinText = "", const std::function<void(pid_t)>& whileRunning = {},
                    const std::vector<std::string>& launcher = {});

// For runBinary's `whileRunning`: kills the child if it still runs after `limit`.
std::function<void(pid_t)> killAfter(std::chrono::milliseconds limit);

// Runs the built program's `report task download --task-id=T1 --out=OUT --fetch` with `env`'s
// environment (`extra` overriding), the platform answering with a file at `url`; a run still
// going after 20 seconds (a body waited for) is killed.
RunResult fetchInto(ApiEnv& env, const std::string& url, const std::string& out,
                    const std::map<std::string, std::string>& extra = {});

}  // namespace qz::test
