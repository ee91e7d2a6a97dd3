// Dry runs of requests that carry secrets (app secrets, client secrets, tokens): the values of
// the named keys (or key paths) are printed masked by `auth show`'s rule; what is sent is not.
#pragma once

#include <span>
#include <string_view>

#include "cli/runtime.hpp"
#include "core/json.hpp"

namespace qz::cli {

// The request's members named in `secretKeys` whose values are texts, masked (config::mask); a
// name "parent.key" is the member `key` of the object member `parent`.
json::Node maskSecrets(json::Node request, std::span<const std::string_view> secretKeys);

// dryRunNode of the request with its secrets masked.
Status dryRunMasked(std::string_view banner, const json::Node& request, std::span<const std::string_view> secretKeys,
                    DryRunStyle style = DryRunStyle::Escaped);
template <class T>
Status dryRunMasked(std::string_view banner, const T& request, std::span<const std::string_view> secretKeys,
                    DryRunStyle style = DryRunStyle::Escaped) {
  return dryRunMasked(banner, json::toNode(request), secretKeys, style);
}

}  // namespace qz::cli
