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
