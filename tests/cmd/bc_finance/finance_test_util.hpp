// A helper the Business Center money and history tests share.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/cases.hpp"

namespace qz::test::bc_finance {

// The GET a read sends to `path`, with these decoded query keys (a value "" = the key is absent).
inline Sent query(const std::string& path, std::vector<std::pair<std::string, std::string>> keys) {
  return Sent{.method = "GET", .path = path, .keys = std::move(keys)};
}

}  // namespace qz::test::bc_finance
