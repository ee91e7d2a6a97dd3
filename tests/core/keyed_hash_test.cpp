// The keyed hash of ordered maps' indexes, and what it buys: keys built to collide under one
// hash key, or under a fixed hash function, cost no more than ordinary keys under another key.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"
#include "core/keyed_hash.hpp"

namespace QZ_TU {

namespace json = qz::json;
namespace keyed = qz::keyed;

// SipHash-2-4 and -1-3 (the commas of their template arguments would split a test macro's).
uint64_t sip24(const keyed::Key& k, std::string_view s) { return keyed::siphash<2, 4>(k, s); }
uint64_t sip13(const keyed::Key& k, std::string_view s) { return keyed::siphash<1, 3>(k, s); }

// The bytes 0, 1, ... n-1.
std::string counting(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i);
  return s;
}

TEST(KeyedHash, GivesTheKnownValues) {
  // SipHash-2-4 under the key 00 01 .. 0f, from the algorithm's paper.
  const keyed::Key counted{0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL};
  EXPECT_EQ(sip24(counted, ""), 0x726fdb47dd0e0e31ULL);
  EXPECT_EQ(sip24(counted, counting(15)), 0xa129ca6149be45e5ULL);
  // SipHash-1-3 under the zero key, at every way a text's last block is read.
  struct Case {
    size_t length;
    uint64_t hash;
  };
  const Case cases[] = {
      {1, 0x68a914128e01e473ULL},  {2, 0x010bac45c41e3669ULL},  {3, 0x4d4c9a4a8ef6e0adULL},
      {4, 0x7cc43f98813e4dbdULL},  {5, 0x5abe2169dff36275ULL},  {7, 0x2f098ab0c751325aULL},
      {8, 0xead411e67ebe2eeaULL},  {9, 0x75927f9d95124362ULL},  {12, 0xa6baf4fb0f9fe1c2ULL},
      {15, 0xf30eb725bb91c9eaULL}, {16, 0x8972188433a5c5b7ULL}, {17, 0x4883c49a2c009c1dULL},
  };
  for (const auto& c : cases) {
    // Read from inside a larger text: the bytes around it must not count.
    const std::string around = "\xff\xff\xff\xff\xff\xff\xff\xff" + counting(c.length) + "\xff\xff\xff\xff\xff\xff\xff\xff";
    EXPECT_EQ(sip13({}, std::string_view(around).substr(8, c.length)), c.hash) << c.length;
  }
}

TEST(KeyedHash, DrawsAKeyFromTheSystem) {
  keyed::Key a, b;
  ASSERT_TRUE(keyed::detail::systemRandom(&a, sizeof a));
  ASSERT_TRUE(keyed::detail::systemRandom(&b, sizeof b));
  EXPECT_NE(a, b);
  EXPECT_NE(a, keyed::Key{});
  EXPECT_EQ(keyed::hash("question_1"), sip13(keyed::detail::key(), "question_1"));
}

// Sets the process's hash key for a scope, then puts the one it had back.
struct HashKeyFor {
  explicit HashKeyFor(keyed::Key k) { keyed::detail::setKey(k); }
  ~HashKeyFor() { keyed::detail::setKey(saved); }
  keyed::Key saved = keyed::detail::key();
};

// `count` keys whose hashes under `hashOf` agree in their low 12 bits: all in one slot of any
// index of up to 4,096 slots (twice what a map of 1,000 keys is given), found by trying keys in
// turn.
std::vector<std::string> collidingKeys(size_t count, const std::function<uint64_t(std::string_view)>& hashOf) {
  constexpr uint64_t kSlotBits = 4095;
  std::vector<std::string> keys;
  char key[] = "k0000000000";
  const uint64_t target = hashOf(key) & kSlotBits;
  while (keys.size() < count) {
    for (char* d = key + sizeof key - 2; ++*d > '9'; --d) *d = '0';  // the next decimal number
    if ((hashOf(key) & kSlotBits) == target) keys.emplace_back(key);
  }
  return keys;
}

// Index slots looked at per key while a map of these keys (each once) is decoded.
double probesPerKey(const std::vector<std::string>& keys) {
  std::string text = "{";
  for (size_t i = 0; i < keys.size(); ++i) text += (i > 0 ? ",\"" : "\"") + keys[i] + "\":" + std::to_string(i);
  text += "}";
  const size_t before = json::detail::orderedMapProbes;
  auto m = json::decode<json::OrderedMap<int>>(text);
  const size_t probes = json::detail::orderedMapProbes - before;
  EXPECT_TRUE(m) << m.error().text();
  if (!m) return 0;
  EXPECT_EQ(m->size(), keys.size());
  for (size_t i = 0; i < keys.size() && i < m->size(); ++i) {
    EXPECT_EQ(m->entries[i].first, keys[i]);
    const int* found = m->find(keys[i]);
    EXPECT_TRUE(found != nullptr && *found == static_cast<int>(i)) << keys[i];
  }
  return static_cast<double>(probes) / static_cast<double>(keys.size());
}

// Keys built to share one slot of an index cost a map a look at every earlier key each, but
// only under the hash they were built for: under another key of the keyed hash they are
// spread, and cost what as many ordinary keys do (within 3x, where they differ by chance).
// A fixed function, such as the standard library's hash, is the same in every process and so
// gives no such protection.
TEST(OrderedMap, KeysBuiltToCollideAreSpreadByAnotherHashKey) {
  constexpr size_t kKeys = 1000;
  const keyed::Key known{0x5eed0000000000a1ULL, 0x5eed0000000000b2ULL};
  const keyed::Key other{0x0123456789abcdefULL, 0xfedcba9876543210ULL};
  const keyed::Key drawn = keyed::detail::key();
  const auto under = [](keyed::Key k) {
    return [k](std::string_view s) { return sip13(k, s); };
  };
  std::vector<std::string> ordinary;
  for (size_t n = 0; n < kKeys; ++n) ordinary.push_back("question_" + std::to_string(n));
  struct Case {
    const char* builtFor;
    std::function<uint64_t(std::string_view)> hashOf;
    keyed::Key decodedUnder;
    bool collide;
  };
  const Case cases[] = {
      {"the known key, decoded under it", under(known), known, true},
      {"the known key, decoded under another", under(known), other, false},
      {"the standard library's hash", [](std::string_view s) { return uint64_t{std::hash<std::string_view>{}(s)}; },
       drawn, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.builtFor);
    const std::vector<std::string> keys = collidingKeys(kKeys, c.hashOf);
    HashKeyFor key(c.decodedUnder);
    const double crafted = probesPerKey(keys);
    const double plain = probesPerKey(ordinary);
    EXPECT_LE(plain, 8) << "ordinary keys";
    if (c.collide) EXPECT_GE(crafted, kKeys / 4.0) << "built keys collide under their key";
    else EXPECT_LE(crafted, 3 * plain) << "built keys, against " << plain << " for ordinary keys";
  }
}

}  // namespace QZ_TU
