/*
 * Implements the rank command, which fetches the creator leaderboard for one ranking type, period,
 * lookback, label and country. call passes every flag through as a string or integer into a
 * QcmRankRequest and sends it with GetQcmRank. human prints one line per creator to stdout. When
 * the answer carries page information, it also prints a paging line to stderr.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace rank {

constexpr cli::Flag kRankingType{.name = "ranking-type", .usage = "BRANDED_CONTENT / ORGANIC_CONTENT", .required = true};
constexpr cli::Flag kTimePeriod{.name = "time-period", .usage = "WEEK / MONTH", .required = true};
constexpr cli::Flag kTimePeriodLookback{.name = "time-period-lookback", .usage = "ONE / TWO / THREE", .required = true};
// Which kind of label ID is valid depends on --ranking-type. The two flags are read independently
// here, and only the usage text ties them together.
constexpr cli::Flag kLabelID{
    .name = "label-id",
    .usage = "Industry label ID (BRANDED_CONTENT) or content label ID (ORGANIC_CONTENT)",
    .required = true};
constexpr cli::Flag kCountryCode{.name = "country-code", .usage = "Country or region (only US is offered)",
                                 .required = true};
constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-100 (default 20)"};
// All six string flags are required; only the two paging flags may be left out.
constexpr const cli::Flag* kFlags[] = {&kAccountID, &kRankingType, &kTimePeriod, &kTimePeriodLookback,
                                       &kLabelID, &kCountryCode, &kPage,       &kPageSize};

constexpr std::string_view kLong = R"(Get the creator leaderboard of the creator marketplace: the highest-ranked
creators for one label, country and period (at most 100 creators).

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id     The marketplace account, as listed by /qzo/oauth2/qcm/
  --ranking-type           BRANDED_CONTENT or ORGANIC_CONTENT
  --time-period            WEEK or MONTH
  --time-period-lookback   ONE, TWO or THREE
  --label-id               An industry label ID for BRANDED_CONTENT, a content label ID for
                           ORGANIC_CONTENT (`qzcli qzo qcm category-label --label-type=RANKING`)
  --country-code           Country or region; only US is offered by the platform

Optional:
  --page                   Page number (default 1)
  --page-size              Page size 1-100 (default 20)

Example:
  qzcli qzo rank --qzo-qcm-account-id=123 --ranking-type=BRANDED_CONTENT --time-period=WEEK \
    --time-period-lookback=ONE --label-id=100 --country-code=US)";

Result<core::Answer<api::qzo::QcmRankResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::qzo::QcmRankRequest req{.QZOQCMAccountID = ctx.str(kAccountID),
                               .RankingType = ctx.str(kRankingType),
                               .TimePeriod = ctx.str(kTimePeriod),
                               .TimePeriodLookback = ctx.str(kTimePeriodLookback),
                               .LabelID = ctx.str(kLabelID),
                               .CountryCode = ctx.str(kCountryCode),
                               .Page = ctx.integer(kPage),
                               .PageSize = ctx.integer(kPageSize)};
  return api::qzo::GetQcmRank(s.client, req);
}

Status human(const api::qzo::QcmRankResponse& r) {
  // With no creators, the notice goes to stderr and the function returns before the paging line,
  // so an empty result prints no page numbers.
  if (r.creators.empty()) {
    io::errln("no creators returned");
    return {};
  }
  // Display names are left-aligned in 25 columns and the score is printed with two decimals, so a
  // score of 87.346 appears as 87.35.
  for (const auto& c : r.creators)
    gofmt::outf("%s  %-25s  rank_change=%s  followers=%d  score=%.2f\n", c.handle, c.display_name, c.ranking_change,
                c.number_of_followers, c.score);
  // Paging goes to stderr so stdout stays one creator per line. The page numbers come from
  // page_info and last_updated_at from the top of the answer, e.g. 'page 1/3 (total=60)'.
  if (r.page_info)
    gofmt::errf("page %d/%d (total=%d) last_updated_at=%s\n", r.page_info->page, r.page_info->total_page,
                r.page_info->total_number, r.last_updated_at);
  return {};
}

}  // namespace rank

QZ_COMMAND(qcmRankCmd, {
    .use = "rank",
    .short_help = "Get top QZO creator rankings (GET /qzo/qcm/rank/)",
    .long_help = rank::kLong,
    .flags = rank::kFlags,
    .run = cli::Answered<rank::call, rank::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
