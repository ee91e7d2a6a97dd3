// scan::sortKeepingLast: the members of a generic object in key order, the last of a repeated key
// kept (as a map of them would hold them), each member moved a few times at most.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_scan.hpp"

namespace QZ_TU {

namespace scan = qz::json::scan;

// A member that counts how often it is moved, and a key reader that counts its reads.
struct Member {
  static inline size_t moves = 0;
  std::string key;
  size_t id = 0;
  Member(std::string k, size_t i) : key(std::move(k)), id(i) {}
  Member(Member&& o) noexcept : key(std::move(o.key)), id(o.id) { ++moves; }
  Member& operator=(Member&& o) noexcept {
    key = std::move(o.key);
    id = o.id;
    ++moves;
    return *this;
  }
};
size_t keyReads = 0;
std::string_view keyOf(const Member& m) {
  ++keyReads;
  return m.key;
}

std::vector<Member> membersOf(const std::vector<std::string>& keys) {
  std::vector<Member> members;
  members.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) members.emplace_back(keys[i], i);
  return members;
}

// The keys in order with the place of each one's last member, as a map of them holds them.
std::string expected(const std::vector<std::string>& keys) {
  std::map<std::string, size_t> last;
  for (size_t i = 0; i < keys.size(); ++i) last[keys[i]] = i;
  std::string out;
  for (const auto& [k, i] : last) out += k + "=" + std::to_string(i) + ";";
  return out;
}
std::string got(std::vector<Member> members) {
  scan::sortKeepingLast(members, keyOf);
  std::string out;
  for (const auto& m : members) out += m.key + "=" + std::to_string(m.id) + ";";
  return out;
}

// `n` keys: key(i) for each i.
template <class F>
std::vector<std::string> keysOf(size_t n, F key) {
  std::vector<std::string> keys;
  for (size_t i = 0; i < n; ++i) keys.push_back(key(i));
  return keys;
}
std::string numbered(std::string_view prefix, size_t i) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%07zu", i);
  return std::string(prefix) + digits;
}

TEST(SortKeepingLast, SortsByBytesAndKeepsTheLastOfAKey) {
  const std::string zero("\0", 1);
  struct Case {
    const char* name;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {"none", {}},
      {"one", {"a"}},
      {"in order", {"a", "b", "c"}},
      {"a few, repeated", {"b", "a", "b", "c", "a"}},
      {"a few, the same key", {"k", "k", "k"}},
      {"bytes, not characters", {"\xc3\xa9", "z", "Z", "_", "", "\x7f"}},
      {"keys that start others", {"ab", "ab" + zero, "a", "ab" + zero + zero, "abc", "a" + zero + "b", ""}},
      {"many, reversed", keysOf(40, [](size_t i) { return numbered("k", 40 - i); })},
      {"many, one key", keysOf(40, [](size_t) { return std::string("same"); })},
      {"many, two keys by turns", keysOf(41, [](size_t i) { return std::string(i % 2 ? "b" : "a"); })},
      {"many in order, then a few", keysOf(40, [](size_t i) { return i < 37 ? numbered("k", i) : numbered("a", i); })},
      {"many in order, then one of them again", keysOf(40, [](size_t i) { return numbered("k", i < 39 ? i : 5); })},
      {"many in order, then some of them again and others",
       keysOf(45, [](size_t i) { return numbered("k", i < 40 ? 2 * i : std::vector<size_t>{60, 10, 7, 60, 0}[i - 40]); })},
      {"many, alike in their first 16 bytes",
       keysOf(40, [](size_t i) { return numbered("a_long_common_start_", (i * 7) % 13); })},
      {"many, of 16 bytes and about", keysOf(60, [&](size_t i) {
         std::string k = "sixteen_bytes_ab";
         k.resize(14 + i % 5, 'x');
         if (i % 3 == 0) k.back() = '\0';
         return k;
       })},
  };
  for (const auto& c : cases) EXPECT_EQ(got(membersOf(c.keys)), expected(c.keys)) << c.name;

  // Objects of every size to a hundred from a few keys, some repeated.
  std::mt19937 random(7);
  const std::string pool[] = {"", "a", "b", "ab", "ab" + zero, "a_long_common_start_1", "a_long_common_start_2",
                              "a_long_common_start_", "\xff", "sixteen_bytes_ab"};
  for (size_t n = 0; n <= 100; ++n) {
    std::vector<std::string> keys;
    for (size_t i = 0; i < n; ++i) keys.push_back(pool[random() % std::size(pool)]);
    EXPECT_EQ(got(membersOf(keys)), expected(keys)) << n << " members";
  }
  // Objects in order (of every other key up to a hundred, from some on) with up to 16 members
  // after them: keys before, among, after and equal to theirs, some repeated.
  for (size_t start = 0; start < 60; start += 7) {
    for (size_t after = 1; after <= 16; ++after) {
      std::vector<std::string> keys;
      for (size_t k = start; k < 100; k += 2) keys.push_back(numbered("k", k));
      for (size_t i = 0; i < after; ++i) keys.push_back(numbered("k", random() % 104));
      EXPECT_EQ(got(membersOf(keys)), expected(keys)) << start << ", then " << after;
    }
  }
}

// Members from a given one on, behind others that stay as they are (an object's members gathered
// on a list that holds those of the objects around it).
TEST(SortKeepingLast, SortsTheMembersFromTheFirstGiven) {
  for (const size_t n : {size_t{5}, size_t{40}}) {
    SCOPED_TRACE(n);
    const std::vector<std::string> before = {"z", "a", "z"};
    const std::vector<std::string> keys = keysOf(n, [](size_t i) { return numbered("k", (i * 7) % 4); });
    std::vector<std::string> all = before;
    all.insert(all.end(), keys.begin(), keys.end());
    std::vector<Member> members = membersOf(all);
    scan::sortKeepingLast(members, keyOf, before.size());
    std::string head, tail;
    for (size_t i = 0; i < members.size(); ++i) {
      const Member& m = members[i];
      (i < before.size() ? head : tail) += m.key + "=" + std::to_string(m.id - (i < before.size() ? 0 : before.size())) + ";";
    }
    EXPECT_EQ(head, "z=0;a=1;z=2;");
    EXPECT_EQ(tail, expected(keys));
  }
}

// However large the object and however often a key repeats, a member is moved and its key read a
// few times at most: what a sort costs lies in small entries, not in the members.
TEST(SortKeepingLast, MovesEachMemberAFewTimes) {
  constexpr size_t kMembers = 50000;
  struct Case {
    const char* name;
    std::vector<std::string> keys;
  };
  std::mt19937 random(11);
  const std::vector<Case> cases = {
      {"one key", keysOf(kMembers, [](size_t) { return std::string("adgroup_name"); })},
      {"two keys by turns", keysOf(kMembers, [](size_t i) { return std::string(i % 2 ? "b" : "a"); })},
      {"distinct keys, reversed", keysOf(kMembers, [](size_t i) { return numbered("key_", kMembers - i); })},
      {"distinct keys, shuffled", keysOf(kMembers, [&](size_t) { return numbered("key_", random()); })},
      {"in order, then one set again", keysOf(kMembers, [](size_t i) {
         return i + 1 < kMembers ? numbered("key_", i) : std::string("advertiser_id");
       })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Member> members = membersOf(c.keys);
    Member::moves = 0;
    keyReads = 0;
    scan::sortKeepingLast(members, keyOf);
    EXPECT_LE(Member::moves, 2 * kMembers) << "members moved";
    EXPECT_LE(keyReads, 3 * kMembers) << "keys read";
  }
}

}  // namespace QZ_TU
