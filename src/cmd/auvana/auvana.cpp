#include "cmd/auvana/auvana.hpp"
#include "cmd/groups.hpp"

// The group nodes of the tree; each leaf lives in a file of its own.
namespace qz::cmd::auvana {

namespace {
constexpr const cli::Command* kCampaignStatusChildren[] = {&campaignStatusUpdateCmd};
constexpr const cli::Command* kCampaignCopyTaskChildren[] = {&campaignCopyTaskCreateCmd, &campaignCopyTaskCheckCmd};
}  // namespace

extern const cli::Command campaignStatusCmd{
    .use = "status",
    .short_help = "Manage Auvana campaign operation statuses",
    .children = kCampaignStatusChildren,
};

extern const cli::Command campaignCopyTaskCmd{
    .use = "copy-task",
    .short_help = "Manage Auvana campaign asynchronous copy tasks",
    .children = kCampaignCopyTaskChildren,
};

namespace {
constexpr const cli::Command* kCampaignChildren[] = {&listCmd, &createCmd, &campaignUpdateCmd, &campaignStatusCmd,
                                                     &campaignCopyTaskCmd};
constexpr const cli::Command* kAdgroupBudgetChildren[] = {&adgroupBudgetUpdateCmd};
constexpr const cli::Command* kAdgroupStatusChildren[] = {&adgroupStatusUpdateCmd};
}  // namespace

extern const cli::Command campaignCmd{
    .use = "campaign",
    .short_help = "Manage Auvana campaigns",
    .children = kCampaignChildren,
};

extern const cli::Command adgroupBudgetCmd{
    .use = "budget",
    .short_help = "Manage Auvana adgroup budgets",
    .children = kAdgroupBudgetChildren,
};

extern const cli::Command adgroupStatusCmd{
    .use = "status",
    .short_help = "Manage Auvana adgroup operation statuses",
    .children = kAdgroupStatusChildren,
};

namespace {
constexpr const cli::Command* kAdgroupChildren[] = {&adgroupListCmd, &adgroupCreateCmd, &adgroupBudgetCmd,
                                                    &adgroupStatusCmd, &adgroupUpdateCmd};
constexpr const cli::Command* kAdChildren[] = {&adListCmd,    &adCreateCmd,     &adAppealCmd,
                                               &adMaterialStatusUpdateCmd, &adPreviewCmd, &adReviewInfoCmd,
                                               &adStatusUpdateCmd, &adUpdateCmd};
constexpr const cli::Command* kMaterialReportChildren[] = {&materialReportOverviewCmd, &materialReportBreakdownCmd};
}  // namespace

extern const cli::Command adgroupCmd{
    .use = "adgroup",
    .short_help = "Manage Auvana adgroups",
    .children = kAdgroupChildren,
};

extern const cli::Command adCmd{
    .use = "ad",
    .short_help = "Manage Auvana ads",
    .children = kAdChildren,
};

extern const cli::Command materialReportCmd{
    .use = "material-report",
    .short_help = "Auvana creative reporting (overview / breakdown)",
    .children = kMaterialReportChildren,
};

namespace {
constexpr const cli::Command* kMaterialChildren[] = {&materialReviewInfoCmd, &materialReportCmd};
constexpr const cli::Command* kChildren[] = {&campaignCmd, &adgroupCmd, &adCmd, &materialCmd};
}  // namespace

extern const cli::Command materialCmd{
    .use = "material",
    .short_help = "Auvana ad creative (material) operations",
    .children = kMaterialChildren,
};

extern const cli::Command Cmd{
    .use = "auvana",
    .short_help = "Quazel Auvana campaigns",
    .children = kChildren,
};

}  // namespace qz::cmd::auvana
