/*
 * Groups the info, authorize, list and unbind commands under the "qz-video" name.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::qz_video {

QZ_GROUP(Cmd, "qz-video", "Quazel video posts authorized for Flarix Ads (via auth_code)", infoCmd, authorizeCmd,
         listCmd, unbindCmd);

}  // namespace qz::cmd::qz_video
