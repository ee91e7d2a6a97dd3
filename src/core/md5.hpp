// MD5 digests through OpenSSL's libcrypto, loaded on first use: linking it would cost every
// start of the program ~2.5 ms, and only uploads need a digest. Upload signatures are the
// MD5 of a file (core::LocalFile::md5).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/error.hpp"

namespace qz::md5 {

class Digest {
 public:
  // A fresh MD5 computation; "load libcrypto: ..." when the library cannot be loaded.
  static Result<Digest> start();
  Digest(Digest&& o) noexcept : ctx_(o.ctx_) { o.ctx_ = nullptr; }
  Digest& operator=(Digest&&) = delete;
  ~Digest();

  void update(std::string_view bytes);
  // The digest as 32 lower-case hexadecimal digits; ends the computation.
  std::string hex();

 private:
  explicit Digest(void* ctx) : ctx_(ctx) {}
  void* ctx_;
};

// MD5 of everything read from `fd` to its end, as 32 lower-case hex digits; each piece is
// also handed to `copy` when one is given, whose error is returned as it is. A read error as
// it is ("read PATH: input/output error"), or wrapped in readPrefix when given.
Result<std::string> readMD5(int fd, std::string_view path, std::string_view readPrefix = {},
                            const std::function<Status(std::string_view)>& copy = {});

}  // namespace qz::md5
