// Small helpers the `auvana` command tests share.
#pragma once

#include <string>

#include "support/expect.hpp"

namespace qz::test::auvana {

using qz::test::announcement;
using qz::test::kDisableNote;
inline const std::string& kBanner = qz::test::kBodyBanner;
inline const std::string& kGuard = qz::test::kAdvertiserGuard;

}  // namespace qz::test::auvana
