/*
 * Decodes the text into an ordered map of raw values, then turns its entries, in order, into key
 * and raw-text pairs.
 */
#include "core/decode.hpp"

namespace qz::json {

std::vector<RawMember> objectMembers(std::string_view text) {
  OrderedMap<Raw> members;
  if (!decodeInto(text, members)) return {};  // not an object: no members
  std::vector<RawMember> out;
  out.reserve(members.size());
  for (auto& [key, value] : members.entries) out.push_back(RawMember{key, std::move(value.bytes)});
  return out;
}

}  // namespace qz::json
