/*
 * Defines the dmp apply log command, which reads the application log of one or more audiences.
 * call packs the advertiser ID from the session settings, the audience ID list, the paging values
 * and the time zone into a CustomAudienceApplyLogRequest, then sends it through the session
 * client. human passes the returned list and its page info to output::PrintList, which calls a
 * lambda for each entry.
 */
#include "api/dmp/dmp.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::dmp {

namespace apply_log {

constexpr cli::Flag kIDs{.name = "custom-audience-id", .kind = cli::FlagKind::StringSlice, .usage = "Audience IDs (repeated or comma-separated)", .required = true};
constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
// Page and page size are read as integers. Their defaults, 1 and 10 per the usage text, are left
// to the platform.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size (default 10)"};
constexpr cli::Flag kTimezone{.name = "timezone", .usage = "Time zone of the returned times (default UTC)"};
constexpr const cli::Flag* kFlags[] = {&kIDs, &kPage, &kPageSize, &kTimezone};

constexpr std::string_view kLong = R"(Get the application log of audiences: the latest Apply operations
(Disconnect operations are left out).

The advertiser must own the audience (its is_creator is true).

Required:
  --advertiser-id        Global flag (also resolves from env/config)
  --custom-audience-id   Audience IDs, repeated or comma-separated

Optional:
  --page                 Page number, default 1
  --page-size            Page size, default 10
  --timezone             Time zone of the returned times, default UTC

Example:
  qzcli dmp apply log --custom-audience-id=123 --timezone=America/New_York)";

Result<core::Answer<api::dmp::CustomAudienceApplyLogResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  const api::dmp::CustomAudienceApplyLogRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .CustomAudienceIDs = ctx.list(kIDs),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
      .Timezone = ctx.str(kTimezone),
  };
  return api::dmp::GetCustomAudienceApplyLog(s.client, req);
}

Status human(const api::dmp::CustomAudienceApplyLogResponse& resp) {
  // Uses kNoHint, and resp.page_info is converted through output::Page before it is handed over.
  // Each entry becomes one line, e.g. 'TIME  audience=123  adgroup=111 (Name)  editor=E
  // usage=Include'.
  return output::PrintList(resp.list, output::kNoHint, output::Page(resp.page_info), [&](const auto& it) {
    gofmt::outf("%s  audience=%s  adgroup=%s (%s)  editor=%s  usage=%s\n", it.action_timestamp, it.audience_id,
                it.adgroup_id, it.adgroup_name, it.editor, it.usage_mode);
  });
}

}  // namespace apply_log

QZ_COMMAND(customAudienceApplyLogCmd, {
    .use = "log",
    .short_help = "Get the application log of audiences (GET /dmp/custom_audience/apply/log/)",
    .long_help = apply_log::kLong,
    .flags = apply_log::kFlags,
    .run = cli::Answered<apply_log::call, apply_log::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
