/*
 * Lists the custom conversions of one event source, page by page. call copies the advertiser ID,
 * the two required flags and the five optional ones into a ListRequest for
 * api::custom_conversion::List. human hands the returned list and its page info to
 * output::PrintList, with a one-line formatter for each entry.
 */
#include "api/custom_conversion/custom_conversion.hpp"
#include "cli/runtime.hpp"
#include "cmd/custom_conversion/flags.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::custom_conversion {

namespace list {

using cli::FlagKind;

// Optional, like every flag defined in this file; only the event source flags from flags.hpp are
// required.
constexpr cli::Flag kSearchKeyword{.name = "search-keyword", .usage = "Name (loose match) or ID (exact match)"};
constexpr cli::Flag kSortField{.name = "sort-field", .usage = "CREATE_TIME (default) or TOTAL_COUNT"};
constexpr cli::Flag kSortType{.name = "sort-type", .usage = "DESC (default) or ASC"};
// Read with ctx.integer because the flag kind is Int. The defaults of 1 and 10 appear only in the
// usage text, not in these flag definitions.
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-1000 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kEventSourceType, &kEventSourceID, &kSearchKeyword,
                                       &kSortField,       &kSortType,      &kPage,
                                       &kPageSize};

constexpr std::string_view kLong = R"(List the Custom Conversions of one Pixel or SAN app.

Required:
  --advertiser-id       Global flag (also resolves from env/config)
  --event-source-type   PIXEL or APP
  --event-source-id     The Pixel ID (from 'qzcli pixel list'), or the app_platform_id of an
                        app with self attribution enabled (from 'qzcli app list')

Optional:
  --search-keyword   Name (loose match) or Custom Conversion ID (exact match)
  --sort-field       CREATE_TIME (default) or TOTAL_COUNT
  --sort-type        DESC (default) or ASC
  --page             Page number, default 1
  --page-size        Page size 1-1000, default 10

Example:
  qzcli custom-conversion list --event-source-type=PIXEL --event-source-id=CXXXXXXXXXXXXXXXXXXX --human)";

Result<core::Answer<api::custom_conversion::ListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Every flag value goes in as read, so an unset optional flag reaches List as whatever ctx.str
  // or ctx.integer yields for it.
  const api::custom_conversion::ListRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .EventSourceType = ctx.str(kEventSourceType),
      .EventSourceID = ctx.str(kEventSourceID),
      .SearchKeyword = ctx.str(kSearchKeyword),
      .SortField = ctx.str(kSortField),
      .SortType = ctx.str(kSortType),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  return api::custom_conversion::List(s.client, req);
}

Status human(const api::custom_conversion::ListResponse& resp) {
  // PrintList gets "no custom conversions found" as its hint and footer text, and the page info
  // from the response.
  return output::PrintList(resp.list, output::HintAndFooter("no custom conversions found"),
                           output::Page(resp.page_info), [](const auto& cc) {
                             // Each entry is one line. The name passes through output::Truncate
                             // with a limit of 30, and %-30s pads it to 30 columns so the fields
                             // after it line up. rules= shows the count of rules.
                             gofmt::outf("%s  %-30s  %s/%s  event=%s  status=%s  rules=%d\n", cc.custom_conversion_id,
                                         output::Truncate(cc.name, 30), cc.event_source_type, cc.event_source_id,
                                         cc.optimization_event, cc.CurrentActivityStatus(), cc.rules.size());
                           });
}

}  // namespace list

QZ_COMMAND(listCmd, {
    .use = "list",
    .short_help = "List Custom Conversions for a Pixel or SAN App (GET /custom_conversion/list/)",
    .long_help = list::kLong,
    .flags = list::kFlags,
    .run = cli::Answered<list::call, list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::custom_conversion
