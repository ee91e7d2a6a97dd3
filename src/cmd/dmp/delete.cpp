/*
 * Implements `dmp delete`. build packs 1-100 audience IDs, the resolved advertiser and an
 * idempotency key into a CustomAudienceDeleteRequest, and cli::Requested sends it with
 * api::dmp::DeleteCustomAudience. Dry runs use the plain style. human reports only a count, taken
 * from the request.
 */
#include "api/dmp/dmp.hpp"
#include "cli/runtime.hpp"
#include "cmd/dmp/flags.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::dmp {

namespace delete_ {

// The flag name is singular, but its kind is StringSlice, so repeated or comma-separated values
// become one list.
constexpr cli::Flag kIDs{.name = "custom-audience-id", .kind = cli::FlagKind::StringSlice, .usage = "Audience IDs to delete (1-100)", .required = true};
constexpr cli::Flag kRequestID{.name = "request-id", .usage = "Idempotency key (auto-generated when empty)"};
constexpr const cli::Flag* kFlags[] = {&kIDs, &kRequestID, &kDryRunRequest};

constexpr std::string_view kLong = R"(Delete custom audiences: one call deletes 1 to 100 audiences.

Required:
  --advertiser-id        Global flag (also resolves from env/config)
  --custom-audience-id   Audience IDs, repeated or comma-separated (1-100)

Optional:
  --request-id           Idempotency key; generated from the current time in
                         nanoseconds when absent (reuse it to retry safely)
  --dry-run              Print the request body and exit

The answer is an empty object.

Example:
  qzcli dmp delete --custom-audience-id=123,456)";

constexpr cli::DryRunForm kDry{.flag = kDryRunRequest, .style = cli::DryRunStyle::Plain};

api::dmp::CustomAudienceDeleteRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .custom_audience_ids = ctx.list(kIDs),
      .request_id = cli::EnsureRequestID(ctx.str(kRequestID)),
  };
}

Status human(const api::dmp::CustomAudienceDeleteRequest& req, const api::dmp::CustomAudienceDeleteResponse&) {
  // The answer is an empty object, so the count is the number of IDs sent. For example,
  // --custom-audience-id=123,456 prints "deleted 2 custom audience(s)".
  gofmt::outf("deleted %d custom audience(s)\n", req.custom_audience_ids.size());
  return {};
}

}  // namespace delete_

QZ_COMMAND(customAudienceDeleteCmd, {
    .use = "delete",
    .short_help = "Delete custom audiences (POST /dmp/custom_audience/delete/)",
    .long_help = delete_::kLong,
    .flags = delete_::kFlags,
    .run = cli::Requested<delete_::build, api::dmp::DeleteCustomAudience, delete_::human, delete_::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
