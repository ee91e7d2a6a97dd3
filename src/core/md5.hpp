// MD5 digests through OpenSSL's libcrypto, loaded on first use: linking it would cost every
// start of the program ~2.5 ms, and only uploads need a digest. Upload signatures are the
// MD5 of a file.
#pragma once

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

// MD5 of bytes as 32 lower-case hex digits (empty when libcrypto cannot be loaded).
std::string md5Hex(std::string_view bytes);

// MD5 of a whole file as 32 lower-case hex digits, read in pieces. Errors of opening and
// reading as they are ("open PATH: no such file or directory"), or wrapped with the given
// prefixes (openPrefix "open file" gives "open file: %w").
Result<std::string> fileMD5(const std::string& path, std::string_view openPrefix = {},
                            std::string_view readPrefix = {});

}  // namespace qz::md5
