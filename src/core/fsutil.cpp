#include "core/fsutil.hpp"

#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/io.hpp"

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
  QZ_TRY_ASSIGN(auto data, readFileIfExists(path));
  if (!data) return std::unexpected(pathError("open", path, ENOENT));
  return std::move(*data);
}

Result<std::optional<std::string>> readFileIfExists(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    return std::unexpected(pathError("open", path, errno));
  }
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
  QZ_TRY_ASSIGN(AtomicFile f, AtomicFile::create(path, mode, rule, AtomicFile::Content::Whole));
  return f.commit(bytes);
}

namespace {

// ---- temporary files and the signals that end the program --------------------------------
//
// A temporary file lives from its creation to its rename or removal. A signal arriving in
// between that would end the process removes it first, then ends the process by the same
// signal, as it would have: the target keeps what it had and no hidden partial file stays
// behind. The table is fixed-size and read by the handler with async-signal-safe calls only.
constexpr int kMaxLive = 8;
char gLive[kMaxLive][PATH_MAX];
volatile sig_atomic_t gLiveUsed[kMaxLive];

// The signals whose default action ends the process and that a handler can catch (SIGKILL and
// SIGSTOP cannot be; SIGXFSZ is ignored instead, below), with the real-time signals.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT,   SIGBUS,
                                  SIGFPE,  SIGUSR1, SIGSEGV, SIGUSR2,   SIGPIPE, SIGALRM,   SIGTERM,
                                  SIGSTKFLT, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSYS};

template <class F>
void forEachEndingSignal(F fn) {
  for (int sig : kEndingSignals) fn(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) fn(sig);
}

sigset_t endingSignals() {
  sigset_t set;
  sigemptyset(&set);
  forEachEndingSignal([&](int sig) { sigaddset(&set, sig); });
  return set;
}

// What each signal did before the handler took it over: put back before the signal is raised
// again, so that it ends the process as it would have (or reaches a handler that was there).
struct sigaction gBefore[_NSIG];

extern "C" void removeLiveAndReraise(int sig) {
  for (int i = 0; i < kMaxLive; ++i)
    if (gLiveUsed[i]) ::unlink(gLive[i]);
  ::sigaction(sig, &gBefore[sig], nullptr);
  ::raise(sig);  // delivered when the handler returns, since the signal is blocked in it
}

void installCleanup() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // A write beyond the file-size limit then fails with EFBIG, reported as any failed write,
  // instead of ending the process with the temporary file left behind.
  ::signal(SIGXFSZ, SIG_IGN);
  struct sigaction sa{};
  sa.sa_handler = removeLiveAndReraise;
  sa.sa_mask = endingSignals();
  forEachEndingSignal([&](int sig) {
    struct sigaction old{};
    if (::sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return;  // keep nohup's choice
    gBefore[sig] = old;
    ::sigaction(sig, &sa, nullptr);
  });
}

// Blocks the signals that end the process for its lifetime, so that a temporary file is never
// created or renamed unseen by the table.
class SignalsHeld {
 public:
  SignalsHeld() {
    const sigset_t set = endingSignals();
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

// A file where content waits until it is whole: an unnamed file in the temporary folder
// (named in `folder`), else in memory (`folder` left empty).
Result<int> openHolding(std::string& folder) {
  std::string dir = temporaryDir();
  auto fd = unnamedFile(dir);
  if (fd) {
    folder = std::move(dir);
    return fd;
  }
  const int mem = ::memfd_create("qzcli", MFD_CLOEXEC);
  if (mem < 0) return fd;  // the folder's error
  return mem;
}

// A failure once a target rewritten in place has been truncated.
std::unexpected<Error> leftIncomplete(const char* op, const std::string& path, int errnum) {
  return std::unexpected(Error(pathError(op, path, errnum).text() + " (written in place, the file may be incomplete)"));
}

// Reserves room for `size` bytes in the target `fd` while its old bytes are still there, so
// that a disk or a quota too small for the new content fails before anything is overwritten
// ("write PATH: no space left on device"), leaving the old file whole. A file system that
// reserves nothing (EOPNOTSUPP, say) has the content written as it comes. The file keeps its
// length meanwhile, so that it is left as it was whatever happens before it is cut.
Status reserve(int fd, int64_t size, const std::string& path) {
  if (size == 0) return {};
  int rc;
  do rc = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size);
  while (rc != 0 && errno == EINTR);
  if (rc == 0) return {};
  const int err = errno;
  if (err != ENOSPC && err != EDQUOT && err != EFBIG) return {};
  return std::unexpected(pathError("write", path, err));
}

// Rewrites the target `to` with the whole content: the file `from` from its start when it
// is open, else `bytes`. A content beyond the file-size limit or the room left fails before
// the target is truncated, leaving the old file whole; a failure after that says the file
// may be cut.
Status rewriteInPlace(int to, int from, std::string_view bytes, const std::string& path) {
  auto size = static_cast<int64_t>(bytes.size());
  struct stat st{};
  if (from >= 0) {
    if (::fstat(from, &st) != 0) return std::unexpected(pathError("write", path, errno));
    size = st.st_size;
  }
  struct rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(size) > limit.rlim_cur)
    return std::unexpected(pathError("write", path, EFBIG));
  QZ_TRY(reserve(to, size, path));
  // From the cut to the end of the copy the file is neither the old one nor the new: a signal
  // that would end the program waits until the copy is done, then acts. The copy is local and
  // short; only SIGKILL can still cut it.
  SignalsHeld held;
  // Cut to the new length rather than to nothing, which would give the room reserved back.
  if (::ftruncate(to, size) != 0) return std::unexpected(pathError("truncate", path, errno));
  auto incomplete = [&] { return leftIncomplete("write", path, errno); };
  if (from < 0) return writeAll(to, bytes) ? Status{} : incomplete();
  char buf[65536];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(from, buf, sizeof buf, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return incomplete();
    if (n == 0) return {};
    if (!writeAll(to, std::string_view(buf, static_cast<size_t>(n)))) return incomplete();
    at += n;
  }
}

}  // namespace

std::string temporaryDir() {
  std::string dir = io::getenvNonEmpty("TMPDIR");
  return dir.empty() ? std::string("/tmp") : dir;
}

Result<int> unnamedFile(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string name = dir + "/.qzcli-XXXXXX";
  {
    SignalsHeld held;
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) ::unlink(name.c_str());
  }
  if (fd < 0) return std::unexpected(pathError("open", dir, errno));
  return fd;
}

AtomicFile::AtomicFile(AtomicFile&& o) noexcept
    : path_(std::move(o.path_)), target_(std::move(o.target_)), dir_(std::move(o.dir_)), tmp_(std::move(o.tmp_)),
      holding_(std::move(o.holding_)),
      fd_(std::exchange(o.fd_, -1)), targetFd_(std::exchange(o.targetFd_, -1)), slot_(std::exchange(o.slot_, -1)),
      written_(o.written_), flushed_(o.flushed_), mode_(o.mode_), setMode_(o.setMode_), direct_(o.direct_) {}

AtomicFile::~AtomicFile() { abandon(); }

void AtomicFile::abandon() {
  if (targetFd_ >= 0) ::close(std::exchange(targetFd_, -1));
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  if (!direct_) {
    SignalsHeld held;
    ::unlink(tmp_.c_str());
    untrack(slot_);
    slot_ = -1;
  }
}

Result<AtomicFile> AtomicFile::create(const std::string& path, unsigned mode, ModeRule rule, Content content) {
  AtomicFile f;
  f.path_ = path;
  struct stat st{};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists) {
    if (S_ISDIR(st.st_mode)) return std::unexpected(pathError("open", path, EISDIR));
    if (!S_ISREG(st.st_mode)) {
      // Written directly, as a shell's ">" does.
      f.fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
      if (f.fd_ < 0) return std::unexpected(pathError("open", path, errno));
      f.direct_ = true;
      return f;
    }
  }
  QZ_TRY_ASSIGN(f.target_, followLinks(path));
  // A replaced file keeps its own mode; a new one gets `mode` less the umask, as a plain
  // create would.
  f.mode_ = rule == ModeRule::Exact ? static_cast<mode_t>(mode)
            : exists                 ? (st.st_mode & 07777)
                                     : (static_cast<mode_t>(mode) & ~currentUmask() & 07777);
  f.setMode_ = rule == ModeRule::Exact;

  const size_t slash = f.target_.rfind('/');
  f.dir_ = slash == std::string::npos ? "." : slash == 0 ? "/" : f.target_.substr(0, slash);
  const std::string base = slash == std::string::npos ? f.target_ : f.target_.substr(slash + 1);
  // Hidden, beside the target (so the rename stays on one file system), and short enough
  // for any name the target itself may have.
  f.tmp_ = f.dir_ + "/." + base.substr(0, 200) + ".tmp-XXXXXX";
  {
    SignalsHeld held;
    installCleanup();
    f.fd_ = ::mkostemp(f.tmp_.data(), O_CLOEXEC);
    if (f.fd_ >= 0) f.slot_ = track(f.tmp_);
  }
  if (f.fd_ >= 0) return f;
  const int err = errno;
  // A folder that takes no new file (no write permission, say) can still hold a target that
  // may be written: then it is rewritten in place once the content is whole, which streamed
  // content awaits in a file elsewhere.
  if (exists && ::access(f.target_.c_str(), W_OK) == 0) {
    f.direct_ = true;
    f.targetFd_ = ::open(f.target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (f.targetFd_ < 0) return std::unexpected(pathError("open", path, errno));
    if (f.setMode_ && ::fchmod(f.targetFd_, f.mode_) != 0) return std::unexpected(pathError("chmod", path, errno));
    if (content == Content::Streamed) {
      QZ_TRY_ASSIGN(f.fd_, openHolding(f.holding_));
    }
    return f;
  }
  return std::unexpected(pathError("open", f.dir_, err));
}

Error AtomicFile::writeError(int errnum) const {
  // A full disk or quota is the holding folder's; a limit on the file's size (EFBIG) would
  // stop the target alike, so the target stays the one named.
  const bool full = errnum == ENOSPC || errnum == EDQUOT;
  return pathError("write", full && !holding_.empty() ? holding_ : path_, errnum);
}

bool AtomicFile::append(std::string_view bytes) {
  if (!writeAll(fd_, bytes)) return false;
  written_ += static_cast<int64_t>(bytes.size());
  constexpr int64_t kWriteBackStep = 8 << 20;
  if (!direct_ && written_ - flushed_ >= kWriteBackStep) {
    // Asynchronous: the transfer goes on while the kernel writes.
    ::sync_file_range(fd_, flushed_, written_ - flushed_, SYNC_FILE_RANGE_WRITE);
    flushed_ = written_;
  }
  return true;
}

Status AtomicFile::commitInPlace(std::string_view bytes) {
  const int from = std::exchange(fd_, -1);
  const int to = std::exchange(targetFd_, -1);
  Status st = rewriteInPlace(to, from, bytes, path_);
  if (from >= 0) ::close(from);
  if (::close(to) != 0 && st) return leftIncomplete("close", path_, errno);
  return st;
}

Status AtomicFile::commit(std::string_view bytes) {
  if (targetFd_ >= 0 && fd_ < 0) return commitInPlace(bytes);
  if (!writeAll(fd_, bytes)) return std::unexpected(writeError(errno));
  return commit();
}

Status AtomicFile::commit() {
  if (targetFd_ >= 0) return commitInPlace({});
  if (fd_ < 0) return {};
  if (direct_) {
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) return std::unexpected(pathError("close", path_, errno));
    return {};
  }
  const char* op = nullptr;  // the step that failed
  int err = 0;
  auto check = [&](bool ok, const char* step) {
    if (!ok && !op) {
      op = step;
      err = errno;
    }
  };
  check(::fchmod(fd_, mode_) == 0, "chmod");
  check(::fsync(fd_) == 0, "sync");
  check(::close(fd_) == 0, "close");
  fd_ = -1;
  SignalsHeld held;
  const std::string* named = &dir_;  // errors of the temporary file name its folder
  if (!op && ::rename(tmp_.c_str(), target_.c_str()) != 0) {
    check(false, "rename");
    named = &path_;
  }
  if (op) ::unlink(tmp_.c_str());
  untrack(slot_);
  slot_ = -1;
  if (op) return std::unexpected(pathError(op, *named, err));
  return {};
}

Status writeFileAtomicWith(const std::string& path, unsigned mode, const std::function<Status(int fd)>& fill,
                           ModeRule rule) {
  QZ_TRY_ASSIGN(AtomicFile f, AtomicFile::create(path, mode, rule));
  Status filled = fill(f.fd());
  if (!filled) return filled;  // the temporary file goes with f
  return f.commit();
}

}  // namespace qz::fsutil
