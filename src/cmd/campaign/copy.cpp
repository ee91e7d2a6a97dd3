/*
 * Wires the `campaign copy task` create and check commands into a `copy` group under `campaign`.
 */
#include "cli/command.hpp"

namespace qz::cmd::campaign {

QZ_GROUP(copyTaskCmd, "task", "Manage Manual Campaign async copy tasks", copyTaskCreateCmd, copyTaskCheckCmd);
QZ_GROUP(copyCmd, "copy", "Manual Campaign async copy operations", copyTaskCmd);

}  // namespace qz::cmd::campaign
