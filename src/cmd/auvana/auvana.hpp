// The `auvana` group: upgraded Auvana campaigns, copy tasks, ad groups, ads and creatives.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::auvana {

extern const cli::Command Cmd;

// auvana campaign ...
extern const cli::Command campaignCmd;
extern const cli::Command listCmd;
extern const cli::Command createCmd;
extern const cli::Command campaignUpdateCmd;
extern const cli::Command campaignStatusCmd;
extern const cli::Command campaignStatusUpdateCmd;
extern const cli::Command campaignCopyTaskCmd;
extern const cli::Command campaignCopyTaskCreateCmd;
extern const cli::Command campaignCopyTaskCheckCmd;

// auvana adgroup ...
extern const cli::Command adgroupCmd;
extern const cli::Command adgroupListCmd;
extern const cli::Command adgroupCreateCmd;
extern const cli::Command adgroupBudgetCmd;
extern const cli::Command adgroupBudgetUpdateCmd;
extern const cli::Command adgroupStatusCmd;
extern const cli::Command adgroupStatusUpdateCmd;
extern const cli::Command adgroupUpdateCmd;

// auvana ad ...
extern const cli::Command adCmd;
extern const cli::Command adListCmd;
extern const cli::Command adCreateCmd;
extern const cli::Command adAppealCmd;
extern const cli::Command adMaterialStatusUpdateCmd;
extern const cli::Command adPreviewCmd;
extern const cli::Command adReviewInfoCmd;
extern const cli::Command adStatusUpdateCmd;
extern const cli::Command adUpdateCmd;

// auvana material ...
extern const cli::Command materialCmd;
extern const cli::Command materialReviewInfoCmd;
extern const cli::Command materialReportCmd;
extern const cli::Command materialReportOverviewCmd;
extern const cli::Command materialReportBreakdownCmd;

}  // namespace qz::cmd::auvana
