#include "cli/command.hpp"

// The one node of the money and history branches that carries a long help of its own; the
// other finance and log groups are listed with the rest of the tree in bc.cpp.
namespace qz::cmd::bc {

namespace finance {

constexpr std::string_view kChangelogTaskLong = R"(Export the change log of one ad account, in three steps:

  1. qzcli bc changelog-task create [filters]          returns a task_id
  2. qzcli bc changelog-task check --task-id=ID        repeat until the status is SUCCESS
                                                       (PROCESSING / SUCCESS / FAILED)
  3. qzcli bc changelog-task download --task-id=ID     returns the export text

The ad account comes from --advertiser-id, QUAZEL_ADVERTISER_ID or the credentials file, the same
for all three steps. This is the ad account's change log, distinct from the Business Center's
operation log of 'qzcli bc changelog list', although both endpoints begin with /changelog/.)";

}  // namespace finance

QZ_CHILDREN(changelogTaskChildren, changelogTaskCreateCmd, changelogTaskCheckCmd, changelogTaskDownloadCmd);

QZ_COMMAND(changelogTaskCmd, {
    .use = "changelog-task",
    .short_help = "Advertiser-level change log download tasks (create/check/download)",
    .long_help = finance::kChangelogTaskLong,
    .children = changelogTaskChildren,
});

}  // namespace qz::cmd::bc
