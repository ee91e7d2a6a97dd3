/*
 * Builds the comment command tree, with create, check and download nested in a task subgroup under
 * comment.
 */
#include "cmd/comment/comment.hpp"
#include "cmd/groups.hpp"

namespace qz::cmd::comment {

// Defined before Cmd because the comment group lists taskCmd among its children.
QZ_GROUP(taskCmd, "task", "Async comment export task (create / check / download)", taskCreateCmd, taskCheckCmd,
         taskDownloadCmd);
QZ_GROUP(Cmd, "comment", "Quazel Marketing API: comment", deleteCmd, listCmd, postCmd, referenceCmd, statusUpdateCmd,
         taskCmd);

}  // namespace qz::cmd::comment
