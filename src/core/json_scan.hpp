// The JSON grammar as json::parse accepts it, checked without building anything and
// without error texts: each routine returns where the token ends, or nullptr when the text
// is not JSON there (json::validate then tells what is wrong, in the parser's words).
// Shared by the validator, the record decoder and the indenter; private to src/core.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qz::json::scan {

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Always inlined: it runs between every two tokens, mostly to find no white space at all.
[[gnu::always_inline]] inline const char* skipSpace(const char* p, const char* end) {
  while (p < end && isSpace(*p)) ++p;
  return p;
}

// The first byte at or after p that ends a run of plain string bytes: '"', '\\', a control
// character, or, when StopAtNonASCII is set, a byte of a multi-byte character. `end` when
// there is none.
template <bool StopAtNonASCII>
inline const char* stringRun(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i control = _mm_set1_epi8(0x1F);
  while (end - p >= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(x, quote), _mm_cmpeq_epi8(x, backslash));
    hit = _mm_or_si128(hit, _mm_cmpeq_epi8(_mm_min_epu8(x, control), x));  // x <= 0x1F
    int mask = _mm_movemask_epi8(hit);
    if constexpr (StopAtNonASCII) mask |= _mm_movemask_epi8(x);
    if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
    p += 16;
  }
#endif
  for (; p < end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\' || c < 0x20 || (StopAtNonASCII && c >= 0x80)) return p;
  }
  return p;
}

// A string token at p (its opening quote): the position after its closing quote.
inline const char* skipString(const char* p, const char* end) {
  ++p;
  for (;;) {
    p = stringRun<false>(p, end);
    if (p >= end) return nullptr;
    if (*p == '"') return p + 1;
    if (*p != '\\') return nullptr;  // a control character
    if (++p >= end) return nullptr;
    switch (*p) {
      case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
        ++p;
        break;
      case 'u':
        ++p;
        for (int k = 0; k < 4; ++k, ++p) {
          if (p >= end) return nullptr;
          const char h = *p;
          if (!isDigit(h) && !((h | 0x20) >= 'a' && (h | 0x20) <= 'f')) return nullptr;
        }
        break;
      default:
        return nullptr;
    }
  }
}

// A number at p (a '-' or a digit).
inline const char* number(const char* p, const char* end) {
  if (*p == '-' && (++p >= end || !isDigit(*p))) return nullptr;
  if (*p == '0') {
    ++p;
  } else {
    while (p < end && isDigit(*p)) ++p;
  }
  if (p < end && *p == '.') {
    if (++p >= end || !isDigit(*p)) return nullptr;
    while (p < end && isDigit(*p)) ++p;
  }
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p < end && (*p == '+' || *p == '-')) ++p;
    if (p >= end || !isDigit(*p)) return nullptr;
    while (p < end && isDigit(*p)) ++p;
  }
  return p;
}

// The literal `word` at p.
inline const char* literal(const char* p, const char* end, std::string_view word) {
  if (static_cast<size_t>(end - p) < word.size() || std::string_view(p, word.size()) != word) return nullptr;
  return p + word.size();
}

// The kind of the value whose text starts with c (a value known to be valid).
inline Kind kind(char c) {
  switch (c) {
    case '{': return Kind::Object;
    case '[': return Kind::Array;
    case '"': return Kind::String;
    case 't':
    case 'f': return Kind::Bool;
    case 'n': return Kind::Null;
    default: return Kind::Number;
  }
}

namespace sorting {

// Up to this many members are sorted in place, one moved past another.
inline constexpr size_t kFew = 16;

// A key as the sort of many members reads it: its first 16 bytes as two big-endian numbers
// (zeros past its end), so that most comparisons are settled in the entry itself, without
// reaching the member; then the rest of the key, and the member's place.
struct Entry {
  uint64_t head0, head1;
  std::string_view key;
  size_t at;
};

// Up to 8 bytes from p (n of them at most) as a big-endian number, zeros after them.
inline uint64_t head(const char* p, size_t n) {
  uint64_t v = 0;
  std::memcpy(&v, p, n < 8 ? n : 8);
  return std::endian::native == std::endian::little ? std::byteswap(v) : v;
}
inline Entry entry(std::string_view key, size_t at) {
  return Entry{head(key.data(), key.size()), key.size() > 8 ? head(key.data() + 8, key.size() - 8) : 0, key, at};
}
// Bytewise order of the keys. Heads equal: a key of at most 16 bytes is the start of the other
// (it ends where the other has zeros), so the shorter comes first.
inline int compare(const Entry& a, const Entry& b) {
  if (a.head0 != b.head0) return a.head0 < b.head0 ? -1 : 1;
  if (a.head1 != b.head1) return a.head1 < b.head1 ? -1 : 1;
  if (a.key.size() > 16 && b.key.size() > 16) return a.key.substr(16).compare(b.key.substr(16));
  return a.key.size() == b.key.size() ? 0 : a.key.size() < b.key.size() ? -1 : 1;
}

}  // namespace sorting

// The members of an object as Go's map of it holds them: sorted by key, bytewise, and of a
// repeated key only the last kept; the members from `first` on, where the list holds others
// before them. `key(member)` gives a view of a member's key.
//
// Members can be large (a key and a whole node), so an object of more than a few members that
// is not already in order is sorted as small entries, one a key (a key repeated right after
// itself counts once), and each member kept is then moved to its place once (a few more where
// members go round among their places): a member is moved once or twice at most, however many
// the object holds and however often a key repeats; what this takes besides grows with the
// object's keys, not with its repeats.
template <class M, class Key>
void sortKeepingLast(std::vector<M>& list, Key key, size_t first = 0) {
  const std::span<M> members(list.data() + first, list.size() - first);
  const size_t n = members.size();
  if (n < 2) return;
  size_t sorted = 1;  // in order, no key repeated, up to here
  for (std::string_view last = key(members[0]), next; sorted < n && last < (next = key(members[sorted])); last = next)
    ++sorted;
  if (sorted == n) return;

  if (n <= sorting::kFew) {  // a few members: sorted where they are, with nothing to allocate
    for (size_t i = sorted; i < n; ++i) {
      if (!(key(members[i]) < key(members[i - 1]))) continue;
      M moving = std::move(members[i]);
      size_t j = i;
      for (; j > 0 && key(moving) < key(members[j - 1]); --j) members[j] = std::move(members[j - 1]);
      members[j] = std::move(moving);
    }
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
      if (i + 1 < n && key(members[i + 1]) == key(members[i])) continue;  // a later one follows
      if (kept != i) members[kept] = std::move(members[i]);
      ++kept;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(first + kept), list.end());
    return;
  }

  std::vector<sorting::Entry> entries;
  entries.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const std::string_view k = key(members[i]);
    if (!entries.empty() && entries.back().key == k) entries.back().at = i;
    else entries.push_back(sorting::entry(k, i));
  }
  // The members found in order above stay so: only the others are sorted, then merged in.
  const auto before = [](const sorting::Entry& a, const sorting::Entry& b) {
    const int c = sorting::compare(a, b);
    return c != 0 ? c < 0 : a.at < b.at;
  };
  const auto rest = entries.begin() + static_cast<std::ptrdiff_t>(sorted);
  std::sort(rest, entries.end(), before);
  std::inplace_merge(entries.begin(), rest, entries.end(), before);

  // The first `kept` places take the last member of each key, in key order; what is left
  // beyond them (the members dropped, or moved) is erased.
  constexpr size_t kDone = ~size_t{0};
  std::vector<size_t> from;  // from[d]: where the member that goes to place d is now
  from.reserve(entries.size());
  for (size_t e = 0; e < entries.size(); ++e)
    if (e + 1 == entries.size() || sorting::compare(entries[e], entries[e + 1]) != 0) from.push_back(entries[e].at);
  const size_t kept = from.size();
  std::vector<bool> taken(kept);  // the member at this place goes to another (or stays)
  for (const size_t at : from)
    if (at < kept) taken[at] = true;
  // A place whose member is dropped takes its own, whose place then takes its own, and so on
  // up to one that came from beyond the first `kept` places. Each member moves once.
  for (size_t d = 0; d < kept; ++d) {
    if (taken[d]) continue;
    for (size_t at = d, next; at != kDone; at = next) {
      next = from[at];
      members[at] = std::move(members[next]);
      from[at] = kDone;
      if (next >= kept) next = kDone;
    }
  }
  // What is left are members that go round among their own places: the first is held aside.
  for (size_t d = 0; d < kept; ++d) {
    if (from[d] == kDone || from[d] == d) continue;
    M first = std::move(members[d]);
    size_t at = d;
    for (size_t next = from[at]; next != d; at = next, next = from[at]) {
      members[at] = std::move(members[next]);
      from[at] = kDone;
    }
    members[at] = std::move(first);
    from[at] = kDone;
  }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(first + kept), list.end());
}

// One value at p (no white space before it) with `depth` arrays and objects open around it.
const char* value(const char* p, const char* end, int depth);

// value() for a generic value, whose numbers are read as float64: the first literal beyond
// float64's range (one that reads as an infinity) stops the scan (nullptr) and is put in
// `huge`. A literal that rounds to zero is in range.
const char* generic(const char* p, const char* end, int depth, std::string_view& huge);

// A number literal (checked already) read as the nearest float64; beyond its range, an infinity.
double float64(std::string_view lit);

// A whole document: one value with nothing but white space around it.
bool document(std::string_view text);

// Tells, as a text arrives in pieces, whether the text so far is one whole JSON object or list
// with nothing but white space around it (as document() would). Each byte is looked at once to
// follow the brackets outside strings, and the text once more, whole, when the outer brackets
// close: a text whose outer value is not valid there never becomes a document.
class EndWatch {
 public:
  // The text so far, of which each earlier call was given a beginning.
  bool whole(std::string_view text);
  // The bytes looked at so far, counting each time a byte was.
  size_t looked() const { return looked_; }

 private:
  enum class State : uint8_t { Before, Inside, InString, After, Never };
  State state_ = State::Before;
  bool escaped_ = false;  // in a string, after a backslash
  size_t seen_ = 0;       // the bytes followed so far
  size_t depth_ = 0;      // brackets open
  size_t looked_ = 0;
};

// The text of a string token's body (between its quotes), checked already: escapes decoded,
// bad surrogates and invalid UTF-8 as U+FFFD.
void unquote(std::string_view body, std::string& out);

// The text of the string token at p (checked already), as unquote gives it: its body as it
// stands when that holds no escape and nothing but ASCII, else decoded into `scratch`. `after`
// is set to the end of the token.
std::string_view text(const char* p, const char* end, std::string& scratch, const char*& after);

}  // namespace qz::json::scan
