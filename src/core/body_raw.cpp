/*
 * Lays override flags over a request body while keeping each top-level value as its own compacted
 * JSON text, then writes the object again with keys in byte order.
 */
#include "core/body_raw.hpp"

#include <map>

namespace qz::body {

Result<std::string> MergeRawOverrides(std::string_view body, const Overrides& overrides) {
  // The map replaces an earlier duplicate key with the later one and also gives the output its key
  // order.
  std::map<std::string, std::string> values;  // key -> compact JSON text
  if (!body.empty()) {
    auto root = json::parse(body);
    if (!root) return failWrap("body is not a JSON object", root.error());
    if (!root->isNull() && !root->isObject()) {
      return fail("body is not a JSON object: json: cannot unmarshal " + std::string(json::detail::kindName(root->kind)) +
                  " into Go value of type map[string]json.RawMessage");
    }
    for (const auto& [key, value] : root->members) {
      QZ_TRY_ASSIGN(values[key], json::compact(body.substr(value.begin, value.end - value.begin), true));
    }
  }
  // An empty override (null, "", [] or {}) leaves the body's own text for that key.
  for (const auto& [key, value] : overrides)
    if (!value.isEmptyValue()) values[key] = json::encode(value);
  std::string out = "{";
  for (const auto& [key, text] : values) {
    // The size test puts a comma before every member after the first, since out holds only "{"
    // until one is written.
    if (out.size() > 1) out += ',';
    json::appendString(out, key, true);
    out += ':';
    out += text;
  }
  out += '}';
  return out;
}

}  // namespace qz::body
