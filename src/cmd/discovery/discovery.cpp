/*
 * Builds the discovery command tree. cml holds its two track commands and trending holds search;
 * discovery gathers both groups along with detail, trending-list and video-list.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::discovery {

QZ_GROUP(cmlCmd, "cml", "Commercial Music Library discovery (popular tracks and related videos)",
         cmlTrendingListCmd, cmlVideoListCmd);
QZ_GROUP(trendingCmd, "trending", "Trending search keyword discovery (Quazel Business Account scope)",
         trendingSearchCmd);
QZ_GROUP(Cmd, "discovery", "Quazel Marketing API: discovery", cmlCmd, detailCmd, trendingCmd, trendingListCmd,
         videoListCmd);

}  // namespace qz::cmd::discovery
