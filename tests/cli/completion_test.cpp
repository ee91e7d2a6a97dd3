// The completion scripts, run by the shells themselves against the built program.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/runner.hpp"

extern char** environ;

namespace qz::test {
namespace QZ_TU {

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

// ---- Completion as a user gets it: an interactive shell on a terminal ----------------------
//
// Each shell starts with a start-up file that loads `qzcli completion <shell>` and defines
// qzcli as a function: `__complete` goes to the built program, any other line prints
// "RAN:[<words>]". A line is typed with TAB where completion should act, then Enter; the
// "RAN:" line shows what completion made of it.

std::string pathOf(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "/usr/bin:/bin";
  for (size_t start = 0; start <= rest.size();) {
    size_t colon = rest.find(':', start);
    if (colon == std::string::npos) colon = rest.size();
    std::string candidate = rest.substr(start, colon - start) + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = colon + 1;
  }
  return {};
}

// Types each line into `argv` (run in `dir` on a pseudo-terminal) and collects the "RAN:"
// line each one produces; on a time-out the rest is empty and `screen` shows what happened.
struct Session {
  std::vector<std::string> ran;
  std::string screen;
};

Session typeInto(std::vector<std::string> argv, const TempDir& dir, const std::vector<std::string>& lines) {
  Session s;
  std::vector<std::string> envStore;
  for (char** e = environ; *e; ++e) {
    std::string_view kv(*e);
    for (std::string_view k : {"HOME=", "TERM=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "QZ_BIN=", "ZDOTDIR="})
      if (kv.starts_with(k)) kv = {};
    if (!kv.empty()) envStore.emplace_back(kv);
  }
  const std::string home = dir.path().string();
  envStore.push_back("HOME=" + home);
  envStore.push_back("XDG_CONFIG_HOME=" + home + "/.config");
  envStore.push_back("XDG_DATA_HOME=" + home + "/.local/share");
  envStore.push_back("ZDOTDIR=" + home);
  envStore.push_back("TERM=dumb");
  envStore.push_back(std::string("QZ_BIN=") + QZCLI_BINARY);
  std::vector<char*> envp, args;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);

  int master = -1;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
  if (pid < 0) {
    ADD_FAILURE() << "forkpty: " << std::strerror(errno);
    return s;
  }
  if (pid == 0) {
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    if (::chdir(home.c_str()) == 0) ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
  }

  std::string out;
  size_t seen = 0;
  auto readFor = [&](std::chrono::milliseconds wait) {
    pollfd p{.fd = master, .events = POLLIN, .revents = 0};
    if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
    char buf[4096];
    ssize_t n = ::read(master, buf, sizeof buf);
    if (n <= 0) return false;
    out.append(buf, static_cast<size_t>(n));
    return true;
  };
  for (const std::string& line : lines) {
    const std::string typed = line + "\n";
    if (::write(master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) break;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool got = false;
    while (!got && std::chrono::steady_clock::now() < deadline) {
      size_t at = out.find("RAN:[", seen);
      size_t end = at == std::string::npos ? at : out.find("]\r\n", at);
      if (end != std::string::npos) {
        s.ran.push_back(out.substr(at, end + 1 - at));
        seen = end;
        got = true;
      } else if (!readFor(std::chrono::milliseconds(200)) && ::waitpid(pid, nullptr, WNOHANG) == pid) {
        break;
      }
    }
    if (!got) break;
  }
  (void)::write(master, "exit\n", 5);
  while (readFor(std::chrono::milliseconds(2000))) {
  }
  ::close(master);
  if (::waitpid(pid, nullptr, WNOHANG) == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  s.screen = std::move(out);
  return s;
}

constexpr const char* kBashRc = R"(PS1='$ '
unset HISTFILE
qzcli() { if [[ $1 == __complete ]]; then "$QZ_BIN" "$@"; else printf 'RAN:[%s]\n' "$*"; fi; }
source <("$QZ_BIN" completion bash)
)";

constexpr const char* kZshRc = R"(PS1='$ '
unsetopt BEEP
qzcli() { if [[ $1 == __complete ]]; then "$QZ_BIN" "$@"; else print -r -- "RAN:[$*]"; fi }
# the completion system alone: a full compinit takes seconds
fpath=(${(M)fpath:#*/Completion(|/Base|/Unix)})
autoload -U compinit && compinit -u -D
source <("$QZ_BIN" completion zsh)
)";

constexpr const char* kFishRc = R"(function fish_prompt; echo -n '$ '; end
function qzcli
    if test "$argv[1]" = __complete
        $QZ_BIN $argv
    else
        echo "RAN:[$argv]"
    end
end
$QZ_BIN completion fish | source
)";

TEST(CliCompletion, InteractiveShells) {
  struct Shell {
    std::string name, rcFile, rc;
    std::vector<std::string> args;  // after the shell's path; {rc} is the start-up file
  } shells[] = {
      {"bash", "bashrc", kBashRc, {"--noprofile", "--rcfile", "{rc}", "-i"}},
      {"zsh", ".zshrc", kZshRc, {"-i"}},
      {"fish", "init.fish", kFishRc, {"--no-config", "--private", "-C", "source {rc}", "-i"}},
  };
  struct Case {
    std::string typed, ran;
  } cases[] = {
      // a subcommand and a flag
      {"qzcli ad review-i\t --l\t x", "RAN:[ad review-info --lang x]"},
      // a flag's value: file names, in both forms
      {"qzcli ad aco create --body-from-file files/uniq\t", "RAN:[ad aco create --body-from-file files/unique-body.json]"},
      {"qzcli ad aco create --body-from-file=files/uniq\t",
       "RAN:[ad aco create --body-from-file=files/unique-body.json]"},
      // a boolean written with '=' offers its two values, not file names
      {"qzcli ad get --human=t\t", "RAN:[ad get --human=true]"},
      // where a command word stands, no file names
      {"qzcli ad get files/uniq\t", "RAN:[ad get files/uniq]"},
  };
  std::vector<std::string> typed, want;
  for (const auto& c : cases) {
    typed.push_back(c.typed);
    want.push_back(c.ran);
  }
  for (const auto& sh : shells) {
    const std::string program = pathOf(sh.name);
    if (program.empty()) {
      ADD_FAILURE() << sh.name << " is not installed (scripts/setup installs it)";
      continue;
    }
    TempDir dir;
    const std::string rc = dir.file(sh.rcFile, sh.rc);
    dir.file("files/unique-body.json", "{}");
    dir.file("files/other.txt", "");
    std::vector<std::string> argv{program};
    for (std::string a : sh.args) {
      if (size_t at = a.find("{rc}"); at != std::string::npos) a.replace(at, 4, rc);
      argv.push_back(a);
    }
    Session s = typeInto(argv, dir, typed);
    EXPECT_EQ(s.ran, want) << sh.name << ", the terminal showed:\n" << s.screen;
  }
}

}  // namespace
}  // namespace qz::test
