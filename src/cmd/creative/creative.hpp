// The `creative` group's subgroups and commands.
#pragma once

#include <string>
#include <vector>

#include "cli/command.hpp"

namespace qz::cmd::creative {

extern const cli::Command Cmd;

extern const cli::Command autoMessageCmd;
extern const cli::Command portfolioCmd;
extern const cli::Command imageCmd;
extern const cli::Command assetCmd;
extern const cli::Command adsPreviewCmd;
extern const cli::Command videoSoundtrackCmd;
extern const cli::Command smartTextCmd;
extern const cli::Command ctaCmd;
extern const cli::Command quickOptimizationCmd;
extern const cli::Command statusCmd;
extern const cli::Command reportCmd;
extern const cli::Command smartVideoCmd;

extern const cli::Command autoMessageCreateCmd;
extern const cli::Command autoMessageListCmd;
extern const cli::Command portfolioCreateCmd;
extern const cli::Command portfolioGetCmd;
extern const cli::Command portfolioListCmd;
extern const cli::Command portfolioDeleteCmd;
extern const cli::Command imageEditCmd;
extern const cli::Command assetShareCmd;
extern const cli::Command assetDeleteCmd;
extern const cli::Command adsPreviewCreateCmd;
extern const cli::Command videoSoundtrackCreateCmd;
extern const cli::Command smartTextGenerateCmd;
extern const cli::Command ctaRecommendCmd;
extern const cli::Command quickOptimizationCreateCmd;
extern const cli::Command statusGetCmd;
extern const cli::Command reportGetCmd;
extern const cli::Command smartVideoCreateCmd;

// Flags several commands of the group declare alike.
inline constexpr cli::Flag kDryRunNoCall{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print body and exit; no API call"};
inline constexpr cli::Flag kDryRunMerged{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print merged body and exit; no API call"};
inline constexpr cli::Flag kDryRunTyped{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the JSON body that would be sent and exit, without calling the API"};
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
