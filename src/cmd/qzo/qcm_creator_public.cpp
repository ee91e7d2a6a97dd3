/*
 * Shows the public insights of one creator, found by exact handle. call sends the account ID and
 * handle to GetQcmCreatorPublic. human prints one summary line, then one indented line for each
 * industry label and each content label. cli::Answered pairs them.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace qcm_creator_public {

// kPublicHandleName supplies --handle-name, which the help says must belong to a creator already
// in the programme.
constexpr const cli::Flag* kFlags[] = {&kAccountID, &kPublicHandleName};

constexpr std::string_view kLong = R"(Get the public account insights of a creator: counts, median views, engagement
rate, starting price and labels.

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)
  --handle-name          The exact handle of a creator who is already in the programme

Example:
  qzcli qzo qcm creator-public --qzo-qcm-account-id=123 --handle-name=alice)";

Result<core::Answer<api::qzo::QcmCreatorPublicResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::qzo::GetQcmCreatorPublic(s.client, {.QZOQCMAccountID = ctx.str(kAccountID),
                                                  .HandleName = ctx.str(kPublicHandleName)});
}

Status human(const api::qzo::QcmCreatorPublicResponse& r) {
  // Engagement keeps four decimals and price keeps two, followed by the currency: 0.05234 prints
  // as engagement=0.0523, and 150 in USD as price=150.00 USD.
  gofmt::outf("%s  %s  followers=%d  videos=%d  likes=%d  median_views=%d  engagement=%.4f  price=%.2f %s\n",
              r.handle_name, r.display_name, r.followers_count, r.videos_count, r.likes_count, r.median_views,
              r.engagement_rate, r.creator_price, r.currency);
  // Labels are indented two spaces under the summary line; with no labels only the summary is
  // printed.
  for (const auto& l : r.industry_labels) gofmt::outf("  industry: %s  %s\n", l.label_id, l.label_name);
  for (const auto& l : r.content_labels) gofmt::outf("  content: %s  %s\n", l.label_id, l.label_name);
  return {};
}

}  // namespace qcm_creator_public

QZ_COMMAND(qcmCreatorPublicCmd, {
    .use = "creator-public",
    .short_help = "Get QZO Public Account Insights for a creator handle (GET /qzo/qcm/creator/public/)",
    .long_help = qcm_creator_public::kLong,
    .flags = qcm_creator_public::kFlags,
    .run = cli::Answered<qcm_creator_public::call, qcm_creator_public::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
