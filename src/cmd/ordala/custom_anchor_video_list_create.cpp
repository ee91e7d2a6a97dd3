/*
 * Links videos to shop products by building a create request from three parallel repeatable flags
 * and sending it through cli::Requested. build checks the --item-id, --identity-info and --spu-id
 * lists, then zips them by index into one entry per item, each with its decoded identity and a
 * single SPU. CreateCustomAnchorVideoList sends the request, and human reads both request and
 * response to report how many items failed. kDry binds --dry-run to the plain dry-run form given
 * to cli::Requested.
 */
#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/decode.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::ordala {

namespace custom_anchor_video_list_create {

using cli::FlagKind;

constexpr cli::Flag kStoreID{.name = "store-id", .usage = "Quazel Shop ID (required)", .required = true};
constexpr cli::Flag kBcID{.name = "store-authorized-bc-id", .usage = "BC that is authorized to access the Shop (required)",
                          .required = true};
constexpr cli::Flag kItemID{.name = "item-id", .kind = FlagKind::StringSlice, .usage = "Repeatable. Quazel video item_id"};
constexpr cli::Flag kIdentityInfo{.name = "identity-info", .kind = FlagKind::StringArray,
                                  .usage = "Repeatable. JSON string of identity_info per item"};
constexpr cli::Flag kSpuID{.name = "spu-id", .kind = FlagKind::StringSlice, .usage = "Repeatable. SPU ID to link with each item"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print request body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kStoreID, &kBcID, &kItemID, &kIdentityInfo, &kSpuID, &kDryRun};

constexpr std::string_view kLong = R"(Create shop-level customized Quazel posts: link Quazel videos to Quazel Shop products.

When a product is in an active Product Ordala Campaign whose creative mode is AUTO_SELECTION,
the video is added to that campaign automatically.

Required:
  --advertiser-id            Advertiser ID (global flag, also resolves from env/config)
  --store-id                 Quazel Shop ID (find it with 'qzcli ordala store list')
  --store-authorized-bc-id   The BC that owns the Shop
  --item-id                  Quazel video item_id (repeatable)
  --identity-info            The item's identity as JSON (repeatable), e.g.
                             '{"identity_id":"ID","identity_type":"BC_AUTH_QZ","identity_authorized_bc_id":"BC_ID"}'
  --spu-id                   The SPU to link with the item (repeatable, one per item)

The three flags --item-id / --identity-info / --spu-id are paired index-wise.
The response only returns failure_list (max 200 items per request).

Use --dry-run to print the request body without calling the API.

Example:
  qzcli ordala custom-anchor-video-list create --store-id=STORE_ID --store-authorized-bc-id=BC_ID \
    --item-id=ITEM_ID --identity-info='{"identity_id":"ID","identity_type":"QZ_USER"}' --spu-id=SPU_ID --dry-run)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

Result<api::ordala::CustomAnchorVideoListCreateRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  const auto& items = ctx.list(kItemID);
  const auto& identities = ctx.list(kIdentityInfo);
  const auto& spus = ctx.list(kSpuID);
  // This check runs before the length test: with all three lists empty the sizes would match, and
  // the request would carry an empty list.
  if (items.empty()) return fail("--item-id is required (repeatable)");
  // Example: two --item-id, two --identity-info and one --spu-id fail with "--item-id (2) /
  // --identity-info (2) / --spu-id (1) must be equal-length and index-paired". Once this check
  // passes, identities[i] and spus[i] are in range for every i the loop uses.
  if (identities.size() != items.size() || spus.size() != items.size())
    return fail(gofmt::sprintf("--item-id (%d) / --identity-info (%d) / --spu-id (%d) must be equal-length and index-paired",
                               items.size(), identities.size(), spus.size()));
  // advertiser_id comes from session settings, not from a flag, and custom_anchor_video_list is
  // filled by the loop below.
  api::ordala::CustomAnchorVideoListCreateRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .store_id = ctx.str(kStoreID),
      .store_authorized_bc_id = ctx.str(kBcID),
  };
  // Entry i pairs items[i], the JSON-decoded identities[i] and spus[i], so each entry's
  // spu_id_list holds exactly one SPU. A decode error names the zero-based index, e.g.
  // --identity-info[1] for the second value.
  for (size_t i = 0; i < items.size(); ++i) {
    QZ_TRY_ASSIGN(auto id, json::decodeUser<api::ordala::CustomAnchorVideoCreateIdentity>(
                               identities[i], gofmt::sprintf("--identity-info[%d] not valid JSON", i)));
    req.custom_anchor_video_list.push_back({.item_id = items[i], .identity_info = std::move(id), .spu_id_list = {spus[i]}});
  }
  return req;
}

Status human(const api::ordala::CustomAnchorVideoListCreateRequest& req,
             const api::ordala::CustomAnchorVideoListCreateResponse& resp) {
  // The total comes from the request, because the response is read only for its failure_list.
  const size_t items = req.custom_anchor_video_list.size();
  const auto& failures = resp.failure_list;
  if (failures.empty()) {
    gofmt::errf("all %d posts created successfully\n", items);
    return {};
  }
  // Example: three items with one failure print "1/3 items failed:" through errf, then one outf
  // row per failure with its item ID, reason and message. Both branches return an empty Status, so
  // listed failures do not change it.
  gofmt::errf("%d/%d items failed:\n", failures.size(), items);
  for (const auto& f : failures) gofmt::outf("%s  reason=%s  msg=%s\n", f.item_id, f.reason, f.error_message);
  return {};
}

}  // namespace custom_anchor_video_list_create

QZ_COMMAND(customAnchorVideoListCreateCmd, {
    .use = "create",
    .short_help = "Create shop-level customized Quazel posts (POST /ordala/creation/custom_anchor_video_list/create/)",
    .long_help = custom_anchor_video_list_create::kLong,
    .flags = custom_anchor_video_list_create::kFlags,
    .run = cli::Requested<custom_anchor_video_list_create::build, api::ordala::CreateCustomAnchorVideoList,
                          custom_anchor_video_list_create::human, custom_anchor_video_list_create::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ordala
