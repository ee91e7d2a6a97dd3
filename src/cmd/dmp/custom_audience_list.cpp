/*
 * Implements `dmp custom-audience list`. call builds a CustomAudienceListRequest from the resolved
 * advertiser and the optional ID filter, page and page size, and sends it through
 * api::dmp::ListCustomAudience. human hands the response's list and page_info to output::PrintList
 * along with a per-row printer, so the empty-list text and the page display are passed to that
 * shared helper. call and human are registered together through cli::Answered.
 */
#include "api/dmp/dmp.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::dmp {

namespace custom_audience_list {

constexpr cli::Flag kIDs{.name = "custom-audience-ids", .kind = cli::FlagKind::StringSlice, .usage = "Filter by audience IDs (max 100)"};
// The value from ctx.integer goes into the request unchanged, as does page-size's. The defaults of
// 1 and 10 are named only in the usage text.
constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-100 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kIDs, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the advertiser's audiences: its own and those shared with it.

is_creator tells whether the advertiser owns an audience; shared tells whether an
audience has been shared out to other advertisers.

Required:
  --advertiser-id         Global flag (also resolves from env/config)

Optional:
  --custom-audience-ids   Only these audiences (at most 100)
  --page                  Page number, default 1
  --page-size             Page size 1-100, default 10

For details and history use 'dmp custom-audience get'.

Example:
  qzcli dmp custom-audience list --page-size=50)";

Result<core::Answer<api::dmp::CustomAudienceListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  const api::dmp::CustomAudienceListRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .CustomAudienceIDs = ctx.list(kIDs),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  return api::dmp::ListCustomAudience(s.client, req);
}

Status human(const api::dmp::CustomAudienceListResponse& resp) {
  // "no audiences" is the empty-list text given to PrintList. Each row goes through the lambda,
  // and is_creator and shared are the ownership and sharing flags described in the help text.
  return output::PrintList(resp.list, "no audiences", output::Page(resp.page_info), [&](const auto& a) {
    gofmt::outf("%s  %-30s  type=%s  cover=%d  valid=%v  shared=%v  is_creator=%v\n", a.audience_id,
                output::Truncate(a.name, 30), a.audience_type, a.cover_num, a.is_valid, a.shared, a.is_creator);
  });
}

}  // namespace custom_audience_list

QZ_COMMAND(customAudienceListCmd, {
    .use = "list",
    .short_help = "List all audiences under an advertiser (GET /dmp/custom_audience/list/)",
    .long_help = custom_audience_list::kLong,
    .flags = custom_audience_list::kFlags,
    .run = cli::Answered<custom_audience_list::call, custom_audience_list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
