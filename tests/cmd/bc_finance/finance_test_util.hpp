// Small helpers the Business Center money and history tests share.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

namespace qz::test::bc_finance {

inline std::vector<std::string> joined(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The GET a read sends to `path`, with these decoded query keys (a value "" = the key is absent).
inline Sent query(const std::string& path, std::vector<std::pair<std::string, std::string>> keys) {
  return Sent{.method = "GET", .path = path, .keys = std::move(keys)};
}

}  // namespace qz::test::bc_finance
