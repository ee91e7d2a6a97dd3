/*
 * Defines `segment audience`, which creates or deletes a Streaming API audience segment with a
 * single POST. cli::Requested runs build, api::segment::Audience and human, with kDry handling
 * --dry-run. build copies all three action fields as given, so whether create has a name or delete
 * has an ID is left to the platform.
 */
#include "api/segment/segment.hpp"
#include "cli/runtime.hpp"
#include "core/io.hpp"

namespace qz::cmd::segment {

namespace audience {

// No local check of the value. Per the long help, leaving --action unset lets the platform apply
// its default, create.
constexpr cli::Flag kAction{.name = "action", .usage = "create or delete (default create)"};
constexpr cli::Flag kCustomAudienceName{.name = "custom-audience-name",
                                        .usage = "Audience segment name (needed for create)"};
constexpr cli::Flag kDeleteAudienceID{.name = "delete-audience-id",
                                      .usage = "ID of the audience segment to delete (needed for delete)"};
// Declared locally rather than taken from a shared header, with the same Bool kind and purpose as
// search_ad's kDryRun.
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool,
                            .usage = "Print the request body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kAction, &kCustomAudienceName, &kDeleteAudienceID, &kDryRun};

constexpr std::string_view kLong = R"(Create or delete an audience segment for the Streaming API (formerly the Segment API).

The advertiser comes from --advertiser-id (global flag), QUAZEL_ADVERTISER_ID or the
credentials file.

Flags:
  --action                 create (the platform's default) or delete
  --custom-audience-name   Needed for create. The answer's audience_id is what
                           'qzcli segment mapping' (/segment/mapping/) adds identifiers to.
  --delete-audience-id     Needed for delete: the audience segment to delete
  --dry-run                Print the request body and exit

Platform rules (not checked locally):
  - The Streaming API is open only to advertisers the platform has allowlisted.
  - 1 request per second per advertiser; at most 400 audience segments per advertiser.
  - Names longer than 70 characters are cut to 67 characters followed by "...".

Examples:
  qzcli segment audience --custom-audience-name="Streaming buyers"
  qzcli segment audience --action=delete --delete-audience-id=123456
  qzcli segment audience --custom-audience-name="Streaming buyers" --dry-run)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

// The name and the delete ID are both copied whatever the action is; build does no cross-check
// between --action and them.
api::segment::AudienceRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .action = ctx.str(kAction),
      .custom_audience_name = ctx.str(kCustomAudienceName),
      .delete_audience_id = ctx.str(kDeleteAudienceID),
  };
}

Status human(const api::segment::AudienceRequest&, const api::segment::AudienceResponse& resp) {
  const auto& id = resp.audience_id;
  // Example: an answer with audience_id 123456 prints "audience_id=123456". An empty audience_id
  // prints "ok".
  io::outln(id.empty() ? std::string("ok") : "audience_id=" + id);
  return {};
}

}  // namespace audience

// Advertiser access matches build, which takes the advertiser from the session settings.
QZ_COMMAND(audienceCmd, {
    .use = "audience",
    .short_help = "Create or delete a Streaming API audience segment (POST /segment/audience/)",
    .long_help = audience::kLong,
    .flags = audience::kFlags,
    .run = cli::Requested<audience::build, api::segment::Audience, audience::human, audience::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::segment
