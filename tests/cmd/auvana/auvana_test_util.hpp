// Small helpers the `auvana` command tests share.
#pragma once

#include <string>
#include <vector>

#include "support/expect.hpp"

namespace qz::test::auvana {

using qz::test::announcedID;
using qz::test::announcement;
using qz::test::kDisableNote;
inline const std::string& kBanner = qz::test::kBodyBanner;
inline const std::string& kGuard = qz::test::kAdvertiserGuard;

// "auvana" + the words of a command + its arguments.
inline std::vector<std::string> cmd(std::vector<std::string> words, const std::vector<std::string>& args = {}) {
  words.insert(words.begin(), "auvana");
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

}  // namespace qz::test::auvana
