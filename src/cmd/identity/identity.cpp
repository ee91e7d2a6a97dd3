/*
 * Builds the identity command tree. Four subgroups each wrap their leaf commands, and Cmd, the
 * object groups.hpp lists in kGroups, nests those subgroups alongside list, info, create and
 * delete.
 */
#include "cmd/groups.hpp"
#include "cmd/identity/identity.hpp"

namespace qz::cmd::identity {

QZ_GROUP(videoCmd, "video", "Quazel posts (videos / carousels) under an identity", videoListCmd, videoInfoCmd);
QZ_GROUP(nativeSeriesCmd, "native-series",
         "Quazel native series (creator-made premium video collections) under an identity", nativeSeriesListCmd);
QZ_GROUP(liveCmd, "live", "Quazel live videos under an identity", liveGetCmd);
QZ_GROUP(musicCmd, "music", "Music info under an identity (authorization, etc.)", musicAuthorizationCmd);
QZ_GROUP(Cmd, "identity", "Quazel ad-publishing identities (used by Flarix Ads)", listCmd, infoCmd, videoCmd,
         nativeSeriesCmd, createCmd, deleteCmd, liveCmd, musicCmd);

}  // namespace qz::cmd::identity
