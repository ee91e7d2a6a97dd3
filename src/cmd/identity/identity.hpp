// The `identity` group's shared flags.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::identity {

// Flags shared by several identity commands; inline constexpr gives every including file one
// definition. kIdentityID is marked required for each command that lists it.
inline constexpr cli::Flag kIdentityID{.name = "identity-id", .usage = "REQUIRED. Identity ID", .required = true};
inline constexpr cli::Flag kIdentityAuthorizedBcID{.name = "identity-authorized-bc-id",
                                                   .usage = "Required when identity-type=BC_AUTH_QZ"};
inline constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool,
                                   .usage = "Print body and exit; do not call API"};

}  // namespace qz::cmd::identity
