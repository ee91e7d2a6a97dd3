/*
 * Fetches details of videos in a campaign's customized post collection through an older endpoint.
 * call fills the legacy request from the campaign ID, the collection ID and the session's
 * advertiser ID. It then decodes the --custom-anchor-video-list JSON array into request entries
 * and sends the request with GetLegacyCustomAnchorVideoList. human prints one line per returned
 * video with no footer. The command sits at the top level of the ordala group rather than under
 * custom-anchor-video-list.
 */
#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/decode.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::ordala {

namespace custom_anchor_video_list_get_legacy {

constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Ordala campaign ID (required)", .required = true};
constexpr cli::Flag kCollectionID{.name = "campaign-custom-anchor-video-id",
                                  .usage = "Customized post collection ID (required)", .required = true};
constexpr cli::Flag kList{.name = "custom-anchor-video-list",
                          .usage = "JSON array of custom anchor video objects (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kCampaignID, &kCollectionID, &kList};

constexpr std::string_view kLong = R"((Deprecated) Get the details of the videos in the customized post collection of a
Product Ordala campaign.

Quazel marks this endpoint "to be deprecated" in its next API version; prefer
/ordala/creation/custom_anchor_video_list/get/ and /ordala/creation/shop_video/video_anchors/
(qzcli ordala custom-anchor-video-list get, qzcli ordala shop-video-video-anchors).

Required:
  --advertiser-id                     Advertiser ID (global flag, also resolves from env/config)
  --campaign-id                       Ordala campaign ID (required by Quazel after 30 April 2026)
  --campaign-custom-anchor-video-id   Customized post collection ID
  --custom-anchor-video-list          JSON array of at most 20 objects, each with item_id,
                                      identity_info (identity_id, identity_type, e.g. QZ_USER) and an
                                      optional spu_id_list (when given, the answer carries spu_id_list)

Example:
  qzcli ordala custom-anchor-video-list-get-legacy --campaign-id=CID --campaign-custom-anchor-video-id=COL_ID \
    --custom-anchor-video-list='[{"item_id":"ITEM_ID","identity_info":{"identity_id":"ID","identity_type":"QZ_USER"}}]')";

Result<core::Answer<api::ordala::LegacyCustomAnchorVideoListGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Designated initializers must follow this request type's declared member order; List is filled
  // below only after its JSON is decoded.
  api::ordala::LegacyCustomAnchorVideoListRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .CampaignID = ctx.str(kCampaignID),
      .CampaignCustomAnchorVideoID = ctx.str(kCollectionID),
  };
  // The list is decoded only when the flag text is non-empty; otherwise req.List keeps its
  // initialized value. The whole flag is one JSON array, so a value holding a single object with
  // item_id and identity_info becomes a vector with one LegacyCustomAnchorVideoInput.
  if (!ctx.str(kList).empty()) {
    QZ_TRY_ASSIGN(req.List, json::decodeUser<std::vector<api::ordala::LegacyCustomAnchorVideoInput>>(
                                ctx.str(kList), "--custom-anchor-video-list is not valid JSON"));
  }
  return api::ordala::GetLegacyCustomAnchorVideoList(s.client, req);
}

Status human(const api::ordala::LegacyCustomAnchorVideoListGetResponse& resp) {
  // No footer follows the rows, unlike the newer get command, which builds one from page_info.
  return output::PrintList(resp.custom_anchor_video_list, "no custom anchor videos returned", output::NoFooter{},
                           [](const api::ordala::LegacyCustomAnchorVideoItem& v) {
                             // Each row shows the identity as type/ID, the video ID, the SPU list
                             // and the caption cut to 40 characters.
                             gofmt::outf("%s  identity=%s/%s  video=%s  spu=%v  text=%s\n", v.item_id,
                                         v.identity_info.identity_type, v.identity_info.identity_id,
                                         v.video_info.video_id, v.spu_id_list, output::Truncate(v.text, 40));
                           });
}

}  // namespace custom_anchor_video_list_get_legacy

QZ_COMMAND(customAnchorVideoListGetLegacyCmd, {
    .use = "custom-anchor-video-list-get-legacy",
    .short_help = "(Deprecated) Get details of customized-post videos in a Product Ordala campaign (GET "
                  "/ordala/custom_anchor_video_list/get/)",
    .long_help = custom_anchor_video_list_get_legacy::kLong,
    .flags = custom_anchor_video_list_get_legacy::kFlags,
    .run = cli::Answered<custom_anchor_video_list_get_legacy::call, custom_anchor_video_list_get_legacy::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ordala
