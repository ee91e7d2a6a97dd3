#include "core/keyed_hash.hpp"

#include <bit>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace qz::keyed {

namespace {

inline uint64_t load64(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  return v;
}
inline uint64_t load32(const char* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
  return v;
}

// The last 0 to 7 bytes of a text of `n` bytes ending at `end`, little-endian, as the final
// block takes them, read in at most two loads: for a text of 8 bytes or more the 8 that end
// it, shifted; for a shorter one two overlapping 4-byte loads, or three single bytes.
inline uint64_t tail(const char* end, size_t n) {
  const size_t left = n & 7;
  if (left == 0) return 0;
  if (n >= 8) return load64(end - 8) >> (64 - 8 * left);
  const char* p = end - left;
  if (left >= 4) return load32(p) | load32(end - 4) << (8 * (left - 4));
  const auto byte = [](const char* q) { return uint64_t{static_cast<unsigned char>(*q)}; };
  return byte(p) | byte(p + left / 2) << (8 * (left / 2)) | byte(end - 1) << (8 * (left - 1));
}

struct State {
  uint64_t v0, v1, v2, v3;
  [[gnu::always_inline]] void round() {
    v0 += v1; v1 = std::rotl(v1, 13); v1 ^= v0; v0 = std::rotl(v0, 32);
    v2 += v3; v3 = std::rotl(v3, 16); v3 ^= v2;
    v0 += v3; v3 = std::rotl(v3, 21); v3 ^= v0;
    v2 += v1; v1 = std::rotl(v1, 17); v1 ^= v2; v2 = std::rotl(v2, 32);
  }
  template <int C>
  [[gnu::always_inline]] void block(uint64_t m) {
    v3 ^= m;
    for (int i = 0; i < C; ++i) round();
    v0 ^= m;
  }
};

// A key where the system gives no random bytes: what differs between runs and processes
// (the clock, the process id, where the loader put the stack, the heap and this code),
// hashed together. Weaker than drawn bytes, but still no fixed function.
Key fallbackKey() {
  timespec real{}, mono{};
  clock_gettime(CLOCK_REALTIME, &real);
  clock_gettime(CLOCK_MONOTONIC, &mono);
  const int local = 0;
  const uint64_t parts[] = {static_cast<uint64_t>(real.tv_sec), static_cast<uint64_t>(real.tv_nsec),
                            static_cast<uint64_t>(mono.tv_nsec), static_cast<uint64_t>(getpid()),
                            reinterpret_cast<uintptr_t>(&local), reinterpret_cast<uintptr_t>(&fallbackKey),
                            reinterpret_cast<uintptr_t>(&errno)};
  const std::string_view bytes(reinterpret_cast<const char*>(parts), sizeof parts);
  return Key{siphash<2, 4>(Key{0x0123456789abcdefULL, 0}, bytes), siphash<2, 4>(Key{0, 0xfedcba9876543210ULL}, bytes)};
}

Key drawKey() {
  uint64_t words[2];
  if (!detail::systemRandom(words, sizeof words)) return fallbackKey();
  return Key{words[0], words[1]};
}

Key& processKey() {
  static Key key = drawKey();
  return key;
}

}  // namespace

template <int C, int D>
uint64_t siphash(const Key& key, std::string_view text) {
  State s{key.k0 ^ 0x736f6d6570736575ULL, key.k1 ^ 0x646f72616e646f6dULL, key.k0 ^ 0x6c7967656e657261ULL,
          key.k1 ^ 0x7465646279746573ULL};
  const char* p = text.data();
  const char* const end = p + text.size();
  for (const char* const blocksEnd = p + (text.size() & ~size_t{7}); p != blocksEnd; p += 8) s.block<C>(load64(p));
  s.block<C>(uint64_t{text.size()} << 56 | tail(end, text.size()));
  s.v2 ^= 0xff;
  for (int i = 0; i < D; ++i) s.round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}
template uint64_t siphash<1, 3>(const Key&, std::string_view);
template uint64_t siphash<2, 4>(const Key&, std::string_view);

uint64_t hash(std::string_view text) { return siphash<1, 3>(processKey(), text); }

namespace detail {

Key key() { return processKey(); }
void setKey(const Key& key) { processKey() = key; }

bool systemRandom(void* out, size_t n) {
  auto* at = static_cast<unsigned char*>(out);
  size_t got = 0;
  while (got < n) {
    // Not blocking: before the system's pool is first seeded (early boot), /dev/urandom below.
    const ssize_t r = getrandom(at + got, n - got, GRND_NONBLOCK);
    if (r > 0) {
      got += static_cast<size_t>(r);
      continue;
    }
    if (r < 0 && errno == EINTR) continue;
    break;  // not there (ENOSYS), refused (EPERM under a filter), or not yet seeded (EAGAIN)
  }
  if (got == n) return true;
  const int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  while (got < n) {
    const ssize_t r = read(fd, at + got, n - got);
    if (r > 0) got += static_cast<size_t>(r);
    else if (!(r < 0 && errno == EINTR)) break;
  }
  close(fd);
  return got == n;
}

}  // namespace detail

}  // namespace qz::keyed
