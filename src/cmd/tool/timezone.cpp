/*
 * Implements `tool timezone`: call fetches the time zones for the session's advertiser, and
 * cli::Answered hands the answer to human for the readable form. human prints one line per zone,
 * which --filter can narrow, then a count line on stderr.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "cmd/tool/text_case.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace timezone {

constexpr cli::Flag kFilter{.name = "filter",
                            .usage = "Human output only: case-insensitive substring filter on zone name and offset"};
constexpr const cli::Flag* kFlags[] = {&kFilter};

constexpr std::string_view kLong = R"(List the supported time zones with their GMT offsets.

Warning: gmt_offset is the FIXED standard-time offset and ignores daylight saving time
(America/New_York always reads GMT-05:00). Use the zone name, not the offset, for time
arithmetic.

Optional:
  --filter   human output only: substring filter on the zone name and the offset (any case);
             JSON output is always the whole answer

Examples:
  qzcli tool timezone
  qzcli tool timezone --human --filter=asia
  qzcli tool timezone --human --filter=gmt+08)";

Result<core::Answer<api::tool::TimezoneResponse>> call(cli::Ctx&, cli::Session& s) {
  return api::tool::GetTimezones(s.client, s.settings.AdvertiserID);
}

Status human(const cli::Ctx& ctx, const api::tool::TimezoneResponse& resp) {
  const auto& zones = resp.timezones;
  // The filter and each zone's fields both go through toLower, so matching ignores case; an empty
  // --filter shows every zone. Example: --filter=GMT+08 becomes gmt+08 and keeps a zone whose
  // offset reads GMT+08:00.
  const std::string filter = toLower(ctx.str(kFilter));
  int64_t shown = 0;
  for (const auto& z : zones) {
    // A zone is skipped only when a filter is set and it is found in neither the zone name nor the
    // offset, so a match in either field keeps the zone.
    if (!filter.empty() && toLower(z.timezone).find(filter) == std::string::npos &&
        toLower(z.gmt_offset).find(filter) == std::string::npos)
      continue;
    gofmt::outf("%-12s  %s\n", z.gmt_offset, z.timezone);
    ++shown;
  }
  // The summary goes to stderr, so stdout holds only zone lines; total counts every zone in the
  // answer, and shown counts those that passed the filter.
  gofmt::errf("total=%d  shown=%d  (gmt_offset is FIXED standard-time, ignores DST)\n",
              static_cast<int64_t>(zones.size()), shown);
  return {};
}

}  // namespace timezone

QZ_COMMAND(timezoneCmd, {
    .use = "timezone",
    .short_help = "List supported timezones with GMT offsets (GET /tool/timezone/)",
    .long_help = timezone::kLong,
    .flags = timezone::kFlags,
    .run = cli::Answered<timezone::call, timezone::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::tool
