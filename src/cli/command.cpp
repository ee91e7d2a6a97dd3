// Flag descriptors, the parsed-flag context and the command-line parser. Long flags are
// --name, --name=value or --name value; shorthands -x, -xvalue, -x value and grouped booleans
// (-ab); a bool takes a value only after "=". "--" ends the flags. Its error texts and the
// number errors ("strconv.ParseInt: parsing \"x\": invalid syntax") are what users of such
// command lines know, byte for byte.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "cli/command.hpp"
#include "cli/tree.hpp"
#include "core/gofmt.hpp"

namespace qz::cli {

// Maps a flag kind to its type word. A value outside the enum falls back to "string".
std::string_view typeName(FlagKind k) {
  switch (k) {
    case FlagKind::String: return "string";
    case FlagKind::Bool: return "bool";
    case FlagKind::Int: return "int";
    case FlagKind::Int64: return "int64";
    case FlagKind::Float64: return "float64";
    case FlagKind::StringSlice: return "stringSlice";
    case FlagKind::IntSlice: return "intSlice";
    case FlagKind::Float64Slice: return "float64Slice";
    case FlagKind::StringArray: return "stringArray";
  }
  return "string";
}

// ---------------------------------------------------------------------------------------
// Ctx

Ctx::Slot* Ctx::find(std::string_view name) {
  // Matches by name alone, so the first slot with that name is returned, whether it is local or
  // global.
  for (auto& s : slots_)
    if (s.flag->name == name) return &s;
  return nullptr;
}

// Scope, name and kind must all agree. A command that reads a declared flag with the wrong kind or
// scope therefore aborts too.
const Ctx::Slot& Ctx::slot(FlagKey f) const {
  for (const auto& s : slots_)
    if (s.global == f.global() && s.flag->name == f.name() && s.flag->kind == f.kind()) return s;
  // Reading an undeclared flag is a programming error: the message goes straight to stderr and the
  // process aborts instead of returning a Status.
  std::string msg = "qzcli: internal error: command \"" + path_ + "\" reads flag --" + std::string(f.name()) +
                    " that it does not declare\n";
  std::fputs(msg.c_str(), stderr);
  std::fflush(stderr);
  std::abort();
}

// Every accessor below goes through slot(), so each one aborts on a flag the command does not
// declare.
const std::string& Ctx::str(FlagKey f) const { return slot(f).text; }
bool Ctx::boolean(FlagKey f) const { return slot(f).boolean; }
bool Ctx::human() const { return boolean(kHuman); }
int64_t Ctx::integer(FlagKey f) const { return slot(f).integer; }
double Ctx::number(FlagKey f) const { return slot(f).number; }
const std::vector<std::string>& Ctx::list(FlagKey f) const { return slot(f).list; }
const std::vector<int64_t>& Ctx::ints(FlagKey f) const { return slot(f).ints; }
const std::vector<double>& Ctx::numbers(FlagKey f) const { return slot(f).numbers; }
bool Ctx::changed(FlagKey f) const { return slot(f).changed; }

// Prefers a local flag of the same name that the command declares. That flag's text is returned
// only when it is a string flag, and an empty string otherwise. Without such a flag, f's own slot
// is read.
std::string Ctx::global(FlagKey f) const {
  for (const auto& s : slots_)
    if (s.declared && !s.global && s.flag->name == f.name()) return s.flag->kind == FlagKind::String ? s.text : std::string();
  return slot(f).text;
}

// ---------------------------------------------------------------------------------------
// Numbers in flag values: base prefixes 0x, 0o, 0b (and a leading 0 for octal) and underscores
// between digits, range-checked for the flag's width, with the strconv.* error texts.

namespace {

// Sets the 0x20 bit ('x' - 'X'), which turns 'X' into 'x'. Non-letters may change as well, but
// callers only compare the result with lowercase letters.
char lower(char c) { return static_cast<char>(c | ('x' - 'X')); }

// Gives, for example, strconv.ParseInt: parsing "12x": invalid syntax, with gofmt::q supplying the
// quotes.
std::string numError(std::string_view fn, std::string_view num, std::string_view why) {
  std::string m = "strconv.";
  m.append(fn).append(": parsing ").append(gofmt::q(num)).append(": ").append(why);
  return m;
}
constexpr std::string_view kSyntax = "invalid syntax";
constexpr std::string_view kRange = "value out of range";

// Underscores only between digits, or between a base prefix and a digit.
bool underscoreOK(std::string_view s) {
  // saw holds the class of the last byte: '^' at the start, '0' after a digit or a base prefix,
  // '_' after an underscore, and '!' after anything else.
  char saw = '^';
  size_t i = 0;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  bool hex = false;
  // A base prefix counts as a digit, so an underscore may follow it directly. For "0x_1f", saw
  // goes 0, _, 0, 0 and the check passes.
  if (s.size() >= 2 && s[0] == '0' && (lower(s[1]) == 'b' || lower(s[1]) == 'o' || lower(s[1]) == 'x')) {
    i = 2;
    saw = '0';
    hex = lower(s[1]) == 'x';
  }
  for (; i < s.size(); ++i) {
    char c = s[i];
    if ((c >= '0' && c <= '9') || (hex && lower(c) >= 'a' && lower(c) <= 'f')) {
      saw = '0';
      continue;
    }
    if (c == '_') {
      if (saw != '0') return false;
      saw = '_';
      continue;
    }
    // A non-digit right after an underscore fails, as in "1_.5".
    if (saw == '_') return false;
    saw = '!';
  }
  // A trailing underscore fails too: "1_" ends with saw == '_'.
  return saw != '_';
}

enum class NumErr { None, Syntax, Range };

// strconv.ParseUint(s, base, 64); base 0 reads the 0b / 0o / 0x / 0 prefixes and underscores.
NumErr parseUint(std::string_view s, int base, uint64_t& n) {
  // n is only meaningful when None is returned. On an error it may hold a partial value.
  n = 0;
  if (s.empty()) return NumErr::Syntax;
  const bool base0 = base == 0;
  const std::string_view s0 = s;
  // Base 0 picks the base from the prefix: "0b101" is base 2, "0o17" and "017" are base 8, "0x1f"
  // is base 16, and anything else is base 10. The prefix branches need at least 3 bytes, so "0" is
  // read as octal with nothing left and gives n = 0, while "0x" is read as octal and fails on 'x'.
  if (base0) {
    base = 10;
    if (s[0] == '0') {
      if (s.size() >= 3 && lower(s[1]) == 'b') base = 2, s.remove_prefix(2);
      else if (s.size() >= 3 && lower(s[1]) == 'o') base = 8, s.remove_prefix(2);
      else if (s.size() >= 3 && lower(s[1]) == 'x') base = 16, s.remove_prefix(2);
      else base = 8, s.remove_prefix(1);
    }
  }
  // cutoff is the smallest n whose product with base overflows. For base 10 it is
  // 1844674407370955162: multiplying the value one below it by 10 gives 18446744073709551610,
  // which still fits.
  const uint64_t cutoff = std::numeric_limits<uint64_t>::max() / static_cast<uint64_t>(base) + 1;
  bool underscores = false;
  for (char c : s) {
    unsigned d;
    // Underscores are skipped while reading. Their placement is checked once at the end against
    // the whole input, prefix included.
    if (c == '_' && base0) {
      underscores = true;
      continue;
    } else if (c >= '0' && c <= '9') {
      d = static_cast<unsigned>(c - '0');
    } else if (lower(c) >= 'a' && lower(c) <= 'z') {
      d = static_cast<unsigned>(lower(c) - 'a' + 10);
    } else {
      return NumErr::Syntax;
    }
    if (d >= static_cast<unsigned>(base)) return NumErr::Syntax;
    // The multiplication is guarded by cutoff, and the addition by checking for wrap-around (n1 <
    // n).
    if (n >= cutoff) return NumErr::Range;
    n *= static_cast<uint64_t>(base);
    uint64_t n1 = n + d;
    if (n1 < n) return NumErr::Range;
    n = n1;
  }
  if (underscores && !underscoreOK(s0)) return NumErr::Syntax;
  return NumErr::None;
}

// strconv.ParseInt(s, base, 64), its error under the name `fn` ("ParseInt", "Atoi").
Result<int64_t> parseInt(std::string_view s, int base, std::string_view fn) {
  // An empty input fails as syntax. A bare sign also fails as syntax, because parseUint then sees
  // an empty string. The message quotes the input with its sign.
  if (s.empty()) return fail(numError(fn, s, kSyntax));
  const std::string_view s0 = s;
  bool neg = false;
  if (s[0] == '+') {
    s.remove_prefix(1);
  } else if (s[0] == '-') {
    neg = true;
    s.remove_prefix(1);
  }
  uint64_t un = 0;
  NumErr e = parseUint(s, base, un);
  if (e == NumErr::Syntax) return fail(numError(fn, s0, kSyntax));
  // The magnitude may reach 2^63 - 1 for positives and 2^63 for negatives. So
  // "-9223372036854775808" parses, while "9223372036854775808" is out of range.
  constexpr uint64_t cutoff = uint64_t{1} << 63;
  if (e == NumErr::Range || (!neg && un >= cutoff) || (neg && un > cutoff)) return fail(numError(fn, s0, kRange));
  // 0 - un wraps in unsigned arithmetic, and converting back to int64_t is modular since C++20. So
  // un = 2^63 gives INT64_MIN.
  return neg ? static_cast<int64_t>(0 - un) : static_cast<int64_t>(un);
}

// Float literal syntax: decimal with optional exponent, or hexadecimal with a 'p' exponent;
// underscores between digits.
bool floatSyntaxOK(std::string_view s) {
  // Checks shape only: an optional sign, an optional 0x, then a mantissa with at most one dot and
  // at least one digit, then an exponent, which hex literals must have.
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool hex = false;
  // i + 2 < size requires a byte after "0x". So "0x" alone is read as a decimal 0 followed by 'x',
  // and the final length check rejects it.
  if (i + 2 < s.size() && s[i] == '0' && lower(s[i + 1]) == 'x') {
    hex = true;
    i += 2;
  }
  bool sawdot = false, sawdigits = false, underscores = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c == '_') {
      underscores = true;
    } else if (c == '.') {
      // A second dot ends the mantissa. The leftover then fails the final length check, as in
      // "1.2.3", which stops at index 3.
      if (sawdot) break;
      sawdot = true;
    } else if ((c >= '0' && c <= '9') || (hex && lower(c) >= 'a' && lower(c) <= 'f')) {
      sawdigits = true;
    } else {
      break;
    }
  }
  if (!sawdigits) return false;
  const char expChar = hex ? 'p' : 'e';
  if (i < s.size() && lower(s[i]) == expChar) {
    ++i;
    if (i >= s.size()) return false;
    if (s[i] == '+' || s[i] == '-') ++i;
    // The exponent needs at least one digit right after its optional sign, so "1e" and "1e+" fail.
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
    for (; i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '_'); ++i)
      if (s[i] == '_') underscores = true;
  } else if (hex) {
    // A hex mantissa without a p exponent, such as "0x1.8", is refused.
    return false;
  }
  if (i != s.size()) return false;
  // Underscore placement is checked last, against the full string with its sign.
  return !underscores || underscoreOK(s);
}

// strconv.ParseFloat(s, 64).
Result<double> parseFloat(std::string_view s) {
  // Infinity and NaN are matched case-insensitively before the syntax check. NaN is accepted only
  // without a sign, so "-nan" goes on and fails as syntax because it has no digits.
  constexpr std::string_view fn = "ParseFloat";
  {
    std::string_view t = s;
    double sign = 1;
    bool signed_ = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
      sign = t[0] == '-' ? -1 : 1;
      signed_ = true;
      t.remove_prefix(1);
    }
    if (gofmt::equalFoldASCII(t, "inf") || gofmt::equalFoldASCII(t, "infinity")) return sign * std::numeric_limits<double>::infinity();
    if (!signed_ && gofmt::equalFoldASCII(t, "nan")) return std::numeric_limits<double>::quiet_NaN();
  }
  if (!floatSyntaxOK(s)) return fail(numError(fn, s, kSyntax));
  // Underscores are stripped before strtod, which does not accept them.
  std::string clean;
  clean.reserve(s.size());
  for (char c : s)
    if (c != '_') clean.push_back(c);
  // errno is cleared so that ERANGE reflects only this strtod call.
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(clean.c_str(), &end);
  // strtod must consume the whole cleaned string; anything it stops short of is a syntax error.
  if (end != clean.c_str() + clean.size()) return fail(numError(fn, s, kSyntax));
  // Only overflow to infinity is a range error. An underflow that sets ERANGE still returns the
  // tiny or zero result.
  if (errno == ERANGE && std::isinf(v)) return fail(numError(fn, s, kRange));
  return v;
}

// The value of a fractional-number flag: ParseFloat's syntax, but only finite numbers. NaN and
// the infinities parse, yet no body or query can carry them, so the flag refuses them.
Result<double> parseFiniteFloat(std::string_view s) {
  QZ_TRY_ASSIGN(const double v, parseFloat(s));
  if (!std::isfinite(v)) return fail("not a finite number");
  return v;
}

// strconv.ParseBool.
Result<bool> parseBool(std::string_view s) {
  // Exactly these twelve spellings are accepted. "yes", "tRUE" or "true " with a trailing space
  // fail.
  if (s == "1" || s == "t" || s == "T" || s == "TRUE" || s == "true" || s == "True") return true;
  if (s == "0" || s == "f" || s == "F" || s == "FALSE" || s == "false" || s == "False") return false;
  return fail(numError("ParseBool", s, kSyntax));
}

// One comma-separated record, fields optionally in double quotes ("" inside a quoted field is
// one quote): how list flags split their values ("a,b" -> [a b], "\"a,b\",c" -> [a,b c]).
Result<std::vector<std::string>> readCSV(std::string_view in) {
  // pos and numLine are shared with the readLine lambda. It hands out one line at a time, keeps
  // the '\n', and drops a '\r' just before it or at the very end of the input.
  size_t pos = 0;
  int numLine = 0;
  auto readLine = [&](std::string& line) -> bool {
    if (pos >= in.size()) return false;
    size_t nl = in.find('\n', pos);
    if (nl == std::string_view::npos) {
      line.assign(in.substr(pos));
      pos = in.size();
      if (!line.empty() && line.back() == '\r') line.pop_back();
    } else {
      line.assign(in.substr(pos, nl + 1 - pos));
      pos = nl + 1;
      if (line.size() >= 2 && line[line.size() - 2] == '\r') line.erase(line.size() - 2, 1);
    }
    ++numLine;
    return true;
  };
  std::string line;
  for (;;) {
    // Input that is empty or made only of empty lines yields the error "EOF". setValue skips this
    // function for an empty value.
    if (!readLine(line)) return fail("EOF");
    if (line != "\n") break;  // empty lines are skipped
  }
  // recLine is the line where the record starts, and posLine the line being parsed. They differ
  // once a quoted field spans lines, and an error then names both.
  const int recLine = numLine;
  int posLine = numLine;
  size_t col = 1;
  auto parseError = [&](int atLine, size_t column, std::string_view what) {
    std::string m;
    if (atLine != recLine) m = "record on line " + std::to_string(recLine) + "; ";
    m += "parse error on line " + std::to_string(atLine) + ", column " + std::to_string(column) + ": ";
    m += what;
    return fail(std::move(m));
  };
  constexpr std::string_view kBareQuote = "bare \" in non-quoted field";
  constexpr std::string_view kQuote = "extraneous or missing \" in quoted-field";
  std::vector<std::string> fields;
  std::string_view rest = line;
  for (;;) {
    // An unquoted field runs to the next comma, and any quote inside it is an error. For a"b the
    // error is at column 2.
    if (rest.empty() || rest[0] != '"') {
      size_t i = rest.find(',');
      std::string_view field = rest.substr(0, i);
      // Only a field with no comma after it can carry the line's '\n', so only there is the
      // newline trimmed.
      if (i == std::string_view::npos && !field.empty() && field.back() == '\n') field.remove_suffix(1);
      if (size_t j = field.find('"'); j != std::string_view::npos) return parseError(posLine, col + j, kBareQuote);
      fields.emplace_back(field);
      if (i == std::string_view::npos) break;
      rest.remove_prefix(i + 1);
      col += i + 1;
      continue;
    }
    // In a quoted field, text is collected up to each quote, and the byte after the quote decides
    // what happens. Another quote is a literal quote, a comma or the end of the line closes the
    // field, and anything else is an error.
    rest.remove_prefix(1);
    col += 1;
    std::string buf;
    bool nextField = false;
    for (;;) {
      size_t i = rest.find('"');
      if (i != std::string_view::npos) {
        buf.append(rest.substr(0, i));
        rest.remove_prefix(i + 1);
        col += i + 1;
        if (!rest.empty() && rest[0] == '"') {
          buf.push_back('"');
          rest.remove_prefix(1);
          col += 1;
        } else if (!rest.empty() && rest[0] == ',') {
          rest.remove_prefix(1);
          col += 1;
          fields.push_back(std::move(buf));
          nextField = true;
          break;
        } else if (rest.empty() || rest == "\n") {
          fields.push_back(std::move(buf));
          break;
        } else {
          // col - 1 is the column of the closing quote that has a stray byte after it. For "a"x
          // that is column 3.
          return parseError(posLine, col - 1, kQuote);
        }
      } else if (!rest.empty()) {
        // With no closing quote on this line, the rest, newline included, joins the field and the
        // next line is read, so a quoted field can span lines. At the end of the input the next
        // pass reports the missing quote.
        buf.append(rest);
        col += rest.size();
        if (readLine(line)) {
          rest = line;
          ++posLine;
          col = 1;
        } else {
          rest = {};
        }
      } else {
        return parseError(posLine, col, kQuote);
      }
    }
    // A quoted field that closed at the end of the line completes the record.
    if (!nextField) break;
  }
  return fields;
}

// Always yields at least one piece: "" gives one empty piece, and "a," gives "a" and an empty
// piece. Int and float lists therefore reject empty items through their parsers.
std::vector<std::string_view> splitComma(std::string_view s) {
  std::vector<std::string_view> out;
  for (;;) {
    size_t i = s.find(',');
    out.push_back(s.substr(0, i));
    if (i == std::string_view::npos) return out;
    s.remove_prefix(i + 1);
  }
}

// Sets one value given on the line; a list's first value replaces its default, later ones
// append.
Status setValue(Ctx::Slot& s, std::string_view value) {
  switch (s.flag->kind) {
    case FlagKind::String:
      s.text.assign(value);
      break;
    case FlagKind::Bool: {
      QZ_TRY_ASSIGN(s.boolean, parseBool(value));
      break;
    }
    case FlagKind::Int:
    case FlagKind::Int64: {
      // Int and Int64 share the same 64-bit parse with base prefixes. An Int is not narrowed here.
      QZ_TRY_ASSIGN(s.integer, parseInt(value, 0, "ParseInt"));
      break;
    }
    case FlagKind::Float64: {
      QZ_TRY_ASSIGN(s.number, parseFiniteFloat(value));
      break;
    }
    case FlagKind::StringSlice: {
      std::vector<std::string> v;
      // An empty value gives an empty list, not a list with one empty item, because readCSV is
      // skipped.
      if (!value.empty()) {
        QZ_TRY_ASSIGN(v, readCSV(value));
      }
      // changed tells whether an earlier value was given on the line. So --x=a --x=b,c ends as [a
      // b c] whatever the default was.
      if (!s.changed) s.list = std::move(v);
      else s.list.insert(s.list.end(), std::make_move_iterator(v.begin()), std::make_move_iterator(v.end()));
      break;
    }
    case FlagKind::IntSlice: {
      std::vector<int64_t> v;
      // Int lists are split on plain commas and read in base 10 only. So "0x10" fails here, though
      // a single int flag accepts it.
      for (std::string_view d : splitComma(value)) {
        QZ_TRY_ASSIGN(int64_t x, parseInt(d, 10, "Atoi"));
        v.push_back(x);
      }
      if (!s.changed) s.ints = std::move(v);
      else s.ints.insert(s.ints.end(), v.begin(), v.end());
      break;
    }
    case FlagKind::Float64Slice: {
      std::vector<double> v;
      for (std::string_view d : splitComma(value)) {
        QZ_TRY_ASSIGN(double x, parseFiniteFloat(d));
        v.push_back(x);
      }
      if (!s.changed) s.numbers = std::move(v);
      else s.numbers.insert(s.numbers.end(), v.begin(), v.end());
      break;
    }
    // A string array keeps each value whole, commas included.
    case FlagKind::StringArray:
      if (!s.changed) s.list.assign(1, std::string(value));
      else s.list.emplace_back(value);
      break;
  }
  // Reached only on success, so a rejected value leaves changed as it was.
  s.changed = true;
  return {};
}

bool isList(FlagKind k) {
  return k == FlagKind::StringSlice || k == FlagKind::IntSlice || k == FlagKind::Float64Slice ||
         k == FlagKind::StringArray;
}

// Loads the declared default through the same parser as a value from the command line. changed is
// then cleared, so the default does not count as given.
void applyDefault(Ctx::Slot& s) {
  std::string_view def = s.flag->def;
  if (def.empty()) return;
  if (isList(s.flag->kind)) {
    // List defaults may be written in brackets, as in "[a,b]". A bare "[]" means no default.
    if (def.size() >= 2 && def.front() == '[' && def.back() == ']') def = def.substr(1, def.size() - 2);
    if (def.empty()) return;
    // String array defaults are split on commas here, while a value given on the line is kept
    // whole.
    if (s.flag->kind == FlagKind::StringArray) {
      for (std::string_view part : splitComma(def)) s.list.emplace_back(part);
      return;
    }
  }
  (void)setValue(s, def);
  s.changed = false;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The tree as the parser sees it.

namespace tree {

// The help flag gives up its shorthand when the command declares its own flag with shorthand 'h',
// so -h reaches the command's flag instead.
char shorthandOn(const Node& c, const FlagRef& f) {
  if (f.help) {
    for (size_t i = 0; i < c.flagCount(); ++i)
      if (c.flag(i).shorthand == 'h') return 0;
  }
  return f.flag.shorthand;
}

// The first flag eachFlag yields with that name wins.
std::optional<FlagRef> lookup(const Node& c, std::string_view name) {
  std::optional<FlagRef> found;
  eachFlag(c, [&](const FlagRef& f) {
    if (!found && f.flag.name == name) found = f;
  });
  return found;
}

std::optional<FlagRef> lookupShort(const Node& c, char shorthand) {
  std::optional<FlagRef> found;
  eachFlag(c, [&](const FlagRef& f) {
    // A zero shorthand is excluded, so a flag without a shorthand can never be found through one.
    if (!found && shorthand != 0 && shorthandOn(c, f) == shorthand) found = f;
  });
  return found;
}

// Lists are shown in brackets, and an empty default is "[]". For other kinds, an undeclared
// default shows the kind's zero: false for a bool, 0 for numbers, and an empty string for text.
std::string defaultText(const Flag& f) {
  if (isList(f.kind)) {
    if (f.def.empty()) return "[]";
    if (f.def.front() == '[') return std::string(f.def);
    return "[" + std::string(f.def) + "]";
  }
  if (!f.def.empty()) return std::string(f.def);
  switch (f.kind) {
    case FlagKind::Bool: return "false";
    case FlagKind::Int:
    case FlagKind::Int64:
    case FlagKind::Float64: return "0";
    default: return "";
  }
}

// Compares the default's text with the kind's zero text, so a default declared as "0" or "false"
// counts as zero too.
bool defaultIsZero(const Flag& f) {
  std::string d = defaultText(f);
  switch (f.kind) {
    case FlagKind::Bool: return d == "false";
    case FlagKind::Int:
    case FlagKind::Int64:
    case FlagKind::Float64: return d == "0";
    case FlagKind::String: return d.empty();
    default: return d == "[]";
  }
}

// Gives each flag the parser can see a slot holding its own copy of the Flag, with the shorthand
// adjusted for this command. Each hidden global then gets a slot as well.
void initSlots(Ctx& ctx) {
  const Node& c = ctx.command();
  std::vector<FlagRef> refs;
  refs.reserve(c.flagCount() + 5);
  eachFlag(c, [&](const FlagRef& f) { refs.push_back(f); });
  // Globals shadowed by a local flag keep a slot of their own that the parser never reaches,
  // so that they read as not given.
  std::vector<const Flag*> shadowed;
  for (const Flag* g : kGlobalFlags) {
    bool present = false;
    // A global counts as shadowed when no flag yielded with global set carries its name.
    for (const FlagRef& f : refs) present = present || (f.global && f.flag.name == g->name);
    if (!present) shadowed.push_back(g);
  }
  Flag* store = ctx.makeFlags(refs.size() + shadowed.size());
  auto& slots = ctx.slots();
  slots.clear();
  // Reserving first means no push_back reallocates, so applyDefault's reference to slots.back()
  // and the addresses of earlier slots stay valid.
  slots.reserve(refs.size() + shadowed.size());
  for (const FlagRef& f : refs) {
    Flag& own = *store++;
    own = f.flag;
    own.shorthand = shorthandOn(c, f);
    slots.push_back(Ctx::Slot{.flag = &own, .global = f.global, .help = f.help, .declared = f.declared});
    applyDefault(slots.back());
  }
  for (const Flag* g : shadowed) {
    Flag& own = *store++;
    own = *g;
    // reachable = false keeps byName and byShorthand from returning these slots. No default is
    // applied to them either.
    slots.push_back(Ctx::Slot{.flag = &own, .global = true, .reachable = false});
  }
}

// While the command path is walked, this decides whether a flag word takes the next word as its
// value, so that value is not read as a subcommand. --name and -x take one unless they name a
// bool; unknown flags are assumed to take one. Words with '=' and grouped shorthands never do.
bool consumesNext(const Node& c, std::string_view s) {
  if (s.find('=') != std::string_view::npos) return false;
  if (s.starts_with("--")) {
    auto f = lookup(c, s.substr(2));
    return !(f && f->flag.kind == FlagKind::Bool);
  }
  if (s.size() == 2) {
    auto f = lookupShort(c, s[1]);
    return !(f && f->flag.kind == FlagKind::Bool);
  }
  return false;
}

namespace {

// A byte quoted as a character: 'x', '\\n', '\\x01', and a byte from 0x80 as the Latin-1 letter
// of that value ('Ã' for 0xc3).
std::string quoteRune(char ch) {
  const auto u = static_cast<unsigned char>(ch);
  static constexpr char kHex[] = "0123456789abcdef";
  switch (u) {
    case '\a': return "'\\a'";
    case '\b': return "'\\b'";
    case '\f': return "'\\f'";
    case '\n': return "'\\n'";
    case '\r': return "'\\r'";
    case '\t': return "'\\t'";
    case '\v': return "'\\v'";
    case '\\': return "'\\\\'";
    case '\'': return "'\\''";
    default: break;
  }
  if (u < 0x20 || u == 0x7f) return std::string("'\\x") + kHex[u >> 4] + kHex[u & 15] + "'";
  if (u < 0x80) return std::string("'") + ch + "'";
  if (u < 0xa0 || u == 0xad) return std::string("'\\u00") + kHex[u >> 4] + kHex[u & 15] + "'";
  return std::string("'") + static_cast<char>(0xc0 | (u >> 6)) + static_cast<char>(0x80 | (u & 0x3f)) + "'";
}

// Names both forms when the flag has a shorthand, as in: invalid argument "x" for "-n, --count"
// flag: followed by the parser's text.
Error invalidArgument(const Flag& f, std::string_view value, const Error& why) {
  std::string name;
  if (char sh = f.shorthand) name = std::string("-") + sh + ", --" + std::string(f.name);
  else name = "--" + std::string(f.name);
  return Error("invalid argument " + gofmt::q(value) + " for " + gofmt::q(name) + " flag: " + why.text());
}

// The slot the parser reaches for a long name or a shorthand, in lookup order.
Ctx::Slot* byName(Ctx& ctx, std::string_view name) {
  for (auto& s : ctx.slots())
    if (s.reachable && s.flag->name == name) return &s;
  return nullptr;
}

Ctx::Slot* byShorthand(Ctx& ctx, char shorthand) {
  for (auto& s : ctx.slots())
    if (s.reachable && shorthand != 0 && s.flag->shorthand == shorthand) return &s;
  return nullptr;
}

Status set(Ctx::Slot& s, std::string_view value) {
  auto st = setValue(s, value);
  if (!st) return std::unexpected(invalidArgument(*s.flag, value, st.error()));
  return {};
}

}  // namespace

// Walks the words down to the command they name. A flag word is set aside together with any value
// it consumes, a known child word descends, and the first unknown word stops the walk with unknown
// set.
Found find(const Node& root, std::span<const std::string_view> args) {
  Found out;
  out.cmd = &root;
  out.path = std::string(name(root));
  out.rest.reserve(args.size());
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view s = args[i];
    // Everything from "--" on, the marker included, goes to rest, where parseFlags handles it.
    if (s == "--") {
      out.rest.insert(out.rest.end(), args.begin() + static_cast<ptrdiff_t>(i), args.end());
      break;
    }
    // A lone "-" is not treated as a flag.
    if (s.size() > 1 && s[0] == '-') {
      out.rest.push_back(s);
      if (consumesNext(*out.cmd, s) && i + 1 < args.size()) out.rest.push_back(args[++i]);
      continue;
    }
    // `help` takes the words after it as the path of its topic.
    if (out.cmd != &kHelpCmd && !s.empty() && s != "-") {
      if (const Node* c = child(*out.cmd, s)) {
        out.cmd = c;
        out.path.append(" ").append(name(*c));
        continue;
      }
      out.unknown = s;
      return out;
    }
    // Reached under help, or for an empty word or "-". The word is kept for parseFlags.
    out.rest.push_back(s);
  }
  return out;
}

// Any word left after the flags is an error unless the command is help, and the first such word is
// the one reported.
std::optional<std::string_view> strayWord(const Node& c, std::span<const std::string> words) {
  if (&c == &kHelpCmd || words.empty()) return std::nullopt;
  return std::string_view(words.front());
}

Status parseFlags(Ctx& ctx, std::span<const std::string_view> words, std::vector<std::string>* leftover) {
  for (size_t i = 0; i < words.size(); ++i) {
    std::string_view s = words[i];
    // Non-flag words, a lone "-" included, pass to leftover.
    if (s.size() < 2 || s[0] != '-') {
      if (leftover) leftover->emplace_back(s);
      continue;
    }
    if (s[1] == '-') {
      if (s.size() == 2) {  // "--" ends the flags
        if (leftover) leftover->insert(leftover->end(), words.begin() + static_cast<ptrdiff_t>(i) + 1, words.end());
        return {};
      }
      std::string_view name = s.substr(2);
      // Names starting with '-' or '=', as in ---x or --=x, are rejected before any lookup.
      if (name[0] == '-' || name[0] == '=') return fail("bad flag syntax: " + std::string(s));
      size_t eq = name.find('=');
      std::string_view key = name.substr(0, eq);
      Ctx::Slot* f = byName(ctx, key);
      if (!f) return fail("unknown flag: --" + std::string(key));
      std::string_view value;
      if (eq != std::string_view::npos) {
        value = name.substr(eq + 1);
      } else if (f->flag->kind == FlagKind::Bool) {
        value = "true";
      } else if (i + 1 < words.size()) {
        value = words[++i];
      } else {
        return fail("flag needs an argument: " + std::string(s));
      }
      QZ_TRY(set(*f, value));
      continue;
    }
    // One or more shorthands: -h, -x value, -xvalue, -x=value, -ab (booleans).
    std::string_view shorts = s.substr(1);
    while (!shorts.empty()) {
      const char ch = shorts[0];
      Ctx::Slot* f = byShorthand(ctx, ch);
      if (!f) return fail("unknown shorthand flag: " + quoteRune(ch) + " in -" + std::string(shorts));
      std::string_view value;
      // -x=value needs at least one byte after '='. "-x=" falls to the next branches: a non-bool
      // then takes "=" as its value, and a bool moves on to '=' as a shorthand.
      if (shorts.size() > 2 && shorts[1] == '=') {
        value = shorts.substr(2);
        shorts = {};
      } else if (f->flag->kind == FlagKind::Bool) {
        value = "true";
        shorts.remove_prefix(1);
      } else if (shorts.size() > 1) {
        value = shorts.substr(1);
        shorts = {};
      } else if (i + 1 < words.size()) {
        value = words[++i];
        shorts = {};
      } else {
        return fail("flag needs an argument: " + quoteRune(ch) + " in -" + std::string(shorts));
      }
      QZ_TRY(set(*f, value));
    }
  }
  return {};
}

}  // namespace tree

// Finds the command, prepares its slots with their defaults, then parses the flags. An unknown
// command and a stray word both fail through the same lambda, which records in unknownIn the path
// where the word was met.
Result<Ctx> parseLine(const Node& root, std::span<const std::string_view> args, std::vector<std::string>* words,
                      std::string* unknownIn) {
  auto unknown = [&](const Node& c, const std::string& path, std::string_view word) {
    if (unknownIn) *unknownIn = path;
    return fail(tree::unknownCommand(c, path, word));
  };
  auto found = tree::find(root, args);
  if (found.unknown) return unknown(*found.cmd, found.path, *found.unknown);
  Ctx ctx(root, *found.cmd, std::move(found.path));
  // The slots must exist before parseFlags runs, since it only writes into existing slots.
  tree::initSlots(ctx);
  std::vector<std::string> rest;
  QZ_TRY(tree::parseFlags(ctx, found.rest, &rest));
  if (auto stray = tree::strayWord(ctx.command(), rest)) return unknown(ctx.command(), ctx.path(), *stray);
  if (words) *words = std::move(rest);
  return ctx;
}

Acting actingAs(const Node& root, std::string_view path) {
  Acting out;
  // Later nodes overwrite earlier ones, so the deepest node on the path that sets access or a user
  // token wins, each separately.
  auto take = [&](const Node& c) {
    if (c.access() != Access::Unset) out.access = c.access();
    if (FlagKey token = c.userToken()) out.userToken = token;
  };
  take(root);
  const Node* c = &root;
  // The words after the root's name, each a child of the one before.
  for (size_t at = path.find(' '); c != nullptr && at != std::string_view::npos;) {
    const size_t end = path.find(' ', at + 1);
    c = tree::child(*c, path.substr(at + 1, end - at - 1));
    if (c != nullptr) take(*c);
    at = end;
  }
  return out;
}

Result<Ctx> parseLine(const Command& root, std::span<const std::string_view> args, std::vector<std::string>* words,
                      std::string* unknownIn) {
  // Turns the Command into its tree node and parses as the Node overload does.
  return parseLine(nodeOf(root), args, words, unknownIn);
}

}  // namespace qz::cli
