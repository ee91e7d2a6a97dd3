/*
 * Adds a partner Business Center. build turns the flags into an api::bc::PartnerAddRequest and
 * checks it with Validate(), and cli::Requested sends it through api::bc::AddPartner with kDry for
 * --dry-run. human receives only the request, so its summary is made from what was sent, not from
 * any reply data.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::bc {

namespace partner_add {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kPartnerID{.name = "partner-id", .usage = "Business Center ID of the partner", .required = true};
constexpr cli::Flag kAssetType{.name = "asset-type", .usage = "Type of the assets to share, e.g. ADVERTISER"};
// StringSlice, so ctx.list yields one entry per ID. The 50-asset cap appears only in the usage
// text and is not counted in this file.
constexpr cli::Flag kAssetIDs{.name = "asset-ids", .kind = FlagKind::StringSlice, .usage = "Assets to share (at most 50)"};
constexpr cli::Flag kAdvertiserRole{.name = "advertiser-role", .usage = "Role on shared ad accounts: ADMIN / OPERATOR / ANALYST"};
constexpr cli::Flag kCatalogRole{.name = "catalog-role", .usage = "Role on shared catalogs"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kPartnerID, &kAssetType, &kAssetIDs, &kAdvertiserRole, &kCatalogRole, &cli::kDryRun};

constexpr std::string_view kLong = R"(Add another Business Center as a partner, optionally sharing assets with it at once.

The caller must be an administrator of the Business Center, which can only share assets it
owns.

Required:
  --bc-id             Business Center ID
  --partner-id        The partner's Business Center ID

Optional:
  --asset-type        Documented type: ADVERTISER
  --asset-ids         Assets to share (at most 50)
  --advertiser-role   Role on shared ad accounts: ADMIN, OPERATOR or ANALYST (the platform takes
                      ANALYST for ADVERTISER assets when no role is given)
  --catalog-role      Role on shared catalogs

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc partner add --bc-id=7000000000000000001 --partner-id=7000000000000000009 \
    --asset-type=ADVERTISER --asset-ids=7100000000000000002 --advertiser-role=OPERATOR)";

// kDry sets only the flag and no .show, so a dry run prints the runner's default form, which the
// help calls the body.
constexpr cli::DryRunForm kDry{.flag = cli::kDryRun};

// Returns a Result so a rejected request can come back as a failure. QZ_TRY hands any Validate()
// failure back as this function's result before the request is returned.
Result<api::bc::PartnerAddRequest> build(const cli::Ctx& ctx, const cli::Session&) {
  api::bc::PartnerAddRequest req{
      .bc_id = ctx.str(kBcID),
      .partner_id = ctx.str(kPartnerID),
      .asset_type = ctx.str(kAssetType),
      .asset_ids = ctx.list(kAssetIDs),
      .advertiser_role = ctx.str(kAdvertiserRole),
      .catalog_role = ctx.str(kCatalogRole),
  };
  QZ_TRY(req.Validate());
  return req;
}

Status human(const api::bc::PartnerAddRequest& req) {
  io::errln("OK");
  // assets= counts the IDs given in --asset-ids on the request, e.g. --asset-ids=1,2 gives
  // assets=2. It is 0 when only the partnership is added and nothing is shared.
  gofmt::outf("partner_id=%s added to bc=%s (assets=%d)\n", req.partner_id, req.bc_id, req.asset_ids.size());
  return {};
}

}  // namespace partner_add

QZ_COMMAND(partnerAddCmd, {
    .use = "add",
    .short_help = "Add a partner BC and optionally share assets (POST /bc/partner/add/)",
    .long_help = partner_add::kLong,
    .flags = partner_add::kFlags,
    .run = cli::Requested<partner_add::build, api::bc::AddPartner, partner_add::human, partner_add::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
