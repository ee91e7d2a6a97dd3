/*
 * Lists the pages of an ad account or a form library, with status, title, time-range and type
 * filters plus paging. call gathers every flag into one GetRequest, adds UpdateRange only when a
 * bound was given, and passes the request to GetPages. Both identity fields are sent without this
 * file choosing between them. human prints one aligned line per page through output::PrintList,
 * with a page_info footer.
 */
#include "api/page/page.hpp"
#include "cmd/page/page.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::page {

namespace get {

using cli::FlagKind;

// Read through adAccount rather than ctx.str. adAccount also takes the session, so the global
// advertiser ID can take the flag's place.
constexpr cli::Flag kAdAccountID{.name = "ad-account-id", .usage = "Advertiser ID; falls back to global --advertiser-id"};
constexpr cli::Flag kLibraryID{.name = "library-id", .usage = "BC form library ID (alternative to advertiser)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-100 (default 10)"};
constexpr cli::Flag kStatus{.name = "status", .usage = "EDITED | PUBLISHED"};
constexpr cli::Flag kTitle{.name = "title", .usage = "Exact-match page title filter"};
constexpr cli::Flag kUpdateStart{.name = "update-start", .usage = "Update time range start (YYYY-MM-DD HH:MM:SS UTC)"};
constexpr cli::Flag kUpdateEnd{.name = "update-end", .usage = "Update time range end (YYYY-MM-DD HH:MM:SS UTC)"};
constexpr cli::Flag kBusinessType{.name = "business-type", .usage = "Page type (default LEAD_GEN)"};
// Both this flag and --business-type are copied into the request unchanged. Nothing here drops one
// for the other.
constexpr cli::Flag kBusinessTypes{.name = "business-types", .kind = FlagKind::StringSlice,
                                   .usage = "Multi-select page types (overrides --business-type)"};
// kPage is the same flag that library_get lists. Together with the nine flags declared above, it
// makes up this command's options.
constexpr const cli::Flag* kFlags[] = {&kAdAccountID, &kLibraryID, &kPage,       &kPageSize,     &kStatus,
                                       &kTitle,       &kUpdateStart, &kUpdateEnd, &kBusinessType, &kBusinessTypes};

constexpr std::string_view kLong = R"(List pages under an advertiser or BC form library.

Identity (one of):
  --ad-account-id     Pages under an ad account; falls back to global --advertiser-id
                      (flag, QUAZEL_ADVERTISER_ID or config)
  --library-id        Pages under a BC form library (see 'qzcli page library get')

Filters:
  --status            EDITED | PUBLISHED
  --title             Exact-match page name filter
  --update-start      YYYY-MM-DD HH:MM:SS UTC; both required together
  --update-end        YYYY-MM-DD HH:MM:SS UTC; both required together
  --business-type     LEAD_GEN (default) | STORE_FRONT | APP_PROFILE_PAGE | QUAZEL_INSTANT_PAGE |
                      SHOP_ADS_PLP | SHOP_ADS_PDP | POP_UP_FORM
  --business-types    Multi-select; if passed, --business-type is ignored by Quazel

Pagination (defaults: page=1, page_size=10, max page_size=100):
  --page, --page-size

Examples:
  qzcli page get --business-type=LEAD_GEN --status=PUBLISHED
  qzcli page get --library-id=L --business-types=LEAD_GEN,STORE_FRONT)";

Result<core::Answer<api::page::GetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // LibraryID and AdvertiserID may both be filled, since no step here picks one of them.
  api::page::GetRequest req{.AdvertiserID = adAccount(ctx, kAdAccountID, s),
                            .LibraryID = ctx.str(kLibraryID),
                            .Page = ctx.integer(kPage),
                            .PageSize = ctx.integer(kPageSize),
                            .Status = ctx.str(kStatus),
                            .Title = ctx.str(kTitle),
                            .BusinessType = ctx.str(kBusinessType),
                            .BusinessTypes = ctx.list(kBusinessTypes)};
  // Either bound alone is enough to attach the range, and the missing bound goes in empty. For
  // example, --update-start alone gives a range whose end is an empty string.
  if (!ctx.str(kUpdateStart).empty() || !ctx.str(kUpdateEnd).empty())
    req.UpdateRange = api::page::UpdateTimeRange{.start = ctx.str(kUpdateStart), .end = ctx.str(kUpdateEnd)};
  return api::page::GetPages(s.client, req);
}

Status human(const api::page::GetResponse& resp) {
  return output::PrintList(resp.list, "no pages match the filter", output::Page(resp.page_info),
                           [](const api::page::Page& p) {
                             // The title is cut to 30 characters and padded to 30 by %-30s, so the
                             // template and app columns line up across rows.
                             gofmt::outf("%s  %-30s  %s  template=%s  app=%s\n", p.page_id, output::Truncate(p.title, 30),
                                         p.status, p.template_id, p.app_id);
                           });
}

}  // namespace get

// This command uses Client access, unlike the ordala commands. The advertiser ID is resolved
// through adAccount instead.
QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "List pages: Instant Forms, Storefronts, Quazel Instant Pages, etc. (GET /page/get/)",
    .long_help = get::kLong,
    .flags = get::kFlags,
    .run = cli::Answered<get::call, get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::page
