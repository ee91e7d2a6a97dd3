// Reading JSON the user hands over (a flag holding an object or a list, a body decoded into a
// typed request) and answers kept as raw pieces.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.hpp"
#include "core/json.hpp"

namespace qz::json {

// Strict decoding of user JSON into T, keys matched exactly first, then without regard to
// case; unknown keys are dropped, null leaves T empty, invalid JSON or a wrong type fails with
// the caller's wording: decodeUser<AudienceInfo>(text, "--audience-info is not valid JSON")
// gives "--audience-info is not valid JSON: <decoder's text>".
template <class T>
Result<T> decodeUser(std::string_view text, std::string_view prefix) {
  T out{};
  if (auto st = decodeInto(text, out); !st) return failWrap(prefix, st.error());
  return out;
}

// One member of an object with its value's JSON text exactly as received.
struct RawMember {
  std::string key;
  std::string value;
  bool operator==(const RawMember&) const = default;
};
// The members of a JSON object in the order received, each value as its raw text; a key that
// comes again keeps its first place and takes the later value. Anything that is not a JSON
// object (null, a list, a text, invalid JSON, nothing) gives no members.
std::vector<RawMember> objectMembers(std::string_view text);

}  // namespace qz::json
