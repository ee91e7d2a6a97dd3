#include "cli/dry_run_masked.hpp"

#include <algorithm>

#include "core/config.hpp"

namespace qz::cli {

json::Node maskSecrets(json::Node request, std::span<const std::string_view> secretKeys) {
  for (auto& [key, value] : request.members) {
    if (value.kind != json::Kind::String) continue;
    if (std::find(secretKeys.begin(), secretKeys.end(), key) != secretKeys.end()) value.text = config::mask(value.text);
  }
  return request;
}

Status dryRunMasked(std::string_view banner, const json::Node& request, std::span<const std::string_view> secretKeys,
                    DryRunStyle style) {
  return dryRunNode(banner, maskSecrets(request, secretKeys), style);
}

}  // namespace qz::cli
