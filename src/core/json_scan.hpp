// The JSON grammar as json::parse accepts it, checked without building anything and
// without error texts: each routine returns where the token ends, or nullptr when the text
// is not JSON there (json::validate then tells what is wrong, in the parser's words).
// Shared by the validator, the record decoder and the indenter; private to src/core.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

// The members of an object as Go's map of it holds them: sorted by key, bytewise, and of a
// repeated key only the last kept. `key(member)` gives a member's key.
template <class M, class Key>
void sortKeepingLast(std::vector<M>& members, Key key) {
  std::stable_sort(members.begin(), members.end(), [&](const M& a, const M& b) { return key(a) < key(b); });
  size_t kept = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    if (i + 1 < members.size() && key(members[i + 1]) == key(members[i])) continue;  // a later one follows
    if (kept != i) members[kept] = std::move(members[i]);
    ++kept;
  }
  members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept), members.end());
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
