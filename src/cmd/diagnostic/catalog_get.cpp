/*
 * Reads the synchronous product diagnostics of a catalog. call builds a CatalogGetRequest from the
 * catalog, Business Center, feed, language and paging flags. It adds a filter only when a level or
 * category is given, then sends the request through api::diagnostic::GetCatalog. human prints the
 * diagnostic date, then each issue through output::PrintList. The request carries no advertiser
 * ID, and the command runs with Client access.
 */
#include "api/diagnostic/diagnostic.hpp"
#include "cmd/diagnostic/diagnostic.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::diagnostic {

namespace catalog_get {

using cli::FlagKind;

// When left empty, the feed ID is sent as empty; the usage says the API then uses the default
// feed, while ALL asks for every feed.
constexpr cli::Flag kFeedID{.name = "feed-id", .usage = "Feed ID (default: the catalog's default feed; ALL for all feeds)"};
constexpr cli::Flag kIssueLevel{.name = "issue-level", .usage = "Filter: CRITICAL | WARNING"};
constexpr cli::Flag kIssueCategory{
    .name = "issue-category", .usage = "Filter: PRODUCT_ATTRIBUTES | PRODUCT_REVIEW | CATALOG | PIXEL_OR_EVENT | FILE_UPLOAD_OR_FEED"};
constexpr cli::Flag kLang{.name = "lang", .usage = "Language for issue text (default en)"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
// The 1-20 range is stated in the usage text only; the flag itself carries no limit.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-20 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kCatalogID, &kBcID, &kFeedID, &kIssueLevel, &kIssueCategory, &kLang, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(Get the product diagnostic information of a catalog, synchronously: each issue with its
description, severity and up to 10 example affected products per issue.
Diagnostic data has a one-day delay (UTC+0) and is empty when no issues are found.

Required:
  --catalog-id       Catalog ID (a catalog you have access to)
  --bc-id            Business Center ID (the catalog's owner, or a Business Center with access to it)

Optional:
  --feed-id          Feed ID. Default: the catalog's default feed. ALL: all feeds.
  --issue-level      Filter by severity: CRITICAL | WARNING
  --issue-category   Filter by category: PRODUCT_ATTRIBUTES | PRODUCT_REVIEW | CATALOG |
                     PIXEL_OR_EVENT | FILE_UPLOAD_OR_FEED
  --lang             Language of issue_title and reason_and_suggestion (default en):
                     ar, cs-CZ, de, en, es, fil, fr, id, it, ja, ko, ms, pl-PL, pt, ru,
                     sv-SE, th, tr, vi, zh
  --page             Page number (default 1)
  --page-size        Page size 1-20 (default 10)

Example:
  qzcli diagnostic catalog get --bc-id=BC_ID --catalog-id=CATALOG_ID --issue-level=CRITICAL --human)";

Result<core::Answer<api::diagnostic::CatalogGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::diagnostic::CatalogGetRequest req{
      .CatalogID = ctx.str(kCatalogID),
      .BcID = ctx.str(kBcID),
      .FeedID = ctx.str(kFeedID),
      .Lang = ctx.str(kLang),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // Filtering stays unset when both filter flags are empty. Giving only --issue-level=CRITICAL
  // still builds a filter, with CRITICAL as the level and an empty category.
  if (!ctx.str(kIssueLevel).empty() || !ctx.str(kIssueCategory).empty())
    req.Filtering = api::diagnostic::CatalogGetFilter{ctx.str(kIssueLevel), ctx.str(kIssueCategory)};
  return api::diagnostic::GetCatalog(s.client, req);
}

Status human(const api::diagnostic::CatalogGetResponse& resp) {
  // With no issues, human returns before printing the diagnostic date, so an empty answer writes
  // only this note.
  if (resp.issues.empty()) {
    io::errln("no issues detected (or empty response)");
    return {};
  }
  gofmt::errf("diagnostic_date: %s\n", resp.diagnostic_date);
  // kNoHint takes the place of a hint text. Each issue prints a summary line, and %.2f%% turns a
  // percentage of 12.5 into 12.50%.
  return output::PrintList(resp.issues, output::kNoHint, output::Page(resp.page_info), [&](const auto& is) {
    gofmt::outf("%s  [%s/%s]  affected=%d (%.2f%%)  %s\n", is.issue_id, is.issue_level, is.issue_category,
                is.affected_product_count, is.affected_product_percentage, is.issue_title);
    // The advice line appears only when reason_and_suggestion is not empty.
    if (!is.reason_and_suggestion.empty()) gofmt::outf("  -> %s\n", is.reason_and_suggestion);
  });
}

}  // namespace catalog_get

QZ_COMMAND(catalogGetCmd, {
    .use = "get",
    .short_help = "Get synchronous catalog product diagnostic information (GET /diagnostic/catalog/)",
    .long_help = catalog_get::kLong,
    .flags = catalog_get::kFlags,
    .run = cli::Answered<catalog_get::call, catalog_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::diagnostic
