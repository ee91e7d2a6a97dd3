#include "core/json.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "core/gofmt.hpp"
#include "core/json_scan.hpp"

namespace qz::json {

namespace {

constexpr char kHex[] = "0123456789abcdef";

using scan::isDigit;
using scan::isSpace;

// A member's key, as scan::sortKeepingLast reads it.
std::string_view memberKey(const std::pair<std::string, Node>& m) { return m.first; }

// The character named in a syntax error: the byte read as a Latin-1 code point, in single
// quotes with the escapes of %q ('\'' for a quote, '"' bare).
std::string quoteChar(unsigned char c) {
  if (c == '\'') return R"('\'')";
  if (c == '"') return R"('"')";
  std::string rune;
  gofmt::appendRune(rune, c);
  const std::string s = gofmt::quote(rune);
  return "'" + s.substr(1, s.size() - 2) + "'";
}

// A strict reader of one JSON value. With build off it only validates (the slow, exact
// twin of scan::document, run for its error text). Errors name the first offending byte and
// what was expected there; input that ends inside a token is reported as if a blank
// followed. With normalize on, each object it builds is sorted as it closes, as normalizeDeep
// sorts it (the last of a repeated key kept), so that the members dropped never reach a node.
class Parser {
 public:
  Parser(std::string_view s, bool build, bool normalize = false) : s_(s), build_(build), normalize_(normalize) {}

  Status run(Node* out) {
    skipSpace();
    if (!value(out)) return std::unexpected(std::move(err_));
    skipSpace();
    if (i_ < s_.size()) {
      fail("after top-level value");
      return std::unexpected(std::move(err_));
    }
    return {};
  }

 private:
  std::string_view s_;
  size_t i_ = 0;
  bool build_;
  bool normalize_;
  int depth_ = 0;
  Error err_;
  // The elements and members of the arrays and objects being read, gathered here and moved
  // into their node, sized exactly, when it closes.
  std::vector<Node> items_;
  std::vector<std::pair<std::string, Node>> members_;

  bool eof() const { return i_ >= s_.size(); }
  void skipSpace() {
    while (i_ < s_.size() && isSpace(s_[i_])) ++i_;
  }
  // An unexpected character at i_ (a blank when the input ended inside a token).
  bool fail(std::string_view context) {
    const unsigned char c = eof() ? ' ' : static_cast<unsigned char>(s_[i_]);
    err_ = Error("invalid character " + quoteChar(c) + " " + std::string(context));
    return false;
  }
  bool failEnd() {
    err_ = Error("unexpected end of JSON input");
    return false;
  }

  bool value(Node* out) {
    if (eof()) return failEnd();
    const size_t begin = i_;
    bool ok;
    switch (s_[i_]) {
      case '{': ok = object(out); break;
      case '[': ok = array(out); break;
      case '"':
        if (out) out->kind = Kind::String;
        ok = string(out ? &out->text : nullptr);
        break;
      case 't': ok = literal("true", out); break;
      case 'f': ok = literal("false", out); break;
      case 'n': ok = literal("null", out); break;
      default:
        if (s_[i_] == '-' || isDigit(s_[i_])) {
          ok = number();
          if (ok && out) {
            out->kind = Kind::Number;
            out->text.assign(s_.substr(begin, i_ - begin));
          }
        } else {
          return fail("looking for beginning of value");
        }
    }
    if (ok && out) {
      out->begin = begin;
      out->end = i_;
    }
    return ok;
  }

  bool enter() {
    if (++depth_ > kMaxDepth) return fail("exceeded max depth");
    ++i_;
    return true;
  }

  bool object(Node* out) {
    if (out) out->kind = Kind::Object;
    if (!enter()) return false;
    skipSpace();
    if (eof()) return failEnd();
    if (s_[i_] == '}') {
      ++i_;
      --depth_;
      return true;
    }
    const size_t base = members_.size();
    for (;;) {
      if (eof()) return failEnd();
      if (s_[i_] != '"') return fail("looking for beginning of object key string");
      std::string key;
      if (!string(out ? &key : nullptr)) return false;
      skipSpace();
      if (eof()) return failEnd();
      if (s_[i_] != ':') return fail("after object key");
      ++i_;
      skipSpace();
      Node member;
      if (!value(out ? &member : nullptr)) return false;
      if (out) members_.emplace_back(std::move(key), std::move(member));
      skipSpace();
      if (eof()) return failEnd();
      if (s_[i_] == ',') {
        ++i_;
        skipSpace();
        continue;
      }
      if (s_[i_] == '}') {
        ++i_;
        --depth_;
        if (out) {
          if (normalize_) scan::sortKeepingLast(members_, memberKey, base);
          out->members.assign(std::make_move_iterator(members_.begin() + static_cast<ptrdiff_t>(base)),
                              std::make_move_iterator(members_.end()));
          members_.resize(base);
        }
        return true;
      }
      return fail("after object key:value pair");
    }
  }

  bool array(Node* out) {
    if (out) out->kind = Kind::Array;
    if (!enter()) return false;
    skipSpace();
    if (eof()) return failEnd();
    if (s_[i_] == ']') {
      ++i_;
      --depth_;
      return true;
    }
    const size_t base = items_.size();
    for (;;) {
      Node item;
      if (!value(out ? &item : nullptr)) return false;
      if (out) items_.push_back(std::move(item));
      skipSpace();
      if (eof()) return failEnd();
      if (s_[i_] == ',') {
        ++i_;
        skipSpace();
        continue;
      }
      if (s_[i_] == ']') {
        ++i_;
        --depth_;
        if (out) {
          out->items.assign(std::make_move_iterator(items_.begin() + static_cast<ptrdiff_t>(base)),
                            std::make_move_iterator(items_.end()));
          items_.resize(base);
        }
        return true;
      }
      return fail("after array element");
    }
  }

  bool literal(std::string_view word, Node* out) {
    for (size_t k = 1; k < word.size(); ++k) {
      ++i_;
      if (eof() || s_[i_] != word[k]) {
        std::string ctx = "in literal ";
        ctx.append(word).append(" (expecting '").append(1, word[k]).append("')");
        return fail(ctx);
      }
    }
    ++i_;
    if (out) {
      if (word == "null") {
        out->kind = Kind::Null;
      } else {
        out->kind = Kind::Bool;
        out->boolean = word == "true";
      }
    }
    return true;
  }

  bool number() {
    if (s_[i_] == '-') {
      ++i_;
      if (eof() || !isDigit(s_[i_])) return fail("in numeric literal");
    }
    if (s_[i_] == '0') {
      ++i_;
    } else {
      while (!eof() && isDigit(s_[i_])) ++i_;
    }
    if (!eof() && s_[i_] == '.') {
      ++i_;
      if (eof() || !isDigit(s_[i_])) return fail("after decimal point in numeric literal");
      while (!eof() && isDigit(s_[i_])) ++i_;
    }
    if (!eof() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      ++i_;
      if (!eof() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      if (eof() || !isDigit(s_[i_])) return fail("in exponent of numeric literal");
      while (!eof() && isDigit(s_[i_])) ++i_;
    }
    return true;
  }

  // A string token at i_; its decoded text into *out when asked.
  bool string(std::string* out) {
    ++i_;
    const size_t start = i_;
    bool plain = true;  // no escapes and nothing but ASCII
    for (;;) {
      i_ = static_cast<size_t>(scan::stringRun<true>(s_.data() + i_, s_.data() + s_.size()) - s_.data());
      if (eof()) return failEnd();
      const auto c = static_cast<unsigned char>(s_[i_]);
      if (c == '"') break;
      if (c == '\\') {
        plain = false;
        ++i_;
        if (eof()) return fail("in string escape code");
        switch (s_[i_]) {
          case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
            ++i_;
            break;
          case 'u':
            ++i_;
            for (int k = 0; k < 4; ++k, ++i_)
              if (eof() || hexValue(s_[i_]) < 0) return fail("in \\u hexadecimal character escape");
            break;
          default:
            return fail("in string escape code");
        }
        continue;
      }
      if (c < 0x20) return fail("in string literal");
      plain = false;  // a byte of a multi-byte character
      ++i_;
    }
    const std::string_view body = s_.substr(start, i_ - start);
    ++i_;
    if (out) {
      if (plain) out->assign(body);
      else scan::unquote(body, *out);
    }
    return true;
  }
};

}  // namespace

// ---- the fast scanner ---------------------------------------------------------------------

namespace scan {

namespace {

int hex4(std::string_view s) {
  int r = 0;
  for (size_t k = 0; k < 4; ++k) {
    const int h = k < s.size() ? hexValue(s[k]) : -1;
    if (h < 0) return -1;
    r = r * 16 + h;
  }
  return r;
}

// The scanner, with onNumber(begin, end) called on each number literal met: false stops the
// scan there (nullptr).
template <class OnNumber>
const char* walk(const char* p, const char* end, int depth, OnNumber& onNumber);

template <class OnNumber>
const char* container(const char* p, const char* end, int depth, char close, OnNumber& onNumber) {
  if (depth >= kMaxDepth) return nullptr;
  p = skipSpace(p + 1, end);
  if (p >= end) return nullptr;
  if (*p == close) return p + 1;
  for (;;) {
    if (close == '}') {
      if (*p != '"' || !(p = skipString(p, end))) return nullptr;
      p = skipSpace(p, end);
      if (p >= end || *p != ':') return nullptr;
      p = skipSpace(p + 1, end);
    }
    if (!(p = walk(p, end, depth + 1, onNumber))) return nullptr;
    p = skipSpace(p, end);
    if (p >= end) return nullptr;
    if (*p == ',') {
      p = skipSpace(p + 1, end);
      if (p >= end) return nullptr;
      continue;
    }
    return *p == close ? p + 1 : nullptr;
  }
}

template <class OnNumber>
const char* walk(const char* p, const char* end, int depth, OnNumber& onNumber) {
  if (p >= end) return nullptr;
  switch (*p) {
    case '{': return container(p, end, depth, '}', onNumber);
    case '[': return container(p, end, depth, ']', onNumber);
    case '"': return skipString(p, end);
    case 't': return literal(p, end, "true");
    case 'f': return literal(p, end, "false");
    case 'n': return literal(p, end, "null");
    default: {
      if (*p != '-' && !isDigit(*p)) return nullptr;
      const char* e = number(p, end);
      return e && onNumber(p, e) ? e : nullptr;
    }
  }
}

// Whether a number literal (checked already) is below 1e308 by its count of digits before the
// point and its exponent alone, so that it need not be read to know it is within float64.
bool belowE308(std::string_view lit) {
  size_t i = lit[0] == '-' ? 1 : 0;
  const size_t first = i;
  while (i < lit.size() && isDigit(lit[i])) ++i;
  const auto digits = static_cast<long>(i - first);
  while (i < lit.size() && (lit[i] | 0x20) != 'e') ++i;  // the fraction
  if (i == lit.size()) return digits <= 308;
  const bool negative = lit[++i] == '-';
  if (lit[i] == '-' || lit[i] == '+') ++i;
  if (lit.size() - i > 4) return false;  // an exponent this long is left to the reader
  long exponent = 0;
  for (; i < lit.size(); ++i) exponent = exponent * 10 + (lit[i] - '0');
  return digits + (negative ? -exponent : exponent) <= 308;
}

}  // namespace

const char* value(const char* p, const char* end, int depth) {
  auto any = [](const char*, const char*) { return true; };
  return walk(p, end, depth, any);
}

double float64(std::string_view lit) {
  // strtod wants a terminated text; number literals are short.
  char small[64];
  std::string big;
  const char* z = small;
  if (lit.size() < sizeof small) {
    std::memcpy(small, lit.data(), lit.size());
    small[lit.size()] = '\0';
  } else {
    big.assign(lit);
    z = big.c_str();
  }
  return std::strtod(z, nullptr);
}

const char* generic(const char* p, const char* end, int depth, std::string_view& huge) {
  auto inRange = [&huge](const char* b, const char* e) {
    const std::string_view lit(b, static_cast<size_t>(e - b));
    if (belowE308(lit) || !std::isinf(float64(lit))) return true;
    huge = lit;
    return false;
  };
  return walk(p, end, depth, inRange);
}

bool document(std::string_view text) {
  const char* end = text.data() + text.size();
  const char* p = value(skipSpace(text.data(), end), end, 0);
  return p && skipSpace(p, end) == end;
}

bool EndWatch::whole(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin + seen_;
  looked_ += text.size() - seen_;
  while (p < end && state_ != State::Never) {
    switch (state_) {
      case State::Before:
        p = skipSpace(p, end);
        if (p == end) break;
        if (*p != '{' && *p != '[') {
          state_ = State::Never;  // a text, number or literal: whole only as something else
          break;
        }
        state_ = State::Inside;
        depth_ = 1;
        ++p;
        break;
      case State::InString:
        while (p < end) {
          if (escaped_) {
            escaped_ = false;
            ++p;
            continue;
          }
          p = stringRun<false>(p, end);
          if (p == end) break;
          const char c = *p++;
          if (c == '\\') {
            escaped_ = true;
          } else if (c == '"') {
            state_ = State::Inside;
            break;
          }  // else a control character, which the check at the close refuses
        }
        break;
      case State::Inside:
        for (; p < end && state_ == State::Inside; ++p) {
          const char c = *p;
          if (c == '"') {
            state_ = State::InString;
          } else if (c == '{' || c == '[') {
            ++depth_;
          } else if ((c == '}' || c == ']') && --depth_ == 0) {
            looked_ += static_cast<size_t>(p + 1 - begin);
            state_ = document(std::string_view(begin, static_cast<size_t>(p + 1 - begin))) ? State::After : State::Never;
          }
        }
        break;
      case State::After:
        p = skipSpace(p, end);
        if (p < end) state_ = State::Never;
        break;
      case State::Never:
        break;
    }
  }
  seen_ = text.size();
  return state_ == State::After;
}

std::string_view text(const char* p, const char* end, std::string& scratch, const char*& after) {
  const char* body = p + 1;
  const char* q = stringRun<true>(body, end);
  if (q < end && *q == '"') {
    after = q + 1;
    return std::string_view(body, static_cast<size_t>(q - body));
  }
  after = skipString(p, end);
  unquote(std::string_view(body, static_cast<size_t>(after - 1 - body)), scratch);
  return scratch;
}

void unquote(std::string_view s, std::string& out) {
  out.clear();
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '\\') {
      const char e = s[i + 1];
      i += 2;
      switch (e) {
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
          char32_t r = static_cast<char32_t>(hex4(s.substr(i)));
          i += 4;
          if (r >= 0xD800 && r < 0xE000) {
            char32_t decoded = 0xFFFD;
            if (r < 0xDC00 && i + 6 <= s.size() && s[i] == '\\' && s[i + 1] == 'u') {
              const int r2 = hex4(s.substr(i + 2));
              if (r2 >= 0xDC00 && r2 < 0xE000) decoded = 0x10000 + ((r - 0xD800) << 10) + (r2 - 0xDC00);
            }
            if (decoded != 0xFFFD) i += 6;
            r = decoded;
          }
          gofmt::appendRune(out, r);
          break;
        }
        default: out.push_back(e); break;  // " \ /
      }
      continue;
    }
    if (c < 0x80) {
      const size_t run = static_cast<size_t>(stringRun<true>(s.data() + i, s.data() + s.size()) - s.data()) - i;
      out.append(s.substr(i, run == 0 ? 1 : run));
      i += run == 0 ? 1 : run;
      continue;
    }
    const gofmt::Rune r = gofmt::decodeRune(s.substr(i));
    if (r.size == 1) gofmt::appendRune(out, 0xFFFD);
    else out.append(s.substr(i, r.size));
    i += r.size;
  }
}

}  // namespace scan

namespace {

// ---- writers over validated text ----------------------------------------------------------

// Where the writers put their text: a string, or a bounded buffer handed on in pieces. A
// writer asks for room (at most kRoom bytes), writes there, then says where it stopped.
constexpr size_t kRoom = 4096;

struct StringOut {
  std::string& s;
  size_t used = s.size();
  // Only the room asked for is added (the string's own growth keeps that cheap): a string
  // that already holds a long text and takes a short one more is not doubled and filled.
  char* room(size_t n) {
    if (s.size() - used < n) s.resize(used + n);
    return s.data() + used;
  }
  void done(const char* p) { used = static_cast<size_t>(p - s.data()); }
  void append(std::string_view v) {
    if (s.size() > used) s.resize(used);
    s.append(v);
    used = s.size();
  }
  void finish() { s.resize(used); }
};

class ChunkOut {
 public:
  ChunkOut(void (*write)(void*, std::string_view), void* ctx)
      : write_(write), ctx_(ctx), buf_(std::make_unique_for_overwrite<char[]>(kIndentChunk)) {}
  char* room(size_t n) {
    if (kIndentChunk - n_ < n) flush();
    return buf_.get() + n_;
  }
  void done(const char* p) { n_ = static_cast<size_t>(p - buf_.get()); }
  void append(std::string_view v) {
    if (v.size() <= kIndentChunk - n_) {
      std::memcpy(buf_.get() + n_, v.data(), v.size());
      n_ += v.size();
      return;
    }
    while (!v.empty()) {
      if (n_ == kIndentChunk) flush();
      const size_t k = std::min(kIndentChunk - n_, v.size());
      std::memcpy(buf_.get() + n_, v.data(), k);
      n_ += k;
      v.remove_prefix(k);
    }
  }
  void finish() { flush(); }
  void flush() {
    if (n_ > 0) write_(ctx_, std::string_view(buf_.get(), n_));
    n_ = 0;
  }

 private:
  void (*write_)(void*, std::string_view);
  void* ctx_;
  std::unique_ptr<char[]> buf_;
  size_t n_ = 0;
};

// The end of the string token starting at s[i] (one past its closing quote).
size_t stringEnd(std::string_view s, size_t i) {
  const char* end = s.data() + s.size();
  for (const char* p = s.data() + i + 1;;) {
    p = scan::stringRun<false>(p, end);
    if (p >= end) return s.size();
    if (*p == '"') return static_cast<size_t>(p + 1 - s.data());
    p += *p == '\\' ? 2 : 1;
  }
}

// A line break and `spaces` spaces.
template <class Out>
void newline(Out& out, size_t spaces) {
  if (spaces < kRoom) {
    char* o = out.room(spaces + 1);
    *o++ = '\n';
    std::memset(o, ' ', spaces);
    out.done(o + spaces);
    return;
  }
  out.append("\n");
  for (; spaces > 0; spaces -= std::min(spaces, kRoom)) {
    char* o = out.room(kRoom);
    std::memset(o, ' ', std::min(spaces, kRoom));
    out.done(o + std::min(spaces, kRoom));
  }
}

// Re-indents valid JSON, `width` spaces a level, an element or member a line and ": " after
// keys: only white space between tokens changes, and empty arrays and objects stay "[]" and
// "{}". Leading white space is dropped; white space after the value is kept as it is.
template <class Out>
void reindent(Out& out, std::string_view s, size_t width, int depth = 0) {
  size_t valueEnd = s.size();
  while (valueEnd > 0 && isSpace(s[valueEnd - 1])) --valueEnd;
  const std::string_view trailing = s.substr(valueEnd);
  const char* p = s.data();
  const char* const e = p + valueEnd;
  size_t spaces = width * static_cast<size_t>(depth);
  // A token of at most kShort bytes with kShort more bytes of text after it is copied in
  // 16-byte blocks.
  constexpr size_t kShort = 64;
  while (p < e) {
    const char c = *p;
    switch (c) {
      case ' ':
      case '\t':
      case '\n':
      case '\r':
        ++p;
        break;
      case '{':
      case '[': {
        const char close = c == '{' ? '}' : ']';
        const char* q = scan::skipSpace(p + 1, e);
        char* o = out.room(2);
        *o++ = c;
        if (q < e && *q == close) {  // empty: stays {} or []
          *o++ = close;
          out.done(o);
          p = q + 1;
          break;
        }
        out.done(o);
        spaces += width;
        newline(out, spaces);
        p = q;
        break;
      }
      case '}':
      case ']':
      case ',': {
        if (c == ',') {
          char* o = out.room(1);
          *o = ',';
          out.done(o + 1);
          newline(out, spaces);
        } else {
          spaces -= width;
          newline(out, spaces);
          char* o = out.room(1);
          *o = c;
          out.done(o + 1);
        }
        ++p;
        break;
      }
      case ':': {
        char* o = out.room(2);
        o[0] = ':';
        o[1] = ' ';
        out.done(o + 2);
        ++p;
        break;
      }
      default: {
        const char* q;
        if (c == '"') {
          q = p + 1;
          for (;;) {
            q = scan::stringRun<false>(q, e);
            if (q >= e || *q == '"') break;
            q += 2;  // an escape: the backslash and the byte after it
          }
          q = std::min(q + 1, e);
        } else {  // a number or a literal
          q = p + 1;
          while (q < e && !isSpace(*q) && *q != ',' && *q != ']' && *q != '}' && *q != ':') ++q;
        }
        const size_t n = static_cast<size_t>(q - p);
        if (n <= kShort && static_cast<size_t>(e - p) >= 2 * kShort) {
          char* o = out.room(kShort);
          for (size_t k = 0; k < n; k += 16) __builtin_memcpy(o + k, p + k, 16);
          out.done(o + n);
        } else {
          out.append(std::string_view(p, n));
        }
        p = q;
      }
    }
  }
  out.append(trailing);
  out.finish();
}

// Drops the white space between the tokens of valid JSON; when asked, also writes <, >, &
// and U+2028/U+2029 inside strings as \u escapes.
std::string recompact(std::string_view s, bool htmlEscape) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (isSpace(c)) continue;
    if (c != '"') {
      out.push_back(c);
      continue;
    }
    const size_t e = stringEnd(s, i);
    for (size_t k = i; k < e; ++k) {
      const auto b = static_cast<unsigned char>(s[k]);
      if (htmlEscape && (b == '<' || b == '>' || b == '&')) {
        out += "\\u00";
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0xF]);
      } else if (htmlEscape && b == 0xE2 && k + 2 < e && static_cast<unsigned char>(s[k + 1]) == 0x80 &&
                 (static_cast<unsigned char>(s[k + 2]) & ~1u) == 0xA8) {
        out += "\\u202";
        out.push_back(kHex[static_cast<unsigned char>(s[k + 2]) & 0xF]);
        k += 2;
      } else {
        out.push_back(static_cast<char>(b));
      }
    }
    i = e - 1;
  }
  return out;
}

// ---- the encoder --------------------------------------------------------------------------

void encodeString(std::string& out, std::string_view s, bool html) {
  out.push_back('"');
  size_t start = 0;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      const bool safe = b >= 0x20 && b != '"' && b != '\\' && !(html && (b == '<' || b == '>' || b == '&'));
      if (safe) {
        ++i;
        continue;
      }
      out.append(s.substr(start, i - start));
      switch (b) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          out += "\\u00";
          out.push_back(kHex[b >> 4]);
          out.push_back(kHex[b & 0xF]);
      }
      start = ++i;
      continue;
    }
    const gofmt::Rune r = gofmt::decodeRune(s.substr(i));
    if (r.size == 1) {
      out.append(s.substr(start, i - start));
      out += "\\ufffd";
      start = ++i;
      continue;
    }
    if (r.r == 0x2028 || r.r == 0x2029) {
      out.append(s.substr(start, i - start));
      out += r.r == 0x2028 ? "\\u2028" : "\\u2029";
      i += r.size;
      start = i;
      continue;
    }
    i += r.size;
  }
  out.append(s.substr(start));
  out.push_back('"');
}

// The spellings Node::fromDouble gives the numbers JSON cannot hold.
bool isNonFinite(std::string_view literal) { return literal == "NaN" || literal == "+Inf" || literal == "-Inf"; }

// Writes compact JSON, or the indented layout straight away when `unit` is set (the layout
// indent() gives the compact text: an element or member a line, ": " after keys, empty
// arrays and objects stay [] and {}).
struct Encoder {
  bool html;
  std::string unit;  // one level of indentation; empty: compact
  std::string out;
  std::optional<Error> refused;  // the first value that has no JSON form
  int depth = 0;

  Encoder(Style style) : html(style.html_escape), unit(static_cast<size_t>(std::max(style.indent, 0)), ' ') {}
  void node(const Node& n);
  void newline() {
    if (unit.empty()) return;
    out.push_back('\n');
    for (int k = 0; k < depth; ++k) out.append(unit);
  }
};

void Encoder::node(const Node& n) {
  switch (n.kind) {
    case Kind::Null: out += "null"; return;
    case Kind::Bool: out += n.boolean ? "true" : "false"; return;
    case Kind::Number:
      if (isNonFinite(n.text)) {
        if (!refused) refused = Error("json: unsupported value: " + n.text);
        out += "null";
        return;
      }
      out += n.text.empty() ? "0" : n.text;
      return;
    case Kind::String: encodeString(out, n.text, html); return;
    case Kind::Array:
      out.push_back('[');
      if (n.items.empty()) return out.push_back(']');
      ++depth;
      for (size_t k = 0; k < n.items.size(); ++k) {
        if (k > 0) out.push_back(',');
        newline();
        node(n.items[k]);
      }
      --depth;
      newline();
      out.push_back(']');
      return;
    case Kind::Object:
      out.push_back('{');
      if (n.members.empty()) return out.push_back('}');
      ++depth;
      for (size_t k = 0; k < n.members.size(); ++k) {
        if (k > 0) out.push_back(',');
        newline();
        encodeString(out, n.members[k].first, html);
        out += unit.empty() ? ":" : ": ";
        node(n.members[k].second);
      }
      --depth;
      newline();
      out.push_back('}');
      return;
    case Kind::Raw:
      // Raw text that is not JSON cannot be written; it stands as null.
      if (!validate(n.text)) out += "null";
      else if (unit.empty()) out += recompact(n.text, html);
      else {
        StringOut o{out};
        reindent(o, recompact(n.text, html), unit.size(), depth);
      }
      return;
  }
}

}  // namespace

// ---- Node -------------------------------------------------------------------------------------

Node Node::fromDouble(double v) {
  if (std::isnan(v)) return fromNumber("NaN");
  if (std::isinf(v)) return fromNumber(v > 0 ? "+Inf" : "-Inf");
  const double a = std::fabs(v);
  char fmt = 'f';
  if (a != 0 && (a < 1e-6 || a >= 1e21)) fmt = 'e';
  std::string s = gofmt::formatFloat(v, fmt, -1);
  if (fmt == 'e') {
    // e-07 becomes e-7, as the platform's encoder writes it
    const size_t n = s.size();
    if (n >= 4 && s[n - 4] == 'e' && s[n - 3] == '-' && s[n - 2] == '0') {
      s[n - 2] = s[n - 1];
      s.pop_back();
    }
  }
  return fromNumber(std::move(s));
}

Node Node::stringList(const std::vector<std::string>& v) {
  Node a = array();
  a.items.reserve(v.size());
  for (const auto& s : v) a.items.push_back(fromString(s));
  return a;
}

const Node* Node::find(std::string_view key) const {
  for (auto it = members.rbegin(); it != members.rend(); ++it)
    if (it->first == key) return &it->second;
  return nullptr;
}

Node* Node::find(std::string_view key) {
  return const_cast<Node*>(static_cast<const Node*>(this)->find(key));
}

Node& Node::set(std::string key, Node value) {
  auto first = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == key; });
  if (first == members.end()) {
    members.emplace_back(std::move(key), std::move(value));
    return members.back().second;
  }
  const size_t pos = static_cast<size_t>(first - members.begin());
  members.erase(std::remove_if(first + 1, members.end(), [&](const auto& m) { return m.first == key; }),
                members.end());
  members[pos].second = std::move(value);
  return members[pos].second;
}

bool Node::isEmptyValue() const {
  switch (kind) {
    case Kind::Null: return true;
    case Kind::Bool:
    case Kind::Number: return false;
    case Kind::String: return text.empty();
    case Kind::Array: return items.empty();
    case Kind::Object: return members.empty();
    case Kind::Raw: {
      if (!validate(text)) return text.empty();
      const std::string c = recompact(text, false);
      return c == "null" || c == "\"\"" || c == "[]" || c == "{}";
    }
  }
  return false;
}

bool isEmptyMember(const Node& object, std::string_view key) {
  const Node* v = object.find(key);
  return v == nullptr || v->isEmptyValue();
}

Result<Node> parse(std::string_view text) {
  Node n;
  auto st = Parser(text, true).run(&n);
  if (!st) return std::unexpected(std::move(st).error());
  return n;
}

Result<Node> parseNormalized(std::string_view text) {
  Node n;
  auto st = Parser(text, true, true).run(&n);
  if (!st) return std::unexpected(std::move(st).error());
  return n;
}

void normalizeDeep(Node& n) {
  if (n.kind == Kind::Array) {
    for (auto& e : n.items) normalizeDeep(e);
    return;
  }
  if (n.kind != Kind::Object) return;
  scan::sortKeepingLast(n.members, memberKey);
  for (auto& [k, v] : n.members) normalizeDeep(v);
}

// ---- Any --------------------------------------------------------------------------------------

Kind Any::kind() const { return text_.empty() ? Kind::Null : scan::kind(text_[0]); }

Any Any::member(std::string_view key) const {
  Any found;
  if (kind() != Kind::Object) return found;
  const char* const end = text_.data() + text_.size();
  const char* p = scan::skipSpace(text_.data() + 1, end);
  std::string scratch;
  while (p < end && *p == '"') {
    const bool match = scan::text(p, end, scratch, p) == key;
    p = scan::skipSpace(scan::skipSpace(p, end) + 1, end);  // past the colon
    const char* value = p;
    p = scan::value(p, end, 0);
    if (match) found.text_.assign(value, *value == 'n' ? 0 : static_cast<size_t>(p - value));  // null: no text
    p = scan::skipSpace(p, end);
    if (p >= end || *p != ',') break;
    p = scan::skipSpace(p + 1, end);
  }
  return found;
}

std::string Any::string() const {
  std::string out;
  if (kind() != Kind::String) return out;
  const char* after = nullptr;
  const std::string_view s = scan::text(text_.data(), text_.data() + text_.size(), out, after);
  if (s.data() != out.data()) out.assign(s);
  return out;
}

void appendString(std::string& out, std::string_view s, bool htmlEscape) { encodeString(out, s, htmlEscape); }

Result<std::string> tryEncode(const Node& n, Style style) {
  Encoder e(style);
  e.node(n);
  if (e.refused) return std::unexpected(std::move(*e.refused));
  return std::move(e.out);
}

std::string encode(const Node& n, Style style) {
  Encoder e(style);
  e.node(n);
  return std::move(e.out);
}

Result<std::string> compact(std::string_view text, bool htmlEscape) {
  QZ_TRY(validate(text));
  return recompact(text, htmlEscape);
}

Result<std::string> indent(std::string_view text) {
  QZ_TRY(validate(text));
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  StringOut o{out};
  reindent(o, text, 2);
  return out;
}

Status indentTo(std::string_view text, bool valid, void (*write)(void* ctx, std::string_view piece), void* ctx) {
  if (!valid) QZ_TRY(validate(text));
  ChunkOut out(write, ctx);
  reindent(out, text, 2);
  out.flush();
  return {};
}

Status validate(std::string_view text) {
  if (scan::document(text)) return {};
  return Parser(text, false).run(nullptr);
}

// ---- key matching -----------------------------------------------------------------------------

namespace detail {

namespace {

// The case fold of one rune for key matching: the lower-case letters of ASCII, Latin-1, Greek
// (final sigma aside) and Cyrillic become upper case, the Kelvin sign K and the long s S; any
// other rune stays as it is.
char32_t foldRune(char32_t r) {
  if (r >= 'a' && r <= 'z') return r - 'a' + 'A';
  if (r < 0x80) return r;
  if (r == 0x212A) return 'K';  // Kelvin sign
  if (r == 0x017F) return 'S';  // long s
  if (r >= 0xE0 && r <= 0xFE && r != 0xF7) return r - 0x20;
  if (r >= 0x3B1 && r <= 0x3C9 && r != 0x3C2) return r - 0x20;
  if (r >= 0x430 && r <= 0x44F) return r - 0x20;
  if (r >= 0x450 && r <= 0x45F) return r - 0x50;
  return r;
}

std::string foldName(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  while (!s.empty()) {
    const gofmt::Rune r = gofmt::decodeRune(s);
    gofmt::appendRune(out, foldRune(r.r));
    s.remove_prefix(r.size);
  }
  return out;
}

}  // namespace

std::string_view kindName(Kind k) {
  switch (k) {
    case Kind::Null: return "null";
    case Kind::Bool: return "bool";
    case Kind::Number: return "number";
    case Kind::String: return "string";
    case Kind::Array: return "array";
    case Kind::Object: return "object";
    case Kind::Raw: return "raw";
  }
  return "value";
}

bool keyMatches(std::string_view jsonKey, std::string_view fieldKey) {
  if (jsonKey == fieldKey) return true;
  bool ascii = true;
  for (char ch : jsonKey) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
  for (char ch : fieldKey) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
  if (ascii) {
    if (jsonKey.size() != fieldKey.size()) return false;
    for (size_t k = 0; k < jsonKey.size(); ++k)
      if (foldRune(static_cast<unsigned char>(jsonKey[k])) != foldRune(static_cast<unsigned char>(fieldKey[k])))
        return false;
    return true;
  }
  return foldName(jsonKey) == foldName(fieldKey);
}

}  // namespace detail

}  // namespace qz::json
