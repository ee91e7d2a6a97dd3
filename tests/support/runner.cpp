#include "support/runner.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "cli/command.hpp"
#include "cmd/root.hpp"
#include "core/io.hpp"
#include "core/output.hpp"

namespace qz::test {

RunResult run(const std::vector<std::string>& args, const RunOptions& opts) {
  io::Capture capture;
  capture.env = opts.env;
  capture.in = opts.stdin_text;
  io::install(&capture);
  io::resetRun();
  std::vector<std::string_view> argv(args.begin(), args.end());
  RunResult r;
  r.status = cli::Execute(qz::cmd::Root(), argv);
  io::install(nullptr);
  io::resetRun();
  r.out = std::move(capture.out);
  r.err = std::move(capture.err);
  return r;
}

// ---- TempDir ------------------------------------------------------------------------------

TempDir::TempDir() {
  std::string tmpl = "/tmp/qzcli-test-XXXXXX";
  if (::mkdtemp(tmpl.data()) == nullptr) {
    ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
    return;
  }
  path_ = tmpl;
}

TempDir::~TempDir() {
  if (path_.empty()) return;
  std::error_code ec;
  // A test may leave read-only folders behind; make them writable so they can go.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_directory(ec)) std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                                           std::filesystem::perm_options::add, ec);
  }
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& name, const std::string& content) const {
  std::filesystem::path p = path_ / name;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << content;
  return p.string();
}

// ---- ApiEnv -------------------------------------------------------------------------------

ApiEnv::ApiEnv() : server_(std::make_unique<FakeQuazel>()) {
  std::filesystem::create_directories(dir_.path() / "home");
  env_["XDG_CONFIG_HOME"] = (dir_.path() / "config").string();
  env_["HOME"] = (dir_.path() / "home").string();
  env_["QUAZEL_ACCESS_TOKEN"] = kTestToken;
  env_["QUAZEL_ADVERTISER_ID"] = kTestAdvertiser;
  env_["QUAZEL_BASE_URL"] = server_->baseURL();
  if (const char* path = std::getenv("PATH")) env_["PATH"] = path;
}

RunResult ApiEnv::run(const std::vector<std::string>& args, const std::string& stdinText,
                      const std::map<std::string, std::string>& extraEnv) {
  RunOptions opts;
  opts.env = env_;
  for (const auto& [k, v] : extraEnv) opts.env[k] = v;
  opts.stdin_text = stdinText;
  return qz::test::run(args, opts);
}

// ---- runBinary ----------------------------------------------------------------------------

namespace {

struct Pipe {
  int fd[2] = {-1, -1};
  ~Pipe() {
    for (int f : fd)
      if (f >= 0) ::close(f);
  }
  void closeEnd(int i) {
    if (fd[i] >= 0) ::close(fd[i]);
    fd[i] = -1;
  }
};

}  // namespace

RunResult runBinary(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                    const std::string& stdinText, const std::function<void(pid_t)>& whileRunning,
                    const std::vector<std::string>& launcher) {
  RunResult r;
  Pipe in, out, err;
  if (::pipe2(in.fd, O_CLOEXEC) != 0 || ::pipe2(out.fd, O_CLOEXEC) != 0 || ::pipe2(err.fd, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    r.status = -1;
    return r;
  }

  std::vector<std::string> argStore = launcher;
  argStore.push_back(QZCLI_BINARY);
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStore;
  for (const auto& [k, v] : env) envStore.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.fd[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.fd[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.fd[1], STDERR_FILENO);
  // The child starts with default signal handling even though this process ignores SIGPIPE.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

  ::signal(SIGPIPE, SIG_IGN);  // a child that exits early must not kill the test process
  pid_t pid = -1;
  const std::string& program = argStore.front();
  int rc = ::posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  in.closeEnd(0);
  out.closeEnd(1);
  err.closeEnd(1);
  if (rc != 0) {
    ADD_FAILURE() << "spawn " << program << ": " << std::strerror(rc);
    r.status = -1;
    return r;
  }

  std::thread beside;
  if (whileRunning) beside = std::thread(whileRunning, pid);
  // Feed stdin and drain both outputs together, so no pipe fills up and blocks the child.
  std::string_view pending = stdinText;
  if (pending.empty()) in.closeEnd(1);
  else ::fcntl(in.fd[1], F_SETFL, O_NONBLOCK);
  while (out.fd[0] >= 0 || err.fd[0] >= 0) {
    pollfd fds[3];
    int n = 0;
    auto watch = [&](int fd, short events) {
      fds[n] = pollfd{fd, events, 0};
      return n++;
    };
    int iOut = out.fd[0] >= 0 ? watch(out.fd[0], POLLIN) : -1;
    int iErr = err.fd[0] >= 0 ? watch(err.fd[0], POLLIN) : -1;
    int iIn = in.fd[1] >= 0 ? watch(in.fd[1], POLLOUT) : -1;
    if (::poll(fds, static_cast<nfds_t>(n), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    auto drain = [&](int idx, Pipe& p, std::string& into) {
      if (idx < 0 || fds[idx].revents == 0) return;
      char buf[65536];
      ssize_t got = ::read(p.fd[0], buf, sizeof buf);
      if (got > 0) into.append(buf, static_cast<size_t>(got));
      else if (got == 0 || errno != EINTR) p.closeEnd(0);
    };
    drain(iOut, out, r.out);
    drain(iErr, err, r.err);
    if (iIn >= 0 && fds[iIn].revents != 0) {
      ssize_t put = ::write(in.fd[1], pending.data(), pending.size());
      if (put > 0) pending.remove_prefix(static_cast<size_t>(put));
      if ((put < 0 && errno != EAGAIN && errno != EINTR) || pending.empty()) in.closeEnd(1);
    }
  }
  in.closeEnd(1);

  int wstatus = 0;
  while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  if (beside.joinable()) beside.join();
  if (WIFEXITED(wstatus)) r.status = WEXITSTATUS(wstatus);
  else if (WIFSIGNALED(wstatus)) r.status = 128 + WTERMSIG(wstatus);
  return r;
}

std::function<void(pid_t)> killAfter(std::chrono::milliseconds limit) {
  return [limit](pid_t pid) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (::kill(pid, 0) == 0 && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (::kill(pid, 0) == 0) ::kill(pid, SIGKILL);
  };
}

RunResult fetchInto(ApiEnv& env, const std::string& url, const std::string& out,
                    const std::map<std::string, std::string>& extra) {
  const std::string task = R"({"code":0,"message":"OK","request_id":"r1","data":{"download_url":")" + url +
                           R"(","file_name":"r.csv","output_format":"CSV_DOWNLOAD"}})";
  env.server().on("/report/task/download/", Reply::raw(200, "application/json", task));
  auto vars = env.env();
  for (const auto& [k, v] : extra) vars[k] = v;
  return runBinary({"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"}, vars, "",
                   killAfter(std::chrono::seconds(20)));
}

}  // namespace qz::test
