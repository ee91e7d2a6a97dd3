// JSON for qzcli: a small ordered document model that keeps numbers exactly as written,
// a strict parser, Go-compatible encoders, byte-level re-indentation and compaction,
// and a one-line record declaration that drives strict decoding and encoding.
//
// Why not a general JSON library: answers are printed byte for byte, merged bodies must keep
// every digit of a 25-digit id, raw fields must keep their key order and escapes, and the
// decoder must match keys the way Go's encoding/json does. A light header also keeps the
// ~500 endpoint files quick to compile.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/error.hpp"

namespace qz::json {

enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object, Raw };

// One JSON value. Objects keep their members in source order (duplicates included, as
// parsed); numbers keep their literal text. Raw holds already-encoded JSON text that the
// encoder writes compacted (used for record fields that carry raw JSON).
struct Node {
  Kind kind = Kind::Null;
  bool boolean = false;
  std::string text;  // String: the decoded text; Number: the literal; Raw: JSON text
  std::vector<Node> items;
  std::vector<std::pair<std::string, Node>> members;
  // Byte span of this value in the parsed source (set by parse).
  size_t begin = 0, end = 0;

  static Node null() { return Node{}; }
  static Node fromBool(bool b) { Node n; n.kind = Kind::Bool; n.boolean = b; return n; }
  static Node fromString(std::string s) { Node n; n.kind = Kind::String; n.text = std::move(s); return n; }
  static Node fromNumber(std::string literal) { Node n; n.kind = Kind::Number; n.text = std::move(literal); return n; }
  static Node fromInt(int64_t v) { return fromNumber(std::to_string(v)); }
  // Go's float64 encoding (strconv 'f' / 'e' rules of encoding/json). NaN and the
  // infinities have no JSON form: they become a number spelled "NaN", "+Inf" or "-Inf",
  // which the encoder refuses (see tryEncode).
  static Node fromDouble(double v);
  static Node array() { Node n; n.kind = Kind::Array; return n; }
  static Node object() { Node n; n.kind = Kind::Object; return n; }
  static Node raw(std::string jsonText) { Node n; n.kind = Kind::Raw; n.text = std::move(jsonText); return n; }
  static Node stringList(const std::vector<std::string>& v);

  bool isNull() const { return kind == Kind::Null; }
  bool isObject() const { return kind == Kind::Object; }
  bool isArray() const { return kind == Kind::Array; }
  // Member lookup: the last member with exactly this key, or nullptr.
  const Node* find(std::string_view key) const;
  Node* find(std::string_view key);
  // Sets a member: replaces every member with the key by one, or appends it.
  Node& set(std::string key, Node value);
  Node& push(Node value) { items.push_back(std::move(value)); return items.back(); }
  // The emptiness rule of bodies: null, "", [] and {} are empty; numbers and booleans never.
  bool isEmptyValue() const;
};

// Emptiness of a key of an object: absent counts as empty.
bool isEmptyMember(const Node& object, std::string_view key);

// The deepest nesting of arrays and objects a document may have. Go's decoder allows 10000;
// here every walk over a document (parse, copy, encode, decode, destruction) recurses once
// per level, at up to ~300 bytes a level, so 1000 levels stay within a 512 KB stack with
// room for the rest of the program. No answer or body of the platform comes near it.
inline constexpr int kMaxDepth = 1000;

// Strict RFC 8259 parse of one value with nothing but white space around it. Error texts
// follow Go's encoding/json ("unexpected end of JSON input", "invalid character 'x'
// looking for beginning of value", ...); nesting deeper than kMaxDepth fails with Go's
// "invalid character '[' exceeded max depth".
Result<Node> parse(std::string_view text);

// Objects: drop earlier duplicates of a key (last wins), then sort keys by bytes, at every
// level. This is how a Go map[string]any round-trips.
void normalizeDeep(Node& n);

struct Style {
  bool html_escape = true;  // <, > and & inside strings as \u003c, \u003e, \u0026
  int indent = 0;           // 0: compact; otherwise spaces per level, Go's MarshalIndent layout
};
// Encodes with Go's string escaping rules (\" \\ \n \r \t, other controls as \u00XX,
// U+2028/U+2029 escaped, invalid UTF-8 as \ufffd). Numbers are written as their literal.
// A number JSON cannot hold (NaN, +Inf, -Inf) fails as Go's encoder fails:
// "json: unsupported value: NaN".
Result<std::string> tryEncode(const Node& n, Style style = {});
// The same for values known to hold no such number (parsed documents, texts, integers);
// one that slipped in anyway is written null.
std::string encode(const Node& n, Style style = {});
// One string as encode writes it, appended to `out` (for writers that lay out JSON themselves).
void appendString(std::string& out, std::string_view s, bool htmlEscape);

// Go's json.Compact (optionally followed by HTMLEscape): removes insignificant white space;
// everything else is kept byte for byte. Fails on invalid JSON.
Result<std::string> compact(std::string_view text, bool htmlEscape);
// Go's json.Indent with prefix "" and indent "  ": only white space between tokens changes;
// empty arrays/objects stay "[]" / "{}"; leading white space is dropped and white space after
// the value kept. Fails on invalid JSON (empty input included).
Result<std::string> indent(std::string_view text);

// ---------------------------------------------------------------------------------------
// Special field types for records.

// Any JSON value kept byte for byte as it came (Go's json.RawMessage). Empty means absent.
struct Raw {
  std::string bytes;
  bool empty() const { return bytes.empty(); }
  bool operator==(const Raw&) const = default;
};

// Go's int: a 64-bit integer whose decode errors name the type "int" (int64_t fields are
// Go's int64, int fields a 32-bit int). Converts to and from int64_t.
struct Int {
  int64_t value = 0;
  constexpr Int() = default;
  constexpr Int(int64_t v) : value(v) {}
  constexpr operator int64_t() const { return value; }
};

// An id that arrives as a number or as numeric text; kept as text.
struct FlexID {
  std::string value;
  bool empty() const { return value.empty(); }
  bool operator==(const FlexID&) const = default;
};

// A generic JSON value (Go's any / map[string]any): decoded from anything, encoded with
// sorted object keys; numbers keep their literal. A null or absent value is Kind::Null.
struct Any {
  Node node;
  bool empty() const { return node.kind == Kind::Null; }
};

// A JSON object read as its members in the order received (Go's map[string]T, for maps whose
// order the platform leaves open and that are printed as they came). A repeated key keeps its
// first place and takes the later value; each value decodes from zero, as in a Go map.
template <class T>
struct OrderedMap {
  using mapped_type = T;
  std::vector<std::pair<std::string, T>> entries;

  bool empty() const { return entries.empty(); }
  size_t size() const { return entries.size(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  const T* find(std::string_view key) const {
    for (const auto& e : entries)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  // The value of a key: replaced in place when present, else appended.
  void set(std::string key, T value) {
    for (auto& e : entries)
      if (e.first == key) { e.second = std::move(value); return; }
    entries.emplace_back(std::move(key), std::move(value));
  }
};

// ---------------------------------------------------------------------------------------
// Record declarations.
//
//   struct AdInfo { std::string ad_id; bool is_aco = false; };
//   QZ_JSON(AdInfo, ad_id, is_aco)              // every key written when encoding
//   QZ_JSON_OMITEMPTY(AdGetFilter, ad_ids, ...)  // every key left out when empty
//
// For a record with mixed rules or keys that are not identifiers, write the field list:
//   inline constexpr auto qz_json_fields(const T*) {
//     return std::make_tuple(qz::json::field("default", &T::default_, qz::json::kOmitEmpty),
//                            qz::json::field("name", &T::name));
//   }
// Field types: std::string, bool, integers (Int for Go's 64-bit int), double,
// std::optional<T> (absent differs from a zero value; nullopt is left out when omitempty,
// else written null), std::vector<T>, std::map<std::string, T>, OrderedMap<T>, nested records, Raw,
// FlexID, Any.

inline constexpr bool kOmitEmpty = true;

template <class T, class M>
struct Field {
  std::string_view key;
  M T::*ptr;
  bool omitempty;
};
template <class T, class M>
constexpr Field<T, M> field(std::string_view key, M T::*ptr, bool omitempty = false) {
  return Field<T, M>{key, ptr, omitempty};
}

template <class T>
concept Record = requires(const T* p) { qz_json_fields(p); };

template <class T>
constexpr std::string_view recordName(const T* p) {
  if constexpr (requires { qz_json_name(p); }) return qz_json_name(p);
  else return "record";
}

namespace detail {

// Decoding context: the parsed source (for Raw spans) and the dotted path for messages.
struct DecodeCtx {
  std::string_view src;
  std::string_view record;     // Go struct name of the outermost record
  std::vector<std::string_view> path;
};

Error typeError(const DecodeCtx& c, const Node& n, std::string_view goType);
std::string_view kindName(Kind k);  // "string", "number", "bool", "array", "object"

// Key lookup the way Go's decoder does it: exact match first, else case-insensitive (ASCII
// and simple Unicode folding); among object members later ones overwrite earlier ones.
bool keyMatches(std::string_view jsonKey, std::string_view fieldKey);

Status decodeInt(const DecodeCtx& c, const Node& n, int64_t& out, std::string_view goType,
                 int64_t min, int64_t max);
Status decodeUint(const DecodeCtx& c, const Node& n, uint64_t& out, std::string_view goType, uint64_t max);
Status decodeDouble(const DecodeCtx& c, const Node& n, double& out);

template <class X> struct IsVector : std::false_type {};
template <class X> struct IsVector<std::vector<X>> : std::true_type {};
template <class X> struct IsOptional : std::false_type {};
template <class X> struct IsOptional<std::optional<X>> : std::true_type {};
template <class X> struct IsMap : std::false_type {};
template <class X> struct IsMap<std::map<std::string, X>> : std::true_type {};
template <class X> struct IsOrderedMap : std::false_type {};
template <class X> struct IsOrderedMap<OrderedMap<X>> : std::true_type {};

template <class X> Status decodeValue(DecodeCtx& c, const Node& n, X& out);
template <class X> std::string goTypeName();
template <class X> Node toNode(const X& v);
template <class X> bool isEmptyField(const X& v);

// A record's fields, type-erased, so that the loops over them are compiled once (json.cpp)
// and each field costs only three small functions.
struct FieldEntry {
  std::string_view key;
  bool omitempty;
  Status (*decode)(DecodeCtx&, const Node&, void* record);
  bool (*empty)(const void* record);
  Node (*encode)(const void* record);
};
Status decodeObject(DecodeCtx& c, const Node& n, void* record, std::string_view name,
                    const FieldEntry* fields, size_t count);
Node encodeObject(const void* record, const FieldEntry* fields, size_t count);

// The out-of-line decoders and encoders of the common leaf types.
Status decodeLeaf(DecodeCtx& c, const Node& n, std::string& out);
Status decodeLeaf(DecodeCtx& c, const Node& n, bool& out);
Status decodeLeaf(DecodeCtx& c, const Node& n, int64_t& out);
Status decodeLeaf(DecodeCtx& c, const Node& n, int& out);
Status decodeLeaf(DecodeCtx& c, const Node& n, Int& out);
Status decodeLeaf(DecodeCtx& c, const Node& n, double& out);
Status decodeLeaf(DecodeCtx& c, const Node& n, Raw& out);
Status decodeLeaf(DecodeCtx& c, const Node& n, Any& out);
Status decodeLeaf(DecodeCtx& c, const Node& n, FlexID& out);
Status decodeLeaf(DecodeCtx& c, const Node& n, std::vector<std::string>& out);
Node leafNode(const std::string& v);
Node leafNode(bool v);
Node leafNode(int64_t v);
Node leafNode(int v);
Node leafNode(Int v);
Node leafNode(double v);
Node leafNode(const Raw& v);
Node leafNode(const Any& v);
Node leafNode(const FlexID& v);
Node leafNode(const std::vector<std::string>& v);

// Each field's three functions take its member pointer as a template argument, so that no
// per-field constant has to live in the program (member pointers are plain offsets).
template <class R, auto Ptr>
Status decodeFieldOf(DecodeCtx& c, const Node& n, void* record) {
  return detail::decodeValue(c, n, static_cast<R*>(record)->*Ptr);
}
template <class R, auto Ptr>
bool emptyFieldOf(const void* record) {
  return detail::isEmptyField(static_cast<const R*>(record)->*Ptr);
}
template <class R, auto Ptr>
Node encodeFieldOf(const void* record) {
  return detail::toNode(static_cast<const R*>(record)->*Ptr);
}

template <class R, size_t... I>
const FieldEntry* fieldTable(std::index_sequence<I...>) {
  static constexpr auto fields = qz_json_fields(static_cast<const R*>(nullptr));
  static constexpr FieldEntry table[] = {
      FieldEntry{std::get<I>(fields).key, std::get<I>(fields).omitempty, &decodeFieldOf<R, std::get<I>(fields).ptr>,
                 &emptyFieldOf<R, std::get<I>(fields).ptr>, &encodeFieldOf<R, std::get<I>(fields).ptr>}...};
  return table;
}
template <class R>
constexpr size_t fieldCount() {
  return std::tuple_size_v<decltype(qz_json_fields(static_cast<const R*>(nullptr)))>;
}

template <class R>
Status decodeRecord(DecodeCtx& c, const Node& n, R& out) {
  constexpr size_t count = fieldCount<R>();
  return decodeObject(c, n, &out, recordName(&out), fieldTable<R>(std::make_index_sequence<count>{}), count);
}

// Text, bool, int, int64_t, Int, double, Raw, Any, FlexID and []string are the out-of-line
// leaves; the other integer and floating-point widths, optionals, lists, maps and records
// are worked out here.
template <class X>
Status decodeValue(DecodeCtx& c, const Node& n, X& out) {
  if constexpr (requires { detail::decodeLeaf(c, n, out); }) {
    return detail::decodeLeaf(c, n, out);
  } else if constexpr (std::is_integral_v<X> && std::is_signed_v<X>) {
    if (n.kind == Kind::Null) return {};
    int64_t v = 0;
    auto st = decodeInt(c, n, v, goTypeName<X>(), std::numeric_limits<X>::min(), std::numeric_limits<X>::max());
    if (!st) return st;
    out = static_cast<X>(v);
    return {};
  } else if constexpr (std::is_integral_v<X> && std::is_unsigned_v<X>) {
    if (n.kind == Kind::Null) return {};
    uint64_t v = 0;
    auto st = decodeUint(c, n, v, goTypeName<X>(), std::numeric_limits<X>::max());
    if (!st) return st;
    out = static_cast<X>(v);
    return {};
  } else if constexpr (std::is_floating_point_v<X>) {
    if (n.kind == Kind::Null) return {};
    double v = 0;
    auto st = decodeDouble(c, n, v);
    if (!st) return st;
    out = static_cast<X>(v);
    return {};
  } else if constexpr (IsOptional<X>::value) {
    if (n.kind == Kind::Null) { out.reset(); return {}; }
    if (!out) out.emplace();
    return detail::decodeValue(c, n, *out);
  } else if constexpr (IsVector<X>::value) {
    if (n.kind == Kind::Null) { out.clear(); return {}; }
    if (n.kind != Kind::Array) return std::unexpected(typeError(c, n, goTypeName<X>()));
    out.clear();
    out.resize(n.items.size());
    for (size_t i = 0; i < n.items.size(); ++i) {
      auto st = detail::decodeValue(c, n.items[i], out[i]);
      if (!st) return st;
    }
    return {};
  } else if constexpr (IsMap<X>::value) {
    if (n.kind == Kind::Null) { out.clear(); return {}; }
    if (n.kind != Kind::Object) return std::unexpected(typeError(c, n, goTypeName<X>()));
    for (const auto& [k, v] : n.members) {
      typename X::mapped_type elem{};  // each element decodes from zero, as in Go
      auto st = detail::decodeValue(c, v, elem);
      if (!st) return st;
      out[k] = std::move(elem);
    }
    return {};
  } else if constexpr (IsOrderedMap<X>::value) {
    if (n.kind == Kind::Null) { out.entries.clear(); return {}; }
    if (n.kind != Kind::Object) return std::unexpected(typeError(c, n, goTypeName<X>()));
    for (const auto& [k, v] : n.members) {
      typename X::mapped_type elem{};
      auto st = detail::decodeValue(c, v, elem);
      if (!st) return st;
      out.set(k, std::move(elem));
    }
    return {};
  } else {
    static_assert(Record<X>, "field type has no JSON mapping: declare it with QZ_JSON");
    return detail::decodeRecord(c, n, out);
  }
}

// The Go spelling of a field type, for decode errors ("int64", "[]string", "AdInfo").
template <class X>
std::string goTypeName() {
  if constexpr (std::is_same_v<X, std::string>) return "string";
  else if constexpr (std::is_same_v<X, bool>) return "bool";
  else if constexpr (std::is_same_v<X, int> || std::is_same_v<X, Int>) return "int";
  else if constexpr (std::is_integral_v<X> && std::is_signed_v<X>) return "int" + std::to_string(sizeof(X) * 8);
  else if constexpr (std::is_integral_v<X>) return "uint" + std::to_string(sizeof(X) * 8);
  else if constexpr (std::is_same_v<X, float>) return "float32";
  else if constexpr (std::is_floating_point_v<X>) return "float64";
  else if constexpr (std::is_same_v<X, Raw>) return "json.RawMessage";
  else if constexpr (std::is_same_v<X, FlexID>) return "FlexID";
  else if constexpr (std::is_same_v<X, Any>) return "interface {}";
  else if constexpr (IsOptional<X>::value) return goTypeName<typename X::value_type>();
  else if constexpr (IsVector<X>::value) return "[]" + goTypeName<typename X::value_type>();
  else if constexpr (IsMap<X>::value) return "map[string]" + goTypeName<typename X::mapped_type>();
  else if constexpr (IsOrderedMap<X>::value) return "map[string]" + goTypeName<typename X::mapped_type>();
  else return std::string(recordName(static_cast<const X*>(nullptr)));
}

template <class X>
bool isEmptyField(const X& v) {
  if constexpr (std::is_same_v<X, std::string>) return v.empty();
  else if constexpr (std::is_same_v<X, bool>) return !v;
  else if constexpr (std::is_arithmetic_v<X> || std::is_same_v<X, Int>) return v == 0;
  else if constexpr (std::is_same_v<X, Raw> || std::is_same_v<X, FlexID> || std::is_same_v<X, Any>) return v.empty();
  else if constexpr (IsOptional<X>::value) return !v.has_value();
  else if constexpr (IsVector<X>::value || IsMap<X>::value || IsOrderedMap<X>::value) return v.empty();
  else return false;  // records are never empty (Go's omitempty leaves structs in)
}

template <class R>
Node recordToNode(const R& r) {
  constexpr size_t count = fieldCount<R>();
  return encodeObject(&r, fieldTable<R>(std::make_index_sequence<count>{}), count);
}

// The leaves as in decodeValue; integer and floating-point types no leaf takes exactly
// (unsigned, long long, long double) are worked out here.
template <class X>
Node toNode(const X& v) {
  if constexpr (requires { detail::leafNode(v); }) return detail::leafNode(v);
  else if constexpr (std::is_integral_v<X>) return Node::fromNumber(std::to_string(v));
  else if constexpr (std::is_floating_point_v<X>) return Node::fromDouble(static_cast<double>(v));
  else if constexpr (IsOptional<X>::value) return v ? detail::toNode(*v) : Node::null();
  else if constexpr (IsVector<X>::value) {
    Node a = Node::array();
    a.items.reserve(v.size());
    for (const auto& e : v) a.items.push_back(detail::toNode(e));
    return a;
  } else if constexpr (IsMap<X>::value) {
    Node o = Node::object();
    for (const auto& [k, e] : v) o.members.emplace_back(k, detail::toNode(e));
    return o;
  } else if constexpr (IsOrderedMap<X>::value) {
    Node o = Node::object();
    for (const auto& [k, e] : v.entries) o.members.emplace_back(k, detail::toNode(e));
    return o;
  } else {
    static_assert(Record<X>, "field type has no JSON mapping: declare it with QZ_JSON");
    return recordToNode(v);
  }
}

}  // namespace detail

// Strict decoding of JSON text into a record (or any supported type): unknown keys are
// ignored, null and absent keys leave fields as they are, a wrong JSON type fails the whole
// decode. Error texts follow Go's encoding/json.
template <class T>
Status decodeInto(std::string_view text, T& out) {
  auto node = parse(text);
  if (!node) return std::unexpected(node.error());
  detail::DecodeCtx c{text, recordName(&out), {}};
  return detail::decodeValue(c, *node, out);
}
template <class T>
Result<T> decode(std::string_view text) {
  T out{};
  auto st = decodeInto(text, out);
  if (!st) return std::unexpected(st.error());
  return out;
}

template <class T>
Node toNode(const T& v) { return detail::toNode(v); }

// Compact, HTML-escaped: the form of request bodies and query values. Fails with
// "json: unsupported value: NaN" (+Inf, -Inf) for a number JSON cannot hold, as Go's
// json.Marshal does; Client::Post takes the result as it is and wraps that failure as
// "marshal body: %w".
template <class T>
Result<std::string> tryMarshal(const T& v) { return tryEncode(toNode(v), Style{}); }
// Two-space indented, HTML-escaped: the form of typed requests printed by dry runs.
template <class T>
Result<std::string> tryMarshalIndent(const T& v) { return tryEncode(toNode(v), Style{true, 2}); }
// Unchecked forms, for values that hold no floating-point number (a non-finite one that
// slipped in anyway is written null).
template <class T>
std::string marshal(const T& v) { return encode(toNode(v), Style{}); }
template <class T>
std::string marshalIndent(const T& v) { return encode(toNode(v), Style{true, 2}); }

// The value of a hexadecimal digit (either case), or -1.
constexpr int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace qz::json

// ---- the declaration macros -----------------------------------------------------------
#define QZ_JSON_PARENS ()
#define QZ_JSON_EXPAND(...) QZ_JSON_EXPAND4(QZ_JSON_EXPAND4(QZ_JSON_EXPAND4(QZ_JSON_EXPAND4(__VA_ARGS__))))
#define QZ_JSON_EXPAND4(...) QZ_JSON_EXPAND3(QZ_JSON_EXPAND3(QZ_JSON_EXPAND3(QZ_JSON_EXPAND3(__VA_ARGS__))))
#define QZ_JSON_EXPAND3(...) QZ_JSON_EXPAND2(QZ_JSON_EXPAND2(QZ_JSON_EXPAND2(QZ_JSON_EXPAND2(__VA_ARGS__))))
#define QZ_JSON_EXPAND2(...) QZ_JSON_EXPAND1(QZ_JSON_EXPAND1(QZ_JSON_EXPAND1(QZ_JSON_EXPAND1(__VA_ARGS__))))
#define QZ_JSON_EXPAND1(...) __VA_ARGS__
#define QZ_JSON_FOR_EACH(macro, T, O, ...) __VA_OPT__(QZ_JSON_EXPAND(QZ_JSON_FE_HELPER(macro, T, O, __VA_ARGS__)))
#define QZ_JSON_FE_HELPER(macro, T, O, a1, ...) \
  macro(T, O, a1) __VA_OPT__(QZ_JSON_FE_AGAIN QZ_JSON_PARENS(macro, T, O, __VA_ARGS__))
#define QZ_JSON_FE_AGAIN() QZ_JSON_FE_HELPER
#define QZ_JSON_FIELD_(T, O, m) , ::qz::json::field(#m, &T::m, O)

// The field list is a template so that it is only worked out in the files that encode or
// decode the record, not in every file that includes its header.
#define QZ_JSON_IMPL(T, O, ...)                                                        \
  [[maybe_unused]] inline constexpr std::string_view qz_json_name(const T*) { return #T; } \
  template <class QzJsonT>                                                             \
    requires std::is_same_v<QzJsonT, T>                                                \
  constexpr auto qz_json_fields(const QzJsonT*) {                                      \
    return ::qz_json_tuple_tail(std::make_tuple(0 QZ_JSON_FOR_EACH(QZ_JSON_FIELD_, QzJsonT, O, __VA_ARGS__))); \
  }
#define QZ_JSON(T, ...) QZ_JSON_IMPL(T, false, __VA_ARGS__)
#define QZ_JSON_OMITEMPTY(T, ...) QZ_JSON_IMPL(T, true, __VA_ARGS__)

// Drops the leading placeholder that lets the field list start with a comma.
template <class H, class... R>
constexpr std::tuple<R...> qz_json_tuple_tail(const std::tuple<H, R...>& t) {
  return std::apply([](const H&, const R&... rest) { return std::tuple<R...>(rest...); }, t);
}
