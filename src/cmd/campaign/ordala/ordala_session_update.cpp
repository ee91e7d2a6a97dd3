/*
 * Defines `session update`, which posts changes to an active session. cli::runBody reads the JSON
 * body, applies the three flag overrides and checks the required fields listed in the API layer.
 * It then either prints the merged body for --dry-run or calls OrdalaSessionUpdate, and the
 * success handler prints a fixed line.
 */
#include "api/campaign/ordala.hpp"
#include "cli/body_command.hpp"
#include "cmd/campaign/ordala/ordala.hpp"

namespace qz::cmd::campaign {

namespace ordala_session_update {

// Not marked required, since session_id may come from the body instead; the required-field check
// still needs it from one of the two.
constexpr cli::Flag kSessionID{.name = "session-id", .usage = "Session ID (overrides body)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody,     &cli::kBodyFromFile, &kSessionCampaignID, &kSessionStoreID,
                                       &kSessionID,     &cli::kDryRun};

constexpr std::string_view kLong = R"(Update an active max delivery or creative boost session.

Sessions that have ended cannot be updated.

)" QZ_ORDALA_BODY_HELP_HEAD QZ_ORDALA_SESSION_OVERRIDES_HELP R"(  --session-id      Session ID

Required body fields (validated): advertiser_id, campaign_id, store_id, session_id, session.

Note: Response data is an empty object {}. Success means HTTP 200 + code=0.

Use --dry-run to print the merged body and exit without calling the API.

Example:
  echo '{"session":{"budget":80}}' > session.json
  qzcli campaign ordala session update --campaign-id=CID --store-id=STORE_ID --session-id=SID \
    --body-from-file=session.json --dry-run)";

constexpr cli::BodyRules kRules{.required = api::campaign::ordalaSessionUpdateRequiredFields};

Status run(cli::Ctx& ctx) {
  return cli::runBody(ctx, kRules,
                      {body::text("campaign_id", ctx.str(kSessionCampaignID)),
                       body::text("store_id", ctx.str(kSessionStoreID)), body::text("session_id", ctx.str(kSessionID))},
                      api::campaign::OrdalaSessionUpdate, [](const api::campaign::OrdalaSessionUpdateSummary&) {
                        // The summary is ignored because the response data is an empty object;
                        // nothing goes to stdout, only this line to stderr.
                        io::errln("session updated (response data is empty {} \u2014 success means HTTP 200 + code=0)");
                        return Status{};
                      });
}

}  // namespace ordala_session_update

QZ_COMMAND(ordalaSessionUpdateCmd, {
    .use = "update",
    .short_help = "Update max delivery or creative boost session (POST /campaign/ordala/session/update/)",
    .long_help = ordala_session_update::kLong,
    .flags = ordala_session_update::kFlags,
    .run = ordala_session_update::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
