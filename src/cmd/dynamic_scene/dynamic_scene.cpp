/*
 * Builds the `dynamic-scene` command tree with QZ_GROUP: report and task subgroups, plus get and
 * material submit placed directly under dynamic-scene.
 */
#include "cli/command.hpp"
#include "cmd/groups.hpp"

namespace qz::cmd::dynamic_scene {

QZ_GROUP(reportCmd, "report", "Dynamic-scene reporting", reportGetCmd);
QZ_GROUP(taskCmd, "task", "Dynamic-scene async task operations", taskCreateCmd, taskGetCmd);
QZ_GROUP(Cmd, "dynamic-scene", "Quazel Marketing API: dynamic-scene", getCmd, materialSubmitCmd, reportCmd, taskCmd);

}  // namespace qz::cmd::dynamic_scene
