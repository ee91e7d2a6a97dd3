/*
 * Computes MD5 digests through libcrypto functions looked up by name on first use. load() opens
 * the library once per process and keeps its outcome, an Api table or an error, in a static, so
 * every later call gets that same result. Digest::start checks that outcome; update, hex and the
 * destructor then dereference load() unchecked, relying on start having succeeded first. readMD5
 * streams a file's pieces into one digest and, optionally, a copy callback.
 */
#include "core/md5.hpp"

#include "core/dynlib.hpp"
#include "core/input.hpp"

namespace qz::md5 {

namespace {

// The few libcrypto functions a digest needs, resolved with dlsym.
struct Api {
  void* (*ctx_new)();
  void (*ctx_free)(void*);
  const void* (*md5)();
  int (*init)(void*, const void*, void*);
  int (*update)(void*, const void*, size_t);
  int (*final)(void*, unsigned char*, unsigned int*);
};

Result<const Api*> load() {
  // The lambda runs only once. The Api table is itself static, so the pointer it returns stays
  // valid for the rest of the process.
  static const Result<const Api*> loaded = []() -> Result<const Api*> {
    void* h = ::dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!h) return fail(std::string("load libcrypto: ") + ::dlerror());
    static Api api;
    using core::dynlib::symbol;
    const bool ok = symbol(h, "EVP_MD_CTX_new", api.ctx_new) && symbol(h, "EVP_MD_CTX_free", api.ctx_free) &&
                    symbol(h, "EVP_md5", api.md5) && symbol(h, "EVP_DigestInit_ex", api.init) &&
                    symbol(h, "EVP_DigestUpdate", api.update) && symbol(h, "EVP_DigestFinal_ex", api.final);
    if (!ok) return fail("load libcrypto: missing MD5 functions");
    return &api;
  }();
  return loaded;
}

}  // namespace

Result<Digest> Digest::start() {
  QZ_TRY_ASSIGN(const Api* api, load());
  void* ctx = api->ctx_new();
  // A context whose init fails is freed here, because no Digest owns it yet.
  if (!ctx || api->init(ctx, api->md5(), nullptr) != 1) {
    if (ctx) api->ctx_free(ctx);
    return fail("md5: cannot start a digest");
  }
  return Digest(ctx);
}

// A moved-from Digest holds a null context and frees nothing.
Digest::~Digest() {
  if (ctx_) (*load())->ctx_free(ctx_);
}

void Digest::update(std::string_view bytes) { (*load())->update(ctx_, bytes.data(), bytes.size()); }

std::string Digest::hex() {
  // 64 bytes is room for any digest EVP writes; MD5 fills 16. Each byte becomes two digits, high
  // nibble first: 0xA3 gives "a3".
  unsigned char md[64];
  unsigned int len = 0;
  (*load())->final(ctx_, md, &len);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    out.push_back(kHex[md[i] >> 4]);
    out.push_back(kHex[md[i] & 15]);
  }
  return out;
}

Result<std::string> readMD5(int fd, std::string_view path, std::string_view readPrefix,
                            const std::function<Status(std::string_view)>& copy) {
  QZ_TRY_ASSIGN(auto digest, Digest::start());
  // Starts as success. The callback returns copy's status to readPieces.
  Status copied;  // an error of the copy, which is returned as it is
  auto read = input::readPieces(fd, path, [&](std::string_view piece) -> Status {
    digest.update(piece);
    if (copy) copied = copy(piece);
    return copied;
  });
  // A copy error is checked before the read error, so it is returned unwrapped even when the read
  // failed too.
  if (!copied) return std::unexpected(copied.error());
  if (!read) return fail(readPrefix.empty() ? read.error() : wrap(readPrefix, read.error()));
  return digest.hex();
}

}  // namespace qz::md5
