#include "cmd/search_ad/search_ad.hpp"

namespace qz::cmd::search_ad {

namespace {
constexpr const cli::Command* kChildren[] = {&negativeKeywordCmd};
constexpr const cli::Command* kNegativeKeywordChildren[] = {&negativeKeywordGetCmd, &negativeKeywordAddCmd,
                                                            &negativeKeywordUpdateCmd, &negativeKeywordDeleteCmd,
                                                            &negativeKeywordDownloadCmd};
}  // namespace

extern const cli::Command Cmd{
    .use = "search-ad",
    .short_help = "Quazel Marketing API: search-ad",
    .children = kChildren,
};

extern const cli::Command negativeKeywordCmd{
    .use = "negative-keyword",
    .short_help = "Manage Search Ads negative keywords",
    .children = kNegativeKeywordChildren,
};

}  // namespace qz::cmd::search_ad
