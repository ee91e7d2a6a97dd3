/*
 * Builds the `video` tree: video holds fix-task, which in turn holds create and get.
 */
#include "cli/command.hpp"

namespace qz::cmd::video {

QZ_GROUP(Cmd, "video", "Quazel Marketing API: video", fixTaskCmd);
QZ_GROUP(fixTaskCmd, "fix-task", "Smart Fix tasks (auto-detect and fix video issues)", fixTaskCreateCmd, fixTaskGetCmd);

}  // namespace qz::cmd::video
