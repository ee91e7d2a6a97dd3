// The compiled-once half of the record machinery: decoding straight from the text into
// records through their field tables, the operations of the common leaf types, and encoding
// through the same tables.
#include <charconv>
#include <cmath>
#include <limits>

#include "core/gofmt.hpp"
#include "core/json.hpp"
#include "core/json_scan.hpp"
#include "core/memory.hpp"

namespace qz::json::detail {

struct AnyText {
  static void set(Any& a, std::string_view text) { a.text_.assign(text); }
};

namespace {

// ---- reading numbers -----------------------------------------------------------------------

int64_t signedMin(size_t width) { return width >= 8 ? std::numeric_limits<int64_t>::min() : -(int64_t{1} << (width * 8 - 1)); }
int64_t signedMax(size_t width) { return width >= 8 ? std::numeric_limits<int64_t>::max() : (int64_t{1} << (width * 8 - 1)) - 1; }
uint64_t unsignedMax(size_t width) { return width >= 8 ? std::numeric_limits<uint64_t>::max() : (uint64_t{1} << (width * 8)) - 1; }

int64_t loadSigned(const void* p, size_t width) {
  switch (width) {
    case 1: return *static_cast<const int8_t*>(p);
    case 2: return *static_cast<const int16_t*>(p);
    case 4: return *static_cast<const int32_t*>(p);
    default: return *static_cast<const int64_t*>(p);
  }
}
uint64_t loadUnsigned(const void* p, size_t width) {
  switch (width) {
    case 1: return *static_cast<const uint8_t*>(p);
    case 2: return *static_cast<const uint16_t*>(p);
    case 4: return *static_cast<const uint32_t*>(p);
    default: return *static_cast<const uint64_t*>(p);
  }
}
template <class V>
void storeWidth(void* p, size_t width, V v) {
  switch (width) {
    case 1: *static_cast<uint8_t*>(p) = static_cast<uint8_t>(v); break;
    case 2: *static_cast<uint16_t*>(p) = static_cast<uint16_t>(v); break;
    case 4: *static_cast<uint32_t*>(p) = static_cast<uint32_t>(v); break;
    default: *static_cast<uint64_t*>(p) = static_cast<uint64_t>(v); break;
  }
}

// JSON's number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isNumberLiteral(std::string_view s) {
  const char* end = s.data() + s.size();
  return !s.empty() && (s[0] == '-' || scan::isDigit(s[0])) && scan::number(s.data(), end) == end;
}

// The word the messages use for the kind of value that starts with c.
std::string_view kindOf(char c) {
  switch (c) {
    case '{': return "object";
    case '[': return "array";
    case '"': return "string";
    case 't': case 'f': return "bool";
    case 'n': return "null";
    default: return "number";
  }
}

// ---- the decoder ---------------------------------------------------------------------------

// Lists grow as they are read, the elements made one by one, their room doubling as they go,
// until a list proves to be large: once it has passed kLargeList bytes of text and its text so
// far is at least the rest of the document divided by kLargeListShare. Then it gets room at once
// for as many elements as the rest of the document would hold at the size of those read, and a
// quarter more, so that the large list of an answer is not regrown and copied again and again.
// As the rest is then at most kLargeListShare times what was read, that room is within about
// 1.25 * kLargeListShare times the elements read, whatever the rest of the document holds; a
// list that ends well before the document does gives back the room it did not use.
constexpr size_t kLargeList = size_t{64} << 10;
constexpr size_t kLargeListShare = 16;

// What a step of the decoder found: fine, text that is not JSON (json::validate then gives
// the message), or another failure whose message is in Decoder::err.
enum class Res : uint8_t { Ok, Syntax, Failed };

// Decodes straight from the text, checking its syntax on the way: every byte it passes has
// been checked, so a decode that ends well had valid text. A failing field is named by the
// innermost record and the whole field path ("Inner.list.n").
class Decoder {
 public:
  Decoder(std::string_view text, Text use)
      : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()),
        released_(use == Text::Released ? text.data() : nullptr) {}

  // The first located member met is also checked, as decodeText would check its text alone;
  // the decode goes on as without it.
  void checkSpan(SpanCheck& check) { spanCheck_ = &check; }

  Res document(void* out, const TypeOps& ops) {
    p_ = scan::skipSpace(p_, end_);
    Res r = value(out, ops);
    if (r == Res::Ok && scan::skipSpace(p_, end_) != end_) r = Res::Syntax;
    return r;
  }
  Error takeError() { return std::move(err_); }

 private:
  const char* begin_;
  const char* p_;
  const char* end_;
  std::string_view record_;  // the innermost record being read: the failing field's record
  std::vector<std::string_view> path_;
  std::string key_;  // a key with escapes, decoded
  int depth_ = 0;
  Error err_;
  const char* released_;  // the text before it is given back; nullptr when the text is kept
  SpanCheck* spanCheck_ = nullptr;  // until the first located member is met

  // A located value at p_, checked against spanType_ on the way over it. A wrong type is
  // the check's result only: the value is then passed over again for its syntax alone.
  Res checkSpan() {
    SpanCheck& check = *spanCheck_;
    spanCheck_ = nullptr;
    const TypeOps& type = *check.type;
    const char* start = p_;
    const int depth = depth_;
    const std::string_view record = record_;
    std::vector<std::string_view> path;
    path.swap(path_);
    const Res r = value(nullptr, type);
    record_ = record;
    path_.swap(path);
    if (r == Res::Syntax) return r;
    check.span = RawSpan{static_cast<size_t>(start - begin_), static_cast<size_t>(p_ - begin_)};
    if (r == Res::Ok) {
      check.result = Status{};
      return r;
    }
    check.result = std::unexpected(takeError());
    depth_ = depth;
    p_ = start;
    const Res skipped = skip();
    check.span.end = static_cast<size_t>(p_ - begin_);
    return skipped;
  }

  // Gives back the text passed since the last time, in steps of kReleaseStep.
  static constexpr size_t kReleaseStep = size_t{4} << 20;
  void releasePassed() {
    if (released_ && static_cast<size_t>(p_ - released_) >= kReleaseStep) {
      mem::release(released_, static_cast<size_t>(p_ - released_));
      released_ = p_ - (reinterpret_cast<uintptr_t>(p_) & 4095);
    }
  }

  [[gnu::always_inline]] void space() { p_ = scan::skipSpace(p_, end_); }

  Res failWith(std::string value, std::string_view goType) {
    std::string m = "json: cannot unmarshal ";
    m.append(value);
    if (path_.empty()) {
      m.append(" into Go value of type ").append(goType);
    } else {
      // A field error names its struct bare, as Go does; the package shows only in a type.
      m.append(" into Go struct field ").append(record_.substr(record_.rfind('.') + 1));
      for (const auto& p : path_) m.append(".").append(p);
      m.append(" of type ").append(goType);
    }
    err_ = Error(std::move(m));
    return Res::Failed;
  }
  Res mismatch(std::string_view goType) { return failWith(std::string(kindOf(*p_)), goType); }
  // A number beyond float64's range, refused as Go refuses it for a float64 or an interface{}.
  Res huge(std::string_view lit) { return failWith("number " + std::string(lit), "float64"); }

  Res null() {
    p_ = scan::literal(p_, end_, "null");
    return p_ ? Res::Ok : Res::Syntax;
  }
  Res skip() {
    p_ = scan::value(p_, end_, depth_);
    return p_ ? Res::Ok : Res::Syntax;
  }
  // The string token at p_ into out.
  // A string token at p_ into `out`. scan::text reads a token the same way for the printer and
  // json::Any; the decoder keeps its own copy inline, as a call here costs every answer ~2%.
  Res string(std::string& out) {
    const char* body = p_ + 1;
    const char* q = scan::stringRun<true>(body, end_);
    if (q < end_ && *q == '"') {
      out.assign(body, static_cast<size_t>(q - body));
      p_ = q + 1;
      return Res::Ok;
    }
    const char* e = scan::skipString(p_, end_);
    if (!e) return Res::Syntax;
    scan::unquote(std::string_view(body, static_cast<size_t>(e - 1 - body)), out);
    p_ = e;
    return Res::Ok;
  }
  // A string token at p_, passed over.
  Res skipText() {
    p_ = scan::skipString(p_, end_);
    return p_ ? Res::Ok : Res::Syntax;
  }
  // The elements of a list whose values are checked, not kept.
  Res checkList(const TypeOps& ops) {
    bool more = false;
    if (Res r = open(']', more); r != Res::Ok) return r;
    const bool any = more;
    while (more) {
      if (Res r = value(nullptr, *ops.elem); r != Res::Ok) return r;
      if (Res r = next(']', more); r != Res::Ok) return r;
    }
    if (any) --depth_;
    return Res::Ok;
  }
  // An object key at p_, then its colon: the key's text (in key_ when it has escapes).
  Res key(std::string_view& k) {
    if (p_ >= end_ || *p_ != '"') return Res::Syntax;
    const char* body = p_ + 1;
    const char* q = scan::stringRun<true>(body, end_);
    if (q < end_ && *q == '"') {
      k = std::string_view(body, static_cast<size_t>(q - body));
      p_ = q + 1;
    } else {
      if (string(key_) != Res::Ok) return Res::Syntax;
      k = key_;
    }
    space();
    if (p_ >= end_ || *p_ != ':') return Res::Syntax;
    ++p_;
    space();
    return Res::Ok;
  }
  // After a member or element: true to go on with the next, false at the closing bracket.
  Res next(char close, bool& more) {
    space();
    if (p_ >= end_) return Res::Syntax;
    if (*p_ == ',') {
      ++p_;
      space();
      more = true;
      return Res::Ok;
    }
    if (*p_ != close) return Res::Syntax;
    ++p_;
    more = false;
    return Res::Ok;
  }
  // Opens an array or object at p_: false when it is empty (and already closed).
  Res open(char close, bool& any) {
    if (depth_ >= kMaxDepth) return Res::Syntax;
    ++p_;
    space();
    if (p_ >= end_) return Res::Syntax;
    any = *p_ != close;
    if (any) ++depth_;
    else ++p_;
    return Res::Ok;
  }

  Res number(void* out, const TypeOps& ops) {
    const char* start = p_;
    p_ = scan::number(p_, end_);
    if (!p_) return Res::Syntax;
    const std::string_view lit(start, static_cast<size_t>(p_ - start));
    if (ops.kind == TypeKind::Float) {
      const double v = scan::float64(lit);
      if (std::isinf(v)) return huge(lit);
      if (!out) return Res::Ok;
      if (ops.width == 4) *static_cast<float*>(out) = static_cast<float>(v);
      else *static_cast<double*>(out) = v;
      return Res::Ok;
    }
    if (ops.kind == TypeKind::Signed) {
      int64_t v = 0;
      auto [end, ec] = std::from_chars(lit.data(), lit.data() + lit.size(), v);
      if (ec != std::errc() || end != lit.data() + lit.size() || v < signedMin(ops.width) || v > signedMax(ops.width))
        return failWith("number " + std::string(lit), ops.name);
      if (out) storeWidth(out, ops.width, v);
      return Res::Ok;
    }
    uint64_t v = 0;
    auto [end, ec] = std::from_chars(lit.data(), lit.data() + lit.size(), v);
    if (ec != std::errc() || end != lit.data() + lit.size() || v > unsignedMax(ops.width))
      return failWith("number " + std::string(lit), ops.name);
    if (out) storeWidth(out, ops.width, v);
    return Res::Ok;
  }

  // A number, or a text that holds one by JSON's number grammar, into `out` as its literal
  // (FlexID, json.Number). A FlexID takes an empty text as absent, so that an encoded empty id
  // (written "") reads back.
  Res numberLiteral(std::string& out, const TypeOps& ops) {
    const char c = *p_;
    if (c == 'n') return null();
    const char* start = p_;
    if (c == '"') {
      std::string text;
      if (string(text) != Res::Ok) return Res::Syntax;
      if (!(text.empty() && ops.kind == TypeKind::FlexID) && !isNumberLiteral(text)) {
        err_ = Error("json: invalid number literal, trying to unmarshal " +
                     gofmt::quote(std::string_view(start, static_cast<size_t>(p_ - start))) + " into Number");
        return Res::Failed;
      }
      out = std::move(text);
      return Res::Ok;
    }
    if (c != '-' && !scan::isDigit(c)) return mismatch(ops.name);
    if (!(p_ = scan::number(p_, end_))) return Res::Syntax;
    out.assign(start, static_cast<size_t>(p_ - start));
    return Res::Ok;
  }

  Res list(void* out, const TypeOps& ops) {
    if (*p_ == 'n') {
      if (out) ops.container->clear(out);
      return null();
    }
    if (*p_ != '[') return mismatch(goTypeName(ops));
    if (!out) return checkList(ops);
    ops.container->clear(out);
    bool more = false;
    if (Res r = open(']', more); r != Res::Ok) return r;
    const bool any = more;
    const char* const first = p_;
    size_t room = 0, n = 0;  // the elements room was made for at once (0: none), and those read
    while (more) {
      if (Res r = value(ops.container->item(out, n++), *ops.elem); r != Res::Ok) return r;
      if (Res r = next(']', more); r != Res::Ok) return r;
      releasePassed();
      if (more && n >= room) room = roomFor(out, ops, static_cast<size_t>(p_ - first), n, room);
    }
    if (room > 2 * n) ops.container->shrink(out);
    if (any) --depth_;
    return Res::Ok;
  }

  // The room of a list whose `n` elements read took `read` bytes and that has room for `room`:
  // once it proves large, room for the rest of the document's worth of elements (see kLargeList).
  size_t roomFor(void* out, const TypeOps& ops, size_t read, size_t n, size_t room) {
    const auto rest = static_cast<size_t>(end_ - p_);
    if (read < kLargeList || read * kLargeListShare < rest) return room;
    const size_t more = rest * n / read;
    room = n + more + more / 4 + 1;
    ops.container->reserve(out, room);
    return room;
  }

  Res map(void* out, const TypeOps& ops) {
    if (*p_ == 'n') {
      if (out) ops.container->clear(out);
      return null();
    }
    if (*p_ != '{') return mismatch(goTypeName(ops));
    bool more = false;
    if (Res r = open('}', more); r != Res::Ok) return r;
    const bool any = more;
    // A map that keeps its entries in a list gets its room as a list does.
    const bool grows = out && ops.container->reserve;
    const char* const first = p_;
    size_t room = 0, n = 0;
    while (more) {
      std::string_view k;
      if (Res r = key(k); r != Res::Ok) return r;
      if (Res r = value(out ? ops.container->slot(out, k) : nullptr, *ops.elem); r != Res::Ok) return r;
      if (Res r = next('}', more); r != Res::Ok) return r;
      if (grows && more && ++n >= room) room = roomFor(out, ops, static_cast<size_t>(p_ - first), n, room);
    }
    if (grows && room > 2 * ops.container->size(out)) ops.container->shrink(out);
    if (any) --depth_;
    return Res::Ok;
  }

  // The field a key names: the exact key first, then one equal without regard to case; the
  // field after the last one matched is tried first, as members mostly come in field order.
  static const FieldDesc* field(const TypeOps& ops, std::string_view k, uint32_t& hint) {
    const FieldDesc* f = ops.fields;
    const uint32_t n = ops.count;
    if (ops.uniqueKeys && hint < n && f[hint].key() == k) return &f[hint++];
    for (uint32_t i = 0; i < n; ++i)
      if (f[i].key() == k) return hint = i + 1, &f[i];
    for (uint32_t i = 0; i < n; ++i)
      if (keyMatches(k, f[i].key())) return hint = i + 1, &f[i];
    return nullptr;
  }

  Res record(void* out, const TypeOps& ops) {
    if (*p_ == 'n') return null();
    if (*p_ != '{') return mismatch(ops.name);
    bool more = false;
    if (Res r = open('}', more); r != Res::Ok) return r;
    const bool any = more;
    const std::string_view outer = record_;
    record_ = ops.name;
    uint32_t hint = 0;
    while (more) {
      std::string_view k;
      if (Res r = key(k); r != Res::Ok) return r;
      if (const FieldDesc* f = field(ops, k, hint)) {
        path_.push_back(f->key());
        if (Res r = value(out ? static_cast<char*>(out) + f->offset : nullptr, *f->ops); r != Res::Ok) return r;
        path_.pop_back();
      } else if (Res r = skip(); r != Res::Ok) {
        return r;
      }
      if (Res r = next('}', more); r != Res::Ok) return r;
    }
    record_ = outer;
    if (any) --depth_;
    return Res::Ok;
  }

 public:
  Res value(void* out, const TypeOps& ops) {
    if (p_ >= end_) return Res::Syntax;
    const char c = *p_;
    switch (ops.kind) {
      case TypeKind::String:
        if (c == '"') return out ? string(*static_cast<std::string*>(out)) : skipText();
        return c == 'n' ? null() : mismatch("string");
      case TypeKind::Bool:
        if (c == 't' || c == 'f') {
          p_ = scan::literal(p_, end_, c == 't' ? "true" : "false");
          if (!p_) return Res::Syntax;
          if (out) *static_cast<bool*>(out) = c == 't';
          return Res::Ok;
        }
        return c == 'n' ? null() : mismatch("bool");
      case TypeKind::Signed:
      case TypeKind::Unsigned:
      case TypeKind::Float:
        if (c == '-' || scan::isDigit(c)) return number(out, ops);
        return c == 'n' ? null() : mismatch(ops.kind == TypeKind::Float ? "float64" : ops.name);
      case TypeKind::Raw: {
        const char* start = p_;
        if (Res r = skip(); r != Res::Ok || !out) return r;
        static_cast<Raw*>(out)->bytes.assign(start, static_cast<size_t>(p_ - start));
        return Res::Ok;
      }
      case TypeKind::RawSpan: {
        const char* start = p_;
        if (Res r = spanCheck_ ? checkSpan() : skip(); r != Res::Ok || !out) return r;
        *static_cast<RawSpan*>(out) = RawSpan{static_cast<size_t>(start - begin_), static_cast<size_t>(p_ - begin_)};
        return Res::Ok;
      }
      case TypeKind::FlexID:
      case TypeKind::Number: {
        std::string unused;
        return numberLiteral(!out                             ? unused
                             : ops.kind == TypeKind::FlexID ? static_cast<FlexID*>(out)->value
                                                            : static_cast<Number*>(out)->literal,
                             ops);
      }
      case TypeKind::Any: {
        // Go reads the numbers of a generic value as float64: the first one beyond its range
        // fails as it would in a float64 field.
        const char* start = p_;
        std::string_view hugeNumber;
        p_ = scan::generic(p_, end_, depth_, hugeNumber);
        if (!hugeNumber.empty()) return huge(hugeNumber);
        if (!p_) return Res::Syntax;
        if (out) {
          const size_t n = c == 'n' ? 0 : static_cast<size_t>(p_ - start);  // null holds no text
          AnyText::set(*static_cast<Any*>(out), std::string_view(start, n));
        }
        return Res::Ok;
      }
      case TypeKind::Optional:
        if (c == 'n') {
          if (out) ops.container->clear(out);
          return null();
        }
        return value(out ? ops.container->item(out, 0) : nullptr, *ops.elem);
      case TypeKind::Vector:
        return list(out, ops);
      case TypeKind::Map:
      case TypeKind::OrderedMap:
        return map(out, ops);
      case TypeKind::Record:
        return record(out, ops);
    }
    return Res::Syntax;
  }
};

// ---- encoding through the tables ------------------------------------------------------------

bool isEmpty(const void* p, const TypeOps& ops) {
  switch (ops.kind) {
    case TypeKind::String: return static_cast<const std::string*>(p)->empty();
    case TypeKind::Bool: return !*static_cast<const bool*>(p);
    case TypeKind::Signed: return loadSigned(p, ops.width) == 0;
    case TypeKind::Unsigned: return loadUnsigned(p, ops.width) == 0;
    case TypeKind::Float:
      return ops.width == 4 ? *static_cast<const float*>(p) == 0 : *static_cast<const double*>(p) == 0;
    case TypeKind::Raw: return static_cast<const Raw*>(p)->empty();
    case TypeKind::RawSpan: return static_cast<const RawSpan*>(p)->empty();
    case TypeKind::FlexID: return static_cast<const FlexID*>(p)->empty();
    case TypeKind::Number: return static_cast<const Number*>(p)->empty();
    case TypeKind::Any: return static_cast<const Any*>(p)->empty();
    case TypeKind::Optional:
    case TypeKind::Vector:
    case TypeKind::Map:
    case TypeKind::OrderedMap: return ops.container->size(p) == 0;
    case TypeKind::Record: return false;  // records are never empty: omitempty leaves them in
  }
  return false;
}

struct MemberCtx {
  Node* object;
  const TypeOps* elem;
};

void addMember(void* ctx, std::string_view key, const void* value) {
  auto* c = static_cast<MemberCtx*>(ctx);
  c->object->members.emplace_back(std::string(key), toNode(value, *c->elem));
}

}  // namespace

// ---- the leaf operations ----------------------------------------------------------------------

const TypeOps kStringOps{.kind = TypeKind::String, .name = "string"};
const TypeOps kBoolOps{.kind = TypeKind::Bool, .name = "bool"};
const TypeOps kIntOps{.kind = TypeKind::Signed, .width = sizeof(int), .name = "int"};
const TypeOps kInt64Ops{.kind = TypeKind::Signed, .width = 8, .name = "int64"};
const TypeOps kGoIntOps{.kind = TypeKind::Signed, .width = 8, .name = "int"};
const TypeOps kDoubleOps{.kind = TypeKind::Float, .width = 8, .name = "float64"};
const TypeOps kRawOps{.kind = TypeKind::Raw, .name = "json.RawMessage"};
const TypeOps kRawSpanOps{.kind = TypeKind::RawSpan, .name = "json.RawMessage"};
const TypeOps kFlexIDOps{.kind = TypeKind::FlexID, .name = "FlexID"};
const TypeOps kNumberOps{.kind = TypeKind::Number, .name = "json.Number"};
const TypeOps kAnyOps{.kind = TypeKind::Any, .name = "interface {}"};
const ContainerOps kStringListHooks{.size = ListOps<std::string>::size,
                                    .item = ListOps<std::string>::item,
                                    .clear = ListOps<std::string>::clear,
                                    .reserve = ListOps<std::string>::reserve,
                                    .shrink = ListOps<std::string>::shrink};
const TypeOps kStringListOps{.kind = TypeKind::Vector, .elem = &kStringOps, .container = &kStringListHooks};

// ---- the routines behind the templates ----------------------------------------------------------

void unpackFields(FieldDesc* out, const PackedField* rows, size_t n, const char* keys, const TypeOps* const* types) {
  for (size_t i = 0; i < n; ++i)
    out[i] = FieldDesc{keys + rows[i].keyAt, types[rows[i].type], rows[i].offset, rows[i].keyLength, rows[i].omitempty};
}

namespace {

Status finish(Decoder& d, Res r, std::string_view text, Text use) {
  if (r == Res::Ok) return {};
  // A syntax error anywhere in the text wins over a wrong type met before it: the text counts
  // as checked whole before any value is read. Text that is given back was checked whole
  // already (and can no longer be read).
  if (use == Text::Kept || r == Res::Syntax) QZ_TRY(validate(text));
  if (r == Res::Failed) return std::unexpected(d.takeError());
  return fail("json: invalid text");  // the scanner and the parser disagree: not reached
}

}  // namespace

Status decodeTextChecking(std::string_view text, void* out, const TypeOps& ops, SpanCheck& check) {
  Decoder d(text, Text::Kept);
  d.checkSpan(check);
  return finish(d, d.document(out, ops), text, Text::Kept);
}

Status decodeText(std::string_view text, void* out, const TypeOps& ops, Text use) {
  Decoder d(text, use);
  // What a large answer's records take (the records and the texts they hold) stays within
  // about twice its size.
  mem::HeapReserve reserve(out ? 2 * text.size() : 0);
  return finish(d, d.document(out, ops), text, use);
}

Node toNode(const void* p, const TypeOps& ops) {
  switch (ops.kind) {
    case TypeKind::String: return Node::fromString(*static_cast<const std::string*>(p));
    case TypeKind::Bool: return Node::fromBool(*static_cast<const bool*>(p));
    case TypeKind::Signed: return Node::fromInt(loadSigned(p, ops.width));
    case TypeKind::Unsigned: return Node::fromNumber(std::to_string(loadUnsigned(p, ops.width)));
    case TypeKind::Float:
      return Node::fromDouble(ops.width == 4 ? static_cast<double>(*static_cast<const float*>(p))
                                             : *static_cast<const double*>(p));
    case TypeKind::Raw: {
      const auto& raw = *static_cast<const Raw*>(p);
      return raw.bytes.empty() ? Node::null() : Node::raw(raw.bytes);
    }
    case TypeKind::RawSpan: return Node::null();  // a located value has no text of its own
    case TypeKind::FlexID: return Node::fromString(static_cast<const FlexID*>(p)->value);
    case TypeKind::Number: {
      const auto& n = *static_cast<const Number*>(p);
      return Node::fromNumber(n.empty() ? "0" : n.literal);
    }
    case TypeKind::Any: {
      // The text was checked when decoded: it parses. Sorted as it is read, as the value is encoded.
      const auto& any = *static_cast<const Any*>(p);
      auto node = parseNormalized(any.text());
      if (!node) return Node::null();
      return std::move(*node);
    }
    case TypeKind::Optional:
      return ops.container->size(p) ? toNode(ops.container->item(const_cast<void*>(p), 0), *ops.elem) : Node::null();
    case TypeKind::Vector: {
      Node a = Node::array();
      const size_t n = ops.container->size(p);
      a.items.reserve(n);
      for (size_t i = 0; i < n; ++i) a.items.push_back(toNode(ops.container->item(const_cast<void*>(p), i), *ops.elem));
      return a;
    }
    case TypeKind::Map:
    case TypeKind::OrderedMap: {
      Node o = Node::object();
      o.members.reserve(ops.container->size(p));
      MemberCtx ctx{&o, ops.elem};
      ops.container->each(p, addMember, &ctx);
      return o;
    }
    case TypeKind::Record: {
      Node o = Node::object();
      o.members.reserve(ops.count);
      for (uint32_t i = 0; i < ops.count; ++i) {
        const FieldDesc& f = ops.fields[i];
        const void* member = static_cast<const char*>(p) + f.offset;
        if (f.omitempty && isEmpty(member, *f.ops)) continue;
        o.members.emplace_back(std::string(f.key()), toNode(member, *f.ops));
      }
      return o;
    }
  }
  return Node::null();
}

std::string goTypeName(const TypeOps& ops) {
  switch (ops.kind) {
    case TypeKind::Optional: return goTypeName(*ops.elem);
    case TypeKind::Vector: return "[]" + goTypeName(*ops.elem);
    case TypeKind::Map:
    case TypeKind::OrderedMap: return "map[string]" + goTypeName(*ops.elem);
    default: return std::string(ops.name);
  }
}

}  // namespace qz::json::detail
