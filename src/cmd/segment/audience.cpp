#include "api/segment/segment.hpp"
#include "cli/runtime.hpp"
#include "core/io.hpp"
#include "core/output.hpp"

namespace qz::cmd::segment {

namespace audience {

constexpr cli::Flag kAction{.name = "action", .usage = "create or delete (default create)"};
constexpr cli::Flag kCustomAudienceName{.name = "custom-audience-name",
                                        .usage = "Audience segment name (needed for create)"};
constexpr cli::Flag kDeleteAudienceID{.name = "delete-audience-id",
                                      .usage = "ID of the audience segment to delete (needed for delete)"};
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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const api::segment::AudienceRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .action = ctx.str(kAction),
      .custom_audience_name = ctx.str(kCustomAudienceName),
      .delete_audience_id = ctx.str(kDeleteAudienceID),
  };
  if (ctx.boolean(kDryRun)) return cli::dryRunRecord(cli::kDryRunBody, req, cli::DryRunStyle::Plain);
  QZ_TRY_ASSIGN(auto answer, api::segment::Audience(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  const auto& id = answer.response.audience_id;
  io::outln(id.empty() ? std::string("ok") : "audience_id=" + id);
  return {};
}

}  // namespace audience

QZ_COMMAND(audienceCmd, {
    .use = "audience",
    .short_help = "Create or delete a Streaming API audience segment (POST /segment/audience/)",
    .long_help = audience::kLong,
    .flags = audience::kFlags,
    .run = audience::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::segment
