/*
 * Implements 'mmm api history': call sends both required dates unchanged to
 * api::mmm::GetMMMHistory, and human lists the returned requests; cli::Answered joins the two. No
 * date check happens in call, so the range rules in the help are left to the platform.
 */
#include "api/mmm/mmm.hpp"
#include "cli/runtime.hpp"
#include "core/io.hpp"

namespace qz::cmd::mmm {

namespace api_history {

constexpr cli::Flag kFromDate{.name = "from-date", .usage = "Start date YYYY-MM-DD (UTC, at most 4 years back)", .required = true};
constexpr cli::Flag kEndDate{.name = "end-date", .usage = "End date YYYY-MM-DD (UTC)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kFromDate, &kEndDate};

constexpr std::string_view kLong = R"(Get the history of MMM data requests in a date range.

Each item of historical_requests is a JSON object encoded as text, with RequestID,
CreateTime, Message and Status. Inside the embedded Message, media_type is 0 All,
1 Earned, 2 Paid; Status is 1 request received, 3 in progress,
5 completed - ready for download, 2 or 4 failed.

Required:
  --from-date   YYYY-MM-DD (UTC, at most 4 years back)
  --end-date    YYYY-MM-DD (UTC)

Example:
  qzcli mmm api history --from-date=2025-01-01 --end-date=2025-03-31)";

Result<core::Answer<api::mmm::HistoryResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::mmm::GetMMMHistory(s.client, ctx.str(kFromDate), ctx.str(kEndDate));
}

Status human(const api::mmm::HistoryResponse& resp) {
  const auto& items = resp.historical_requests;
  // An empty range writes only a notice through errln and still succeeds, leaving the normal
  // output empty.
  if (items.empty()) io::errln("no historical MMM requests in this date range");
  // Each item is already JSON encoded as text and is printed verbatim, one per line, without
  // decoding its embedded Message or Status codes.
  for (const auto& item : items) io::outln(item);
  return {};
}

}  // namespace api_history

QZ_COMMAND(apiHistoryCmd, {
    .use = "history",
    .short_help = "Get the MMM data request history (GET /mmm/api/history/)",
    .long_help = api_history::kLong,
    .flags = api_history::kFlags,
    .run = cli::Answered<api_history::call, api_history::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::mmm
