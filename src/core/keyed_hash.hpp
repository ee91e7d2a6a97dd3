// The hash of texts that an answer decides, for tables whose keys come from outside: SipHash
// with one compression round a block and three to finish (SipHash-1-3, 64 bits out), under a
// 128-bit key drawn from the system's random source the first time a table needs it. The key
// enters the hash of every byte, so keys that collide under one key are spread by another,
// and no one who cannot read this process's key can build keys that all land in one place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qz::keyed {

struct Key {
  uint64_t k0 = 0, k1 = 0;
  bool operator==(const Key&) const = default;
};

// SipHash-c-d of `text` under `key`: c rounds a block of 8 bytes, d rounds at the end.
template <int C, int D>
uint64_t siphash(const Key& key, std::string_view text);

// SipHash-1-3 of `text` under this process's key, drawn at the first call (never before).
uint64_t hash(std::string_view text);

namespace detail {
// The process's key, drawn now if it has not been.
Key key();
// Sets the process's key: for tests that build keys colliding under a key they know. Tables
// indexed under another key must be cleared or gone before it changes.
void setKey(const Key& key);
// Fills `out` from the system's random source: getrandom(2), a call interrupted by a signal
// made again and a short read continued; /dev/urandom where the call is missing or refused.
// False when neither gives the bytes.
bool systemRandom(void* out, size_t n);
}  // namespace detail

}  // namespace qz::keyed
