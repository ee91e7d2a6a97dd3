// Flags and small routines that several `auvana` commands share.
#pragma once

#include <optional>

#include "api/auvana/auvana.hpp"
#include "cli/command.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::auvana {

inline constexpr cli::Flag kRequestID{.name = "request-id", .usage = "Idempotency key (64-bit integer string); generated from the current time in nanoseconds when omitted"};
// --dry-run of the typed requests built from flags.
inline constexpr cli::Flag kDryRunTyped{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the JSON body that would be sent and exit, without calling the API"};
inline constexpr cli::Flag kDryRunPrintBody{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print body and exit; do not call API"};
// Their dry runs print the body as it is sent, re-indented.
inline constexpr cli::DryRunForm kTypedDry{.flag = kDryRunTyped, .style = cli::DryRunStyle::Marshalled};
inline constexpr cli::DryRunForm kPrintBodyDry{.flag = kDryRunPrintBody, .style = cli::DryRunStyle::Marshalled};

inline constexpr cli::Flag kFields{.name = "fields", .kind = cli::FlagKind::StringSlice, .usage = "Fields to return (default: all)"};
inline constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};

// The review queries of ads and creatives.
inline constexpr cli::Flag kLang{.name = "lang", .usage = "Language code (default en)"};
inline constexpr cli::Flag kIncludeRejectInfo{.name = "include-reject-info", .kind = cli::FlagKind::Bool, .usage = "Include rejection reasons"};
inline constexpr cli::Flag kIncludeViolationFrame{.name = "include-violation-frame", .kind = cli::FlagKind::Bool, .usage = "Include flagged video frames (requires --include-reject-info)"};

// The extra_info_setting of a review query: present when either include flag was given,
// holding the value of each flag that was given.
inline std::optional<api::auvana::AdReviewInfoExtraInfoSetting> extraInfoSetting(const cli::Ctx& ctx) {
  if (!ctx.changed(kIncludeRejectInfo) && !ctx.changed(kIncludeViolationFrame)) return std::nullopt;
  return api::auvana::AdReviewInfoExtraInfoSetting{cli::givenBool(ctx, kIncludeRejectInfo),
                                                   cli::givenBool(ctx, kIncludeViolationFrame)};
}

}  // namespace qz::cmd::auvana
