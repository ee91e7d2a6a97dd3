#include "cmd/campaign/nvo/nvo.hpp"

namespace qz::cmd::campaign {

namespace {

constexpr const cli::Command* kMaterialStatusChildren[] = {&nvoMaterialStatusUpdateCmd};
constexpr const cli::Command* kReportChildren[] = {&nvoReportGetCmd};

}  // namespace

extern const cli::Command nvoMaterialStatusCmd{
    .use = "material-status",
    .short_help = "Manage creative status in Legacy Auvana Campaigns",
    .children = kMaterialStatusChildren,
};

extern const cli::Command nvoReportCmd{
    .use = "report",
    .short_help = "Legacy Auvana creative-level report",
    .children = kReportChildren,
};

namespace {
constexpr const cli::Command* kChildren[] = {&nvoQuotaCmd, &nvoCreateCmd, &nvoUpdateCmd, &nvoMaterialStatusCmd,
                                             &nvoReportCmd};
}  // namespace

extern const cli::Command nvoCmd{
    .use = "nvo",
    .short_help = "Legacy Auvana Campaign operations (deprecated post-2026-03-31)",
    .children = kChildren,
};

}  // namespace qz::cmd::campaign
