/*
 * Removes creatives from an Ordala Campaign or adds removed ones back. The item list comes from
 * inline JSON, a JSON file or repeated item IDs. build reads the items through readOrdalaItemList
 * and fills an OrdalaCreativeUpdateRequest with the session's advertiser and the campaign and
 * action flags. cli::Requested joins build, UpdateOrdalaCreative, human and the dry-run form kDry.
 * A failure in reading the items stops build before any request exists.
 */
#include "api/campaign/ordala.hpp"
#include "cli/runtime.hpp"
#include "cmd/campaign/ordala/ordala.hpp"
#include "core/decode.hpp"
#include "core/fsutil.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::campaign {

namespace ordala_creative_update {

using cli::FlagKind;
using Items = std::optional<std::vector<api::campaign::OrdalaCreativeItem>>;

constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Campaign ID (required)", .required = true};
constexpr cli::Flag kAction{.name = "action", .usage = "REMOVE or ADD (required)", .required = true};
constexpr cli::Flag kItemID{.name = "item-id", .kind = FlagKind::StringSlice,
                            .usage = "Quazel post item ID(s); repeat or comma-separate"};
// The same SPU list is attached to every item from --item-id, so items that need different SPU
// lists must come from JSON.
constexpr cli::Flag kSpuIDList{.name = "spu-id-list", .kind = FlagKind::StringSlice,
                               .usage = "Comma-separated spu_ids applied to every --item-id (for Product Ordala)"};
constexpr cli::Flag kItemListJSON{.name = "item-list-json", .usage = "Full item_list as JSON array (alternative to --item-id)"};
constexpr cli::Flag kItemListFile{.name = "item-list-from-file", .usage = "File containing item_list JSON array"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kCampaignID, &kAction, &kItemID, &kSpuIDList, &kItemListJSON, &kItemListFile,
                                       &kDryRun};

constexpr std::string_view kLong = R"(Remove creatives from a Product or Live Ordala Campaign (--action=REMOVE), or add
previously removed ones back (--action=ADD).

Up to 400 items per request, 10000 total over multiple calls.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)
  --campaign-id     The campaign; it must be in active status
  --action          REMOVE or ADD
  Items, one of:
    --item-id               Quazel post item IDs (repeatable); for a Product Ordala Campaign
                            combine with --spu-id-list, applied to every item
    --item-list-json        JSON array of objects with item_id and spu_id_list
    --item-list-from-file   File holding that JSON array

Use --dry-run to print the request body without calling the API.

Examples:
  qzcli campaign ordala creative update --campaign-id=CID --action=REMOVE --item-id=ITEM1,ITEM2 --spu-id-list=SPU1
  qzcli campaign ordala creative update --campaign-id=CID --action=ADD \
    --item-list-json='[{"item_id":"ITEM1","spu_id_list":["SPU1"]}]')";

// The items of the request: inline JSON, a JSON file, or --item-id with the shared
// --spu-id-list, the first that is given. A JSON array may be empty and JSON null gives no
// list; both are left to the endpoint's own check.
Result<Items> readOrdalaItemList(std::string_view inlineJSON, const std::string& file,
                                 const std::vector<std::string>& itemIDs, const std::vector<std::string>& spuIDs) {
  // Giving both JSON sources is an error. --item-id alongside either JSON source is ignored
  // without notice, because the JSON sources are checked first.
  if (!inlineJSON.empty() && !file.empty()) return fail("--item-list-json and --item-list-from-file are mutually exclusive");
  if (!inlineJSON.empty()) return json::decodeUser<Items>(inlineJSON, "parse --item-list-json");
  if (!file.empty()) {
    auto text = fsutil::readFile(file);
    // readFile names the failing step first ("open PATH: ..." / "read PATH: ...").
    if (!text) return failWrap(text.error().text().starts_with("open ") ? "open --item-list-from-file"
                                                                        : "read --item-list-from-file",
                               text.error());
    // The file content is decoded exactly like inline JSON; only the error label differs.
    return json::decodeUser<Items>(*text, "parse --item-list-from-file");
  }
  // Reached only when neither JSON source is given, so item IDs are required here; an omitted
  // --spu-id-list still gives each item whatever list ctx.list yields.
  if (itemIDs.empty()) return fail("provide --item-id (repeatable), --item-list-json, or --item-list-from-file");
  std::vector<api::campaign::OrdalaCreativeItem> items;
  items.reserve(itemIDs.size());
  // Example: --item-id=A,B --spu-id-list=S1 yields two items, A with [S1] and B with [S1].
  for (const auto& id : itemIDs) items.push_back({id, spuIDs});
  return items;
}

// Plain style, the same dry-run form that nvo material-status update uses.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

Result<api::campaign::OrdalaCreativeUpdateRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  // QZ_TRY_ASSIGN returns the item-reading error from build at once, so no request is built when
  // the items are bad.
  QZ_TRY_ASSIGN(auto items, readOrdalaItemList(ctx.str(kItemListJSON), ctx.str(kItemListFile), ctx.list(kItemID),
                                               ctx.list(kSpuIDList)));
  return api::campaign::OrdalaCreativeUpdateRequest{
      .advertiser_id = s.settings.AdvertiserID,
      .campaign_id = ctx.str(kCampaignID),
      .action = ctx.str(kAction),
      .item_list = std::move(items),
  };
}

Status human(const api::campaign::OrdalaCreativeUpdateRequest& req,
             const api::campaign::OrdalaCreativeUpdateResponse&) {
  // The message goes to stderr and counts the items that were sent, not a figure from the
  // response, which human ignores.
  gofmt::errf("%s applied to %d item(s) in campaign %s (verify via /ordala/report/get/ after ~20 min)\n", req.action,
              req.item_list->size(), req.campaign_id);
  return {};
}

}  // namespace ordala_creative_update

QZ_COMMAND(ordalaCreativeUpdateCmd, {
    .use = "update",
    .short_help = "Remove or add back creatives in a Ordala Campaign (POST /campaign/ordala/creative/update/)",
    .long_help = ordala_creative_update::kLong,
    .flags = ordala_creative_update::kFlags,
    .run = cli::Requested<ordala_creative_update::build, api::campaign::UpdateOrdalaCreative,
                            ordala_creative_update::human, ordala_creative_update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::campaign
