// The `auvana` group: upgraded Auvana campaigns, copy tasks, ad groups, ads and creatives.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::auvana {

// These are declared extern because a const object at namespace scope otherwise has internal
// linkage, and these nodes are defined in one file but used in others. Cmd is the root that holds
// the four groups.
extern const cli::Node Cmd;

// auvana campaign ...
extern const cli::Node campaignCmd;
// The campaign list and create leaves, declared without the campaign prefix the other campaign
// nodes use.
extern const cli::Node listCmd;
extern const cli::Node createCmd;
extern const cli::Node campaignUpdateCmd;
extern const cli::Node campaignStatusCmd;
extern const cli::Node campaignStatusUpdateCmd;
extern const cli::Node campaignCopyTaskCmd;
extern const cli::Node campaignCopyTaskCreateCmd;
extern const cli::Node campaignCopyTaskCheckCmd;

// auvana adgroup ...
extern const cli::Node adgroupCmd;
extern const cli::Node adgroupListCmd;
extern const cli::Node adgroupCreateCmd;
// Group nodes and their leaves are declared side by side; for example, adgroupBudgetCmd holds only
// adgroupBudgetUpdateCmd.
extern const cli::Node adgroupBudgetCmd;
extern const cli::Node adgroupBudgetUpdateCmd;
extern const cli::Node adgroupStatusCmd;
extern const cli::Node adgroupStatusUpdateCmd;
extern const cli::Node adgroupUpdateCmd;

// auvana ad ...
extern const cli::Node adCmd;
extern const cli::Node adListCmd;
extern const cli::Node adCreateCmd;
extern const cli::Node adAppealCmd;
extern const cli::Node adMaterialStatusUpdateCmd;
extern const cli::Node adPreviewCmd;
extern const cli::Node adReviewInfoCmd;
extern const cli::Node adStatusUpdateCmd;
extern const cli::Node adUpdateCmd;

// auvana material ...
extern const cli::Node materialCmd;
extern const cli::Node materialReviewInfoCmd;
// materialReportCmd is a group defined in auvana.cpp that holds the overview and breakdown leaves.
extern const cli::Node materialReportCmd;
extern const cli::Node materialReportOverviewCmd;
extern const cli::Node materialReportBreakdownCmd;

}  // namespace qz::cmd::auvana
