/*
 * Opens local files without waiting for a FIFO's writer and reads them in 64 KiB pieces, with Fd
 * closing each descriptor once. openIfExists opens non-blocking, stats the descriptor, and for
 * anything but a regular file clears O_NONBLOCK so later reads block. open turns its missing case
 * into an ENOENT error.
 */
#include "core/input.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/fsutil.hpp"

namespace qz::input {

Fd& Fd::operator=(Fd&& o) noexcept {
  if (this != &o) {
    // The self check keeps a self-move from closing the descriptor it would keep.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(o.fd_, -1);
  }
  return *this;
}

Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

bool Opened::regular() const { return S_ISREG(mode); }

Result<std::optional<Opened>> openIfExists(const std::string& path) {
  // O_NONBLOCK makes the open of a FIFO return at once; it is cleared again for reading
  // (regular files ignore it).
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd) {
    // errno is read right after the failed open, before another call can change it.
    if (errno == ENOENT) return std::nullopt;
    return std::unexpected(fsutil::pathError("open", path, errno));
  }
  struct stat st{};
  if (::fstat(fd.get(), &st) != 0) return std::unexpected(fsutil::pathError("open", path, errno));
  if (!S_ISREG(st.st_mode)) {
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
      return std::unexpected(fsutil::pathError("open", path, errno));
  }
  return Opened{std::move(fd), st.st_mode};
}

Result<Opened> open(const std::string& path) {
  QZ_TRY_ASSIGN(auto opened, openIfExists(path));
  if (!opened) return std::unexpected(fsutil::pathError("open", path, ENOENT));
  return std::move(*opened);
}

Status readPieces(int fd, std::string_view path, const std::function<Status(std::string_view)>& each) {
  char buf[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(fsutil::pathError("read", path, errno));
    }
    // A zero read is end of file, which ends the loop with success.
    if (n == 0) return {};
    QZ_TRY(each(std::string_view(buf, static_cast<size_t>(n))));
  }
}

}  // namespace qz::input
