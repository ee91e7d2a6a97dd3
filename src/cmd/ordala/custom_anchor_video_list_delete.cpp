/*
 * Unlinks videos from shop products. build pairs each --item-id with the --spu-id at the same
 * index into a delete request, and DeleteCustomAnchorVideoList sends it through cli::Requested.
 * The optional --campaign-id is copied into the request as given. human ignores the response body
 * and reports a count taken from the request, and --dry-run is bound to the plain dry-run form.
 */
#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::ordala {

namespace custom_anchor_video_list_delete {

using cli::FlagKind;

constexpr cli::Flag kStoreID{.name = "store-id", .usage = "Quazel Shop ID (required)", .required = true};
constexpr cli::Flag kBcID{.name = "store-authorized-bc-id", .usage = "BC ID (required)", .required = true};
constexpr cli::Flag kItemID{.name = "item-id", .kind = FlagKind::StringSlice, .usage = "Repeatable. Quazel video item_id"};
constexpr cli::Flag kSpuID{.name = "spu-id", .kind = FlagKind::StringSlice, .usage = "Repeatable. SPU to unlink (paired)"};
constexpr cli::Flag kCampaignID{.name = "campaign-id",
                                .usage = "Required when items are used in campaign-level customized posts"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print request body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kStoreID, &kBcID, &kItemID, &kSpuID, &kCampaignID, &kDryRun};

constexpr std::string_view kLong = R"(Delete customized Quazel posts: unlink Quazel videos from Quazel Shop products.

Required:
  --advertiser-id            Advertiser ID (global flag, also resolves from env/config)
  --store-id                 Quazel Shop ID
  --store-authorized-bc-id   BC authorized to access the Shop
  --item-id                  Quazel video item_id (repeatable)
  --spu-id                   The SPU to unlink, paired with --item-id (repeatable)

Conditional:
  --campaign-id              Required when the items are used in campaign-level customized posts

--item-id and --spu-id must have equal lengths; at most 200 items per request.
Response data is empty {}; success is signalled by the absence of an error.

Use --dry-run to print the request body without calling the API.

Example:
  qzcli ordala custom-anchor-video-list delete --store-id=STORE_ID --store-authorized-bc-id=BC_ID \
    --item-id=ITEM_ID --spu-id=SPU_ID --dry-run)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

Result<api::ordala::CustomAnchorVideoListDeleteRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  const auto& items = ctx.list(kItemID);
  const auto& spus = ctx.list(kSpuID);
  // Without this check, zero --item-id and zero --spu-id values would pass the equal-length test
  // and produce an empty list.
  if (items.empty()) return fail("--item-id is required (repeatable)");
  // Example: --item-id=A --item-id=B with one --spu-id fails with "--item-id (2) and --spu-id (1)
  // must be equal-length and index-paired".
  if (spus.size() != items.size())
    return fail(gofmt::sprintf("--item-id (%d) and --spu-id (%d) must be equal-length and index-paired", items.size(),
                               spus.size()));
  api::ordala::CustomAnchorVideoListDeleteRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .store_id = ctx.str(kStoreID),
      .store_authorized_bc_id = ctx.str(kBcID),
      .campaign_id = ctx.str(kCampaignID),
  };
  // Each entry is brace-initialized by position, item ID first and a one-element SPU list second,
  // so this line depends on the member order of the entry type.
  for (size_t i = 0; i < items.size(); ++i) req.custom_anchor_video_list.push_back({items[i], {spus[i]}});
  return req;
}

Status human(const api::ordala::CustomAnchorVideoListDeleteRequest& req,
             const api::ordala::CustomAnchorVideoListDeleteResponse&) {
  // The count is the request's size, e.g. two item/SPU pairs print "delete OK for 2 items".
  gofmt::errf("delete OK for %d items\n", req.custom_anchor_video_list.size());
  return {};
}

}  // namespace custom_anchor_video_list_delete

QZ_COMMAND(customAnchorVideoListDeleteCmd, {
    .use = "delete",
    .short_help = "Delete customized Quazel posts (POST /ordala/creation/custom_anchor_video_list/delete/)",
    .long_help = custom_anchor_video_list_delete::kLong,
    .flags = custom_anchor_video_list_delete::kFlags,
    .run = cli::Requested<custom_anchor_video_list_delete::build, api::ordala::DeleteCustomAnchorVideoList,
                          custom_anchor_video_list_delete::human, custom_anchor_video_list_delete::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ordala
