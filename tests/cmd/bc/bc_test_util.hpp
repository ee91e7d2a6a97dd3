// Helpers the Business Center command tests share.
#pragma once

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

namespace qz::test::bc {

// The command words followed by the case's arguments.
inline std::vector<std::string> line(std::vector<std::string> words, const std::vector<std::string>& args) {
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

}  // namespace qz::test::bc
