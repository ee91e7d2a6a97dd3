// Dry runs of requests that carry secrets (app secrets, client secrets, tokens): the values of
// the named keys (or key paths) are printed masked by `auth show`'s rule; what is sent is not.
#pragma once

#include <span>
#include <string_view>

#include "core/json.hpp"

namespace qz::cli {

// The request's members named in `secretKeys` whose values are texts, masked (config::mask); a
// name "parent.key" is the member `key` of the object member `parent`.
json::Node maskSecrets(json::Node request, std::span<const std::string_view> secretKeys);

}  // namespace qz::cli
