// Answers sent with a Content-Encoding are decoded here rather than by libcurl, which takes a
// compressed stream that stops before its end mark for a whole one. The codings are libcurl's
// (gzip, deflate, br, zstd), read as it reads them, with its texts for a stream that is not
// one, save that a gzip body may hold several members, read as Go's reader reads them; the
// decoders (zlib, brotli, zstd) are loaded at the first body that needs them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.hpp"

namespace qz::core::decoding {

// Where decoded bytes go. A false return stops the body; the target keeps its own error.
class Target {
 public:
  virtual ~Target() = default;
  // Bytes taken as they are.
  virtual bool put(std::string_view bytes) = 0;
  // Room at the end: calls write(ctx, p, n) once, with n > 0, and keeps the bytes it says it
  // wrote at p.
  virtual bool fill(size_t (*write)(void* ctx, char* p, size_t n), void* ctx) = 0;
};

// One coding, undone.
class Stage {
 public:
  virtual ~Stage() = default;
  // Takes what it can of `in` (advanced past it) and writes up to `room` bytes at `out`: how
  // many it wrote. Output it could not write waits for the next call.
  virtual Result<size_t> step(std::string_view& in, char* out, size_t room) = 0;
  // The stream has reached its end mark, or has not begun.
  virtual bool ended() const = 0;
};

// The codings of one body, undone in the reverse of the order the answer lists them.
class Chain {
 public:
  Chain();
  ~Chain();
  Chain(Chain&&) noexcept;
  Chain& operator=(Chain&&) noexcept;

  // Adds the codings a Content-Encoding value names ("gzip", "br, gzip"), names compared
  // without regard to case; "identity" and "none" leave the bytes as they are, and an unknown
  // name fails at the first byte of the body.
  void add(std::string_view headerValue);
  // Nothing to undo: the body is handed on as it comes.
  bool empty() const { return stages_.empty(); }

  // Decodes a piece of the body into `to`. False when it stops: `failure()` then holds why
  // when the body is not what its coding says (a reason to quote after the request's URL);
  // otherwise `to` failed.
  bool write(std::string_view in, Target& to);
  const std::string& failure() const { return failure_; }
  // The body ended: whether each coding reached the end of its stream.
  bool complete() const;

 private:
  bool pump(size_t stage, std::string_view in, Target& to);

  std::vector<std::unique_ptr<Stage>> stages_;  // in the order they are undone
  std::vector<std::string> buffers_;            // between a stage and the next
  std::string failure_;
};

}  // namespace qz::core::decoding
