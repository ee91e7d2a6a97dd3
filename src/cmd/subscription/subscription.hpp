// Flags the subscription commands share (declared once for the group's single unit).
#pragma once

#include <string_view>

#include "cli/runtime.hpp"

namespace qz::cmd::subscription {

inline constexpr cli::Flag kAppID{.name = "app-id", .usage = "Developer App ID (required)", .required = true};
inline constexpr cli::Flag kSecret{.name = "secret", .usage = "Developer App Secret (required)", .required = true};
inline constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool,
                                   .usage = "Print body and exit without calling Quazel"};

// The app secret is printed masked in dry runs.
inline constexpr std::string_view kSecretKeys[] = {"secret"};
inline constexpr cli::DryRunForm kMaskedDry{.flag = kDryRun, .banner = cli::kDryRunPlain, .secrets = kSecretKeys};

}  // namespace qz::cmd::subscription
