// The compiled-once half of the record machinery: the loops over a record's fields and the
// decoders and encoders of the common leaf types.
#include "core/json.hpp"

#include "core/gofmt.hpp"

namespace qz::json::detail {

Status decodeObject(DecodeCtx& c, const Node& n, void* record, std::string_view name, const FieldEntry* fields,
                    size_t count) {
  if (n.kind == Kind::Null) return {};
  if (n.kind != Kind::Object) return std::unexpected(typeError(c, n, name));
  // Like Go, a field's error names the innermost record with the whole field path.
  const std::string_view outer = c.record;
  c.record = name;
  for (const auto& [key, value] : n.members) {
    const FieldEntry* match = nullptr;
    for (size_t i = 0; i < count && !match; ++i)
      if (fields[i].key == key) match = &fields[i];
    for (size_t i = 0; i < count && !match; ++i)
      if (keyMatches(key, fields[i].key)) match = &fields[i];
    if (!match) continue;
    c.path.push_back(match->key);
    Status st = match->decode(c, value, record);
    c.path.pop_back();
    if (!st) {
      c.record = outer;
      return st;
    }
  }
  c.record = outer;
  return {};
}

Node encodeObject(const void* record, const FieldEntry* fields, size_t count) {
  Node obj = Node::object();
  obj.members.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    if (fields[i].omitempty && fields[i].empty(record)) continue;
    obj.members.emplace_back(std::string(fields[i].key), fields[i].encode(record));
  }
  return obj;
}

Status decodeLeaf(DecodeCtx& c, const Node& n, std::string& out) {
  if (n.kind == Kind::Null) return {};
  if (n.kind != Kind::String) return std::unexpected(typeError(c, n, "string"));
  out = n.text;
  return {};
}

Status decodeLeaf(DecodeCtx& c, const Node& n, bool& out) {
  if (n.kind == Kind::Null) return {};
  if (n.kind != Kind::Bool) return std::unexpected(typeError(c, n, "bool"));
  out = n.boolean;
  return {};
}

Status decodeLeaf(DecodeCtx& c, const Node& n, int64_t& out) {
  if (n.kind == Kind::Null) return {};
  return decodeInt(c, n, out, "int64", std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

Status decodeLeaf(DecodeCtx& c, const Node& n, int& out) {
  if (n.kind == Kind::Null) return {};
  int64_t v = 0;
  auto st = decodeInt(c, n, v, "int", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (!st) return st;
  out = static_cast<int>(v);
  return {};
}

Status decodeLeaf(DecodeCtx& c, const Node& n, Int& out) {
  if (n.kind == Kind::Null) return {};
  return decodeInt(c, n, out.value, "int", std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

Status decodeLeaf(DecodeCtx& c, const Node& n, double& out) {
  if (n.kind == Kind::Null) return {};
  return decodeDouble(c, n, out);
}

Status decodeLeaf(DecodeCtx& c, const Node& n, Raw& out) {
  out.bytes.assign(c.src.substr(n.begin, n.end - n.begin));
  return {};
}

Status decodeLeaf(DecodeCtx&, const Node& n, Any& out) {
  out.node = n;
  normalizeDeep(out.node);
  return {};
}

// JSON's number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isNumberLiteral(std::string_view s) {
  size_t i = 0;
  auto digits = [&] {
    size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > start;
  };
  if (i < s.size() && s[i] == '-') ++i;
  if (i < s.size() && s[i] == '0') ++i;
  else if (!digits()) return false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == s.size();
}

// As Go's json.Number: a number, or a text that holds one. An empty text is taken as absent,
// so that an encoded empty id (written "") reads back.
Status decodeLeaf(DecodeCtx& c, const Node& n, FlexID& out) {
  if (n.kind == Kind::Null) return {};
  if (n.kind == Kind::String && !n.text.empty() && !isNumberLiteral(n.text))
    return fail("json: invalid number literal, trying to unmarshal " + gofmt::quote(c.src.substr(n.begin, n.end - n.begin)) +
                " into Number");
  if (n.kind == Kind::String || n.kind == Kind::Number) {
    out.value = n.text;
    return {};
  }
  return std::unexpected(typeError(c, n, "FlexID"));
}

Status decodeLeaf(DecodeCtx& c, const Node& n, std::vector<std::string>& out) {
  if (n.kind == Kind::Null) {
    out.clear();
    return {};
  }
  if (n.kind != Kind::Array) return std::unexpected(typeError(c, n, "[]string"));
  out.clear();
  out.resize(n.items.size());
  for (size_t i = 0; i < n.items.size(); ++i) {
    auto st = decodeLeaf(c, n.items[i], out[i]);
    if (!st) return st;
  }
  return {};
}

Node leafNode(const std::string& v) { return Node::fromString(v); }
Node leafNode(bool v) { return Node::fromBool(v); }
Node leafNode(int64_t v) { return Node::fromNumber(std::to_string(v)); }
Node leafNode(int v) { return Node::fromNumber(std::to_string(v)); }
Node leafNode(Int v) { return Node::fromInt(v.value); }
Node leafNode(double v) { return Node::fromDouble(v); }
Node leafNode(const Raw& v) { return v.bytes.empty() ? Node::null() : Node::raw(v.bytes); }
Node leafNode(const Any& v) { return v.node; }
Node leafNode(const FlexID& v) { return Node::fromString(v.value); }
Node leafNode(const std::vector<std::string>& v) { return Node::stringList(v); }

}  // namespace qz::json::detail
