/*
 * Defines `session delete`, which removes one session by --session-id. cli::Requested is given
 * four parts: build turns the flags and session into a request, send posts it, and human reports
 * it. kDry names the dry-run flag with the plain style. The request type built by build is the one
 * both send and human receive.
 */
#include "api/campaign/ordala.hpp"
#include "cli/runtime.hpp"
#include "cmd/campaign/ordala/ordala.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::campaign {

namespace ordala_session_delete {

constexpr cli::Flag kSessionID{.name = "session-id", .usage = "Session ID to delete (required)", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kSessionID, &kDryRun};

constexpr std::string_view kLong = R"(Delete one max delivery session of a product, or one creative boost session of a
video, in an active Product Ordala Campaign.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)
  --session-id      Session ID to delete

Use --dry-run to preview the body without calling the API.

Example:
  qzcli campaign ordala session delete --session-id=SID)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

// Takes the advertiser from the session settings, so it is resolved by the global flag, the
// environment or the config rather than by this command.
api::campaign::OrdalaSessionDeleteRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {s.settings.AdvertiserID, ctx.str(kSessionID)};
}

Result<core::Answer<api::campaign::OrdalaSessionDeleteResponse>> send(
    const core::Client& c, const api::campaign::OrdalaSessionDeleteRequest& req) {
  return api::campaign::DeleteOrdalaSession(c, req.advertiser_id, req.session_id);
}

// Reports the id from the request and does not read the response at all; the line goes to stderr,
// so stdout stays empty on success.
Status human(const api::campaign::OrdalaSessionDeleteRequest& req, const api::campaign::OrdalaSessionDeleteResponse&) {
  gofmt::errf("session %s deleted\n", req.session_id);
  return {};
}

}  // namespace ordala_session_delete

QZ_COMMAND(ordalaSessionDeleteCmd, {
    .use = "delete",
    .short_help = "Delete a max delivery / creative boost session (POST /campaign/ordala/session/delete/)",
    .long_help = ordala_session_delete::kLong,
    .flags = ordala_session_delete::kFlags,
    .run = cli::Requested<ordala_session_delete::build, ordala_session_delete::send, ordala_session_delete::human,
                            ordala_session_delete::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
