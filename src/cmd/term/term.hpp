// Flags the term commands share (declared once for the group's single unit).
#pragma once

#include "cli/runtime.hpp"

namespace qz::cmd::term {

inline constexpr cli::Flag kTermType{.name = "term-type", .usage = "Type of agreement (e.g. LeadAds) (required)", .required = true};

}  // namespace qz::cmd::term
