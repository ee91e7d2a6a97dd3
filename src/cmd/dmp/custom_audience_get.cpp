/*
 * Implements `dmp custom-audience get`. call turns the required ID list and the optional history
 * size into a CustomAudienceGetRequest for the resolved advertiser, then sends it with
 * api::dmp::GetCustomAudience. human prints the response. Both are handed to cli::Answered in the
 * QZ_COMMAND registration, and human takes the response type that call's answer wraps. For each
 * audience, human prints one summary line, an optional error line and one indented line per
 * history entry.
 */
#include "api/dmp/dmp.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::dmp {

namespace custom_audience_get {

// The kind is StringSlice and the flag is read with ctx.list, so per the help text
// --custom-audience-ids=123,456 gives two IDs, as does repeating the flag.
constexpr cli::Flag kIDs{.name = "custom-audience-ids", .kind = cli::FlagKind::StringSlice, .usage = "Audience IDs (1-100)", .required = true};
constexpr cli::Flag kHistorySize{.name = "history-size", .kind = cli::FlagKind::Int, .usage = "Number of history entries to return per audience"};
constexpr const cli::Flag* kFlags[] = {&kIDs, &kHistorySize};

constexpr std::string_view kLong = R"(Get the details and modification history of 1 to 100 audiences.

Details cover status, type, sub type, ownership and the lookalike spec.

Required:
  --advertiser-id         Global flag (also resolves from env/config)
  --custom-audience-ids   Audience IDs, repeated or comma-separated (1-100)

Optional:
  --history-size          Trim each audience's modification history to this many entries

Find audience IDs with 'dmp custom-audience list'.

Example:
  qzcli dmp custom-audience get --custom-audience-ids=123,456 --history-size=5)";

Result<core::Answer<api::dmp::CustomAudienceGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  const api::dmp::CustomAudienceGetRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .CustomAudienceIDs = ctx.list(kIDs),
      .HistorySize = ctx.integer(kHistorySize),
  };
  return api::dmp::GetCustomAudience(s.client, req);
}

Status human(const api::dmp::CustomAudienceGetResponse& resp) {
  const auto& entries = resp.list;
  // An empty list is not an error. The note goes to stderr through io::errln and the command still
  // returns success, so stdout stays empty.
  if (entries.empty()) {
    io::errln("no audiences returned");
    return {};
  }
  for (const auto& e : entries) {
    // Entries without audience_details are skipped entirely, so their history lines are not
    // printed either.
    if (!e.audience_details) continue;
    const auto& d = *e.audience_details;
    // The name is cut with Truncate(name, 30) before %-30s pads it, which keeps the name column
    // aligned from row to row.
    gofmt::outf("%s  %-30s  type=%s  sub=%s  valid=%v  expiring=%v  expired=%s  cover=%d\n", d.audience_id,
                output::Truncate(d.name, 30), d.type, d.audience_sub_type, d.is_valid, d.is_expiring, d.expired_time,
                d.cover_num);
    // The error line is printed only when error_msg is non-empty, so valid audiences take one line
    // plus their history.
    if (!d.error_msg.empty()) gofmt::outf("  error: %s\n", d.error_msg);
    for (const auto& h : e.audience_history)
      gofmt::outf("  hist: %s  %s  by=%s  detail=%s\n", h.opt_time, h.action, h.editor,
                  output::Truncate(h.action_detail, 60));
  }
  return {};
}

}  // namespace custom_audience_get

QZ_COMMAND(customAudienceGetCmd, {
    .use = "get",
    .short_help = "Get audience details + history (GET /dmp/custom_audience/get/)",
    .long_help = custom_audience_get::kLong,
    .flags = custom_audience_get::kFlags,
    .run = cli::Answered<custom_audience_get::call, custom_audience_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
