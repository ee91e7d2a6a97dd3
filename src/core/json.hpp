// JSON for qzcli: a small ordered document model that keeps numbers exactly as written,
// a strict parser, encoders with fixed escaping and number spelling, byte-level
// re-indentation and compaction, and a one-line record declaration that drives strict
// decoding and encoding.
//
// Why not a general JSON library: answers are printed byte for byte, merged bodies must keep
// every digit of a 25-digit id, raw fields must keep their key order and escapes, and the
// decoder must match keys exactly or else without regard to case. A light header also
// keeps the ~500 endpoint files quick to compile.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/error.hpp"
#include "core/keyed_hash.hpp"
#include "core/memory.hpp"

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
  // The shortest decimal that reads back as v: plain notation for 0 and magnitudes in
  // [1e-6, 1e21), else exponent form (1e+21, 1e-7, 1.5e-10). NaN and the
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

// The deepest nesting of arrays and objects a document may have. Every walk over a document
// (parse, copy, encode, decode, destruction) recurses once per level, at up to ~300 bytes a
// level, so 1000 levels stay within a 512 KB stack with room for the rest of the program.
// No answer or body of the platform comes near it.
inline constexpr int kMaxDepth = 1000;

// Strict RFC 8259 parse of one value with nothing but white space around it. Error texts
// name the first offending byte and what was expected there ("unexpected end of JSON input",
// "invalid character 'x' looking for beginning of value", ...); nesting deeper than
// kMaxDepth fails with "invalid character '[' exceeded max depth".
Result<Node> parse(std::string_view text);
// The same check without building anything: the first syntax error, in parse's words.
Status validate(std::string_view text);

// Objects: drop earlier duplicates of a key (last wins), then sort keys by bytes, at every
// level, in place: the form a generic object takes once decoded into a key-sorted map and
// encoded again.
void normalizeDeep(Node& n);
// parse, then normalizeDeep, in one pass: each object is sorted as it closes, so that the
// members a repeated key drops are never gathered into its node.
Result<Node> parseNormalized(std::string_view text);

struct Style {
  bool html_escape = true;  // <, > and & inside strings as \u003c, \u003e, \u0026
  int indent = 0;           // 0: compact; else spaces per level, an element or member a line
};
// Encodes strings with these escapes: \" \\ \n \r \t, other controls as \u00XX,
// U+2028/U+2029 escaped, each invalid UTF-8 byte as \ufffd. Numbers are written as their
// literal. A number JSON cannot hold (NaN, +Inf, -Inf) fails, naming it:
// "json: unsupported value: NaN".
Result<std::string> tryEncode(const Node& n, Style style = {});
// The same for values known to hold no such number (parsed documents, texts, integers);
// one that slipped in anyway is written null.
std::string encode(const Node& n, Style style = {});
// One string as encode writes it, appended to `out` (for writers that lay out JSON themselves).
void appendString(std::string& out, std::string_view s, bool htmlEscape);

// Removes insignificant white space; with htmlEscape, <, >, & and U+2028/U+2029 inside
// strings become \u003c, \u003e, \u0026, \u2028, \u2029. Everything else is kept byte for
// byte. Fails on invalid JSON.
Result<std::string> compact(std::string_view text, bool htmlEscape);
// Two spaces a level, an element or member a line, ": " after keys: only white space between
// tokens changes; empty arrays/objects stay "[]" / "{}"; leading white space is dropped and
// white space after the value kept. Fails on invalid JSON (empty input included).
Result<std::string> indent(std::string_view text);
// The same layout handed to `write` in consecutive pieces of at most kIndentChunk bytes, so
// that a document of any size is laid out in a bounded buffer. Invalid input: the parser's
// error, and `write` is not called. `valid` says the text has already passed validate.
inline constexpr size_t kIndentChunk = size_t{1} << 16;
Status indentTo(std::string_view text, bool valid, void (*write)(void* ctx, std::string_view piece), void* ctx);

// ---------------------------------------------------------------------------------------
// Special field types for records.

// Any JSON value kept byte for byte as it came (named "json.RawMessage" in decode errors).
// Empty means absent.
struct Raw {
  std::string bytes;
  bool empty() const { return bytes.empty(); }
  bool operator==(const Raw&) const = default;
};

// A 64-bit integer whose decode errors name the type "int" (int64_t fields are named
// "int64"; int fields are 32-bit and named "int"). Converts to and from int64_t.
struct Int {
  int64_t value = 0;
  constexpr Int() = default;
  constexpr Int(int64_t v) : value(v) {}
  constexpr operator int64_t() const { return value; }
};

// Where a value sits in the decoded text, for callers that keep the text and want a value's
// exact bytes without a copy (a Raw that is only located). Empty means absent. It has no
// text of its own, so it is written as null.
struct RawSpan {
  size_t begin = 0, end = 0;
  bool empty() const { return begin == end; }
};

// An id that arrives as a number or as numeric text; kept as text.
struct FlexID {
  std::string value;
  bool empty() const { return value.empty(); }
  bool operator==(const FlexID&) const = default;
};

// A number kept as the literal it came as, whatever its size (named "json.Number" in decode
// errors): read from a number, or from a text that holds a number literal. Empty means absent;
// it is written as 0.
struct Number {
  std::string literal;
  bool empty() const { return literal.empty(); }
  bool operator==(const Number&) const = default;
};

namespace detail {
struct AnyText;  // how the decoder gives an Any its text
}

// A generic JSON value (named "interface {}" in decode errors): decoded from anything, encoded
// with sorted object keys (a repeated key takes its last value); numbers keep their literal.
// It holds the value's JSON text as it came, checked when decoded, and is read through that
// text when printed (gofmt's %v) or encoded (toNode): a value costs about its text, where a
// tree of nodes takes some fifty times a list of small numbers. Null and absent hold no text.
class Any {
 public:
  bool empty() const { return text_.empty(); }
  // The value's JSON text, white space inside kept; empty for null.
  std::string_view text() const { return text_; }
  Kind kind() const;
  // An object's member: the value of the last member with exactly this key; null when there is
  // none or the value is not an object.
  Any member(std::string_view key) const;
  // A text value's characters, escapes decoded; empty for any other kind.
  std::string string() const;

 private:
  friend struct detail::AnyText;
  std::string text_;
};

namespace detail {
// Keys compared by the lookups of ordered maps since the program started, and slots of their
// indexes looked at (to find, to add or to lay out a larger index): how the tests see that a
// lookup costs the same however many keys a map holds, whatever the keys.
inline size_t orderedMapKeyCompares = 0;
inline size_t orderedMapProbes = 0;
}  // namespace detail

// A JSON object read as its members in the order received (named "map[string]T" in decode
// errors; for maps whose order the platform leaves open and that are printed as they came). A
// repeated key keeps its first place and takes the later value, decoded into a fresh zero
// value rather than over the earlier one. Beyond a few entries, keys are found through a hash
// index of their places, so that a map of any size is read in time that grows with its keys.
// The index hashes under a key drawn at run time (core/keyed_hash): an answer cannot choose keys
// that all land in one place of it.
template <class T>
struct OrderedMap {
  using mapped_type = T;
  // To read, or to change values in place: keys change through set, slot and clear.
  std::vector<std::pair<std::string, T>> entries;

  bool empty() const { return entries.empty(); }
  size_t size() const { return entries.size(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  const T* find(std::string_view key) const {
    const size_t i = position(key, hashIfIndexed(key));
    return i == kNone ? nullptr : &entries[i].second;
  }
  // The value of a key: replaced in place when present, else appended.
  void set(std::string key, T value) {
    const uint32_t h = hashIfIndexed(key);
    if (const size_t i = position(key, h); i != kNone) entries[i].second = std::move(value);
    else append(std::move(key), std::move(value), h);
  }
  // The value of a key, set to a zero value: kept in its place when present, else appended.
  T& slot(std::string_view key) {
    const uint32_t h = hashIfIndexed(key);
    if (const size_t i = position(key, h); i != kNone) return entries[i].second = T{};
    return append(std::string(key), T{}, h);
  }
  void clear() {
    entries.clear();
    slots_.clear();
    indexed_ = 0;
  }
  // Room for n entries in all, as a large list gets it: in huge pages, its index made once.
  void reserve(size_t n) {
    if (n <= entries.capacity()) return;
    entries.reserve(n);
    mem::adviseHuge(entries.data(), n * sizeof(entries[0]));
    if (n > kScanned) index(n);
  }
  // No more room than the entries take.
  void shrink() { entries.shrink_to_fit(); }

 private:
  static constexpr size_t kNone = ~size_t{0};
  static constexpr size_t kScanned = 8;  // up to this many entries, keys are compared in order

  // A slot holds the place of an entry + 1 in its low half (0: a free slot) and the low half of
  // its key's hash, which also places it, in its high half: keys are compared only where the
  // hashes agree, and the slots are placed again without reading the keys.
  static uint32_t hash(std::string_view key) { return static_cast<uint32_t>(keyed::hash(key)); }
  static uint64_t slotOf(uint32_t hash, size_t at) { return uint64_t{hash} << 32 | (at + 1); }
  static size_t placeIn(uint64_t slot) { return static_cast<uint32_t>(slot) - 1; }
  bool indexed() const { return indexed_ == entries.size() && !slots_.empty(); }
  // A key's hash where the index will be asked (0 where keys are compared in order): worked out
  // once for both the lookup and the addition of a new key.
  uint32_t hashIfIndexed(std::string_view key) const { return indexed() ? hash(key) : 0; }

  // The first entry with this key (whose hash is h, when indexed), or kNone.
  size_t position(std::string_view key, uint32_t h) const {
    if (!indexed()) {
      for (size_t i = 0; i < entries.size(); ++i) {
        ++detail::orderedMapKeyCompares;
        if (entries[i].first == key) return i;
      }
      return kNone;
    }
    const size_t mask = slots_.size() - 1;
    for (size_t s = h & mask;; s = (s + 1) & mask) {
      ++detail::orderedMapProbes;
      if (slots_[s] == 0) return kNone;
      if (slots_[s] >> 32 != h) continue;
      ++detail::orderedMapKeyCompares;
      if (entries[placeIn(slots_[s])].first == key) return placeIn(slots_[s]);
    }
  }
  // Appends an entry known not to be there; h is its key's hash when the index was up to date.
  T& append(std::string key, T value, uint32_t h) {
    const bool wasIndexed = indexed();
    entries.emplace_back(std::move(key), std::move(value));
    if (entries.size() > kScanned) {
      if (wasIndexed && 2 * entries.size() <= slots_.size()) {
        place(slotOf(h, indexed_++));
      } else {
        index(entries.size());
      }
    }
    return entries.back().second;
  }
  // Puts a slot in the first free one from where its hash places it.
  void place(uint64_t slot) {
    const size_t mask = slots_.size() - 1;
    size_t s = (slot >> 32) & mask;
    for (++detail::orderedMapProbes; slots_[s] != 0; ++detail::orderedMapProbes) s = (s + 1) & mask;
    slots_[s] = slot;
  }
  // Brings the index up to the entries, with slots for `room` of them: at most half the slots
  // taken, each entry in one (the first of a key, were one repeated).
  void index(size_t room) {
    if (indexed_ > entries.size()) {
      slots_.clear();
      indexed_ = 0;
    }
    if (2 * room > slots_.size()) {
      std::vector<uint64_t> old(std::bit_ceil(2 * room + 1), 0);
      mem::adviseHuge(old.data(), old.size() * sizeof(old[0]));
      old.swap(slots_);
      for (const uint64_t slot : old)
        if (slot != 0) place(slot);
    }
    const size_t mask = slots_.size() - 1;
    for (; indexed_ < entries.size(); ++indexed_) {
      const std::string& key = entries[indexed_].first;
      const uint32_t h = hash(key);
      size_t s = h & mask;
      for (++detail::orderedMapProbes;
           slots_[s] != 0 && (slots_[s] >> 32 != h || entries[placeIn(slots_[s])].first != key);
           ++detail::orderedMapProbes)
        s = (s + 1) & mask;
      if (slots_[s] == 0) slots_[s] = slotOf(h, indexed_);
    }
  }

  std::vector<uint64_t> slots_;  // a power of two of them
  size_t indexed_ = 0;           // entries the slots hold
};

// ---------------------------------------------------------------------------------------
// Record declarations.
//
//   struct AdInfo { std::string ad_id; bool is_aco = false; };
//   QZ_JSON(AdInfo, ad_id, is_aco)              // every key written when encoding
//   QZ_JSON_OMITEMPTY(AdGetFilter, ad_ids, ...)  // every key left out when empty
//
// For a record with mixed rules or keys that are not identifiers, list the keys:
//   QZ_JSON_FIELDS(T, QZ_JSON_KEY("default", default_, json::kOmitEmpty),
//                     QZ_JSON_KEY("name", name))
// and a record without fields lists none: QZ_JSON_FIELDS(T).
// A record that derives from another record alone, adding no members, reuses its list:
//   QZ_JSON_LIKE(Derived, Base)
// Decode errors name a record by its C++ name; one whose errors give it another name (its
// package's, "pixel.TrackResponse") says so: QZ_JSON_NAMED_FIELDS(T, "pixel.TrackResponse", keys...).
// Field types: std::string, bool, integers (Int for a 64-bit one named "int"), double,
// std::optional<T> (absent differs from a zero value; nullopt is left out when omitempty,
// else written null), std::vector<T>, std::map<std::string, T>, OrderedMap<T>, nested records, Raw,
// RawSpan, FlexID, Number, Any.
//
// Each declaration gives per field its key, its offset in the record, its omitempty mark and
// the operations of its C++ type. The operations exist once per C++ type (one for std::string,
// one for std::vector<AdInfo>, one for AdInfo ...), so that a record costs the program its
// table and nothing per field; the loops that decode and encode records are compiled once, in
// json_records.cpp.

inline constexpr bool kOmitEmpty = true;

template <class T>
concept Record = requires(const T* p) { qz_json_fields(p); };

// The name decode errors give a record: the one its declaration gave exactly its type (a
// record derived from another has its own, never its base's). Every declaration gives one.
template <class T>
constexpr std::string_view recordName(const T* = nullptr) {
  static_assert(requires { qz_json_name(std::type_identity<T>{}); },
                "a record without a name: declare it with QZ_JSON, QZ_JSON_FIELDS or QZ_JSON_LIKE");
  return qz_json_name(std::type_identity<T>{});
}

namespace detail {

enum class TypeKind : uint8_t {
  String, Bool, Signed, Unsigned, Float, Raw, RawSpan, FlexID, Number, Any,  // leaves
  Optional, Vector, Map, OrderedMap,                                // containers
  Record,
};

struct TypeOps;
template <class X>
struct OpsOf;

// One field of a record, as the decoder and encoder read it.
struct FieldDesc {
  const char* keyText;
  const TypeOps* ops;
  uint32_t offset;  // of the member in the record
  uint16_t keyLength;
  bool omitempty;
  constexpr std::string_view key() const { return {keyText, keyLength}; }
};
// One field as a record declares it. Declarations are worked out at compile time only; the
// tables the decoder reads are filled in by code on first use (see OpsOf), so that the program
// holds no table of addresses for the loader to adjust at every start.
struct FieldSpec {
  std::string_view key;
  size_t offset;
  bool omitempty;
  const TypeOps* ops;
  void (*ready)();        // makes *ops ready for use
  std::string_view type;  // names the C++ type, to tell the distinct types apart at compile time
};
// The compiler's name of X (the function's own signature, which spells out X).
template <class X>
consteval std::string_view typeKey() {
  return __PRETTY_FUNCTION__;
}
template <class X>
constexpr FieldSpec makeField(std::string_view key, size_t offset, bool omitempty) {
  return FieldSpec{key, offset, omitempty, &OpsOf<X>::value, &OpsOf<X>::ready, typeKey<X>()};
}

// What the decoder and encoder do to a container itself; one per container type.
struct ContainerOps {
  // Optional: 0 or 1; Vector, Map, OrderedMap: the number of elements.
  size_t (*size)(const void*) = nullptr;
  // Optional: the value, made when absent; Vector: element i, appended when i is the size.
  void* (*item)(void*, size_t) = nullptr;
  // Optional: reset; Vector, Map, OrderedMap: clear.
  void (*clear)(void*) = nullptr;
  // Vector, OrderedMap: room for n elements in all, the elements there kept.
  void (*reserve)(void*, size_t) = nullptr;
  // Vector, OrderedMap: no more room than its elements take.
  void (*shrink)(void*) = nullptr;
  // Map, OrderedMap: the value of a key, set to a zero value (kept in its place when present).
  void* (*slot)(void*, std::string_view) = nullptr;
  // Map, OrderedMap: calls fn(ctx, key, value) for each entry in order.
  void (*each)(const void*, void (*fn)(void*, std::string_view, const void*), void*) = nullptr;
};

// How one C++ type reads and writes JSON. Leaves are described by their kind alone.
struct TypeOps {
  TypeKind kind;
  uint8_t width = 0;       // Signed, Unsigned, Float: sizeof the C++ type
  bool uniqueKeys = true;  // Record: no two fields share a key
  uint32_t count = 0;      // Record: number of fields
  std::string_view name;   // error name of a leaf ("int64", "json.RawMessage") or a record ("AdInfo")
  const TypeOps* elem = nullptr;            // containers: the element type
  const FieldDesc* fields = nullptr;        // Record
  const ContainerOps* container = nullptr;  // containers
  bool filled = false;                      // set by OpsOf<X>::ready
};

// The operations of the common leaves (json_records.cpp).
extern const TypeOps kStringOps, kBoolOps, kIntOps, kInt64Ops, kGoIntOps, kDoubleOps, kRawOps, kRawSpanOps,
    kFlexIDOps, kNumberOps, kAnyOps, kStringListOps;

// OpsOf<X>::value: the operations of X. The primary template covers records and the integer
// and floating-point types no leaf takes exactly.
//
// Every table starts empty (no addresses, so it costs the loader nothing) and OpsOf<X>::ready()
// fills it, and the tables of every type reachable from X, the first time X is decoded or
// encoded. The program is single-threaded.
template <class X>
struct OpsOf {
  static TypeOps value;
  static void ready();
};
template <> struct OpsOf<std::string> { static constexpr const TypeOps& value = kStringOps; static void ready() {} };
template <> struct OpsOf<bool> { static constexpr const TypeOps& value = kBoolOps; static void ready() {} };
template <> struct OpsOf<int> { static constexpr const TypeOps& value = kIntOps; static void ready() {} };
template <> struct OpsOf<int64_t> { static constexpr const TypeOps& value = kInt64Ops; static void ready() {} };
template <> struct OpsOf<Int> { static constexpr const TypeOps& value = kGoIntOps; static void ready() {} };
template <> struct OpsOf<double> { static constexpr const TypeOps& value = kDoubleOps; static void ready() {} };
template <> struct OpsOf<Raw> { static constexpr const TypeOps& value = kRawOps; static void ready() {} };
template <> struct OpsOf<RawSpan> { static constexpr const TypeOps& value = kRawSpanOps; static void ready() {} };
template <> struct OpsOf<FlexID> { static constexpr const TypeOps& value = kFlexIDOps; static void ready() {} };
template <> struct OpsOf<Number> { static constexpr const TypeOps& value = kNumberOps; static void ready() {} };
template <> struct OpsOf<Any> { static constexpr const TypeOps& value = kAnyOps; static void ready() {} };
template <> struct OpsOf<std::vector<std::string>> { static constexpr const TypeOps& value = kStringListOps; static void ready() {} };

// Fills the table of a container type from the hooks its operations (Ops) define, ties it to
// its element type and readies the element's table.
template <class Ops, class X>
void readyContainer() {
  TypeOps& value = Ops::value;
  if (value.filled) return;
  value.filled = true;
  ContainerOps& hooks = Ops::hooks;
  hooks.size = Ops::size;
  hooks.clear = Ops::clear;
  if constexpr (requires { Ops::item; }) hooks.item = Ops::item;
  if constexpr (requires { Ops::reserve; }) hooks.reserve = Ops::reserve;
  if constexpr (requires { Ops::shrink; }) hooks.shrink = Ops::shrink;
  if constexpr (requires { Ops::slot; }) hooks.slot = Ops::slot;
  if constexpr (requires { Ops::each; }) hooks.each = Ops::each;
  value.elem = &OpsOf<X>::value;
  value.container = &hooks;
  OpsOf<X>::ready();
}

template <class X>
struct OpsOf<std::optional<X>> {
  using C = std::optional<X>;
  static size_t size(const void* p) { return static_cast<const C*>(p)->has_value() ? 1 : 0; }
  static void* item(void* p, size_t) {
    C& c = *static_cast<C*>(p);
    if (!c) c.emplace();
    return &*c;
  }
  static void clear(void* p) { static_cast<C*>(p)->reset(); }
  static inline ContainerOps hooks{};
  static inline TypeOps value{.kind = TypeKind::Optional};
  static void ready() { readyContainer<OpsOf, X>(); }
};

// The operations of std::vector<X> (also those of the list of texts, kStringListOps).
template <class X>
struct ListOps {
  using C = std::vector<X>;
  static size_t size(const void* p) { return static_cast<const C*>(p)->size(); }
  static void* item(void* p, size_t i) {
    C& c = *static_cast<C*>(p);
    return i < c.size() ? c.data() + i : &c.emplace_back();
  }
  static void clear(void* p) { static_cast<C*>(p)->clear(); }
  static void reserve(void* p, size_t n) {
    C& c = *static_cast<C*>(p);
    if (n <= c.capacity()) return;
    c.reserve(n);
    mem::adviseHuge(c.data(), n * sizeof(X));
  }
  static void shrink(void* p) { static_cast<C*>(p)->shrink_to_fit(); }
};
template <class X>
struct OpsOf<std::vector<X>> : ListOps<X> {
  static inline ContainerOps hooks{};
  static inline TypeOps value{.kind = TypeKind::Vector};
  static void ready() { readyContainer<OpsOf, X>(); }
};

template <class X>
struct OpsOf<std::map<std::string, X>> {
  using C = std::map<std::string, X>;
  static size_t size(const void* p) { return static_cast<const C*>(p)->size(); }
  static void clear(void* p) { static_cast<C*>(p)->clear(); }
  static void* slot(void* p, std::string_view key) {
    X& v = (*static_cast<C*>(p))[std::string(key)];
    v = X{};  // each element decodes from a zero value
    return &v;
  }
  static void each(const void* p, void (*fn)(void*, std::string_view, const void*), void* ctx) {
    for (const auto& [k, v] : *static_cast<const C*>(p)) fn(ctx, k, &v);
  }
  static inline ContainerOps hooks{};
  static inline TypeOps value{.kind = TypeKind::Map};
  static void ready() { readyContainer<OpsOf, X>(); }
};

template <class X>
struct OpsOf<OrderedMap<X>> {
  using C = OrderedMap<X>;
  static size_t size(const void* p) { return static_cast<const C*>(p)->size(); }
  static void clear(void* p) { static_cast<C*>(p)->clear(); }
  static void* slot(void* p, std::string_view key) { return &static_cast<C*>(p)->slot(key); }
  static void reserve(void* p, size_t n) { static_cast<C*>(p)->reserve(n); }
  static void shrink(void* p) { static_cast<C*>(p)->shrink(); }
  static void each(const void* p, void (*fn)(void*, std::string_view, const void*), void* ctx) {
    for (const auto& [k, v] : static_cast<const C*>(p)->entries) fn(ctx, k, &v);
  }
  static inline ContainerOps hooks{};
  static inline TypeOps value{.kind = TypeKind::OrderedMap};
  static void ready() { readyContainer<OpsOf, X>(); }
};

// A declaration's fields as one array (the declarations give a tuple or an array).
template <class... F>
constexpr std::array<FieldSpec, sizeof...(F)> fieldList(int, F... f) {
  return {f...};
}
template <class L>
constexpr auto toFieldArray(const L& list) {
  return std::apply([](auto... f) { return std::array<FieldSpec, sizeof...(f)>{f...}; }, list);
}
template <size_t N>
constexpr bool uniqueKeys(const std::array<FieldSpec, N>& f) {
  for (size_t i = 0; i < N; ++i)
    for (size_t j = i + 1; j < N; ++j)
      if (f[i].key == f[j].key) return false;
  return true;
}
constexpr bool omitArg() { return false; }
constexpr bool omitArg(bool omitempty) { return omitempty; }

template <class R>
struct RecordFields {
  static constexpr auto value = toFieldArray(qz_json_fields(static_cast<const R*>(nullptr)));
};

template <class X>
consteval TypeOps leafOps() {
  if constexpr (std::is_integral_v<X>) {
    constexpr size_t w = sizeof(X);
    constexpr bool s = std::is_signed_v<X>;
    constexpr std::string_view name = w == 1 ? (s ? "int8" : "uint8")
                                      : w == 2 ? (s ? "int16" : "uint16")
                                      : w == 4 ? (s ? "int32" : "uint32")
                                               : (s ? "int64" : "uint64");
    static_assert(w <= 8, "integer field wider than 64 bits");
    return TypeOps{.kind = s ? TypeKind::Signed : TypeKind::Unsigned, .width = w, .name = name};
  } else {
    static_assert(sizeof(X) == 4 || sizeof(X) == 8, "floating-point field of an unsupported width");
    return TypeOps{.kind = TypeKind::Float, .width = sizeof(X), .name = sizeof(X) == 4 ? "float32" : "float64"};
  }
}

// A record's declaration packed at compile time into rows that hold no addresses: the keys in
// one text, and per field the index of its C++ type among the record's distinct field types.
struct PackedField {
  uint32_t keyAt;
  uint16_t keyLength;
  uint16_t type;
  uint32_t offset;
  bool omitempty;
};
template <size_t N, size_t K, size_t T>
struct PackedFields {
  std::array<PackedField, N> rows{};
  std::array<char, K> keys{};
  std::array<uint16_t, T> firstOfType{};  // per distinct type, the first field that has it
};

template <class X>
consteval auto packSizes() {
  constexpr const auto& spec = RecordFields<X>::value;
  struct Sizes { size_t keys = 0, types = 0; } z;
  for (size_t i = 0; i < spec.size(); ++i) {
    z.keys += spec[i].key.size();
    bool seen = false;
    for (size_t j = 0; j < i; ++j) seen = seen || spec[j].type == spec[i].type;
    if (!seen) ++z.types;
  }
  return z;
}
template <class X>
consteval auto pack() {
  constexpr const auto& spec = RecordFields<X>::value;
  constexpr auto z = packSizes<X>();
  PackedFields<spec.size(), z.keys, z.types> p{};
  size_t at = 0, types = 0;
  for (size_t i = 0; i < spec.size(); ++i) {
    size_t type = types;
    for (size_t j = 0; j < i; ++j)
      if (spec[j].type == spec[i].type) type = p.rows[j].type;
    if (type == types) p.firstOfType[types++] = static_cast<uint16_t>(i);
    p.rows[i] = PackedField{static_cast<uint32_t>(at), static_cast<uint16_t>(spec[i].key.size()),
                            static_cast<uint16_t>(type), static_cast<uint32_t>(spec[i].offset), spec[i].omitempty};
    for (char c : spec[i].key) p.keys[at++] = c;
  }
  return p;
}
template <class X>
inline constexpr auto kPacked = pack<X>();

// The operations of the K-th distinct field type of record X, as constants.
template <class X, size_t K>
struct FieldType {
  static constexpr size_t first = kPacked<X>.firstOfType[K];
  static constexpr const TypeOps* ops = RecordFields<X>::value[first].ops;
  static constexpr void (*ready)() = RecordFields<X>::value[first].ready;
};
template <class X, size_t... K>
void readyFieldTypes(const TypeOps** types, std::index_sequence<K...>) {
  ((types[K] = FieldType<X, K>::ops), ...);
  (FieldType<X, K>::ready(), ...);
}

// Fills a record's field table from its packed rows (json_records.cpp).
void unpackFields(FieldDesc* out, const PackedField* rows, size_t n, const char* keys, const TypeOps* const* types);

template <class X>
void OpsOf<X>::ready() {
  if (value.filled) return;
  value.filled = true;
  if constexpr (std::is_arithmetic_v<X>) {
    value = leafOps<X>();
    value.filled = true;
  } else {
    static_assert(Record<X>, "field type has no JSON mapping: declare it with QZ_JSON");
    constexpr const auto& packed = kPacked<X>;
    constexpr size_t n = packed.rows.size();
    constexpr size_t t = packed.firstOfType.size();
    static FieldDesc fields[n == 0 ? 1 : n];
    static const TypeOps* types[t == 0 ? 1 : t];
    value.kind = TypeKind::Record;
    constexpr bool unique = uniqueKeys(RecordFields<X>::value);
    value.uniqueKeys = unique;
    value.count = static_cast<uint32_t>(n);
    value.name = recordName(static_cast<const X*>(nullptr));
    value.fields = fields;
    readyFieldTypes<X>(types, std::make_index_sequence<t>{});
    unpackFields(fields, packed.rows.data(), n, packed.keys.data(), types);
  }
}
template <class X>
constinit TypeOps OpsOf<X>::value{};

template <class X>
const TypeOps& opsOf() {
  OpsOf<X>::ready();
  return OpsOf<X>::value;
}

// The compiled-once routines the templates below hand their work to.
// With out == nullptr the text is only checked against the type: the same errors, nothing kept.
// With Text::Released the pages of the text the decoder has passed inside large lists are given
// back as it goes (mem::release): for text known to be valid JSON and not read afterwards, so
// that the text and its records are not held whole at the same time.
enum class Text : uint8_t { Kept, Released };
Status decodeText(std::string_view text, void* out, const TypeOps& ops, Text text_use = Text::Kept);
// decodeText (text kept), with the first located member (RawSpan) met also checked against
// `check.type` as decodeText(its text, nullptr, check.type) would: `check` gets where that
// member's text lies and the outcome (no outcome when no such member is met, or when the
// text is not JSON). What this call returns is as without the check.
struct SpanCheck {
  const TypeOps* type = nullptr;
  RawSpan span;
  std::optional<Status> result;
};
Status decodeTextChecking(std::string_view text, void* out, const TypeOps& ops, SpanCheck& check);
Node toNode(const void* value, const TypeOps& ops);
// The name decode errors give a type: the leaf or record name, "[]" before a list's element,
// "map[string]" before a map's value ("int64", "[]string", "map[string]AdInfo").
std::string goTypeName(const TypeOps& ops);

std::string_view kindName(Kind k);  // "string", "number", "bool", "array", "object"

// Key lookup: exact match first, else case-insensitive (ASCII letters; the Kelvin sign and
// long s as K and S; the simple case pairs of Latin-1, Greek and Cyrillic); among object
// members later ones overwrite earlier ones.
bool keyMatches(std::string_view jsonKey, std::string_view fieldKey);

}  // namespace detail

// Strict decoding of JSON text into a record (or any supported type): unknown keys are
// ignored, null and absent keys leave fields as they are, a wrong JSON type fails the whole
// decode, a syntax error anywhere wins over a wrong type. A wrong type reads
// "json: cannot unmarshal <kind> into Go struct field <Record>.<key path> of type <type>"
// ("... into Go value of type <type>" at the top level); syntax errors read as parse's.
template <class T>
Status decodeInto(std::string_view text, T& out) {
  return detail::decodeText(text, &out, detail::opsOf<T>());
}
template <class T>
Result<T> decode(std::string_view text) {
  T out{};
  auto st = decodeInto(text, out);
  if (!st) return std::unexpected(st.error());
  return out;
}

template <class T>
Node toNode(const T& v) {
  return detail::toNode(&v, detail::opsOf<T>());
}

// Compact, HTML-escaped: the form of request bodies and query values. Fails with
// "json: unsupported value: NaN" (+Inf, -Inf) for a number JSON cannot hold;
// Client::Post takes the result as it is and wraps that failure as
// "marshal body: %w".
template <class T>
Result<std::string> tryMarshal(const T& v) { return tryEncode(toNode(v), Style{}); }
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
#define QZ_JSON_FOR_EACH(macro, O, ...) __VA_OPT__(QZ_JSON_EXPAND(QZ_JSON_FE_HELPER(macro, O, __VA_ARGS__)))
#define QZ_JSON_FE_HELPER(macro, O, a1, ...) \
  macro(O, a1) __VA_OPT__(QZ_JSON_FE_AGAIN QZ_JSON_PARENS(macro, O, __VA_ARGS__))
#define QZ_JSON_FE_AGAIN() QZ_JSON_FE_HELPER
#define QZ_JSON_FIELD_(O, m) , QZ_JSON_KEY(#m, m, O)

// One entry of a field list: QZ_JSON_KEY("key", member) or QZ_JSON_KEY("key", member, omitempty).
// Only inside QZ_JSON_FIELDS, which names the record QzJsonT.
#define QZ_JSON_KEY(key, m, ...)                                                                  \
  ::qz::json::detail::makeField<decltype(QzJsonT::m)>(key, offsetof(QzJsonT, m),                \
                                                      ::qz::json::detail::omitArg(__VA_ARGS__))
// The name decode errors give record T.
#define QZ_JSON_NAME_(T, name) \
  [[maybe_unused]] inline constexpr std::string_view qz_json_name(std::type_identity<T>) { return name; }
// The field list is a template so that it is only worked out in the files that encode or
// decode the record, not in every file that includes its header. offsetof is exact for the
// records here (no virtual bases) even where they are not standard-layout (a std::map member).
#define QZ_JSON_FIELDS(T, ...) QZ_JSON_NAMED_FIELDS(T, #T __VA_OPT__(, ) __VA_ARGS__)
#define QZ_JSON_NAMED_FIELDS(T, name, ...)                                         \
  QZ_JSON_NAME_(T, name)                                                           \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") \
  template <class QzJsonT>                                                           \
    requires std::is_same_v<QzJsonT, T>                                              \
  constexpr auto qz_json_fields(const QzJsonT*) {                                    \
    return ::qz::json::detail::fieldList(0 __VA_OPT__(, ) __VA_ARGS__);             \
  }                                                                                  \
  _Pragma("GCC diagnostic pop")
// The list of Base, which T derives from alone.
#define QZ_JSON_LIKE(T, Base)                                                                   \
  QZ_JSON_NAME_(T, #T)                                                                          \
  template <class QzJsonT>                                                                      \
    requires std::is_same_v<QzJsonT, T>                                                         \
  constexpr auto qz_json_fields(const QzJsonT* p) {                                             \
    return qz_json_fields(static_cast<const Base*>(p));                                         \
  }
#define QZ_JSON_IMPL(T, O, ...)                                                                 \
  QZ_JSON_NAME_(T, #T)                                                                          \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")     \
  template <class QzJsonT>                                                                      \
    requires std::is_same_v<QzJsonT, T>                                                         \
  constexpr auto qz_json_fields(const QzJsonT*) {                                               \
    return ::qz::json::detail::fieldList(0 QZ_JSON_FOR_EACH(QZ_JSON_FIELD_, O, __VA_ARGS__));  \
  }                                                                                             \
  _Pragma("GCC diagnostic pop")
#define QZ_JSON(T, ...) QZ_JSON_IMPL(T, false, __VA_ARGS__)
#define QZ_JSON_OMITEMPTY(T, ...) QZ_JSON_IMPL(T, true, __VA_ARGS__)
