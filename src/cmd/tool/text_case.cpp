#include "cmd/tool/text_case.hpp"

#include <locale.h>
#include <wctype.h>

#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace text_case {

// The C library's wide-character tables of a UTF-8 locale hold Unicode's simple case mappings.
// The locale is loaded on first use only (and never made the process's own), so commands that
// filter nothing pay nothing for it. Without it, only ASCII letters change case.
locale_t utf8Locale() {
  static const locale_t loc = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    if (l == locale_t(0)) l = newlocale(LC_CTYPE_MASK, "C.utf8", locale_t(0));
    return l;
  }();
  return loc;
}

char32_t mapRune(char32_t r, bool upper) {
  if (r < 0x80) {
    if (upper && r >= 'a' && r <= 'z') return r - 'a' + 'A';
    if (!upper && r >= 'A' && r <= 'Z') return r - 'A' + 'a';
    return r;
  }
  const locale_t loc = utf8Locale();
  if (loc == locale_t(0)) return r;
  const wint_t w = static_cast<wint_t>(r);
  return static_cast<char32_t>(upper ? towupper_l(w, loc) : towlower_l(w, loc));
}

std::string mapCase(std::string_view s, bool upper) {
  std::string out;
  out.reserve(s.size());
  while (!s.empty()) {
    const auto r = gofmt::decodeRune(s);
    gofmt::appendRune(out, mapRune(r.r, upper));
    s.remove_prefix(r.size);
  }
  return out;
}

}  // namespace text_case

std::string toLower(std::string_view s) { return text_case::mapCase(s, false); }
std::string toUpper(std::string_view s) { return text_case::mapCase(s, true); }

}  // namespace qz::cmd::tool
