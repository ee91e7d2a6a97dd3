/*
 * Registers the `qcm` group with its single status command.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::qcm {

QZ_GROUP(Cmd, "qcm", "Quazel Marketing API: qcm", qzVideoStatusCmd);

}  // namespace qz::cmd::qcm
