/*
 * Defines `search-ad negative-keyword get`, a paged read of one campaign's or ad group's negative
 * keywords. cli::Answered pairs call, which passes the object and paging flags straight to
 * GetNegativeKeywords, with human. human prints one row per keyword and a page footer built from
 * page_info.
 */
#include "api/search_ad/search_ad.hpp"
#include "cli/runtime.hpp"
#include "cmd/search_ad/search_ad.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::search_ad {

namespace negative_keyword_get {

// These Int flags are not range-checked here, so the 1-50 page-size range in the usage is left to
// the platform.
constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-50 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kObjectType, &kObjectID, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the negative keywords of one campaign or ad group.
Returns up to 1000 keywords plus page_info pagination.

Required:
  --advertiser-id   Advertiser ID (global flag, QUAZEL_ADVERTISER_ID or the credentials file)
  --object-type     CAMPAIGN or ADGROUP
  --object-id       Campaign ID or ad group ID

Paging:
  --page            Default 1
  --page-size       1-50, default 10

Example:
  qzcli search-ad negative-keyword get --object-type=CAMPAIGN --object-id=123)";

// The paging values go to the API exactly as ctx.integer returns them.
Result<core::Answer<api::search_ad::NegativeKeywordGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::search_ad::GetNegativeKeywords(s.client, s.settings.AdvertiserID, ctx.str(kObjectType),
                                             ctx.str(kObjectID), ctx.integer(kPage), ctx.integer(kPageSize));
}

Status human(const api::search_ad::NegativeKeywordGetResponse& resp) {
  // An empty keyword list makes PrintList show the hint "no negative keywords"; output::Page
  // builds the footer from the answer's page_info.
  return output::PrintList(resp.keywords, "no negative keywords", output::Page(resp.page_info), [&](const auto& k) {
    // The name is cut to 30 characters and padded to 30, so the match-type column lines up across
    // rows.
    gofmt::outf("%s  %-30s  %s\n", k.keyword_id, output::Truncate(k.name, 30), k.match_type);
  });
}

}  // namespace negative_keyword_get

QZ_COMMAND(negativeKeywordGetCmd, {
    .use = "get",
    .short_help = "List negative keywords (GET /search_ad/negative_keyword/get/)",
    .long_help = negative_keyword_get::kLong,
    .flags = negative_keyword_get::kFlags,
    .run = cli::Answered<negative_keyword_get::call, negative_keyword_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::search_ad
