// printf-style formatting for the human layouts and messages, with the verbs
//   %s %d %v %t %q %g %f %e %x %X %c %%, with the flags '-', '+', '0', ' ', width and precision
//   (e.g. "%-30s", "%.2f", "%5d"). Width counts code points, not bytes.
// %v of a generic JSON value (a json::Node, or a json::Any read through its text) prints an
// object as map[k:v k:v] with sorted keys, texts bare, numbers as %g, null as <nil>, lists as
// [a b].
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/io.hpp"
#include "core/json.hpp"

namespace qz::gofmt {

class Arg {
 public:
  enum class T : uint8_t { Str, Int, Uint, Float, Bool, Generic, Strs, Ints, Floats };
  Arg(std::string_view s) : t_(T::Str), s_(s) {}
  Arg(const std::string& s) : t_(T::Str), s_(s) {}
  Arg(const char* s) : t_(T::Str), s_(s) {}
  Arg(bool b) : t_(T::Bool), b_(b) {}
  Arg(int v) : t_(T::Int), i_(v) {}
  Arg(long v) : t_(T::Int), i_(v) {}
  Arg(long long v) : t_(T::Int), i_(v) {}
  Arg(unsigned v) : t_(T::Uint), u_(v) {}
  Arg(unsigned long v) : t_(T::Uint), u_(v) {}
  Arg(unsigned long long v) : t_(T::Uint), u_(v) {}
  Arg(double v) : t_(T::Float), f_(v) {}
  Arg(const json::Node& n) : t_(T::Generic), n_(&n) {}
  Arg(const json::Any& a) : t_(T::Generic), s_(a.text()) {}
  Arg(const std::vector<std::string>& v) : t_(T::Strs), strs_(&v) {}
  Arg(const std::vector<int64_t>& v) : t_(T::Ints), ints_(&v) {}
  Arg(const std::vector<double>& v) : t_(T::Floats), floats_(&v) {}

  T type() const { return t_; }
  std::string_view str() const { return s_; }
  int64_t i() const { return i_; }
  uint64_t u() const { return u_; }
  double f() const { return f_; }
  bool b() const { return b_; }
  // Generic: the node; nullptr for a value held as JSON text, which str() gives (empty: null).
  const json::Node* node() const { return n_; }
  const std::vector<std::string>& strs() const { return *strs_; }
  const std::vector<int64_t>& ints() const { return *ints_; }
  const std::vector<double>& floats() const { return *floats_; }

 private:
  T t_;
  std::string_view s_;
  int64_t i_ = 0;
  uint64_t u_ = 0;
  double f_ = 0;
  bool b_ = false;
  const json::Node* n_ = nullptr;
  const std::vector<std::string>* strs_ = nullptr;
  const std::vector<int64_t>* ints_ = nullptr;
  const std::vector<double>* floats_ = nullptr;
};

std::string vsprintf(std::string_view format, std::initializer_list<Arg> args);

template <class... A>
std::string sprintf(std::string_view format, const A&... args) {
  return vsprintf(format, {Arg(args)...});
}
// Formatted writes to standard output / standard error.
template <class... A>
void outf(std::string_view format, const A&... args) { io::out(vsprintf(format, {Arg(args)...})); }
template <class... A>
void errf(std::string_view format, const A&... args) { io::err(vsprintf(format, {Arg(args)...})); }

// The single-verb helpers, each printing exactly as its verb does in vsprintf.
std::string g(double v);                  // %g: shortest; exponent form below 1e-4 and from 1e+06
std::string q(std::string_view s);        // %q: double-quoted, backslash escapes
std::string t(bool b);                    // %t
std::string v(const json::Node& n);       // %v of a generic JSON value
std::string v(const json::Any& a);

// ---- the number, quoting and UTF-8 helpers the formatters stand on ---------------------

// A double as text: fmt 'e', 'E', 'f', 'g' or 'G'; prec < 0 gives the shortest text that
// reads back as v. NaN, +Inf and -Inf are spelled so.
std::string formatFloat(double v, char fmt, int prec);
// Double-quoted text: " and \ backslashed; non-printable runes as \a \b \f \n \r \t \v,
// \xXX, \uXXXX or \UXXXXXXXX; an invalid byte as \xXX. asciiOnly escapes every non-ASCII rune.
std::string quote(std::string_view s, bool asciiOnly = false);
// Printable: letters, marks, numbers, punctuation, symbols and the ASCII space.
bool isPrint(char32_t r);

// The first rune of s and its size in bytes: an invalid or truncated sequence gives U+FFFD
// of size 1; an empty text gives U+FFFD of size 0.
struct Rune {
  char32_t r;
  size_t size;
};
Rune decodeRune(std::string_view s);
// Whether s begins with a whole rune or with bytes that begin none (Go's utf8.FullRune):
// false only for the start of a well-formed sequence cut short, or an empty text.
bool fullRune(std::string_view s);
// Appends r as UTF-8; invalid code points (surrogates, beyond U+10FFFF) as U+FFFD.
void appendRune(std::string& out, char32_t r);
// Whether a and b are equal with ASCII letters compared without regard to case.
bool equalFoldASCII(std::string_view a, std::string_view b);
// The number of runes in s: each invalid byte counts as one.
size_t runeCount(std::string_view s);

// Where a cut of s after n bytes may fall without splitting a character: n itself, or, when
// n lies inside a well-formed multi-byte character, the start of that character's lead byte.
// Every cut the program makes by bytes (Truncate, the cut of error bodies, the secret mask)
// keeps its byte limit and steps back with this. Malformed bytes are cut where they stand.
size_t cutBoundary(std::string_view s, size_t n);
// The first n bytes of s, stepped back to a character boundary.
inline std::string_view cutBytes(std::string_view s, size_t n) { return s.substr(0, cutBoundary(s, n)); }

}  // namespace qz::gofmt
