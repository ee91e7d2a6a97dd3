#include "core/fsutil.hpp"

#include <cerrno>
#include <cstring>
#include <functional>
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

Status writeFileAtomic(const std::string& path, std::string_view bytes, unsigned mode) {
  return writeFileAtomicWith(path, mode, [&](int fd) -> Status {
    if (!writeAll(fd, bytes)) return std::unexpected(pathError("write", path, errno));
    return {};
  });
}

Status writeFileAtomicWith(const std::string& path, unsigned mode, const std::function<Status(int fd)>& fill) {
  struct stat st{};
  if (::stat(path.c_str(), &st) == 0) {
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

  const size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  // Hidden, beside the target (so the rename stays on one file system), and short enough
  // for any name the target itself may have.
  std::string tmp = dir + "/." + base.substr(0, 200) + ".tmp-XXXXXX";

  const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return std::unexpected(pathError("open", path, errno));
  Status filled = fill(fd);
  const char* op = nullptr;  // the step that failed
  int err = 0;
  auto check = [&](bool ok, const char* step) {
    if (!ok && !op) {
      op = step;
      err = errno;
    }
  };
  check(!filled || ::fchmod(fd, static_cast<mode_t>(mode)) == 0, "chmod");
  check(!filled || ::fsync(fd) == 0, "sync");
  check(::close(fd) == 0 || !filled, "close");
  check(!filled || ::rename(tmp.c_str(), target.c_str()) == 0, "rename");
  if (!filled || op) {
    ::unlink(tmp.c_str());
    if (!filled) return filled;
    return std::unexpected(pathError(op, path, err));
  }
  return {};
}

}  // namespace qz::fsutil
