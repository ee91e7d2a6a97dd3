#include "core/fsutil.hpp"

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qz::fsutil {

std::string errnoText(int errnum) {
  std::string reason = std::strerror(errnum);
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z' && !(reason.size() > 1 && reason[1] >= 'A' && reason[1] <= 'Z'))
    reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
  return reason;
}

Error pathError(std::string_view op, std::string_view path, int errnum) {
  std::string m;
  m.append(op).append(" ").append(path).append(": ").append(errnoText(errnum));
  return Error(std::move(m));
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

Result<std::string> readFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(pathError("open", path, errno));
  std::string data;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      return std::unexpected(pathError("read", path, e));
    }
    if (n == 0) break;
    data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return data;
}

Status mkdirAll(const std::string& path, unsigned mode) {
  if (path.empty()) return {};
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return {};
    return std::unexpected(pathError("mkdir", path, ENOTDIR));
  }
  auto slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0) {
    auto parent = mkdirAll(path.substr(0, slash), mode);
    if (!parent) return parent;
  }
  if (::mkdir(path.c_str(), mode) != 0 && errno != EEXIST) return std::unexpected(pathError("mkdir", path, errno));
  return {};
}

namespace {

// The name a chain of symbolic links finally leads to (the path itself when it is no link,
// or names nothing yet). A relative link is read against the folder of the link.
Result<std::string> followLinks(const std::string& path) {
  std::string p = path;
  for (int hops = 0;; ++hops) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    if (hops == 40) return std::unexpected(pathError("open", path, ELOOP));  // the kernel's limit
    std::string target(st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 4096, '\0');
    const ssize_t n = ::readlink(p.c_str(), target.data(), target.size());
    if (n < 0) return std::unexpected(pathError("readlink", path, errno));
    target.resize(static_cast<size_t>(n));
    if (target.starts_with('/')) {
      p = std::move(target);
    } else {
      const size_t slash = p.rfind('/');
      p = (slash == std::string::npos ? std::string() : p.substr(0, slash + 1)) + target;
    }
  }
}

}  // namespace

Status writeFileAtomic(const std::string& path, std::string_view bytes, unsigned mode, ModeRule rule) {
  return writeFileAtomicWith(
      path, mode,
      [&](int fd) -> Status {
        if (!writeAll(fd, bytes)) return std::unexpected(pathError("write", path, errno));
        return {};
      },
      rule);
}

namespace {

// ---- temporary files and the signals that end the program --------------------------------
//
// A temporary file lives from its creation to its rename or removal. SIGINT, SIGTERM and
// SIGHUP arriving in between remove it, then end the process by the same signal: the target
// keeps what it had and no hidden partial file stays behind. The table is fixed-size and
// read by the handler with async-signal-safe calls only.
constexpr int kMaxLive = 8;
constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};
char gLive[kMaxLive][PATH_MAX];
volatile sig_atomic_t gLiveUsed[kMaxLive];

extern "C" void removeLiveAndReraise(int sig) {
  for (int i = 0; i < kMaxLive; ++i)
    if (gLiveUsed[i]) ::unlink(gLive[i]);
  ::signal(sig, SIG_DFL);
  ::raise(sig);  // delivered when the handler returns, since the signal is blocked in it
}

void installCleanup() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int sig : kCleanupSignals) {
    struct sigaction old{};
    if (::sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;  // keep nohup's choice
    struct sigaction sa{};
    sa.sa_handler = removeLiveAndReraise;
    sigemptyset(&sa.sa_mask);
    for (int other : kCleanupSignals) sigaddset(&sa.sa_mask, other);
    ::sigaction(sig, &sa, nullptr);
  }
}

// Blocks the cleanup signals for its lifetime, so that a temporary file is never created or
// renamed unseen by the table.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kCleanupSignals) sigaddset(&set, sig);
    ::sigprocmask(SIG_BLOCK, &set, &old_);
  }
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &old_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t old_;
};

// A slot of the table; -1 when the path does not fit (the file is then still removed on
// every ordinary path out, only not by a signal).
int track(const std::string& tmp) {
  if (tmp.size() >= PATH_MAX) return -1;
  for (int i = 0; i < kMaxLive; ++i) {
    if (gLiveUsed[i]) continue;
    std::memcpy(gLive[i], tmp.c_str(), tmp.size() + 1);
    gLiveUsed[i] = 1;
    return i;
  }
  return -1;
}
void untrack(int slot) {
  if (slot >= 0) gLiveUsed[slot] = 0;
}

// The mode bits of the process's file-creation mask. Reading it means setting it; nothing
// else in the program creates files meanwhile.
mode_t currentUmask() {
  const mode_t m = ::umask(0);
  ::umask(m);
  return m;
}

// Writes an existing file in place (truncated first): for a target whose folder takes no
// new file.
Status writeInPlace(const std::string& path, std::optional<mode_t> mode, const std::function<Status(int fd)>& fill) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::unexpected(pathError("open", path, errno));
  if (mode && ::fchmod(fd, *mode) != 0) {
    const int err = errno;
    ::close(fd);
    return std::unexpected(pathError("chmod", path, err));
  }
  Status filled = fill(fd);
  if (::close(fd) != 0 && filled) return std::unexpected(pathError("close", path, errno));
  return filled;
}

}  // namespace

Status writeFileAtomicWith(const std::string& path, unsigned mode, const std::function<Status(int fd)>& fill,
                           ModeRule rule) {
  struct stat st{};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists) {
    if (S_ISDIR(st.st_mode)) return std::unexpected(pathError("open", path, EISDIR));
    if (!S_ISREG(st.st_mode)) {
      // Written directly, as a shell's ">" does.
      const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
      if (fd < 0) return std::unexpected(pathError("open", path, errno));
      Status filled = fill(fd);
      if (::close(fd) != 0 && filled) return std::unexpected(pathError("close", path, errno));
      return filled;
    }
  }
  QZ_TRY_ASSIGN(const std::string target, followLinks(path));
  // A replaced file keeps its own mode; a new one gets `mode` less the umask, as a plain
  // create would.
  const mode_t finalMode = rule == ModeRule::Exact ? static_cast<mode_t>(mode)
                           : exists                 ? (st.st_mode & 07777)
                                                    : (static_cast<mode_t>(mode) & ~currentUmask() & 07777);

  const size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  // Hidden, beside the target (so the rename stays on one file system), and short enough
  // for any name the target itself may have.
  std::string tmp = dir + "/." + base.substr(0, 200) + ".tmp-XXXXXX";

  int fd = -1;
  int slot = -1;
  {
    SignalsHeld held;
    installCleanup();
    fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd >= 0) slot = track(tmp);
  }
  if (fd < 0) {
    const int err = errno;
    // A folder that takes no new file (no write permission, say) can still hold a target
    // that may be written: then it is written in place.
    if (exists && ::access(target.c_str(), W_OK) == 0)
      return writeInPlace(target, rule == ModeRule::Exact ? std::optional<mode_t>(finalMode) : std::nullopt, fill);
    return std::unexpected(pathError("open", dir, err));
  }
  Status filled = fill(fd);
  const char* op = nullptr;  // the step that failed
  const std::string* named = &dir;
  int err = 0;
  auto check = [&](bool ok, const char* step) {
    if (!ok && !op) {
      op = step;
      err = errno;
    }
  };
  check(!filled || ::fchmod(fd, finalMode) == 0, "chmod");
  check(!filled || ::fsync(fd) == 0, "sync");
  check(::close(fd) == 0 || !filled, "close");
  {
    SignalsHeld held;
    if (filled && !op) {
      if (::rename(tmp.c_str(), target.c_str()) != 0) {
        check(false, "rename");
        named = &path;
      }
    }
    if (!filled || op) ::unlink(tmp.c_str());
    untrack(slot);
  }
  if (!filled) return filled;
  if (op) return std::unexpected(pathError(op, *named, err));
  return {};
}

}  // namespace qz::fsutil
