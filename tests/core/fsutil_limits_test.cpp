// The file writer and the downloads under a file-size limit, and a target rewritten in place
// (its folder takes no temporary file) when the content fails to arrive or to fit.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "core/fsutil.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

namespace QZ_TU {

using namespace qz::test;
namespace fs = std::filesystem;

constexpr rlim_t kLimit = 64 << 10;

std::string contentOf(const fs::path& p) { return qz::fsutil::readFile(p).value_or("<unreadable>"); }

unsigned modeOf(const fs::path& p) {
  struct stat st{};
  ::stat(p.c_str(), &st);
  return st.st_mode & 07777;
}

std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  return names;
}

// Runs `body` in a child process whose writes are limited to `limit` bytes a file (none:
// RLIM_INFINITY), as an ordinary user (nobody) when `ordinaryUser` and the tests run as root.
// The child's result comes back through a pipe; a child that died gives status -1 and the
// signal in `err`. Only for a process with no other thread: a forked child goes on with the
// locks other threads held (a fake platform's threads, say) and may wait on them for ever.
RunResult inChild(rlim_t limit, bool ordinaryUser, const std::function<RunResult()>& body) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {-1, "", "pipe failed"};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    if (ordinaryUser && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(90);
    const rlimit lim{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) ::_exit(91);
    const RunResult r = body();
    const std::string msg = std::to_string(r.status) + "\n" + std::to_string(r.out.size()) + "\n" + r.out + r.err;
    (void)qz::fsutil::writeAll(fds[1], msg);
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string msg;
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) msg.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return {-1, "", WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                        : "child exited " + std::to_string(WEXITSTATUS(status))};
  RunResult r;
  const size_t line1 = msg.find('\n'), line2 = msg.find('\n', line1 + 1);
  r.status = std::stoi(msg.substr(0, line1));
  const size_t outSize = std::stoul(msg.substr(line1 + 1, line2 - line1 - 1));
  r.out = msg.substr(line2 + 1, outSize);
  r.err = msg.substr(line2 + 1 + outSize);
  return r;
}

// The built program, started as from a shell (SIGXFSZ at its default, so that a write beyond
// the limit ends it unless it ignores the signal itself) with its writes limited to `limit`
// bytes a file, as the ordinary user when `ordinaryUser` and the tests run as root. prlimit
// and setpriv set both before the program starts, so this process, whose fake platform runs
// on threads of its own, forks nothing that runs its code.
RunResult runProgram(rlim_t limit, bool ordinaryUser, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& env) {
  ::signal(SIGXFSZ, SIG_DFL);
  const std::string bytes = limit == RLIM_INFINITY ? "unlimited" : std::to_string(limit);
  std::vector<std::string> launcher = {"/usr/bin/prlimit", "--fsize=" + bytes + ":" + bytes};
  if (ordinaryUser && ::geteuid() == 0)
    launcher.insert(launcher.end(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  return runBinary(args, env, "", {}, launcher);
}

// A folder holding out.bin (`old`, mode 0640 where it may be replaced, 0666 in a folder
// that takes no new file), and an empty folder given as TMPDIR; the test folder itself is
// open to the ordinary user.
struct Layout {
  explicit Layout(const TempDir& dir, bool readOnlyFolder, std::string oldContent = "old")
      : folder(dir.path() / "out"), target(folder / "out.bin"), holding(dir.path() / "hold"), old(std::move(oldContent)),
        readOnly(readOnlyFolder) {
    fs::create_directories(folder);
    fs::create_directories(holding);
    dir.file("out/out.bin", old);
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(holding.c_str(), 0777);
    ::chmod(target.c_str(), readOnly ? 0666 : 0640);
    if (readOnly) ::chmod(folder.c_str(), 0555);
  }
  ~Layout() { ::chmod(folder.c_str(), 0755); }
  // The target holds `content` with its own mode, alone in its folder, and nothing is left
  // in TMPDIR.
  void expectHolds(const std::string& content) const {
    const std::string got = contentOf(target);
    EXPECT_TRUE(got == content) << got.size() << " bytes: " << got.substr(0, 40);
    EXPECT_EQ(modeOf(target), readOnly ? 0666u : 0640u);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"out.bin"});
    EXPECT_TRUE(fs::is_empty(holding));
  }
  void expectUntouched() const { expectHolds(old); }
  fs::path folder, target, holding;
  std::string old;
  bool readOnly;
};

// Every download that writes a file.
struct Download {
  std::string name;
  std::vector<std::string> args;  // --out follows
};

std::vector<Download> downloads() {
  return {
      {"report CSV", {"report", "task", "download", "--task-id=T1"}},
      {"report --fetch", {"report", "task", "download", "--task-id=T1", "--fetch"}},
      {"bc invoice", {"bc", "invoice", "download", "--bc-id=B1", "--invoice-id=I1"}},
      {"blockedword", {"blockedword", "task", "download", "--task-id=T1"}},
      {"comment", {"comment", "task", "download", "--task-id=T1"}},
      {"search-ad", {"search-ad", "negative-keyword", "download", "--object-type=CAMPAIGN", "--object-id=C1"}},
  };
}

// The one line of a download's failed write, the file named once.
std::string writeFailure(const std::string& path, const std::string& reason) {
  return "Error: write " + path + ": " + reason + "\n";
}

// Scripts the answers of a download: the file's bytes, or as comments come, inside the envelope.
void script(ApiEnv& env, const Download& d, const std::string& bytes, const Reply& file) {
  FakeQuazel& s = env.server();
  if (d.name == "report --fetch") {
    s.on("/report/task/download/",
         Reply::raw(200, "application/json",
                    R"({"code":0,"message":"OK","data":{"download_url":")" + s.baseURL() +
                        R"(/files/r.csv","output_format":"CSV_DOWNLOAD"}})"));
    s.on("/files/r.csv", file);
  } else if (d.name == "comment") {
    s.on("/comment/task/download/", Reply::ok(R"({"csv":")" + bytes + R"("})"));
  } else {
    s.onAny(file);
  }
}

// Beyond the limit, every download fails with a line naming the file, in a folder that
// takes the temporary file and in one where the target is rewritten in place: the old file
// stays whole and nothing is left behind. Within the limit the target is rewritten in place.
TEST(FileSizeLimit, DownloadsFailNamingTheFileAndKeepTheOldOne) {
  for (const bool readOnly : {false, true}) {
    for (const auto& d : downloads()) {
      for (const size_t size : {size_t{kLimit * 4}, size_t{kLimit / 2}}) {
        if (!readOnly && size < kLimit) continue;  // replacing beside the target is shown elsewhere
        SCOPED_TRACE(d.name + (readOnly ? " in place" : " atomic") + " " + std::to_string(size) + " bytes");
        ApiEnv env;
        const Layout at(env.dir(), readOnly);
        const std::string bytes(size, 'x');
        script(env, d, bytes, Reply::raw(200, "application/octet-stream", bytes));
        std::vector<std::string> args = d.args;
        args.insert(args.end(), {"--out", at.target.string()});
        auto runEnv = env.env();
        runEnv["TMPDIR"] = at.holding.string();
        const RunResult r = runProgram(kLimit, readOnly, args, runEnv);
        if (size > kLimit) {
          EXPECT_EQ(r.err, writeFailure(at.target.string(), "file too large"));
          EXPECT_EQ(r.status, 1);
          EXPECT_EQ(r.out, "");
          at.expectUntouched();
        } else {
          EXPECT_EQ(r.status, 0) << r.err;
          at.expectHolds(bytes);
        }
      }
    }
  }
}

// A target rewritten in place is truncated only once the whole content is in hand: a transfer
// that breaks off, before the file or part-way through it (a signed address whose answer
// stops short of its length), leaves it as it was.
TEST(FileSizeLimit, ACutTransferLeavesATargetRewrittenInPlaceWhole) {
  httplib::Server files;
  files.Get("/r.csv", [](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(100000, "application/octet-stream", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write(std::string(1000, 'p').data(), 1000);
      return false;
    });
  });
  const int port = files.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread serving([&] { files.listen_after_bind(); });

  Reply reset = Reply::raw(200, "application/octet-stream", "partial");
  reset.reset = true;
  for (const auto& d : downloads()) {
    for (const bool shortBody : {false, true}) {
      // The file of the comment export comes inside the envelope; only a signed address is
      // fetched from elsewhere.
      if (d.name == "comment" || (shortBody && d.name != "report --fetch")) continue;
      SCOPED_TRACE(d.name + (shortBody ? " short body" : " reset"));
      ApiEnv env;
      const Layout at(env.dir(), true);
      script(env, d, "", reset);
      if (shortBody)
        env.server().on("/report/task/download/",
                        Reply::raw(200, "application/json",
                                   R"({"code":0,"message":"OK","data":{"download_url":"http://127.0.0.1:)" +
                                       std::to_string(port) + R"(/r.csv"}})"));
      std::vector<std::string> args = d.args;
      args.insert(args.end(), {"--out", at.target.string()});
      auto runEnv = env.env();
      runEnv["TMPDIR"] = at.holding.string();
      const RunResult r = runProgram(RLIM_INFINITY, true, args, runEnv);
      EXPECT_EQ(r.status, 1);
      EXPECT_TRUE(r.err.starts_with("Error: ")) << r.err;
      EXPECT_EQ(r.out, "");
      at.expectUntouched();
    }
  }
  files.stop();
  serving.join();
}

// The content written whole, or streamed through the open file; the outcome as a run's.
RunResult writeOut(const std::string& path, const std::string& bytes, bool streamed) {
  const qz::Status st = streamed ? qz::fsutil::writeFileAtomicWith(path, 0644,
                                                                   [&](int fd) -> qz::Status {
                                                                     if (qz::fsutil::writeAll(fd, bytes)) return {};
                                                                     return qz::fail(qz::fsutil::pathError("write", path, errno));
                                                                   })
                                 : qz::fsutil::writeFileAtomic(path, bytes, 0644);
  return {st ? 0 : 1, "", st ? "" : st.error().text()};
}

// The writer itself: beyond the limit a write fails as any failed write, the old file kept
// and no temporary file left, whether the content comes whole or streamed, beside the target
// or rewritten in place.
TEST(FileSizeLimit, TheWriterFailsAWriteBeyondTheLimit) {
  for (const bool readOnly : {false, true}) {
    for (const bool streamed : {false, true}) {
      SCOPED_TRACE(std::string(readOnly ? "in place" : "atomic") + (streamed ? " streamed" : " whole"));
      TempDir dir;
      const Layout at(dir, readOnly);
      const std::string path = at.target.string();
      const RunResult r = inChild(kLimit, readOnly, [&] {
        ::signal(SIGXFSZ, SIG_IGN);  // as the writer leaves it (the program's start is shown above)
        ::setenv("TMPDIR", at.holding.c_str(), 1);
        return writeOut(path, std::string(kLimit + 1, 'x'), streamed);
      });
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, "write " + path + ": file too large");
      at.expectUntouched();
    }
  }
}

// A failure once the target rewritten in place has been truncated says that the file may be
// incomplete. /proc/self/oom_score_adj is such a target: its folder takes no file, it may be
// written, and it refuses what is not a number.
TEST(FileSizeLimit, AFailedRewriteInPlaceSaysTheFileMayBeIncomplete) {
  const std::string path = "/proc/self/oom_score_adj";
  if (::access(path.c_str(), W_OK) != 0) GTEST_SKIP() << path << " may not be written here";
  for (const bool streamed : {false, true}) {
    const RunResult r = inChild(RLIM_INFINITY, false, [&] { return writeOut(path, "junk", streamed); });
    EXPECT_EQ(r.status, 1) << streamed;
    EXPECT_EQ(r.err, "write " + path + ": invalid argument (written in place, the file may be incomplete)") << streamed;
  }
}

// A write that finds no space left fails naming the file, as one beyond the size limit does.
TEST(FileSizeLimit, AWriteWithoutSpaceNamesTheFile) {
  for (const auto& d : downloads()) {
    SCOPED_TRACE(d.name);
    ApiEnv env;
    const std::string bytes = "%PDF";
    script(env, d, bytes, Reply::raw(200, "application/pdf", bytes));
    const RunResult r = env.run(with(d.args, {"--out=/dev/full"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, writeFailure("/dev/full", "no space left on device"));
  }
}

// A tmpfs of `bytes` mounted on `at` for the object's life, when the tests run as root.
class SmallDisk {
 public:
  SmallDisk(const fs::path& at, size_t bytes) : at_(at) {
    fs::create_directories(at);
    const std::string size = "size=" + std::to_string(bytes);
    if (::geteuid() != 0) {
      why_ = "mounting takes root";
    } else if (::mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) != 0) {
      why_ = std::string("mount: ") + std::strerror(errno);
    }
  }
  ~SmallDisk() {
    if (why_.empty()) ::umount2(at_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  // Why it is not mounted; empty when it is.
  const std::string& why() const { return why_; }

 private:
  fs::path at_;
  std::string why_;
};

// A target rewritten in place has room for the whole new content reserved before it is
// truncated: on a disk too small for it every download fails with one line naming the file,
// the old file whole with its mode. A content that fits is written.
TEST(FileSizeLimit, ADiskTooSmallLeavesATargetRewrittenInPlaceWhole) {
  constexpr size_t kDisk = 64 << 10;
  for (const auto& d : downloads()) {
    for (const size_t size : {size_t{1600000}, kDisk / 4}) {
      SCOPED_TRACE(d.name + " " + std::to_string(size) + " bytes");
      ApiEnv env;
      const SmallDisk disk(env.dir().path() / "out", kDisk);
      if (!disk.why().empty()) GTEST_SKIP() << "no small file system to fill: " << disk.why();
      const Layout at(env.dir(), true, std::string(1600, 'o'));
      const std::string bytes(size, 'n');
      script(env, d, bytes, Reply::raw(200, "application/octet-stream", bytes));
      auto runEnv = env.env();
      runEnv["TMPDIR"] = at.holding.string();
      const RunResult r = runProgram(RLIM_INFINITY, true, with(d.args, {"--out", at.target.string()}), runEnv);
      if (size > kDisk) {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, writeFailure(at.target.string(), "no space left on device"));
        at.expectUntouched();
      } else {
        EXPECT_EQ(r.status, 0) << r.err;
        at.expectHolds(bytes);
      }
    }
  }
}

// Content that waits in TMPDIR for a target rewritten in place fails, where TMPDIR's disk is
// full, naming that folder, not the target whose disk has room; the old file stays whole.
// (A file that comes whole, inside the envelope, waits nowhere and is written.)
TEST(FileSizeLimit, AFullTemporaryFolderIsTheOneNamed) {
  constexpr size_t kDisk = 64 << 10;
  for (const auto& d : downloads()) {
    SCOPED_TRACE(d.name);
    ApiEnv env;
    const Layout at(env.dir(), true, std::string(1600, 'o'));
    const SmallDisk disk(at.holding, kDisk);
    if (!disk.why().empty()) GTEST_SKIP() << "no small file system to fill: " << disk.why();
    ::chmod(at.holding.c_str(), 0777);
    const std::string bytes(1600000, 'n');
    script(env, d, bytes, Reply::raw(200, "application/octet-stream", bytes));
    auto runEnv = env.env();
    runEnv["TMPDIR"] = at.holding.string();
    const RunResult r = runProgram(RLIM_INFINITY, true, with(d.args, {"--out", at.target.string()}), runEnv);
    if (d.name == "comment") {
      EXPECT_EQ(r.status, 0) << r.err;
      at.expectHolds(bytes);
      continue;
    }
    // Two downloads say which file they were writing before the writer's own words.
    const bool wrapped = d.name == "bc invoice" || d.name == "search-ad";
    const std::string full = "write " + at.holding.string() + ": no space left on device\n";
    EXPECT_EQ(r.err, "Error: " + (wrapped ? "write " + at.target.string() + ": " : std::string()) + full);
    EXPECT_EQ(r.status, 1);
    at.expectUntouched();
  }
}

// The pid of the one child of `parent`, or 0 when it has none yet.
pid_t childOf(pid_t parent) {
  const std::string p = std::to_string(parent);
  const auto children = qz::fsutil::readFile("/proc/" + p + "/task/" + p + "/children");
  return children && !children->empty() ? static_cast<pid_t>(std::stol(*children)) : 0;
}

// From the cut of a target rewritten in place to the end of the copy, a signal that ends the
// program waits: the program then ends by it, the file wholly new. strace holds the program
// for half a second once the file is cut, and the signal is sent then.
TEST(FileSizeLimit, ASignalAtTheCutOfARewriteInPlaceWaitsForTheCopy) {
  if (::access("/usr/bin/strace", X_OK) != 0) GTEST_SKIP() << "strace is not installed";
  if (std::system("/usr/bin/strace -qq -o /dev/null /bin/true") != 0) GTEST_SKIP() << "strace may not trace here";
  struct rlimit core{};
  ::getrlimit(RLIMIT_CORE, &core);
  const struct rlimit noCore{0, core.rlim_max};
  ::setrlimit(RLIMIT_CORE, &noCore);  // SIGQUIT dumps no core
  std::string old(100000, '\0'), bytes(2800000, '\0');
  unsigned seed = 7;
  for (std::string* s : {&old, &bytes})
    for (char& c : *s) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
  for (const int sig : {SIGTERM, SIGQUIT, SIGUSR1}) {
    for (const auto& d : downloads()) {
      // The file streamed from the platform's answer, and from a signed address.
      if (d.name != "report CSV" && d.name != "report --fetch") continue;
      SCOPED_TRACE(d.name + " " + strsignal(sig));
      ApiEnv env;
      const Layout at(env.dir(), true, old);
      script(env, d, "", Reply::raw(200, "text/csv", bytes));
      auto runEnv = env.env();
      runEnv["TMPDIR"] = at.holding.string();
      const std::vector<std::string> launcher = {
          "/usr/bin/strace", "-f", "-qq", "--seccomp-bpf", "-o", "/dev/null", "-e", "trace=ftruncate",
          "-e", "inject=ftruncate:delay_exit=500000",
          "/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
      bool cut = false;
      const RunResult r = runBinary(with(d.args, {"--out", at.target.string()}), runEnv, "",
                                    [&](pid_t strace) {
                                      for (int i = 0; i < 5000 && !cut; ++i) {
                                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                        cut = fs::file_size(at.target) == bytes.size();
                                      }
                                      if (const pid_t program = childOf(strace)) ::kill(program, sig);
                                    },
                                    launcher);
      EXPECT_TRUE(cut);
      EXPECT_EQ(r.status, 128 + sig) << r.err;
      at.expectHolds(bytes);
    }
  }
  ::setrlimit(RLIMIT_CORE, &core);
}

}  // namespace QZ_TU
