// JSON request bodies: reading them, laying override flags over them, checking required keys.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.hpp"
#include "core/json.hpp"

namespace qz::body {

// --body / --body-from-file: "-" reads stdin; neither gives "{}". Mutual exclusion errors:
// "--body=- and --body-from-file are mutually exclusive", "--body and --body-from-file are
// mutually exclusive"; "read stdin: %w"; "read --body-from-file: %w".
Result<std::string> readBody(std::string_view body, std::string_view bodyFromFile);

// key -> value; a value that is empty by the emptiness rule leaves the body's key alone.
using Overrides = std::vector<std::pair<std::string, json::Node>>;
// Convenience for the usual text override.
inline std::pair<std::string, json::Node> text(std::string key, std::string_view value) {
  return {std::move(key), json::Node::fromString(std::string(value))};
}

// Which override values leave the body's key alone.
enum class Skip : uint8_t {
  Empty,            // null, "", [] and {} (the emptiness rule)
  NullOrEmptyText,  // only null and ""; an empty list or object is set
  Never,            // every value is set, an empty text or null included
};

// Decodes the body as an object (empty body or null: {}), sets each override that `skip`
// does not leave out, re-encodes compactly with sorted keys at every level, <>& escaped,
// numbers unchanged. "body is not a JSON object: %w".
Result<std::string> MergeBodyOverrides(std::string_view body, const Overrides& overrides, Skip skip = Skip::Empty);

// Adds each of `keys` that the object lacks, with an empty object as its value (a key that is
// present stays as it is, null included); re-encoded as MergeBodyOverrides does.
Result<std::string> ensureObjectKeys(std::string_view body, std::span<const std::string_view> keys);

// "body is empty" / "body is not a JSON object: %w" / "missing required fields: [a b]".
// The keys also listed in `anyValue` count as present whenever they hold anything but null.
Status validateBodyHasFields(std::string_view body, std::span<const std::string_view> required,
                             std::span<const std::string_view> anyValue = {});
inline Status validateBodyHasFields(std::string_view body, std::initializer_list<std::string_view> required) {
  return validateBodyHasFields(body, std::span(required.begin(), required.size()));
}

// A body's checks as data, for the endpoints that post the caller's body as it is:
// validateBodyHasFields over `required`, where the keys also listed in `keyed` count as present
// whenever the body has the key (null and "" included); then, when the body holds the key
// `array`, its value must be a JSON array ("<array> must be a non-empty array").
struct Check {
  std::span<const std::string_view> required;
  std::span<const std::string_view> keyed = {};
  std::string_view array = {};
};
Status check(std::string_view body, const Check& c);

// Parses a body that must be an object (null counts as {}): "body is not a JSON object: %w".
Result<json::Node> parseObject(std::string_view body);

}  // namespace qz::body
