#include "core/terminal.hpp"

#include <cstdint>
#include <cstring>

#include "core/gofmt.hpp"

namespace qz::terminal {

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighs = 0x8080808080808080ULL;

// Whether any of the eight bytes is below 0x20 or from 0x7f on.
bool wordNeedsLook(uint64_t w) {
  const uint64_t below = (w - kOnes * 0x20) & ~w & kHighs;
  const uint64_t above = (w | (w + kOnes)) & kHighs;
  return (below | above) != 0;
}

bool plainASCII(unsigned char c) { return (c >= 0x20 && c < 0x7f) || c == '\n' || c == '\t'; }

void appendHex(std::string& out, std::string_view prefix, unsigned v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out.append(prefix);
  out.push_back(kDigits[(v >> 4) & 0xf]);
  out.push_back(kDigits[v & 0xf]);
}

// The number of bytes at the end of s that begin a well-formed multi-byte character s ends
// before finishing (0 when it ends on a whole character or on malformed bytes).
size_t unfinishedTail(std::string_view s) {
  for (size_t k = 1; k <= 3 && k <= s.size(); ++k) {
    const auto b = static_cast<unsigned char>(s[s.size() - k]);
    if (b < 0x80) return 0;
    if (b < 0xC0) continue;  // a continuation byte: its lead lies further back
    return gofmt::fullRune(s.substr(s.size() - k)) ? 0 : k;
  }
  return 0;
}

}  // namespace

size_t plainPrefix(std::string_view s) {
  const char* p = s.data();
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    if (n - i >= 8) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      if (!wordNeedsLook(w)) {
        i += 8;
        continue;
      }
    }
    const auto c = static_cast<unsigned char>(p[i]);
    if (c < 0x80) {
      if (!plainASCII(c)) return i;
      ++i;
      continue;
    }
    const gofmt::Rune r = gofmt::decodeRune(s.substr(i));
    if (r.size == 1 || r.r < 0xA0) return i;  // malformed, or a C1 control
    i += r.size;
  }
  return n;
}

void appendSafe(std::string& out, std::string_view s) {
  for (;;) {
    const size_t plain = plainPrefix(s);
    out.append(s.substr(0, plain));
    s.remove_prefix(plain);
    if (s.empty()) return;
    const auto c = static_cast<unsigned char>(s[0]);
    const gofmt::Rune r = c < 0x80 ? gofmt::Rune{c, 1} : gofmt::decodeRune(s);
    if (r.size == 1) {
      appendHex(out, "\\x", c);  // a control, DEL, or a malformed byte
    } else {
      appendHex(out, "\\u00", static_cast<unsigned>(r.r));  // a C1 control
    }
    s.remove_prefix(r.size);
  }
}

std::string safe(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  appendSafe(out, s);
  return out;
}

std::string_view Screen::pass(std::string_view piece) {
  if (held_.empty() && plainPrefix(piece) == piece.size()) return piece;
  std::string joined;
  std::string_view text = piece;
  if (!held_.empty()) {
    joined = std::move(held_);
    joined.append(piece);
    text = joined;
  }
  const size_t keep = unfinishedTail(text);
  held_.assign(text.substr(text.size() - keep));
  buf_.clear();
  appendSafe(buf_, text.substr(0, text.size() - keep));
  return buf_;
}

std::string_view Screen::finish() {
  buf_.clear();
  appendSafe(buf_, held_);
  held_.clear();
  return buf_;
}

}  // namespace qz::terminal
