#include "cmd/groups.hpp"

namespace qz::cmd::tool {

QZ_GROUP(Cmd, "tool",
         "Quazel Marketing API tools (region, targeting, language, interest-category, interest-keyword, "
         "action-category, hashtag, targeting-category, search-keyword, diagnosis, os-version, device-model, "
         "carrier, contextual-tag, content-exclusion, bid, vbo-status, brand-safety, url-validate, "
         "phone-region-code, timezone)",
         interestCategoryCmd, actionCategoryCmd, targetingCategoryCmd, searchKeywordCmd, vboStatusCmd);

}  // namespace qz::cmd::tool
