/*
 * Defines `campaign-label list`, which pages through the advertiser's campaign labels with
 * optional id, name and type filters. call passes the three list flags and the two integer paging
 * flags to api::campaign_label::List, along with the advertiser from the session settings. human
 * prints one aligned line per label, with paging information built from page_info.
 */
#include "api/campaign_label/campaign_label.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::campaign_label {

namespace list {

using cli::FlagKind;

constexpr cli::Flag kLabelIDs{.name = "label-ids", .kind = FlagKind::StringSlice, .usage = "Filter by 19-digit label IDs (max 50; only for sync basic report)"};
constexpr cli::Flag kLabelNames{.name = "label-names", .kind = FlagKind::StringSlice, .usage = "Filter by name (fuzzy; max 10)"};
constexpr cli::Flag kLabelTypes{.name = "label-types", .kind = FlagKind::StringSlice, .usage = "Filter by type: GENERAL / MARKETING_EVENT"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (≥1, default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (1-1000, default 10)"};
constexpr const cli::Flag* kFlags[] = {&kLabelIDs, &kLabelNames, &kLabelTypes, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the advertiser's campaign labels (e.g. "Summer Sale 2025", "Brand Launch").

Filters:
  --label-ids     Up to 50 label IDs, each a 19-digit number; the filter
                  is only honored in the sync basic report API
  --label-names   Up to 10 names, matched loosely
  --label-types   GENERAL / MARKETING_EVENT (several allowed)

Paging:
  --page          From 1 (default 1)
  --page-size     1-1000 (default 10)

Example:
  qzcli campaign-label list --label-types=MARKETING_EVENT --page-size=50)";

// The arguments follow List's parameter order: ids, names, types, page, page size. Swapping two of
// the list flags would still compile, since all three are string lists read the same way.
Result<core::Answer<api::campaign_label::ListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::campaign_label::List(s.client, s.settings.AdvertiserID, ctx.list(kLabelIDs), ctx.list(kLabelNames),
                                   ctx.list(kLabelTypes), ctx.integer(kPage), ctx.integer(kPageSize));
}

Status human(const api::campaign_label::ListResponse& resp) {
  return output::PrintList(
      resp.list, output::kNoHint, output::Page(resp.page_info, output::Paging::SpacedShown), [&](const auto& l) {
        // Fixed widths keep the columns aligned: the id is padded to 20 characters, enough for a
        // 19-digit id plus a space, and type and color to 15. The free-form name comes after them
        // so its length cannot shift the other columns.
        gofmt::outf("id=%-20s  type=%-15s  color=%-15s  %s  (created %s)\n", l.campaign_label_id, l.campaign_label_type,
                    l.campaign_label_color, l.campaign_label_name, l.create_time);
      });
}

}  // namespace list

QZ_COMMAND(listCmd, {
    .use = "list",
    .short_help = "List campaign labels (GET /campaign_label/get/)",
    .long_help = list::kLong,
    .flags = list::kFlags,
    .run = cli::Answered<list::call, list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign_label
