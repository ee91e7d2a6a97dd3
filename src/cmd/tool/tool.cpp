/*
 * Builds the `tool` command tree: a `targeting` subgroup holding search, info and list, and the
 * `tool` group holding that subgroup beside the other tool commands.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::tool {

QZ_GROUP(targetingCmd, "targeting", "Targeting helpers (search GEO IDs, look up by ID, list ISPs by country, etc.)",
         targetingSearchCmd, targetingInfoCmd, targetingListCmd);

// The subcommand list in this help text is plain text, so adding a node to the list below does not
// change it.
QZ_GROUP(Cmd, "tool",
         "Quazel Marketing API tools (region, targeting, language, interest-category, interest-keyword, "
         "action-category, hashtag, targeting-category, search-keyword, diagnosis, os-version, device-model, "
         "carrier, contextual-tag, content-exclusion, bid, vbo-status, brand-safety, url-validate, "
         "phone-region-code, timezone)",
         regionCmd, targetingCmd, languageCmd, interestCategoryCmd, interestKeywordCmd, actionCategoryCmd, hashtagCmd,
         targetingCategoryCmd, searchKeywordCmd, diagnosisCmd, osVersionCmd, deviceModelCmd, carrierCmd,
         contextualTagCmd, contentExclusionCmd, bidCmd, vboStatusCmd, brandSafetyCmd, urlValidateCmd,
         phoneRegionCodeCmd, timezoneCmd, openURLCmd);

}  // namespace qz::cmd::tool
