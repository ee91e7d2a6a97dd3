/*
 * Builds a two-level tree: 'mmm' holds only the 'api' group, which holds create, check, download
 * and history.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::mmm {

QZ_GROUP(apiCmd, "api", "MMM (Media Mix Modeling) data request endpoints", apiCreateCmd, apiCheckCmd, apiDownloadCmd,
         apiHistoryCmd);
QZ_GROUP(Cmd, "mmm", "Quazel Marketing API: mmm", apiCmd);

}  // namespace qz::cmd::mmm
