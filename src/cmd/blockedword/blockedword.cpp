/*
 * Registers the blockedword command tree: a "task" group with create, check and download
 * subcommands, nested inside the top-level blockedword group beside its other commands.
 */
#include "cmd/blockedword/blockedword.hpp"
#include "cmd/groups.hpp"

namespace qz::cmd::blockedword {

QZ_GROUP(taskCmd, "task", "Blocked word export task: create / check / download", taskCreateCmd, taskCheckCmd,
         taskDownloadCmd);
QZ_GROUP(Cmd, "blockedword", "Quazel Marketing API: blockedword", checkCmd, createCmd, deleteCmd, listCmd, taskCmd,
         updateCmd);

}  // namespace qz::cmd::blockedword
