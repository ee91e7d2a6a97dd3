/*
 * Links or unlinks a Business Center pixel to a set of ad accounts. build gathers the four
 * required flags into a PixelLinkUpdateRequest. cli::Requested combines it with the
 * api::bc::UpdatePixelLink call, the human report and the kDry form. The command reuses the global
 * cli::kDryRun flag rather than declaring its own.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace pixel_link_update {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kPixelCode{.name = "pixel-code", .usage = "Pixel code", .required = true};
// StringSlice lets the flag be repeated or hold comma-separated IDs. ctx.list in build returns
// them as one list, so --advertiser-id=A,B and --advertiser-id=A --advertiser-id=B give the same
// two IDs.
constexpr cli::Flag kAdvertiserIDs{.name = "advertiser-id", .kind = FlagKind::StringSlice, .usage = "Ad account ID(s) to link or unlink (repeatable, comma-separated)", .required = true};
// The value is passed through as typed; nothing in this file compares it with LINK or UNLINK.
constexpr cli::Flag kRelationStatus{.name = "relation-status", .usage = "LINK / UNLINK", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kPixelCode, &kAdvertiserIDs, &kRelationStatus, &cli::kDryRun};

constexpr std::string_view kLong = R"(Link a pixel held by a Business Center to ad accounts of that Business Center, or unlink it.

The platform answers with an empty object as a rule: confirm the effect with
'qzcli bc pixel-link get'.

Required:
  --bc-id             Business Center ID
  --pixel-code        The pixel
  --advertiser-id     Ad accounts (this command's own list flag; repeat it or separate with commas)
  --relation-status   LINK or UNLINK

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc pixel-link update --bc-id=7000000000000000001 --pixel-code=CABCDEF0123456789 \
    --advertiser-id=7100000000000000002,7100000000000000008 --relation-status=LINK)";

// Plain style, tied to the shared cli::kDryRun flag that kFlags also lists.
constexpr cli::DryRunForm kDry{.flag = cli::kDryRun, .style = cli::DryRunStyle::Plain};

api::bc::PixelLinkUpdateRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {
      .bc_id = ctx.str(kBcID),
      .pixel_code = ctx.str(kPixelCode),
      .advertiser_ids = ctx.list(kAdvertiserIDs),
      .relation_status = ctx.str(kRelationStatus),
  };
}

Status human(const api::bc::PixelLinkUpdateRequest& req) {
  // human takes no response parameter, so this stderr line reflects what was sent, not what the
  // platform confirmed; two advertiser IDs give "applied to 2 advertiser(s)".
  gofmt::errf("pixel %s relation %s applied to %d advertiser(s)\n", req.pixel_code, req.relation_status, req.advertiser_ids.size());
  return {};
}

}  // namespace pixel_link_update

QZ_COMMAND(pixelLinkUpdateCmd, {
    .use = "update",
    .short_help = "Link / unlink a pixel to ad accounts (POST /bc/pixel/link/update/)",
    .long_help = pixel_link_update::kLong,
    .flags = pixel_link_update::kFlags,
    .run = cli::Requested<pixel_link_update::build, api::bc::UpdatePixelLink, pixel_link_update::human,
                          pixel_link_update::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
