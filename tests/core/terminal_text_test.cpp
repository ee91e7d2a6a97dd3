// Text from the platform made safe for a terminal: controls, DEL, C1 controls and malformed
// UTF-8 written visibly; newline, tab and well-formed text left as they are, with no copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/terminal.hpp"

namespace QZ_TU {

using namespace std::string_literals;

struct SafeCase {
  std::string in, want;
};

TEST(TerminalText, EscapesWhatCouldDriveATerminal) {
  const std::vector<SafeCase> cases = {
      {"", ""},
      {"plain text, 0-9 ~!@#$%^&*()", "plain text, 0-9 ~!@#$%^&*()"},
      {"two\nlines\tand a tab", "two\nlines\tand a tab"},
      {"boom \x1b]0;owned\x07\x1b[2J\x1b[31mRED\x1b[0m \xff\xfe",
       R"(boom \x1b]0;owned\x07\x1b[2J\x1b[31mRED\x1b[0m \xff\xfe)"},
      {"a\0b"s, R"(a\x00b)"},
      {"cr\r\x01\x1f\x0b\x0c", R"(cr\x0d\x01\x1f\x0b\x0c)"},
      {"del\x7f", R"(del\x7f)"},
      {"c1 \xc2\x80 \xc2\x85 \xc2\x9b \xc2\x9f", R"(c1 \u0080 \u0085 \u009b \u009f)"},
      {"nbsp\xc2\xa0\xc3\xa9", "nbsp\xc2\xa0\xc3\xa9"},                       // U+00A0 and é stay
      {"\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80 \xef\xbf\xbd", "\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80 \xef\xbf\xbd"},
      {"stray \x80\xbf", R"(stray \x80\xbf)"},
      {"overlong \xc0\xaf \xe0\x80\xaf", R"(overlong \xc0\xaf \xe0\x80\xaf)"},
      {"surrogate \xed\xa0\x80", R"(surrogate \xed\xa0\x80)"},
      {"beyond \xf4\x90\x80\x80 \xf5", R"(beyond \xf4\x90\x80\x80 \xf5)"},
      {"cut \xe6\x97", R"(cut \xe6\x97)"},                                        // at the end
      {"cut \xf0\x9f\x98!", R"(cut \xf0\x9f\x98!)"},                               // before ASCII
      {"cut \xe6\xe6\x97\xa5", "cut \\xe6\xe6\x97\xa5"},                          // before a whole one
      {R"(already \x1b and \u0085 quoted)", R"(already \x1b and \u0085 quoted)"},
      {"a long clean run before\x1bthe escape and after", R"(a long clean run before\x1bthe escape and after)"},
  };
  for (const auto& c : cases) EXPECT_EQ(qz::terminal::safe(c.in), c.want) << testing::PrintToString(c.in);
}

TEST(TerminalText, PlainPrefixStopsAtTheFirstCharacterToEscape) {
  const std::vector<std::pair<std::string, size_t>> cases = {
      {"", 0},
      {"all of it\n", 10},
      {"0123456789abcdef\x1b", 16},
      {"\xc3\xa9\xc2\x85", 2},
      {"abc\xe6\x97", 3},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(qz::terminal::plainPrefix(in), want) << testing::PrintToString(in);
}

// A stream written in pieces judges each character whole, wherever the pieces cut it.
TEST(TerminalText, ScreenPutsCutCharactersBackTogether) {
  struct PiecesCase {
    std::vector<std::string> pieces;
    std::string want;  // everything written, the end of the stream included
  };
  const std::vector<PiecesCase> cases = {
      {{"ab\xe6", "\x97\xa5" "c"}, "ab\xe6\x97\xa5" "c"},
      {{"\xf0", "\x9f", "\x98", "\x80!"}, "\xf0\x9f\x98\x80!"},
      {{"\xc2", "\x85"}, R"(\u0085)"},
      {{"x\xe6\x97", "\n"}, "x\\xe6\\x97\n"},
      {{"end \xf0\x9f"}, R"(end \xf0\x9f)"},
      {{"\x1b[2J", "ok"}, R"(\x1b[2Jok)"},
  };
  for (const auto& c : cases) {
    qz::terminal::Screen screen;
    std::string got;
    for (const auto& p : c.pieces) got += screen.pass(p);
    got += screen.finish();
    EXPECT_EQ(got, c.want) << testing::PrintToString(c.pieces);
  }
  qz::terminal::Screen screen;
  const std::string clean = "clean text \xe6\x97\xa5\n";
  EXPECT_EQ(screen.pass(clean).data(), clean.data());  // passed through, not copied
}

}  // namespace QZ_TU
