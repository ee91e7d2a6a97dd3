/*
 * Prints values in the style of Go's fmt verbs, together with the UTF-8, quoting and float helpers
 * that printing needs. vsprintf walks the format and parses each directive's flags, width and
 * precision into a Printer's Flags. It then passes the next argument to Printer::printArg, which
 * dispatches by argument type to fmt methods that all append to the Printer's buf and read the
 * same flags. Floats go through formatFloat, which gets decimal digits from std::to_chars as a
 * Decimal and lays them out as %e or %f; strings and runes are escaped by quote and quoteRune,
 * which consult isPrint's range table. Generic JSON values print either from a node tree or
 * straight from checked JSON text, where the Printer's Text caches where nested arrays and objects
 * end, and mistakes in the format or arguments are written into the output as %! markers rather
 * than reported.
 */
#include "core/gofmt.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/json_scan.hpp"

namespace qz::gofmt {

// ---- UTF-8 -------------------------------------------------------------------------------

namespace {

// What a lead byte of a multi-byte rune announces: its size (0: not a lead byte) and the
// range its second byte must fall in.
struct Lead {
  // The whole encoding's byte count: 2, 3 or 4, or 0 for bytes that cannot start a multi-byte rune
  // (C0, C1, F5–FF and continuation bytes), which decodeRune rejects at once.
  size_t n = 0;
  // The defaults accept any continuation byte; only the first continuation byte ever gets a
  // narrower range.
  unsigned char lo = 0x80, hi = 0xBF;
};
// Classifies lead bytes by the UTF-8 rules: C2–DF start two bytes, E0–EF three, F0–F4 four. C0 and
// C1 are left out because they could only encode ASCII in two bytes.
Lead leadOf(unsigned char b0) {
  Lead l;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    l.n = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    l.n = 3;
    // After E0 a second byte below A0 would be an overlong three-byte form, and after ED one above
    // 9F would encode a surrogate (D800–DFFF).
    if (b0 == 0xE0) l.lo = 0xA0;
    if (b0 == 0xED) l.hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    l.n = 4;
    // After F0 a second byte below 90 would be overlong, and after F4 one above 8F would go past
    // U+10FFFF.
    if (b0 == 0xF0) l.lo = 0x90;
    if (b0 == 0xF4) l.hi = 0x8F;
  }
  return l;
}
// k counts bytes from the lead, so 1 is the first continuation byte, the only position whose range
// depends on the lead.
bool continues(const Lead& l, size_t k, unsigned char b) { return k == 1 ? b >= l.lo && b <= l.hi : b >= 0x80 && b <= 0xBF; }

}  // namespace

// A bad sequence yields U+FFFD with size 1, so callers step over one byte and resynchronise; an
// empty s yields size 0. A genuine U+FFFD in the input comes back with size 3, which is how
// callers tell the two apart. Example: C3 A9 gives (C3 & 0x1F) << 6 | (A9 & 0x3F) = 0xE9, size 2.
Rune decodeRune(std::string_view s) {
  constexpr Rune bad{0xFFFD, 1};
  if (s.empty()) return {0xFFFD, 0};
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) return {b0, 1};
  const Lead l = leadOf(b0);
  // A truncated sequence is reported as bad, not as short; fullRune is the test that tells the two
  // apart.
  if (l.n == 0 || s.size() < l.n) return bad;
  // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
  char32_t r = b0 & (0xFF >> (l.n + 1));
  for (size_t k = 1; k < l.n; ++k) {
    const auto b = static_cast<unsigned char>(s[k]);
    if (!continues(l, k, b)) return bad;
    r = (r << 6) | (b & 0x3F);
  }
  return {r, l.n};
}

// True when s starts with a complete rune or with bytes that can never become one (an invalid lead
// or continuation byte), and false only for a valid but cut-off prefix. Example: E2 82 is false,
// E2 41 is true, and an empty s is false.
bool fullRune(std::string_view s) {
  if (s.empty()) return false;
  const Lead l = leadOf(static_cast<unsigned char>(s[0]));
  for (size_t k = 1; k < l.n; ++k) {
    if (k == s.size()) return false;
    if (!continues(l, k, static_cast<unsigned char>(s[k]))) return true;
  }
  return true;
}

// Folds only A–Z, so bytes of 0x80 and above must match exactly; strings of different lengths
// never match.
bool equalFoldASCII(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Writes U+FFFD in place of surrogates and of values past U+10FFFF, so the output is always
// well-formed UTF-8. Example: 0x20AC gives E2 82 AC.
void appendRune(std::string& out, char32_t r) {
  if (r > 0x10FFFF || (r >= 0xD800 && r <= 0xDFFF)) r = 0xFFFD;
  if (r < 0x80) {
    out.push_back(static_cast<char>(r));
  } else if (r < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (r >> 6)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  } else if (r < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (r >> 12)));
    out.push_back(static_cast<char>(0x80 | ((r >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (r >> 18)));
    out.push_back(static_cast<char>(0x80 | ((r >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((r >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  }
}

// Each invalid byte counts as one rune, since decodeRune reports it with size 1; ASCII bytes skip
// the decoder.
size_t runeCount(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++n) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    i += decodeRune(s.substr(i)).size;
  }
  return n;
}

// Returns the largest cut position up to n that does not split a rune, or s.size() when n reaches
// the end. Example: in 61 C3 A9 with n = 2 the walk stops at the C3 lead at 1; its rune would end
// at 3, past the cut, so the cut moves back to 1.
size_t cutBoundary(std::string_view s, size_t n) {
  if (n >= s.size()) return s.size();
  // A character is at most four bytes: its lead byte lies at most three bytes back, and only
  // continuation bytes (10xxxxxx) stand between it and the cut.
  size_t start = n;
  while (start > 0 && n - start < 3 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
  // s[n] is not a continuation byte, so n already lies on a boundary.
  if (start == n) return n;
  // A stray continuation byte or a bad lead decodes with size 1 and so never reaches past n; the
  // cut then stays at n.
  return start + decodeRune(s.substr(start)).size > n ? start : n;
}

// ---- isPrint -------------------------------------------------------------------------------

namespace {

// Ranges of printable code points (categories L, M, N, P, S and U+0020), from the Unicode
// character database.
constexpr char32_t kPrintRanges[][2] = {
    {0x20, 0x7E}, {0xA1, 0xAC}, {0xAE, 0x377}, {0x37A, 0x37F}, {0x384, 0x38A}, {0x38C, 0x38C},
    {0x38E, 0x3A1}, {0x3A3, 0x52F}, {0x531, 0x556}, {0x559, 0x58A}, {0x58D, 0x58F}, {0x591, 0x5C7},
    {0x5D0, 0x5EA}, {0x5EF, 0x5F4}, {0x606, 0x61B}, {0x61D, 0x6DC}, {0x6DE, 0x70D}, {0x710, 0x74A},
    {0x74D, 0x7B1}, {0x7C0, 0x7FA}, {0x7FD, 0x82D}, {0x830, 0x83E}, {0x840, 0x85B}, {0x85E, 0x85E},
    {0x860, 0x86A}, {0x870, 0x88E}, {0x898, 0x8E1}, {0x8E3, 0x983}, {0x985, 0x98C}, {0x98F, 0x990},
    {0x993, 0x9A8}, {0x9AA, 0x9B0}, {0x9B2, 0x9B2}, {0x9B6, 0x9B9}, {0x9BC, 0x9C4}, {0x9C7, 0x9C8},
    {0x9CB, 0x9CE}, {0x9D7, 0x9D7}, {0x9DC, 0x9DD}, {0x9DF, 0x9E3}, {0x9E6, 0x9FE}, {0xA01, 0xA03},
    {0xA05, 0xA0A}, {0xA0F, 0xA10}, {0xA13, 0xA28}, {0xA2A, 0xA30}, {0xA32, 0xA33}, {0xA35, 0xA36},
    {0xA38, 0xA39}, {0xA3C, 0xA3C}, {0xA3E, 0xA42}, {0xA47, 0xA48}, {0xA4B, 0xA4D}, {0xA51, 0xA51},
    {0xA59, 0xA5C}, {0xA5E, 0xA5E}, {0xA66, 0xA76}, {0xA81, 0xA83}, {0xA85, 0xA8D}, {0xA8F, 0xA91},
    {0xA93, 0xAA8}, {0xAAA, 0xAB0}, {0xAB2, 0xAB3}, {0xAB5, 0xAB9}, {0xABC, 0xAC5}, {0xAC7, 0xAC9},
    {0xACB, 0xACD}, {0xAD0, 0xAD0}, {0xAE0, 0xAE3}, {0xAE6, 0xAF1}, {0xAF9, 0xAFF}, {0xB01, 0xB03},
    {0xB05, 0xB0C}, {0xB0F, 0xB10}, {0xB13, 0xB28}, {0xB2A, 0xB30}, {0xB32, 0xB33}, {0xB35, 0xB39},
    {0xB3C, 0xB44}, {0xB47, 0xB48}, {0xB4B, 0xB4D}, {0xB55, 0xB57}, {0xB5C, 0xB5D}, {0xB5F, 0xB63},
    {0xB66, 0xB77}, {0xB82, 0xB83}, {0xB85, 0xB8A}, {0xB8E, 0xB90}, {0xB92, 0xB95}, {0xB99, 0xB9A},
    {0xB9C, 0xB9C}, {0xB9E, 0xB9F}, {0xBA3, 0xBA4}, {0xBA8, 0xBAA}, {0xBAE, 0xBB9}, {0xBBE, 0xBC2},
    {0xBC6, 0xBC8}, {0xBCA, 0xBCD}, {0xBD0, 0xBD0}, {0xBD7, 0xBD7}, {0xBE6, 0xBFA}, {0xC00, 0xC0C},
    {0xC0E, 0xC10}, {0xC12, 0xC28}, {0xC2A, 0xC39}, {0xC3C, 0xC44}, {0xC46, 0xC48}, {0xC4A, 0xC4D},
    {0xC55, 0xC56}, {0xC58, 0xC5A}, {0xC5D, 0xC5D}, {0xC60, 0xC63}, {0xC66, 0xC6F}, {0xC77, 0xC8C},
    {0xC8E, 0xC90}, {0xC92, 0xCA8}, {0xCAA, 0xCB3}, {0xCB5, 0xCB9}, {0xCBC, 0xCC4}, {0xCC6, 0xCC8},
    {0xCCA, 0xCCD}, {0xCD5, 0xCD6}, {0xCDD, 0xCDE}, {0xCE0, 0xCE3}, {0xCE6, 0xCEF}, {0xCF1, 0xCF2},
    {0xD00, 0xD0C}, {0xD0E, 0xD10}, {0xD12, 0xD44}, {0xD46, 0xD48}, {0xD4A, 0xD4F}, {0xD54, 0xD63},
    {0xD66, 0xD7F}, {0xD81, 0xD83}, {0xD85, 0xD96}, {0xD9A, 0xDB1}, {0xDB3, 0xDBB}, {0xDBD, 0xDBD},
    {0xDC0, 0xDC6}, {0xDCA, 0xDCA}, {0xDCF, 0xDD4}, {0xDD6, 0xDD6}, {0xDD8, 0xDDF}, {0xDE6, 0xDEF},
    {0xDF2, 0xDF4}, {0xE01, 0xE3A}, {0xE3F, 0xE5B}, {0xE81, 0xE82}, {0xE84, 0xE84}, {0xE86, 0xE8A},
    {0xE8C, 0xEA3}, {0xEA5, 0xEA5}, {0xEA7, 0xEBD}, {0xEC0, 0xEC4}, {0xEC6, 0xEC6}, {0xEC8, 0xECD},
    {0xED0, 0xED9}, {0xEDC, 0xEDF}, {0xF00, 0xF47}, {0xF49, 0xF6C}, {0xF71, 0xF97}, {0xF99, 0xFBC},
    {0xFBE, 0xFCC}, {0xFCE, 0xFDA}, {0x1000, 0x10C5}, {0x10C7, 0x10C7}, {0x10CD, 0x10CD},
    {0x10D0, 0x1248}, {0x124A, 0x124D}, {0x1250, 0x1256}, {0x1258, 0x1258}, {0x125A, 0x125D},
    {0x1260, 0x1288}, {0x128A, 0x128D}, {0x1290, 0x12B0}, {0x12B2, 0x12B5}, {0x12B8, 0x12BE},
    {0x12C0, 0x12C0}, {0x12C2, 0x12C5}, {0x12C8, 0x12D6}, {0x12D8, 0x1310}, {0x1312, 0x1315},
    {0x1318, 0x135A}, {0x135D, 0x137C}, {0x1380, 0x1399}, {0x13A0, 0x13F5}, {0x13F8, 0x13FD},
    {0x1400, 0x167F}, {0x1681, 0x169C}, {0x16A0, 0x16F8}, {0x1700, 0x1715}, {0x171F, 0x1736},
    {0x1740, 0x1753}, {0x1760, 0x176C}, {0x176E, 0x1770}, {0x1772, 0x1773}, {0x1780, 0x17DD},
    {0x17E0, 0x17E9}, {0x17F0, 0x17F9}, {0x1800, 0x180D}, {0x180F, 0x1819}, {0x1820, 0x1878},
    {0x1880, 0x18AA}, {0x18B0, 0x18F5}, {0x1900, 0x191E}, {0x1920, 0x192B}, {0x1930, 0x193B},
    {0x1940, 0x1940}, {0x1944, 0x196D}, {0x1970, 0x1974}, {0x1980, 0x19AB}, {0x19B0, 0x19C9},
    {0x19D0, 0x19DA}, {0x19DE, 0x1A1B}, {0x1A1E, 0x1A5E}, {0x1A60, 0x1A7C}, {0x1A7F, 0x1A89},
    {0x1A90, 0x1A99}, {0x1AA0, 0x1AAD}, {0x1AB0, 0x1ACE}, {0x1B00, 0x1B4C}, {0x1B50, 0x1B7E},
    {0x1B80, 0x1BF3}, {0x1BFC, 0x1C37}, {0x1C3B, 0x1C49}, {0x1C4D, 0x1C88}, {0x1C90, 0x1CBA},
    {0x1CBD, 0x1CC7}, {0x1CD0, 0x1CFA}, {0x1D00, 0x1F15}, {0x1F18, 0x1F1D}, {0x1F20, 0x1F45},
    {0x1F48, 0x1F4D}, {0x1F50, 0x1F57}, {0x1F59, 0x1F59}, {0x1F5B, 0x1F5B}, {0x1F5D, 0x1F5D},
    {0x1F5F, 0x1F7D}, {0x1F80, 0x1FB4}, {0x1FB6, 0x1FC4}, {0x1FC6, 0x1FD3}, {0x1FD6, 0x1FDB},
    {0x1FDD, 0x1FEF}, {0x1FF2, 0x1FF4}, {0x1FF6, 0x1FFE}, {0x2010, 0x2027}, {0x2030, 0x205E},
    {0x2070, 0x2071}, {0x2074, 0x208E}, {0x2090, 0x209C}, {0x20A0, 0x20C0}, {0x20D0, 0x20F0},
    {0x2100, 0x218B}, {0x2190, 0x2426}, {0x2440, 0x244A}, {0x2460, 0x2B73}, {0x2B76, 0x2B95},
    {0x2B97, 0x2CF3}, {0x2CF9, 0x2D25}, {0x2D27, 0x2D27}, {0x2D2D, 0x2D2D}, {0x2D30, 0x2D67},
    {0x2D6F, 0x2D70}, {0x2D7F, 0x2D96}, {0x2DA0, 0x2DA6}, {0x2DA8, 0x2DAE}, {0x2DB0, 0x2DB6},
    {0x2DB8, 0x2DBE}, {0x2DC0, 0x2DC6}, {0x2DC8, 0x2DCE}, {0x2DD0, 0x2DD6}, {0x2DD8, 0x2DDE},
    {0x2DE0, 0x2E5D}, {0x2E80, 0x2E99}, {0x2E9B, 0x2EF3}, {0x2F00, 0x2FD5}, {0x2FF0, 0x2FFB},
    {0x3001, 0x303F}, {0x3041, 0x3096}, {0x3099, 0x30FF}, {0x3105, 0x312F}, {0x3131, 0x318E},
    {0x3190, 0x31E3}, {0x31F0, 0x321E}, {0x3220, 0xA48C}, {0xA490, 0xA4C6}, {0xA4D0, 0xA62B},
    {0xA640, 0xA6F7}, {0xA700, 0xA7CA}, {0xA7D0, 0xA7D1}, {0xA7D3, 0xA7D3}, {0xA7D5, 0xA7D9},
    {0xA7F2, 0xA82C}, {0xA830, 0xA839}, {0xA840, 0xA877}, {0xA880, 0xA8C5}, {0xA8CE, 0xA8D9},
    {0xA8E0, 0xA953}, {0xA95F, 0xA97C}, {0xA980, 0xA9CD}, {0xA9CF, 0xA9D9}, {0xA9DE, 0xA9FE},
    {0xAA00, 0xAA36}, {0xAA40, 0xAA4D}, {0xAA50, 0xAA59}, {0xAA5C, 0xAAC2}, {0xAADB, 0xAAF6},
    {0xAB01, 0xAB06}, {0xAB09, 0xAB0E}, {0xAB11, 0xAB16}, {0xAB20, 0xAB26}, {0xAB28, 0xAB2E},
    {0xAB30, 0xAB6B}, {0xAB70, 0xABED}, {0xABF0, 0xABF9}, {0xAC00, 0xD7A3}, {0xD7B0, 0xD7C6},
    {0xD7CB, 0xD7FB}, {0xF900, 0xFA6D}, {0xFA70, 0xFAD9}, {0xFB00, 0xFB06}, {0xFB13, 0xFB17},
    {0xFB1D, 0xFB36}, {0xFB38, 0xFB3C}, {0xFB3E, 0xFB3E}, {0xFB40, 0xFB41}, {0xFB43, 0xFB44},
    {0xFB46, 0xFBC2}, {0xFBD3, 0xFD8F}, {0xFD92, 0xFDC7}, {0xFDCF, 0xFDCF}, {0xFDF0, 0xFE19},
    {0xFE20, 0xFE52}, {0xFE54, 0xFE66}, {0xFE68, 0xFE6B}, {0xFE70, 0xFE74}, {0xFE76, 0xFEFC},
    {0xFF01, 0xFFBE}, {0xFFC2, 0xFFC7}, {0xFFCA, 0xFFCF}, {0xFFD2, 0xFFD7}, {0xFFDA, 0xFFDC},
    {0xFFE0, 0xFFE6}, {0xFFE8, 0xFFEE}, {0xFFFC, 0xFFFD}, {0x10000, 0x1000B}, {0x1000D, 0x10026},
    {0x10028, 0x1003A}, {0x1003C, 0x1003D}, {0x1003F, 0x1004D}, {0x10050, 0x1005D},
    {0x10080, 0x100FA}, {0x10100, 0x10102}, {0x10107, 0x10133}, {0x10137, 0x1018E},
    {0x10190, 0x1019C}, {0x101A0, 0x101A0}, {0x101D0, 0x101FD}, {0x10280, 0x1029C},
    {0x102A0, 0x102D0}, {0x102E0, 0x102FB}, {0x10300, 0x10323}, {0x1032D, 0x1034A},
    {0x10350, 0x1037A}, {0x10380, 0x1039D}, {0x1039F, 0x103C3}, {0x103C8, 0x103D5},
    {0x10400, 0x1049D}, {0x104A0, 0x104A9}, {0x104B0, 0x104D3}, {0x104D8, 0x104FB},
    {0x10500, 0x10527}, {0x10530, 0x10563}, {0x1056F, 0x1057A}, {0x1057C, 0x1058A},
    {0x1058C, 0x10592}, {0x10594, 0x10595}, {0x10597, 0x105A1}, {0x105A3, 0x105B1},
    {0x105B3, 0x105B9}, {0x105BB, 0x105BC}, {0x10600, 0x10736}, {0x10740, 0x10755},
    {0x10760, 0x10767}, {0x10780, 0x10785}, {0x10787, 0x107B0}, {0x107B2, 0x107BA},
    {0x10800, 0x10805}, {0x10808, 0x10808}, {0x1080A, 0x10835}, {0x10837, 0x10838},
    {0x1083C, 0x1083C}, {0x1083F, 0x10855}, {0x10857, 0x1089E}, {0x108A7, 0x108AF},
    {0x108E0, 0x108F2}, {0x108F4, 0x108F5}, {0x108FB, 0x1091B}, {0x1091F, 0x10939},
    {0x1093F, 0x1093F}, {0x10980, 0x109B7}, {0x109BC, 0x109CF}, {0x109D2, 0x10A03},
    {0x10A05, 0x10A06}, {0x10A0C, 0x10A13}, {0x10A15, 0x10A17}, {0x10A19, 0x10A35},
    {0x10A38, 0x10A3A}, {0x10A3F, 0x10A48}, {0x10A50, 0x10A58}, {0x10A60, 0x10A9F},
    {0x10AC0, 0x10AE6}, {0x10AEB, 0x10AF6}, {0x10B00, 0x10B35}, {0x10B39, 0x10B55},
    {0x10B58, 0x10B72}, {0x10B78, 0x10B91}, {0x10B99, 0x10B9C}, {0x10BA9, 0x10BAF},
    {0x10C00, 0x10C48}, {0x10C80, 0x10CB2}, {0x10CC0, 0x10CF2}, {0x10CFA, 0x10D27},
    {0x10D30, 0x10D39}, {0x10E60, 0x10E7E}, {0x10E80, 0x10EA9}, {0x10EAB, 0x10EAD},
    {0x10EB0, 0x10EB1}, {0x10F00, 0x10F27}, {0x10F30, 0x10F59}, {0x10F70, 0x10F89},
    {0x10FB0, 0x10FCB}, {0x10FE0, 0x10FF6}, {0x11000, 0x1104D}, {0x11052, 0x11075},
    {0x1107F, 0x110BC}, {0x110BE, 0x110C2}, {0x110D0, 0x110E8}, {0x110F0, 0x110F9},
    {0x11100, 0x11134}, {0x11136, 0x11147}, {0x11150, 0x11176}, {0x11180, 0x111DF},
    {0x111E1, 0x111F4}, {0x11200, 0x11211}, {0x11213, 0x1123E}, {0x11280, 0x11286},
    {0x11288, 0x11288}, {0x1128A, 0x1128D}, {0x1128F, 0x1129D}, {0x1129F, 0x112A9},
    {0x112B0, 0x112EA}, {0x112F0, 0x112F9}, {0x11300, 0x11303}, {0x11305, 0x1130C},
    {0x1130F, 0x11310}, {0x11313, 0x11328}, {0x1132A, 0x11330}, {0x11332, 0x11333},
    {0x11335, 0x11339}, {0x1133B, 0x11344}, {0x11347, 0x11348}, {0x1134B, 0x1134D},
    {0x11350, 0x11350}, {0x11357, 0x11357}, {0x1135D, 0x11363}, {0x11366, 0x1136C},
    {0x11370, 0x11374}, {0x11400, 0x1145B}, {0x1145D, 0x11461}, {0x11480, 0x114C7},
    {0x114D0, 0x114D9}, {0x11580, 0x115B5}, {0x115B8, 0x115DD}, {0x11600, 0x11644},
    {0x11650, 0x11659}, {0x11660, 0x1166C}, {0x11680, 0x116B9}, {0x116C0, 0x116C9},
    {0x11700, 0x1171A}, {0x1171D, 0x1172B}, {0x11730, 0x11746}, {0x11800, 0x1183B},
    {0x118A0, 0x118F2}, {0x118FF, 0x11906}, {0x11909, 0x11909}, {0x1190C, 0x11913},
    {0x11915, 0x11916}, {0x11918, 0x11935}, {0x11937, 0x11938}, {0x1193B, 0x11946},
    {0x11950, 0x11959}, {0x119A0, 0x119A7}, {0x119AA, 0x119D7}, {0x119DA, 0x119E4},
    {0x11A00, 0x11A47}, {0x11A50, 0x11AA2}, {0x11AB0, 0x11AF8}, {0x11C00, 0x11C08},
    {0x11C0A, 0x11C36}, {0x11C38, 0x11C45}, {0x11C50, 0x11C6C}, {0x11C70, 0x11C8F},
    {0x11C92, 0x11CA7}, {0x11CA9, 0x11CB6}, {0x11D00, 0x11D06}, {0x11D08, 0x11D09},
    {0x11D0B, 0x11D36}, {0x11D3A, 0x11D3A}, {0x11D3C, 0x11D3D}, {0x11D3F, 0x11D47},
    {0x11D50, 0x11D59}, {0x11D60, 0x11D65}, {0x11D67, 0x11D68}, {0x11D6A, 0x11D8E},
    {0x11D90, 0x11D91}, {0x11D93, 0x11D98}, {0x11DA0, 0x11DA9}, {0x11EE0, 0x11EF8},
    {0x11FB0, 0x11FB0}, {0x11FC0, 0x11FF1}, {0x11FFF, 0x12399}, {0x12400, 0x1246E},
    {0x12470, 0x12474}, {0x12480, 0x12543}, {0x12F90, 0x12FF2}, {0x13000, 0x1342E},
    {0x14400, 0x14646}, {0x16800, 0x16A38}, {0x16A40, 0x16A5E}, {0x16A60, 0x16A69},
    {0x16A6E, 0x16ABE}, {0x16AC0, 0x16AC9}, {0x16AD0, 0x16AED}, {0x16AF0, 0x16AF5},
    {0x16B00, 0x16B45}, {0x16B50, 0x16B59}, {0x16B5B, 0x16B61}, {0x16B63, 0x16B77},
    {0x16B7D, 0x16B8F}, {0x16E40, 0x16E9A}, {0x16F00, 0x16F4A}, {0x16F4F, 0x16F87},
    {0x16F8F, 0x16F9F}, {0x16FE0, 0x16FE4}, {0x16FF0, 0x16FF1}, {0x17000, 0x187F7},
    {0x18800, 0x18CD5}, {0x18D00, 0x18D08}, {0x1AFF0, 0x1AFF3}, {0x1AFF5, 0x1AFFB},
    {0x1AFFD, 0x1AFFE}, {0x1B000, 0x1B122}, {0x1B150, 0x1B152}, {0x1B164, 0x1B167},
    {0x1B170, 0x1B2FB}, {0x1BC00, 0x1BC6A}, {0x1BC70, 0x1BC7C}, {0x1BC80, 0x1BC88},
    {0x1BC90, 0x1BC99}, {0x1BC9C, 0x1BC9F}, {0x1CF00, 0x1CF2D}, {0x1CF30, 0x1CF46},
    {0x1CF50, 0x1CFC3}, {0x1D000, 0x1D0F5}, {0x1D100, 0x1D126}, {0x1D129, 0x1D172},
    {0x1D17B, 0x1D1EA}, {0x1D200, 0x1D245}, {0x1D2E0, 0x1D2F3}, {0x1D300, 0x1D356},
    {0x1D360, 0x1D378}, {0x1D400, 0x1D454}, {0x1D456, 0x1D49C}, {0x1D49E, 0x1D49F},
    {0x1D4A2, 0x1D4A2}, {0x1D4A5, 0x1D4A6}, {0x1D4A9, 0x1D4AC}, {0x1D4AE, 0x1D4B9},
    {0x1D4BB, 0x1D4BB}, {0x1D4BD, 0x1D4C3}, {0x1D4C5, 0x1D505}, {0x1D507, 0x1D50A},
    {0x1D50D, 0x1D514}, {0x1D516, 0x1D51C}, {0x1D51E, 0x1D539}, {0x1D53B, 0x1D53E},
    {0x1D540, 0x1D544}, {0x1D546, 0x1D546}, {0x1D54A, 0x1D550}, {0x1D552, 0x1D6A5},
    {0x1D6A8, 0x1D7CB}, {0x1D7CE, 0x1DA8B}, {0x1DA9B, 0x1DA9F}, {0x1DAA1, 0x1DAAF},
    {0x1DF00, 0x1DF1E}, {0x1E000, 0x1E006}, {0x1E008, 0x1E018}, {0x1E01B, 0x1E021},
    {0x1E023, 0x1E024}, {0x1E026, 0x1E02A}, {0x1E100, 0x1E12C}, {0x1E130, 0x1E13D},
    {0x1E140, 0x1E149}, {0x1E14E, 0x1E14F}, {0x1E290, 0x1E2AE}, {0x1E2C0, 0x1E2F9},
    {0x1E2FF, 0x1E2FF}, {0x1E7E0, 0x1E7E6}, {0x1E7E8, 0x1E7EB}, {0x1E7ED, 0x1E7EE},
    {0x1E7F0, 0x1E7FE}, {0x1E800, 0x1E8C4}, {0x1E8C7, 0x1E8D6}, {0x1E900, 0x1E94B},
    {0x1E950, 0x1E959}, {0x1E95E, 0x1E95F}, {0x1EC71, 0x1ECB4}, {0x1ED01, 0x1ED3D},
    {0x1EE00, 0x1EE03}, {0x1EE05, 0x1EE1F}, {0x1EE21, 0x1EE22}, {0x1EE24, 0x1EE24},
    {0x1EE27, 0x1EE27}, {0x1EE29, 0x1EE32}, {0x1EE34, 0x1EE37}, {0x1EE39, 0x1EE39},
    {0x1EE3B, 0x1EE3B}, {0x1EE42, 0x1EE42}, {0x1EE47, 0x1EE47}, {0x1EE49, 0x1EE49},
    {0x1EE4B, 0x1EE4B}, {0x1EE4D, 0x1EE4F}, {0x1EE51, 0x1EE52}, {0x1EE54, 0x1EE54},
    {0x1EE57, 0x1EE57}, {0x1EE59, 0x1EE59}, {0x1EE5B, 0x1EE5B}, {0x1EE5D, 0x1EE5D},
    {0x1EE5F, 0x1EE5F}, {0x1EE61, 0x1EE62}, {0x1EE64, 0x1EE64}, {0x1EE67, 0x1EE6A},
    {0x1EE6C, 0x1EE72}, {0x1EE74, 0x1EE77}, {0x1EE79, 0x1EE7C}, {0x1EE7E, 0x1EE7E},
    {0x1EE80, 0x1EE89}, {0x1EE8B, 0x1EE9B}, {0x1EEA1, 0x1EEA3}, {0x1EEA5, 0x1EEA9},
    {0x1EEAB, 0x1EEBB}, {0x1EEF0, 0x1EEF1}, {0x1F000, 0x1F02B}, {0x1F030, 0x1F093},
    {0x1F0A0, 0x1F0AE}, {0x1F0B1, 0x1F0BF}, {0x1F0C1, 0x1F0CF}, {0x1F0D1, 0x1F0F5},
    {0x1F100, 0x1F1AD}, {0x1F1E6, 0x1F202}, {0x1F210, 0x1F23B}, {0x1F240, 0x1F248},
    {0x1F250, 0x1F251}, {0x1F260, 0x1F265}, {0x1F300, 0x1F6D7}, {0x1F6DD, 0x1F6EC},
    {0x1F6F0, 0x1F6FC}, {0x1F700, 0x1F773}, {0x1F780, 0x1F7D8}, {0x1F7E0, 0x1F7EB},
    {0x1F7F0, 0x1F7F0}, {0x1F800, 0x1F80B}, {0x1F810, 0x1F847}, {0x1F850, 0x1F859},
    {0x1F860, 0x1F887}, {0x1F890, 0x1F8AD}, {0x1F8B0, 0x1F8B1}, {0x1F900, 0x1FA53},
    {0x1FA60, 0x1FA6D}, {0x1FA70, 0x1FA74}, {0x1FA78, 0x1FA7C}, {0x1FA80, 0x1FA86},
    {0x1FA90, 0x1FAAC}, {0x1FAB0, 0x1FABA}, {0x1FAC0, 0x1FAC5}, {0x1FAD0, 0x1FAD9},
    {0x1FAE0, 0x1FAE7}, {0x1FAF0, 0x1FAF6}, {0x1FB00, 0x1FB92}, {0x1FB94, 0x1FBCA},
    {0x1FBF0, 0x1FBF9}, {0x20000, 0x2A6DF}, {0x2A700, 0x2B738}, {0x2B740, 0x2B81D},
    {0x2B820, 0x2CEA1}, {0x2CEB0, 0x2EBE0}, {0x2F800, 0x2FA1D}, {0x30000, 0x3134A},
    {0xE0100, 0xE01EF},
};

}  // namespace

// ASCII is decided directly. Above it, a binary search needs kPrintRanges sorted by start with no
// overlaps: upper_bound finds the first range starting after r, so only the range just before it
// can hold r. Example: for r = 0xAD it lands on {0xAE, 0x377}, steps back to {0xA1, 0xAC}, and
// 0xAD > 0xAC gives false.
bool isPrint(char32_t r) {
  if (r < 0x80) return r >= 0x20 && r < 0x7F;
  const auto* first = std::begin(kPrintRanges);
  const auto* last = std::end(kPrintRanges);
  const auto* it = std::upper_bound(first, last, r, [](char32_t v, const char32_t(&range)[2]) { return v < range[0]; });
  // r lies below the start of the first range.
  if (it == first) return false;
  --it;
  return r <= (*it)[1];
}

// ---- quoting ------------------------------------------------------------------------------

namespace {

// Indexed by a nibble (0–15); the literal's trailing NUL is never read.
constexpr char kLowerHex[] = "0123456789abcdef";
constexpr char kUpperHex[] = "0123456789ABCDEF";

// Excludes surrogates and values past U+10FFFF, the same runes appendRune would replace.
bool validRune(char32_t r) { return r <= 0x10FFFF && !(r >= 0xD800 && r <= 0xDFFF); }

void appendEscapedRune(std::string& out, char32_t r, char quoteChar, bool asciiOnly) {
  // The delimiter and the backslash are printable, so they must be caught before the literal copy
  // below.
  if (r == static_cast<char32_t>(quoteChar) || r == '\\') {
    out.push_back('\\');
    out.push_back(static_cast<char>(r));
    return;
  }
  if (asciiOnly) {
    if (r < 0x80 && isPrint(r)) {
      out.push_back(static_cast<char>(r));
      return;
    }
  } else if (isPrint(r)) {
    appendRune(out, r);
    return;
  }
  switch (r) {
    case '\a': out += "\\a"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '\v': out += "\\v"; return;
    default: break;
  }
  // Example: 0x1B, which has no named escape, gives \x1b.
  if (r < ' ' || r == 0x7F) {
    out += "\\x";
    out.push_back(kLowerHex[r >> 4]);
    out.push_back(kLowerHex[r & 0xF]);
    return;
  }
  // An out-of-range value is written as the escape of U+FFFD.
  if (!validRune(r)) r = 0xFFFD;
  if (r < 0x10000) {
    out += "\\u";
    for (int s = 12; s >= 0; s -= 4) out.push_back(kLowerHex[(r >> s) & 0xF]);
  } else {
    out += "\\U";
    for (int s = 28; s >= 0; s -= 4) out.push_back(kLowerHex[(r >> s) & 0xF]);
  }
}

// Escapes with the single quote as delimiter, so a double quote inside stays unescaped, as '"'.
std::string quoteRune(char32_t r, bool asciiOnly) {
  if (!validRune(r)) r = 0xFFFD;
  std::string out = "'";
  appendEscapedRune(out, r, '\'', asciiOnly);
  out.push_back('\'');
  return out;
}

// Whether s can be written between backquotes unchanged: valid UTF-8 without a BOM, no
// control character other than tab, no backquote and no DEL.
bool canBackquote(std::string_view s) {
  // A size-1 result of U+FFFD can only be an invalid byte, since a real U+FFFD is three bytes
  // long; multi-byte runes are allowed, except the BOM.
  while (!s.empty()) {
    Rune r = decodeRune(s);
    s.remove_prefix(r.size);
    if (r.size > 1) {
      if (r.r == 0xFEFF) return false;
      continue;
    }
    if (r.r == 0xFFFD) return false;
    if ((r.r < ' ' && r.r != '\t') || r.r == '`' || r.r == 0x7F) return false;
  }
  return true;
}

}  // namespace

// Builds a double-quoted literal. Bytes below 0x80 are taken one at a time without decoding. A
// byte that does not start a valid rune is written as \x of that byte rather than as U+FFFD, so
// the exact bytes survive. Example: 61 FF gives "a\xff".
std::string quote(std::string_view s, bool asciiOnly) {
  std::string out;
  // Two more for the quotes; escapes can still grow it further.
  out.reserve(s.size() + 2);
  out.push_back('"');
  while (!s.empty()) {
    const auto b = static_cast<unsigned char>(s[0]);
    Rune r{b, 1};
    if (b >= 0x80) r = decodeRune(s);
    // Separates an invalid byte from a real U+FFFD, which decodes with size 3.
    if (r.size == 1 && r.r == 0xFFFD) {
      out += "\\x";
      out.push_back(kLowerHex[b >> 4]);
      out.push_back(kLowerHex[b & 0xF]);
    } else {
      appendEscapedRune(out, r.r, '"', asciiOnly);
    }
    s.remove_prefix(r.size);
  }
  out.push_back('"');
  return out;
}

// ---- formatFloat ---------------------------------------------------------------------------

namespace {

// A decimal: the significant digits without trailing zeros, and the position of the
// decimal point (value = 0.digits × 10^dp). Zero has no digits.
struct Decimal {
  // Digits as characters, with no leading or trailing zeros; empty means zero. Example: 123.45 is
  // d = "12345", dp = 3.
  std::string d;
  // Can be zero or negative: 0.005 is d = "5", dp = -2.
  int dp = 0;
};

// Zero becomes no digits and dp 0, which fmtE and fmtF rely on to print 0 and exponent +00.
void trimDecimal(Decimal& x) {
  while (!x.d.empty() && x.d.back() == '0') x.d.pop_back();
  if (x.d.empty()) x.dp = 0;
}

// From std::to_chars' scientific form "d[.ddd]e±XX".
Decimal fromScientific(const char* b, const char* e) {
  // Skips the point and reads the exponent; since one digit stands before the point, dp = exp + 1.
  // Example: "1.2345e+02" gives d "12345", dp 3, and "0e+00" gives no digits and dp 0.
  Decimal x;
  const char* p = b;
  for (; p < e && *p != 'e'; ++p)
    if (*p != '.') x.d.push_back(*p);
  int exp = 0;
  if (p < e) {
    ++p;
    // std::from_chars does not accept a leading plus sign, so it is skipped here; a minus sign is
    // parsed.
    if (p < e && *p == '+') ++p;
    std::from_chars(p, e, exp);
  }
  x.dp = exp + 1;
  trimDecimal(x);
  return x;
}

// std::to_chars without a precision gives the shortest digits that read back as the same double.
Decimal shortestDecimal(double a) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
  return fromScientific(buf, res.ptr);
}

// Rounded to n significant digits.
Decimal significantDecimal(double a, int n) {
  // n - 1 digits after the point in scientific form gives n significant digits, rounded; every
  // caller passes an n of at least 1.
  std::string buf(static_cast<size_t>(n) + 32, '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::scientific, n - 1);
  return fromScientific(buf.data(), res.ptr);
}

// Rounded to prec digits after the decimal point.
Decimal fixedDecimal(double a, int prec) {
  // Joins the integer and fraction digits into one string, then drops leading zeros, lowering dp
  // by one for each. Example: 0.05 with prec 1 formats as "0.1", joined as "01"; one leading zero
  // goes, so d = "1" and dp = 1 - 1 = 0.
  std::string buf(static_cast<size_t>(prec) + 340, '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::fixed, prec);
  std::string all;
  int intLen = -1;
  for (const char* p = buf.data(); p < res.ptr; ++p) {
    if (*p == '.') intLen = static_cast<int>(all.size());
    else all.push_back(*p);
  }
  // Without a point (prec 0), every digit is an integer digit.
  if (intLen < 0) intLen = static_cast<int>(all.size());
  size_t lead = 0;
  while (lead < all.size() && all[lead] == '0') ++lead;
  Decimal x;
  x.d = all.substr(lead);
  x.dp = intLen - static_cast<int>(lead);
  trimDecimal(x);
  return x;
}

// Lays out d.ddd…e±XX with exactly prec digits after the point, padding with zeros. It takes the
// digits as given, without rounding, and every caller in this file passes at most prec + 1 of
// them. The exponent has at least two digits. Example: d "15", dp 1, prec 3 gives 1.500e+00.
std::string fmtE(bool neg, const Decimal& x, int prec, char fmt) {
  std::string o;
  if (neg) o.push_back('-');
  const int nd = static_cast<int>(x.d.size());
  o.push_back(nd == 0 ? '0' : x.d[0]);
  if (prec > 0) {
    o.push_back('.');
    int i = 1;
    const int m = std::min(nd, prec + 1);
    if (i < m) {
      o.append(x.d, static_cast<size_t>(i), static_cast<size_t>(m - i));
      i = m;
    }
    for (; i <= prec; ++i) o.push_back('0');
  }
  o.push_back(fmt);
  // Zero has no digits and prints exponent +00 instead of dp - 1.
  int exp = nd == 0 ? 0 : x.dp - 1;
  if (exp < 0) {
    o.push_back('-');
    exp = -exp;
  } else {
    o.push_back('+');
  }
  if (exp < 10) {
    o.push_back('0');
    o.push_back(static_cast<char>('0' + exp));
  } else if (exp < 100) {
    o.push_back(static_cast<char>('0' + exp / 10));
    o.push_back(static_cast<char>('0' + exp % 10));
  } else {
    o.push_back(static_cast<char>('0' + exp / 100));
    o.push_back(static_cast<char>('0' + exp / 10 % 10));
    o.push_back(static_cast<char>('0' + exp % 10));
  }
  return o;
}

// Writes the integer part from the digits before dp, zero-filled past them, or a single 0 when dp
// ≤ 0. Then it writes prec fraction digits read at index dp + i - 1, with zeros outside the
// digits. Digits past prec are cut, not rounded. Example: d "5", dp -2, prec 3 gives 0.005.
std::string fmtF(bool neg, const Decimal& x, int prec) {
  std::string o;
  if (neg) o.push_back('-');
  const int nd = static_cast<int>(x.d.size());
  if (x.dp > 0) {
    int m = std::min(nd, x.dp);
    o.append(x.d, 0, static_cast<size_t>(m));
    for (; m < x.dp; ++m) o.push_back('0');
  } else {
    o.push_back('0');
  }
  if (prec > 0) {
    o.push_back('.');
    for (int i = 1; i <= prec; ++i) {
      const int j = x.dp + i - 1;
      o.push_back(j >= 0 && j < nd ? x.d[static_cast<size_t>(j)] : '0');
    }
  }
  return o;
}

}  // namespace

// fmt is e, f or g in either case, and the case changes only the exponent letter. A negative prec
// asks for the fewest digits that read back as v. The sign comes from signbit, so -0.0 prints as
// -0.
std::string formatFloat(double v, char fmt, int prec) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "+Inf" : "-Inf";
  const bool neg = std::signbit(v);
  const double a = std::fabs(v);
  const bool shortest = prec < 0;
  // Setting bit 0x20 lowercases the ASCII letters E, F and G.
  const char kind = static_cast<char>(fmt | 0x20);  // 'e', 'f' or 'g'
  Decimal x;
  if (shortest) {
    x = shortestDecimal(a);
    const int nd = static_cast<int>(x.d.size());
    // In the shortest form, %e shows every digit but the first after the point, %f every digit
    // past the point, and %g takes the digit count as its precision. Example: 123.45 has nd 5 and
    // dp 3, so prec is 4 for e (1.2345e+02) and 2 for f (123.45).
    if (kind == 'e') prec = std::max(nd - 1, 0);
    else if (kind == 'f') prec = std::max(nd - x.dp, 0);
    else prec = nd;
  } else if (kind == 'e') {
    // prec counts digits after the point, so one more significant digit is needed.
    x = significantDecimal(a, prec + 1);
  } else if (kind == 'f') {
    x = fixedDecimal(a, prec);
  } else {
    // %g counts significant digits, and zero of them is treated as one.
    if (prec == 0) prec = 1;
    x = significantDecimal(a, prec);
  }
  if (kind == 'e') return fmtE(neg, x, prec, fmt);
  if (kind == 'f') return fmtF(neg, x, prec);
  // %e is used when the exponent is below -4 or at least the precision; the shortest form
  // decides with precision 6.
  const int nd = static_cast<int>(x.d.size());
  int eprec = prec;
  // When the value is an integer with fewer digits than the precision, the switch to %e is judged
  // against the digit count instead.
  if (eprec > nd && nd >= x.dp) eprec = nd;
  if (shortest) eprec = 6;
  const int exp = x.dp - 1;
  if (exp < -4 || exp >= eprec) {
    // %g drops trailing zeros, so the precision shrinks to the digits held. Example, shortest
    // 1234567.0: nd 7, dp 7, exp 6 ≥ 6, so it prints 1.234567e+06.
    if (prec > nd) prec = nd;
    return fmtE(neg, x, prec - 1, fmt == 'G' ? 'E' : 'e');
  }
  // Example, shortest 0.0001: nd 1, dp -3, exp -4, so %f; prec 1 > dp makes prec = nd = 1, and 1 -
  // (-3) gives 4 fraction digits: 0.0001.
  if (prec > x.dp) prec = nd;
  return fmtF(neg, x, std::max(prec - x.dp, 0));
}

// ---- the printer (vsprintf) -------------------------------------------------------------------

namespace {

// One directive's flags, width and precision, reset for every directive by vsprintf.
struct Flags {
  bool minus = false, plus = false, zero = false, space = false, sharp = false, sharpV = false;
  // These tell a width or precision of zero apart from none given.
  bool widPresent = false, precPresent = false;
  int wid = 0, prec = 0;
};

// A generic value to print: a node, or the value at `at` in the checked JSON text the printer
// reads; neither: null.
struct Generic {
  const json::Node* node = nullptr;
  const char* at = nullptr;
  // With neither pointer set the value is null; in text, the kind is read from the value's first
  // byte.
  json::Kind kind() const { return node ? node->kind : at ? json::scan::kind(*at) : json::Kind::Null; }
};

// Empty text yields no pointer, so that value prints as null.
Generic genericOf(const Arg& a) {
  if (a.node()) return {a.node()};
  return {nullptr, a.str().empty() ? nullptr : a.str().data()};
}

// The type names reported by %T and in error markers: JSON numbers read as float64, and arrays and
// objects as interface slices and string maps.
std::string_view genericTypeName(json::Kind kind) {
  switch (kind) {
    case json::Kind::Null: return "<nil>";
    case json::Kind::Bool: return "bool";
    case json::Kind::Number: return "float64";
    case json::Kind::String: return "string";
    case json::Kind::Array: return "[]interface {}";
    case json::Kind::Object: return "map[string]interface {}";
    case json::Kind::Raw: return "json.RawMessage";
  }
  return "interface {}";
}

// The name that %T and %!(EXTRA …) report; a generic value takes the name of the kind it holds.
std::string_view argTypeName(const Arg& a) {
  switch (a.type()) {
    case Arg::T::Str: return "string";
    case Arg::T::Int: return "int";
    case Arg::T::Uint: return "uint";
    case Arg::T::Float: return "float64";
    case Arg::T::Bool: return "bool";
    case Arg::T::Generic: return genericTypeName(genericOf(a).kind());
    case Arg::T::Strs: return "[]string";
    case Arg::T::Ints: return "[]int64";
    case Arg::T::Floats: return "[]float64";
  }
  return "?";
}

// Where each array and object of a checked JSON text ends, for those inside the one that starts
// at p (p's included): (start, end) pairs in the order they start.
void findEnds(const char* p, const char* end, std::vector<std::pair<const char*, const char*>>& out) {
  // open holds indexes into out of the containers not yet closed, so each closing bracket fills in
  // the innermost one.
  std::vector<size_t> open;
  for (; p < end; ++p) {
    switch (*p) {
      // Brackets inside strings must not count; subtracting one makes the loop's increment land on
      // the byte skipString returned.
      case '"': p = json::scan::skipString(p, end) - 1; break;
      case '[':
      case '{':
        open.push_back(out.size());
        out.emplace_back(p, nullptr);
        break;
      case ']':
      case '}':
        out[open.back()].second = p + 1;
        open.pop_back();
        // Stops once the container at p closes, so nothing after it is scanned.
        if (open.empty()) return;
        break;
      default: break;
    }
  }
}

// Collects output in buf. vsprintf sets f before each argument, and every fmt method reads it;
// several clear f.zero around pad and restore it afterwards. text_ persists across the
// printGeneric calls of one argument.
class Printer {
 public:
  std::string buf;
  Flags f;

  // %T prints only the type name, still under width and precision; every other verb goes by the
  // argument's type.
  void printArg(const Arg& a, char32_t verb) {
    if (verb == 'T') {
      fmtS(argTypeName(a));
      return;
    }
    // %#v is tracked as sharpV, so that '#' keeps its other meanings (backquotes, 0x prefixes) out
    // of %v.
    if (verb == 'v' && f.sharp) {
      f.sharpV = true;
      f.sharp = false;
    }
    switch (a.type()) {
      case Arg::T::Str: fmtString(a.str(), verb); break;
      case Arg::T::Int: fmtInt(static_cast<uint64_t>(a.i()), true, verb, "int"); break;
      case Arg::T::Uint: fmtInt(a.u(), false, verb, "uint"); break;
      case Arg::T::Float: fmtFloatVerb(a.f(), verb); break;
      case Arg::T::Bool: fmtBool(a.b(), verb); break;
      case Arg::T::Generic:
        // Points text_ at the end of this argument's text, which also drops any ends cached for an
        // earlier argument.
        if (!a.node()) text_ = Text{a.str().data() + a.str().size()};
        printGeneric(genericOf(a), verb, true);
        break;
      // Slices print as [a b c], with each element under the same verb and flags.
      case Arg::T::Strs: list(a.strs(), [&](const std::string& s) { fmtString(s, verb); }); break;
      case Arg::T::Ints:
        list(a.ints(), [&](int64_t v) { fmtInt(static_cast<uint64_t>(v), true, verb, "int64"); });
        break;
      case Arg::T::Floats: list(a.floats(), [&](double v) { fmtFloatVerb(v, verb); }); break;
    }
  }

 private:
  // Writes the items space-separated inside brackets; each call writes its own element into buf.
  template <class V, class F>
  void list(const V& items, F each) {
    buf.push_back('[');
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0) buf.push_back(' ');
      each(items[i]);
    }
    buf.push_back(']');
  }

  // Writes %!verb(type=value), with the value printed through printV under the current flags.
  // Example: %d of the string hi gives %!d(string=hi).
  template <class F>
  void badVerb(char32_t verb, std::string_view type, F printV) {
    buf += "%!";
    appendRune(buf, verb);
    buf.push_back('(');
    buf += type;
    buf.push_back('=');
    printV();
    buf.push_back(')');
  }

  // Fills with zeros only when the 0 flag is on; callers that must not zero-pad clear f.zero
  // around the call.
  void writePadding(size_t n) { buf.append(n, f.zero ? '0' : ' '); }

  // Pads to the width in runes: on the left, or on the right with '-'.
  void pad(std::string_view s) {
    if (!f.widPresent || f.wid == 0) {
      buf += s;
      return;
    }
    // Width counts runes, not bytes: é padded to width 5 gets four fill characters.
    const size_t w = runeCount(s);
    if (w >= static_cast<size_t>(f.wid)) {
      buf += s;
      return;
    }
    const size_t n = static_cast<size_t>(f.wid) - w;
    if (!f.minus) {
      writePadding(n);
      buf += s;
    } else {
      buf += s;
      writePadding(n);
    }
  }

  // Keeps the first prec runes of s; a byte that does not decode still counts as one rune and
  // moves one byte, and the max guards against a size of zero.
  std::string_view truncateRunes(std::string_view s) const {
    if (!f.precPresent) return s;
    size_t i = 0;
    for (int n = 0; n < f.prec && i < s.size(); ++n) i += std::max<size_t>(decodeRune(s.substr(i)).size, 1);
    return s.substr(0, i);
  }

  // For %s, precision cuts runes first, and then width pads.
  void fmtS(std::string_view s) { pad(truncateRunes(s)); }

  // Truncation comes before quoting, so precision counts characters of the text, not of the
  // literal. '#' uses backquotes when the text allows it, and '+' asks quote for ASCII-only
  // output.
  void fmtQ(std::string_view s) {
    s = truncateRunes(s);
    if (f.sharp && canBackquote(s)) {
      std::string b = "`";
      b += s;
      b += "`";
      pad(b);
      return;
    }
    pad(quote(s, f.plus));
  }

  // Precision limits the bytes shown, not the runes. With the space flag the bytes are separated
  // and '#' prefixes each one; without it, '#' prefixes only the first. Example: "% #x" of hi
  // gives 0x68 0x69. An empty input writes only the width in fill characters.
  void fmtSx(std::string_view s, bool upper) {
    const char* digits = upper ? kUpperHex : kLowerHex;
    size_t length = s.size();
    if (f.precPresent && static_cast<size_t>(f.prec) < length) length = static_cast<size_t>(f.prec);
    if (length == 0) {
      if (f.widPresent) writePadding(static_cast<size_t>(f.wid));
      return;
    }
    std::string b;
    for (size_t i = 0; i < length; ++i) {
      if (f.space && i > 0) b.push_back(' ');
      if (f.sharp && (f.space || i == 0)) b += upper ? "0X" : "0x";
      const auto c = static_cast<unsigned char>(s[i]);
      b.push_back(digits[c >> 4]);
      b.push_back(digits[c & 0xF]);
    }
    pad(b);
  }

  // %v prints plain text, or a quoted literal under %#v.
  void fmtString(std::string_view s, char32_t verb) {
    switch (verb) {
      case 'v':
        if (f.sharpV) fmtQ(s);
        else fmtS(s);
        return;
      case 's': fmtS(s); return;
      case 'x': fmtSx(s, false); return;
      case 'X': fmtSx(s, true); return;
      case 'q': fmtQ(s); return;
      // The value inside the error marker is printed with %v.
      default: badVerb(verb, "string", [&] { fmtString(s, 'v'); });
    }
  }

  void fmtBool(bool b, char32_t verb) {
    if (verb == 't' || verb == 'v') pad(b ? "true" : "false");
    else badVerb(verb, "bool", [&] { fmtBool(b, 'v'); });
  }

  // For signed types u holds the two's-complement bits and is negated here; for the most negative
  // value the bits stay the same and read as its unsigned magnitude. Digits are built in reverse,
  // so prefixes are appended reversed. Example: %05d of -42 sets prec to 5 - 1 = 4, builds
  // "2400-", and reverses it to -0042.
  void fmtInteger(uint64_t u, unsigned base, bool isSigned, char32_t verb, const char* digits) {
    const bool negative = isSigned && static_cast<int64_t>(u) < 0;
    if (negative) u = ~u + 1;
    int prec = 0;
    if (f.precPresent) {
      prec = f.prec;
      // A zero value with an explicit precision of 0 prints no digits, only the width in spaces.
      if (prec == 0 && u == 0) {
        const bool oldZero = f.zero;
        f.zero = false;
        writePadding(static_cast<size_t>(f.wid));
        f.zero = oldZero;
        return;
      }
    } else if (f.zero && f.widPresent) {
      // With 0 and a width but no precision, the width becomes the digit count, so zeros go
      // between the sign and the digits rather than before the sign.
      prec = f.wid;
      if (negative || f.plus || f.space) --prec;  // room for the sign
    }
    std::string rev;
    do {
      rev.push_back(digits[u % base]);
      u /= base;
    } while (u != 0);
    while (static_cast<int>(rev.size()) < prec) rev.push_back('0');
    // '#' adds 0b, or a leading 0 for octal unless the first digit is already 0, or 0x/0X; %O adds
    // 0o regardless of the flag.
    if (f.sharp) {
      if (base == 2) rev += "b0";
      else if (base == 8 && rev.back() != '0') rev.push_back('0');
      else if (base == 16) rev += digits == kUpperHex ? "X0" : "x0";
    }
    if (verb == 'O') rev += "o0";
    if (negative) rev.push_back('-');
    else if (f.plus) rev.push_back('+');
    else if (f.space) rev.push_back(' ');
    std::reverse(rev.begin(), rev.end());
    // Zero padding has already been done through prec, so pad must fill with spaces.
    const bool oldZero = f.zero;
    f.zero = false;
    pad(rev);
    f.zero = oldZero;
  }

  // type names the argument in error markers. v and d print decimal, while c, q and U treat the
  // value as a code point.
  void fmtInt(uint64_t u, bool isSigned, char32_t verb, std::string_view type) {
    switch (verb) {
      case 'v':
      case 'd': fmtInteger(u, 10, isSigned, verb, kLowerHex); return;
      case 'b': fmtInteger(u, 2, isSigned, verb, kLowerHex); return;
      case 'o':
      case 'O': fmtInteger(u, 8, isSigned, verb, kLowerHex); return;
      case 'x': fmtInteger(u, 16, isSigned, verb, kLowerHex); return;
      case 'X': fmtInteger(u, 16, isSigned, verb, kUpperHex); return;
      case 'c': {
        // Negative values and those past U+10FFFF print as U+FFFD; appendRune replaces surrogates.
        const bool bad = (isSigned && static_cast<int64_t>(u) < 0) || u > 0x10FFFF;
        std::string s;
        appendRune(s, bad ? 0xFFFD : static_cast<char32_t>(u));
        pad(s);
        return;
      }
      case 'q': {
        const bool bad = (isSigned && static_cast<int64_t>(u) < 0) || u > 0x10FFFF;
        pad(quoteRune(bad ? 0xFFFD : static_cast<char32_t>(u), f.plus));
        return;
      }
      case 'U': {
        std::string s = "U+";
        std::string hex;
        uint64_t v = u;
        do {
          hex.insert(hex.begin(), kUpperHex[v & 0xF]);
          v >>= 4;
        } while (v != 0);
        // At least four hex digits, more when the precision asks for them. Example: 0x41 gives
        // U+0041, and with '#' U+0041 'A'.
        const size_t minDigits = f.precPresent && f.prec > 4 ? static_cast<size_t>(f.prec) : 4;
        if (hex.size() < minDigits) hex.insert(0, minDigits - hex.size(), '0');
        s += hex;
        if (f.sharp && u <= 0x10FFFF && isPrint(static_cast<char32_t>(u))) {
          s += " '";
          appendRune(s, static_cast<char32_t>(u));
          s += "'";
        }
        const bool oldZero = f.zero;
        f.zero = false;
        pad(s);
        f.zero = oldZero;
        return;
      }
      default: badVerb(verb, type, [&] { fmtInt(u, isSigned, 'v', type); });
    }
  }

  // An explicit sign is put in front so the flags can be applied by editing one character: '+'
  // stays under the plus flag, becomes a space under the space flag, and is dropped otherwise.
  // Zero padding goes after the sign: %08.3f of -3.14159 gives -003.142.
  void fmtFloat(double v, char verb, int prec) {
    if (f.precPresent) prec = f.prec;
    std::string num = formatFloat(v, verb, prec);
    if (num[0] != '-' && num[0] != '+') num.insert(num.begin(), '+');
    if (f.space && num[0] == '+' && !f.plus) num[0] = ' ';
    // Infinities and NaN never get zero padding; NaN drops the added sign unless the space or plus
    // flag asked for one.
    if (num[1] == 'I' || num[1] == 'N') {
      const bool oldZero = f.zero;
      f.zero = false;
      if (num[1] == 'N' && !f.space && !f.plus) num.erase(0, 1);
      pad(num);
      f.zero = oldZero;
      return;
    }
    // A sign is shown when it is '-' or ' ', or '+' under the plus flag.
    if (f.plus || num[0] != '+') {
      if (f.zero && f.widPresent && f.wid > static_cast<int>(num.size())) {
        buf.push_back(num[0]);
        writePadding(static_cast<size_t>(f.wid) - num.size());
        buf.append(num, 1);
        return;
      }
      pad(num);
      return;
    }
    pad(std::string_view(num).substr(1));
  }

  // %v and %g use the shortest digits; %e, %E and %f default to six digits after the point, and %F
  // prints as %f.
  void fmtFloatVerb(double v, char32_t verb) {
    switch (verb) {
      case 'v': fmtFloat(v, 'g', -1); return;
      case 'g':
      case 'G': fmtFloat(v, static_cast<char>(verb), -1); return;
      case 'e':
      case 'E':
      case 'f': fmtFloat(v, static_cast<char>(verb), 6); return;
      case 'F': fmtFloat(v, 'f', 6); return;
      default: badVerb(verb, "float64", [&] { fmtFloatVerb(v, 'v'); });
    }
  }

  // The JSON text the generic value being printed is read from (checked already), and where the
  // arrays and objects inside one of its objects end: found in one pass over that object when
  // one of its members is first passed over, so that taking members in key order does not read
  // a value again at every object it is nested in.
  struct Text {
    // One past the last byte of the text; every scan stops there.
    const char* end = nullptr;
    // Start and end of each container found by findEnds, sorted by start because findEnds records
    // them in the order they open; the first pair is the outermost container scanned.
    std::vector<std::pair<const char*, const char*>> ends;
    size_t next = 0;  // where the next look-up is tried first
  };
  Text text_;

  // Where the value at `at`, a member of the object at `object`, ends in the text.
  const char* valueEnd(const char* at, const char* object) {
    namespace scan = json::scan;
    switch (*at) {
      case '"': return scan::skipString(at, text_.end);
      case 't':
      // The text is checked, so true and null are four bytes long and false five.
      case 'n': return at + 4;
      case 'f': return at + 5;
      case '[':
      case '{': break;
      default: return scan::number(at, text_.end);
    }
    auto& ends = text_.ends;
    // The cache covers only the containers inside ends.front(); a value outside it belongs to a
    // new object, so the object holding this member is scanned.
    if (ends.empty() || at < ends.front().first || at >= ends.front().second) {
      ends.clear();
      text_.next = 0;
      findEnds(object, text_.end, ends);
    }
    // Members are looked up in text order, so the entry after the last hit usually matches;
    // otherwise a binary search on the sorted starts finds it.
    size_t i = text_.next;
    if (i >= ends.size() || ends[i].first != at)
      i = static_cast<size_t>(std::lower_bound(ends.begin(), ends.end(), at,
                                               [](const auto& e, const char* p) { return e.first < p; }) -
                              ends.begin());
    text_.next = i + 1;
    return ends[i].second;
  }

  // A generic JSON value: null as <nil> (%!verb(<nil>) at the top under another verb),
  // numbers as floats, arrays as [a b], objects as map[k:v k:v] with sorted keys, a repeated key
  // taking its last value. For a value in the text, returns where it ends.
  const char* printGeneric(Generic v, char32_t verb, bool top) {
    namespace scan = json::scan;
    // Values from a node tree return nullptr; values in the text return one past their last byte,
    // which the array and object loops chain to reach the next element.
    const json::Node* n = v.node;
    const char* at = v.at;
    switch (v.kind()) {
      case json::Kind::Null:
        if (top && verb != 'v') {
          buf += "%!";
          appendRune(buf, verb);
          buf += "(<nil>)";
        } else {
          pad("<nil>");
        }
        // A null in text is the four bytes of null.
        return at ? at + 4 : nullptr;
      case json::Kind::Bool: {
        const bool b = n ? n->boolean : *at == 't';
        fmtBool(b, verb);
        return n ? nullptr : at + (b ? 4 : 5);
      }
      case json::Kind::Number: {
        if (n) {
          // Node numbers keep their text and are read back with strtod.
          fmtFloatVerb(std::strtod(n->text.c_str(), nullptr), verb);
          return nullptr;
        }
        const char* e = scan::number(at, text_.end);
        fmtFloatVerb(scan::float64(std::string_view(at, static_cast<size_t>(e - at))), verb);
        return e;
      }
      case json::Kind::String: {
        if (n) {
          fmtString(n->text, verb);
          return nullptr;
        }
        std::string scratch;
        // scan::text is handed at to update as well, and the updated at is what this case returns
        // as the string's end.
        fmtString(scan::text(at, text_.end, scratch, at), verb);
        return at;
      }
      case json::Kind::Array:
        if (n) {
          list(n->items, [&](const json::Node& e) { printGeneric({&e}, verb, false); });
          return nullptr;
        }
        buf.push_back('[');
        // Relies on the text being checked JSON: each element is followed by a comma or the
        // closing bracket, and each comma becomes one space.
        for (at = scan::skipSpace(at + 1, text_.end); *at != ']';) {
          if (*at == ',') {
            buf.push_back(' ');
            at = scan::skipSpace(at + 1, text_.end);
          }
          at = scan::skipSpace(printGeneric({nullptr, at}, verb, false), text_.end);
        }
        buf.push_back(']');
        return at + 1;
      case json::Kind::Object: {
        struct Member {
          std::string_view key;
          Generic value;
          size_t decodedAt = std::string::npos;  // a key with escapes: where it is in `decoded`
        };
        std::vector<Member> members;
        std::string decoded;
        if (n) {
          members.reserve(n->members.size());
          // Node members are taken in their stored order; the sort below decides the printed
          // order.
          for (const auto& [k, val] : n->members) members.push_back({k, {&val}});
        } else {
          std::string scratch;
          const char* object = at;
          for (at = scan::skipSpace(at + 1, text_.end); *at == '"';) {
            Member m;
            m.key = scan::text(at, text_.end, scratch, at);
            // A key with escapes comes back in scratch, which the next key reuses, so its bytes
            // are copied into decoded and its view is fixed afterwards.
            if (m.key.data() == scratch.data()) {
              m.decodedAt = decoded.size();
              decoded += m.key;
            }
            at = scan::skipSpace(scan::skipSpace(at, text_.end) + 1, text_.end);  // past the colon
            m.value = {nullptr, at};
            members.push_back(m);
            // valueEnd gets the object's start, so a single scan covers every container inside the
            // object.
            at = scan::skipSpace(valueEnd(at, object), text_.end);
            if (*at == ',') at = scan::skipSpace(at + 1, text_.end);
          }
          ++at;  // the closing brace
          // The views are rebuilt only now, since decoded may move its buffer while keys are
          // appended.
          for (Member& m : members)
            if (m.decodedAt != std::string::npos) m.key = std::string_view(decoded).substr(m.decodedAt, m.key.size());
        }
        scan::sortKeepingLast(members, [](const Member& m) { return m.key; });
        buf += "map[";
        for (size_t i = 0; i < members.size(); ++i) {
          if (i > 0) buf.push_back(' ');
          // Keys print through fmtString under the same verb, so %q quotes keys as well as values.
          fmtString(members[i].key, verb);
          buf.push_back(':');
          printGeneric(members[i].value, verb, false);
        }
        buf.push_back(']');
        return n ? nullptr : at;
      }
      case json::Kind::Raw:
        // Read as the generic value its text holds; text that is not JSON is printed as a text.
        // (Raw nodes sit only in node trees, which never read the text: nothing to restore.)
        if (!json::validate(n->text)) {
          // Text that fails validation prints as a string under the verb.
          fmtString(n->text, verb);
        } else {
          // Replaces text_ for this raw text, which drops any cached ends.
          text_ = Text{n->text.data() + n->text.size()};
          printGeneric({nullptr, scan::skipSpace(n->text.data(), text_.end)}, verb, top);
        }
        return nullptr;
    }
    return nullptr;
  }
};

// Reads a decimal number (a width or precision); once it passes a million, i goes to the
// end and the read fails.
bool parseNum(std::string_view s, size_t& i, int& out) {
  bool isnum = false;
  out = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    // Checked before a digit is added, so out never goes past 10000009 and cannot overflow an int.
    if (out > 1000000) {
      out = 0;
      i = s.size();
      return false;
    }
    out = out * 10 + (s[i] - '0');
    isnum = true;
    ++i;
  }
  // With no digits, i stays where it was and out is 0.
  return isnum;
}

// The argument of a '*' width or precision: an integer within -1000000..1000000, else none.
bool intFromArg(const Arg& a, int& out) {
  int64_t v;
  // Int values are taken as they are and range-checked below; unsigned ones are checked before the
  // conversion, so a large value cannot wrap to a negative one.
  if (a.type() == Arg::T::Int) v = a.i();
  else if (a.type() == Arg::T::Uint && a.u() <= 1000000) v = static_cast<int64_t>(a.u());
  else return false;
  if (v > 1000000 || v < -1000000) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

// Walks the format once: literal runs are copied, and each % directive is parsed as flags, width,
// precision and verb, then printed with the next argument. Problems are written inline rather than
// reported: %!(BADWIDTH), %!(BADPREC), %!(NOVERB), %!verb(MISSING), and %!(EXTRA …) for arguments
// left over.
std::string vsprintf(std::string_view format, std::initializer_list<Arg> args) {
  Printer p;
  const Arg* a = args.begin();
  const size_t na = args.size();
  size_t argNum = 0;
  const size_t end = format.size();
  // A guess at the output size to reduce reallocations; buf grows past it as needed.
  p.buf.reserve(format.size() + 16 * na);
  for (size_t i = 0; i < end;) {
    const size_t lasti = i;
    while (i < end && format[i] != '%') ++i;
    if (i > lasti) p.buf.append(format.substr(lasti, i - lasti));
    if (i >= end) break;
    ++i;  // the '%'
    // Flags from the previous directive must not carry into this one.
    p.f = Flags{};
    // '-' clears and blocks the 0 flag, since zeros pad only on the left; any character that is
    // not a flag ends the loop.
    for (; i < end; ++i) {
      const char c = format[i];
      if (c == '#') p.f.sharp = true;
      else if (c == '0') p.f.zero = !p.f.minus;  // only pad with zeros on the left
      else if (c == '+') p.f.plus = true;
      else if (c == '-') p.f.minus = true, p.f.zero = false;
      else if (c == ' ') p.f.space = true;
      else break;
    }
    // width
    if (i < end && format[i] == '*') {
      ++i;
      // A '*' width uses up an argument even when that argument is not a usable integer.
      bool ok = argNum < na && intFromArg(a[argNum], p.f.wid);
      if (argNum < na) ++argNum;
      if (!ok) {
        p.buf += "%!(BADWIDTH)";
        p.f.wid = 0;
      } else {
        p.f.widPresent = true;
        // A negative width from an argument means left-justify with its magnitude.
        if (p.f.wid < 0) {
          p.f.minus = true;
          p.f.zero = false;
          p.f.wid = -p.f.wid;
        }
      }
    } else {
      // Too many digits make parseNum jump to the end of the format, which is then reported as
      // NOVERB.
      p.f.widPresent = parseNum(format, i, p.f.wid);
    }
    // precision
    if (i + 1 < end && format[i] == '.') {
      // The precision is read only when a character follows the point.
      ++i;
      if (format[i] == '*') {
        ++i;
        bool ok = argNum < na && intFromArg(a[argNum], p.f.prec);
        if (argNum < na) ++argNum;
        // A negative precision from an argument counts as none, and no error is written.
        if (ok && p.f.prec < 0) {
          p.f.prec = 0;
          p.f.precPresent = false;
        } else {
          p.f.precPresent = ok;
        }
        if (!ok) p.buf += "%!(BADPREC)";
      } else {
        // A point without digits, as in %.f, means a precision of 0.
        parseNum(format, i, p.f.prec);
        p.f.precPresent = true;
      }
    }
    // The format ended inside a directive, so printing stops here.
    if (i >= end) {
      p.buf += "%!(NOVERB)";
      break;
    }
    // The verb is decoded as a whole rune, so a non-ASCII verb shows up intact in error markers.
    const Rune vr = decodeRune(format.substr(i));
    char32_t verb = vr.r;
    i += vr.size;
    // %% takes no argument and ignores any flags.
    if (verb == '%') {
      p.buf.push_back('%');
      continue;
    }
    if (argNum >= na) {
      p.buf += "%!";
      appendRune(p.buf, verb);
      p.buf += "(MISSING)";
      continue;
    }
    if (verb == 'w') verb = 'v';  // errors are passed as their text
    p.printArg(a[argNum++], verb);
  }
  if (argNum < na) {
    // Clears the last directive's flags, then lists each leftover argument as type=value under %v.
    // Example: one extra string x gives %!(EXTRA string=x).
    p.f = Flags{};
    p.buf += "%!(EXTRA ";
    for (size_t k = argNum; k < na; ++k) {
      if (k > argNum) p.buf += ", ";
      p.buf += argTypeName(a[k]);
      p.buf.push_back('=');
      p.printArg(a[k], 'v');
    }
    p.buf.push_back(')');
  }
  return std::move(p.buf);
}

// The shortest %g form of v, which is also how %v prints a float.
std::string g(double v) { return formatFloat(v, 'g', -1); }
// quote with the header's default for asciiOnly.
std::string q(std::string_view s) { return quote(s); }
std::string t(bool b) { return b ? "true" : "false"; }
// Prints a node tree as %v does, with maps in sorted key order.
std::string v(const json::Node& n) { return vsprintf("%v", {Arg(n)}); }
std::string v(const json::Any& a) { return vsprintf("%v", {Arg(a)}); }

}  // namespace qz::gofmt
