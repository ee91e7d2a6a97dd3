// Cuts that count bytes (Truncate, the cut of error bodies, the secret mask) keep their byte
// limit but never split a character: a cut inside a 2-, 3- or 4-byte character steps back to
// its lead byte. ASCII is cut exactly at the limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/client.hpp"
#include "core/config.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace QZ_TU {

const std::string kE = "\xC3\xA9";                  // é, 2 bytes
const std::string kNi = "\xE6\x97\xA5";             // 日, 3 bytes
const std::string kHon = "\xE6\x9C\xAC";            // 本, 3 bytes
const std::string kSmile = "\xF0\x9F\x98\x80";      // U+1F600, 4 bytes

std::string times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

struct CutCase {
  std::string in;
  size_t n;
  std::string want;
};

TEST(ByteCuts, Truncate) {
  const std::vector<CutCase> cases = {
      {"abcdef", 5, "abcd…"},
      {"abc" + kE + "!", 5, "abc…"},                  // cut at 4 inside é
      {"ab" + kE + kE, 5, "ab" + kE + "…"},           // cut at 4 after é
      {"ab" + kNi + kHon, 5, "ab…"},                  // cut at 4 inside 日
      {"ab" + kNi + kHon, 6, "ab" + kNi + "…"},
      {kNi + kHon + kNi, 5, kNi + "…"},               // cut at 4, one byte into 本
      {"a" + kSmile + "b", 5, "a…"},                  // cut at 4, last byte of the emoji
      {"a" + kSmile + "b", 3, "a…"},
      {kSmile + kSmile, 6, kSmile + "…"},
      {times(kE, 40), 30, times(kE, 14) + "…"},
      {"a" + kSmile, 5, "a" + kSmile},                // fits
      {"\x80\x80\x80\x80\x80\x80", 5, "\x80\x80\x80\x80…"},  // malformed bytes cut where they stand
  };
  for (const auto& c : cases) EXPECT_EQ(qz::output::Truncate(c.in, c.n), c.want) << c.in << " " << c.n;
}

TEST(ByteCuts, ErrorBody) {
  const std::vector<CutCase> cases = {
      {"abcd", 3, "abc..."},
      {"abc", 3, "abc"},
      {kE + kE, 3, kE + "..."},
      {"a" + kNi, 3, "a..."},
      {kNi + kHon, 4, kNi + "..."},
      {kSmile + "x", 3, "..."},
      {"ab" + kSmile, 4, "ab..."},
      {times(kNi, 200), 500, times(kNi, 166) + "..."},
  };
  for (const auto& c : cases) EXPECT_EQ(qz::core::cutBody(c.in, c.n), c.want) << c.in << " " << c.n;
}

TEST(ByteCuts, SecretMask) {
  struct Case {
    std::string in, want;
  };
  const std::vector<Case> cases = {
      {"abcdefghi", "abcd…fghi"},
      {times(kE, 6), kE + kE + "…" + kE + kE},
      {"abc" + kE + "defg" + kE + "h", "abc…g" + kE + "h"},        // 12 bytes, first cut inside é
      {"abcdefg" + kE + "xyz", "abcd…xyz"},                       // last cut inside é
      {kNi + kHon + kNi + kHon + kNi, kNi + "…" + kNi},           // both cuts inside 3-byte characters
      {"a" + kSmile + kSmile + "bc", "a…bc"},                     // both cuts inside 4-byte characters
      {kE + kE + kE + kE + "a", kE + kE + "…" + kE + "a"},
      {kSmile + kSmile + "x", kSmile + "…x"},
  };
  for (const auto& c : cases) EXPECT_EQ(qz::config::mask(c.in), c.want) << c.in;
}

}  // namespace
