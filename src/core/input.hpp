// Local files the program reads (the credentials, the files it uploads): opened without
// waiting, so that a FIFO with no writer never blocks a command, and read in pieces.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/error.hpp"

namespace qz::input {

// A file descriptor, closed with its object.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
  Fd& operator=(Fd&& o) noexcept;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd();
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// An open file and its type (st_mode).
struct Opened {
  Fd fd;
  mode_t mode = 0;
  bool regular() const;
};

// Opens `path` for reading without waiting for a FIFO's writer (a FIFO with none then reads
// as empty at once), and tells what opened; reads on the descriptor then block as usual.
// "open PATH: <reason>" as the system gives it. The IfExists form gives no value for a file
// that does not exist, with no error made for it.
Result<std::optional<Opened>> openIfExists(const std::string& path);
Result<Opened> open(const std::string& path);

// Reads `fd` to its end, handing each piece to `each`, whose error ends the reading and is
// returned as it is. "read PATH: <reason>" when a read fails.
Status readPieces(int fd, std::string_view path, const std::function<Status(std::string_view)>& each);

}  // namespace qz::input
