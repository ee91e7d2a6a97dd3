// What decoding keeps: records whose memory stays within a small multiple of their text, in
// every shape of answer (many small lists, maps of lists, one large list, generic values).
#include <malloc.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/json.hpp"

namespace jsonmemorytest {

struct Numbers {
  std::string id;
  std::vector<double> values;
};
QZ_JSON(Numbers, id, values)

struct Texts {
  std::string placement;
  std::vector<std::string> messages;
};
QZ_JSON(Texts, placement, messages)

struct Item {
  std::string key;
  int64_t value = 0;
};
QZ_JSON(Item, key, value)
struct Items {
  std::string id;
  std::vector<Item> items;
};
QZ_JSON(Items, id, items)

struct Maps {
  std::map<std::string, std::vector<double>> metrics;
  qz::json::OrderedMap<std::vector<std::string>> labels;
};
QZ_JSON(Maps, metrics, labels)

}  // namespace jsonmemorytest

namespace QZ_TU {

namespace json = qz::json;
using namespace jsonmemorytest;

// The bytes the heap has handed out and not taken back, room not yet used included.
size_t heapInUse() {
  const struct mallinfo2 m = ::mallinfo2();
  return m.uordblks + m.hblkhd;
}

// What decoding a list of rows into a T holds once done, and how many elements it read.
struct Held {
  size_t bytes = 0, elements = 0;
};
template <class T>
Held decodeHeld(const std::string& text) {
  const size_t before = heapInUse();
  auto r = json::decode<T>(text);
  const size_t after = heapInUse();
  if (!r) {
    ADD_FAILURE() << r.error().text();
    return {};
  }
  return {after > before ? after - before : 0, r->size()};
}
// The same for a generic value that holds a list.
Held decodeGenericHeld(const std::string& text) {
  const size_t before = heapInUse();
  auto r = json::decode<json::Any>(text);
  const size_t after = heapInUse();
  if (!r) {
    ADD_FAILURE() << r.error().text();
    return {};
  }
  return {after > before ? after - before : 0, json::toNode(*r).items.size()};
}

TEST(JsonMemory, DecodedRecordsStayWithinAFewTimesTheirText) {
  // Larger than the point where a list counts as large, small enough that a decoder that
  // gave every small list room for the rest of the text would not take the machine down.
  constexpr size_t kText = size_t{512} << 10;
  // What the records need by their layout: ~1.2x the text for a list of numbers, ~2x for lists
  // of records, ~4.2x for maps of short lists (a node and a list per key), when each list has
  // about the room it needs.
  constexpr size_t kTimesText = 5;
  // A generic value of small elements, whatever its layout, stays well under a tree of nodes
  // (~50x the text for one-digit numbers, ~25x for short texts, ~30x for small objects).
  constexpr size_t kGenericTimesText = 8, kGenericObjectsTimesText = 16;
  struct Case {
    std::string shape;
    std::function<std::string(size_t)> row;  // the text of row i
    Held (*decode)(const std::string&);
    size_t timesText = kTimesText;
  };
  const auto id = [](size_t i) { return "\"r" + std::to_string(1000000 + i) + "\""; };
  const auto numbers = [](int n) {
    std::string list;
    for (int k = 0; k < n; ++k) list += (k > 0 ? "," : "") + std::to_string(1000 + k) + ".5";
    return list;
  };
  const std::vector<Case> cases = {
      {"many small lists of numbers", [&](size_t i) { return R"({"id":)" + id(i) + R"(,"values":[12.5,7.25,3]})"; },
       decodeHeld<std::vector<Numbers>>},
      {"many small lists of texts",
       [](size_t) { return R"({"placement":"PLACEMENT_FEED","messages":["shorter title","brighter cover"]})"; },
       decodeHeld<std::vector<Texts>>},
      {"many small lists of records",
       [&](size_t i) {
         return R"({"id":)" + id(i) + R"(,"items":[{"key":"clicks","value":1},{"key":"views","value":2}]})";
       },
       decodeHeld<std::vector<Items>>},
      {"maps of small lists",
       [](size_t) {
         return R"({"metrics":{"clicks":[12.5,12.5,13.75]},"labels":{"region":["north-east","south-west"]}})";
       },
       decodeHeld<std::vector<Maps>>},
      {"lists of thousands of numbers",
       [&](size_t i) { return R"({"id":)" + id(i) + R"(,"values":[)" + numbers(3000) + "]}"; },
       decodeHeld<std::vector<Numbers>>},
      {"lists of ten thousand numbers",
       [&](size_t i) { return R"({"id":)" + id(i) + R"(,"values":[)" + numbers(10000) + "]}"; },
       decodeHeld<std::vector<Numbers>>},
      {"one large list", [](size_t i) { return std::to_string(1000 + i % 9000) + ".25"; },
       decodeHeld<std::vector<double>>},
      {"a generic list of numbers", [](size_t i) { return std::to_string(i % 10); }, decodeGenericHeld,
       kGenericTimesText},
      {"a generic list of short texts", [](size_t i) { return "\"" + std::string(1, char('a' + i % 26)) + "\""; },
       decodeGenericHeld, kGenericTimesText},
      {"a generic list of small objects", [](size_t i) { return R"({"n":)" + std::to_string(i % 10) + "}"; },
       decodeGenericHeld, kGenericObjectsTimesText},
  };
  for (const Case& c : cases) {
    std::string text = "[";
    size_t rows = 0;
    for (; text.size() < kText; ++rows) text += (rows > 0 ? "," : "") + c.row(rows);
    text += "]";
    const Held held = c.decode(text);
    EXPECT_EQ(held.elements, rows) << c.shape;
#ifndef QZCLI_SANITIZE  // AddressSanitizer keeps a heap of its own: the bytes count on the normal build
    EXPECT_LE(held.bytes, c.timesText * text.size())
        << c.shape << ": " << held.bytes << " bytes held for " << text.size() << " bytes of text";
#endif
  }
}

// Maps of any number of keys, repeated keys among them: each key is found in a bounded number
// of comparisons however many the map holds, and the map stays within a few times its text.
// A repeated key keeps its first place and takes the last value.
TEST(JsonMemory, KeyedMapsGrowWithTheirKeys) {
  for (const size_t keys : {size_t{10}, size_t{100}, size_t{5000}, size_t{80000}, size_t{160000}}) {
    SCOPED_TRACE(keys);
    // Every tenth member repeats the key five before it.
    const auto keyOf = [](size_t n) { return "question_" + std::to_string(n % 10 == 9 ? n - 5 : n); };
    std::string text = "{";
    for (size_t n = 0; n < keys; ++n)
      text += (n > 0 ? "," : "") + ("\"" + keyOf(n) + "\":\"answer ") + std::to_string(n) + "\"";
    text += "}";
    const size_t comparedBefore = json::detail::orderedMapKeyCompares;
    [[maybe_unused]] const size_t before = heapInUse();
    auto m = json::decode<json::OrderedMap<std::string>>(text);
    [[maybe_unused]] const size_t after = heapInUse();
    const size_t compared = json::detail::orderedMapKeyCompares - comparedBefore;
    ASSERT_TRUE(m) << m.error().text();
    EXPECT_EQ(m->size(), keys - keys / 10);
    EXPECT_LE(compared, 8 * keys) << compared << " keys compared";  // a handful a key, at any size
    size_t at = 0;  // each key in the place of its first appearance, with its last value
    for (size_t n = 0; n < keys; ++n) {
      if (n % 10 == 9) continue;
      const std::string last = "answer " + std::to_string(n % 10 == 4 && n + 5 < keys ? n + 5 : n);
      ASSERT_EQ(m->entries[at].first, keyOf(n));
      EXPECT_EQ(m->entries[at++].second, last);
      const std::string* found = m->find(keyOf(n));
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(*found, last);
    }
#ifndef QZCLI_SANITIZE
    EXPECT_LE(after > before ? after - before : 0, 5 * text.size()) << text.size() << " bytes of text";
#endif
  }
}

}  // namespace QZ_TU
