// The `creative` group's subgroups and commands.
#pragma once

#include <string>
#include <vector>

#include "cli/command.hpp"
#include "cli/runtime.hpp"

namespace qz::cmd::creative {

// Flags several commands of the group declare alike.
inline constexpr cli::Flag kDryRunNoCall{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print body and exit; no API call"};
inline constexpr cli::Flag kDryRunMerged{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print merged body and exit; no API call"};
inline constexpr cli::Flag kDryRunTyped{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the JSON body that would be sent and exit, without calling the API"};
// The dry runs of the typed requests print the body as it is sent, re-indented.
inline constexpr cli::DryRunForm kNoCallDry{.flag = kDryRunNoCall, .style = cli::DryRunStyle::Marshalled};
inline constexpr cli::DryRunForm kTypedDry{.flag = kDryRunTyped, .style = cli::DryRunStyle::Marshalled};
inline constexpr cli::Flag kPageFrom1{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (≥1, default 1)"};
// The task commands' source video and callback.
inline constexpr cli::Flag kSourceVideoID{.name = "video-id", .usage = "REQUIRED. Source video ID", .required = true};
inline constexpr cli::Flag kCallbackURL{.name = "callback-url", .usage = "Callback URL"};
inline constexpr cli::Flag kCallbackExtra{.name = "callback-extra", .usage = "Callback extra info as JSON object"};

// "a,b,c": ids joined by commas, for the human layouts.
inline std::string joinComma(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    out += items[i];
  }
  return out;
}

}  // namespace qz::cmd::creative
