/*
 * Assembles the inner nodes of the "auvana" command tree from the leaf commands declared in
 * auvana.hpp, ending at the root node Cmd.
 */
#include "cli/command.hpp"
#include "cmd/groups.hpp"

// The group nodes of the tree; each leaf lives in a file of its own.
namespace qz::cmd::auvana {

// Two groups share the name "status" and several leaves share "update". They stay distinct because
// each sits under a different parent.
QZ_GROUP(campaignStatusCmd, "status", "Manage Auvana campaign operation statuses", campaignStatusUpdateCmd);
QZ_GROUP(campaignCopyTaskCmd, "copy-task", "Manage Auvana campaign asynchronous copy tasks",
         campaignCopyTaskCreateCmd, campaignCopyTaskCheckCmd);
// listCmd and createCmd are the campaign list and create leaves, even though their names carry no
// campaign prefix.
QZ_GROUP(campaignCmd, "campaign", "Manage Auvana campaigns",
         listCmd, createCmd, campaignUpdateCmd, campaignStatusCmd, campaignCopyTaskCmd);
QZ_GROUP(adgroupBudgetCmd, "budget", "Manage Auvana adgroup budgets", adgroupBudgetUpdateCmd);
QZ_GROUP(adgroupStatusCmd, "status", "Manage Auvana adgroup operation statuses", adgroupStatusUpdateCmd);
QZ_GROUP(adgroupCmd, "adgroup", "Manage Auvana adgroups",
         adgroupListCmd, adgroupCreateCmd, adgroupBudgetCmd, adgroupStatusCmd, adgroupUpdateCmd);
QZ_GROUP(adCmd, "ad", "Manage Auvana ads",
         adListCmd, adCreateCmd, adAppealCmd, adMaterialStatusUpdateCmd, adPreviewCmd, adReviewInfoCmd,
         adStatusUpdateCmd, adUpdateCmd);
QZ_GROUP(materialReportCmd, "material-report", "Auvana creative reporting (overview / breakdown)",
         materialReportOverviewCmd, materialReportBreakdownCmd);
QZ_GROUP(materialCmd, "material", "Auvana ad creative (material) operations", materialReviewInfoCmd, materialReportCmd);
// Cmd is the root, and each of its four children is defined above in this file.
QZ_GROUP(Cmd, "auvana", "Quazel Auvana campaigns", campaignCmd, adgroupCmd, adCmd, materialCmd);

}  // namespace qz::cmd::auvana
