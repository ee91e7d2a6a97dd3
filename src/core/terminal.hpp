// Text from the platform made safe to show on a terminal: what could move the cursor, retitle
// the window or switch the character set is written visibly instead.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qz::terminal {

// The length of the leading run of s that goes out as it is: printable ASCII, newline, tab
// and well-formed UTF-8 from U+00A0 on.
size_t plainPrefix(std::string_view s);

// Appends s with every other character written visibly: a C0 control (newline and tab
// aside) and DEL as \xHH ("\x1b", two lower-case hex digits), a C1 control (U+0080..U+009F)
// as \u00HH ("\u0085"), and each byte that does not begin a well-formed UTF-8 character
// (a stray continuation byte, an overlong form, a surrogate, a sequence cut short) as \xHH.
// A backslash is left as it is, so text already quoted (%q) reads the same.
void appendSafe(std::string& out, std::string_view s);
std::string safe(std::string_view s);

// The same for a stream written in pieces: a character cut between two pieces is put back
// together before it is judged.
class Screen {
 public:
  // What to write for the next piece: the piece itself when it needs nothing (no copy), else
  // the text made here, valid until the next call. The start of a character the piece ends
  // in is held back for the next one.
  std::string_view pass(std::string_view piece);
  // The end of the stream: what is held back, escaped as the unfinished bytes it is.
  std::string_view finish();

 private:
  std::string held_, buf_;
};

}  // namespace qz::terminal
