#include "cli/dry_run_masked.hpp"

#include "core/config.hpp"

namespace qz::cli {

namespace {
// Masks the text members of `object` at `path`: a key, or "parent.key" for a member of an object
// member.
void maskPath(json::Node& object, std::string_view path) {
  const size_t dot = path.find('.');
  const std::string_view key = path.substr(0, dot);
  for (auto& [k, value] : object.members) {
    if (k != key) continue;
    if (dot == std::string_view::npos) {
      if (value.kind == json::Kind::String) value.text = config::mask(value.text);
    } else if (value.isObject()) {
      maskPath(value, path.substr(dot + 1));
    }
  }
}
}  // namespace

json::Node maskSecrets(json::Node request, std::span<const std::string_view> secretKeys) {
  for (std::string_view path : secretKeys) maskPath(request, path);
  return request;
}

}  // namespace qz::cli
