// Case mapping for the filters that shape human output: Unicode simple case mapping, rune by
// rune (each invalid byte becomes U+FFFD).
#pragma once

#include <string>
#include <string_view>

namespace qz::cmd::tool {

std::string toLower(std::string_view s);
std::string toUpper(std::string_view s);

}  // namespace qz::cmd::tool
