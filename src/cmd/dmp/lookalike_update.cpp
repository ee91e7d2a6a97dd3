/*
 * Implements `dmp custom-audience lookalike update`, which requests a refresh. build puts the
 * resolved advertiser and the required ID list into a LookalikeUpdateRequest, and cli::Requested
 * sends it with api::dmp::UpdateLookalike. human reports from the request, because the answer is
 * an empty object.
 */
#include "api/dmp/dmp.hpp"
#include "cli/runtime.hpp"
#include "cmd/dmp/flags.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::dmp {

namespace lookalike_update {

// The kind is StringSlice, so IDs can be repeated or comma-separated. No upper bound is named for
// this list, unlike get and delete.
constexpr cli::Flag kIDs{.name = "custom-audience-ids", .kind = cli::FlagKind::StringSlice, .usage = "Lookalike audience IDs to refresh", .required = true};
constexpr const cli::Flag* kFlags[] = {&kIDs, &kDryRunRequest};

constexpr std::string_view kLong = R"(Start a refresh of one or more lookalike audiences.

Required:
  --advertiser-id         Global flag (also resolves from env/config)
  --custom-audience-ids   Lookalike audience IDs, repeated or comma-separated

Optional:
  --dry-run               Print the request body and exit

The answer is an empty object: verify the refresh with 'dmp custom-audience get'.

Example:
  qzcli dmp custom-audience lookalike update --custom-audience-ids=123,456)";

// Uses the default dry-run style, like the audience update command.
constexpr cli::DryRunForm kDry{.flag = kDryRunRequest};

api::dmp::LookalikeUpdateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .custom_audience_ids = ctx.list(kIDs),
  };
}

Status human(const api::dmp::LookalikeUpdateRequest& req, const api::dmp::LookalikeUpdateResponse&) {
  // The count is the number of IDs sent, not of refreshes confirmed. The note goes to stderr, and
  // each ID gets its own custom_audience_id=... line on stdout; for example, 123,456 gives two
  // lines.
  gofmt::errf("lookalike refresh requested for %d audience(s) (verify via 'dmp custom-audience get')\n",
              req.custom_audience_ids.size());
  for (const auto& id : req.custom_audience_ids) gofmt::outf("custom_audience_id=%s\n", id);
  return {};
}

}  // namespace lookalike_update

QZ_COMMAND(customAudienceLookalikeUpdateCmd, {
    .use = "update",
    .short_help = "Refresh lookalike audiences (POST /dmp/custom_audience/lookalike/update/)",
    .long_help = lookalike_update::kLong,
    .flags = lookalike_update::kFlags,
    .run = cli::Requested<lookalike_update::build, api::dmp::UpdateLookalike, lookalike_update::human, lookalike_update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
