#include "cmd/groups.hpp"

namespace qz::cmd::tool {

QZ_GROUP(Cmd, "tool",
         "Quazel Marketing API tools (region, targeting, language, interest-category, interest-keyword, "
         "action-category, hashtag, targeting-category, search-keyword, diagnosis, os-version, device-model, "
         "carrier, contextual-tag, content-exclusion, bid, vbo-status, brand-safety, url-validate, "
         "phone-region-code, timezone)",
         interestCategoryCmd, interestKeywordCmd, actionCategoryCmd, hashtagCmd, targetingCategoryCmd, searchKeywordCmd,
         contextualTagCmd, contentExclusionCmd, vboStatusCmd, brandSafetyCmd);

}  // namespace qz::cmd::tool
