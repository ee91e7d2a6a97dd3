/*
 * Lists an advertiser's playable creatives with filters and paging (`playable get`). call puts
 * every filter and paging flag into a GetRequest and asks api::playable::Get. human prints one row
 * per creative, a url line when there is one, and a page footer when the response carries page
 * info.
 */
#include "api/playable/playable.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::playable {

namespace get {

using cli::FlagKind;

constexpr cli::Flag kPlayableID{.name = "playable-id", .usage = "Filter by playable_id"};
constexpr cli::Flag kPlayableName{.name = "playable-name", .usage = "Filter by playable_name (substring)"};
constexpr cli::Flag kPlayableURL{.name = "playable-url", .usage = "Filter by playable_url"};
constexpr cli::Flag kStatus{.name = "status", .usage = "AUDIT_FAIL / AUDIT_SUCCESS / VALIDATE_FAIL / VALIDATE_SUCCESS / VALIDATING"};
// When it is left empty the help says the platform's default of SAVED applies, so deleted
// creatives appear only when asked for.
constexpr cli::Flag kOperationStatus{.name = "operation-status", .usage = "UPLOADED / SAVED / DELETED"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
// The 1-100 range in its usage is not checked here.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-100 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kPlayableID, &kPlayableName, &kPlayableURL, &kStatus, &kOperationStatus, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the advertiser's playable creatives.

Filters:
  --playable-id        exact playable_id
  --playable-name      substring of playable_name
  --playable-url       playable_url
  --status             AUDIT_FAIL / AUDIT_SUCCESS / VALIDATE_FAIL / VALIDATE_SUCCESS / VALIDATING
  --operation-status   UPLOADED / SAVED / DELETED (Quazel's default: SAVED)

Paging: --page (default 1), --page-size (1-100, default 10).

Examples:
  qzcli playable get
  qzcli playable get --playable-name=puzzle --page-size=50
  qzcli playable get --operation-status=DELETED)";

// Unset flags go in as whatever ctx.str and ctx.integer return for them; no filter is dropped or
// checked in this function.
Result<core::Answer<api::playable::GetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::playable::GetRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .PlayableID = ctx.str(kPlayableID),
      .PlayableName = ctx.str(kPlayableName),
      .PlayableURL = ctx.str(kPlayableURL),
      .Status = ctx.str(kStatus),
      .OperationStatus = ctx.str(kOperationStatus),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  return api::playable::Get(s.client, req);
}

// An empty list prints a notice and returns success.
Status human(const api::playable::GetResponse& r) {
  if (r.list.empty()) {
    io::errln("no playable creatives match the filter");
    return {};
  }
  for (const auto& p : r.list) {
    // The name is cut to 30 characters and padded to 30 columns, so the status, operation status
    // and orientation columns line up.
    gofmt::outf("%s  %-30s  status=%s  op=%s  orient=%s\n", p.playable_id, output::Truncate(p.playable_name, 30),
                p.status, p.operation_status, p.playable_orientation);
    // The url line is printed only for creatives that have one, indented under their row.
    if (!p.playable_url.empty()) gofmt::outf("  url=%s\n", p.playable_url);
  }
  // The footer is written with errf only when page_info is present, and uses the TotalCount and
  // TotalPagesCount accessors.
  if (const auto& pi = r.page_info)
    gofmt::errf("page %d  total=%d  total_pages=%d\n", pi->page, pi->TotalCount(), pi->TotalPagesCount());
  return {};
}

}  // namespace get

QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "List playable creatives (GET /playable/get/)",
    .long_help = get::kLong,
    .flags = get::kFlags,
    .run = cli::Answered<get::call, get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::playable
