#include "core/decode.hpp"

namespace qz::json {

std::vector<RawMember> objectMembers(std::string_view text) {
  std::vector<RawMember> out;
  auto root = parse(text);
  if (!root || !root->isObject()) return out;
  for (const auto& [key, value] : root->members) {
    std::string raw(text.substr(value.begin, value.end - value.begin));
    bool seen = false;
    for (auto& m : out) {
      if (m.key == key) {
        m.value = raw;
        seen = true;
      }
    }
    if (!seen) out.push_back(RawMember{key, std::move(raw)});
  }
  return out;
}

}  // namespace qz::json
