/*
 * Registers the `search-ad` group, whose one subgroup `negative-keyword` holds the get, add,
 * update, delete and download commands.
 */
#include "cmd/search_ad/search_ad.hpp"

namespace qz::cmd::search_ad {

QZ_GROUP(negativeKeywordCmd, "negative-keyword", "Manage Search Ads negative keywords", negativeKeywordGetCmd,
         negativeKeywordAddCmd, negativeKeywordUpdateCmd, negativeKeywordDeleteCmd, negativeKeywordDownloadCmd);
QZ_GROUP(Cmd, "search-ad", "Quazel Marketing API: search-ad", negativeKeywordCmd);

}  // namespace qz::cmd::search_ad
