/*
 * Builds and sends a request that lists customized posts for one shop, then prints the result. The
 * flag table feeds call, which copies each flag value and the session's advertiser ID into the
 * request. It then decodes every --identity value from JSON into the identity list and passes the
 * request to api::ordala::GetCustomAnchorVideoList. human prints one line per post, or an
 * explanatory message when the list is empty. The registration at the bottom joins call and human
 * through cli::Answered and hands over kFlags.
 */
#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/decode.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::ordala {

namespace creation_custom_anchor_video_list_get {

using cli::FlagKind;

constexpr cli::Flag kStoreID{.name = "store-id", .usage = "Quazel Shop ID (required)", .required = true};
constexpr cli::Flag kBcID{.name = "store-authorized-bc-id", .usage = "BC ID (required)", .required = true};
// Declares CUSTOMIZED as its default, the one value the help text gives for this required setting;
// call copies the value into creative_source without checking it.
constexpr cli::Flag kCreativeSource{.name = "creative-source", .usage = "Creative source (CUSTOMIZED)", .def = "CUSTOMIZED"};
constexpr cli::Flag kSpuID{.name = "spu-id", .kind = FlagKind::StringSlice, .usage = "Filter by SPU IDs (repeatable)"};
constexpr cli::Flag kSortField{.name = "sort-field",
                               .usage = "GMV / POST_TIME / VIDEO_VIEWS / VIDEO_LIKES / CLICK_THROUGH_RATE / PRODUCT_CLICKS"};
constexpr cli::Flag kSortType{.name = "sort-type", .usage = "ASC / DESC"};
constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Search by caption or 19+ digit item_id"};
constexpr cli::Flag kNeedAuthCodeVideo{.name = "need-auth-code-video", .kind = FlagKind::Bool,
                                       .usage = "Include AUTH_CODE identity posts"};
constexpr cli::Flag kIdentity{.name = "identity", .kind = FlagKind::StringArray,
                              .usage = "Repeatable identity JSON (max 20)"};
constexpr cli::Flag kCampaignID{.name = "campaign-id", .usage = "Filter to campaign-level customized posts only"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (default 10)"};
// Handed to the registration's .flags entry, and call reads every one of these twelve constants
// and no others.
constexpr const cli::Flag* kFlags[] = {&kStoreID,  &kBcID,    &kCreativeSource,   &kSpuID,
                                       &kSortField, &kSortType, &kKeyword,        &kNeedAuthCodeVideo,
                                       &kIdentity, &kCampaignID, &kPage,          &kPageSize};

constexpr std::string_view kLong = R"(Retrieve the shop-level or campaign-level customized posts created from the ad
account for a Quazel Shop.

Required:
  --advertiser-id            Advertiser ID (global flag, also resolves from env/config)
  --store-id                 Quazel Shop ID
  --store-authorized-bc-id   BC authorized to access the Shop
  --creative-source          CUSTOMIZED (the default)

Optional:
  --spu-id                 Filter by SPU IDs (repeatable)
  --sort-field             GMV (default) / POST_TIME / VIDEO_VIEWS / VIDEO_LIKES / CLICK_THROUGH_RATE / PRODUCT_CLICKS
  --sort-type              ASC / DESC
  --keyword                Caption text, or an item_id of 19 or more digits
  --need-auth-code-video   Include posts of AUTH_CODE identities (default false)
  --identity               One identity as JSON per value, repeatable, max 20, e.g.
                           --identity='{"identity_id":"ID","identity_type":"QZ_USER"}'
                           With --need-auth-code-video=false and no --identity the result is empty.
  --campaign-id            Only campaign-level customized posts of this campaign
  --page                   Page number, default 1
  --page-size              Page size 1-50, default 10

Example:
  qzcli ordala custom-anchor-video-list get --store-id=STORE_ID --store-authorized-bc-id=BC_ID \
    --identity='{"identity_id":"ID","identity_type":"QZ_USER"}')";

Result<core::Answer<api::ordala::CustomAnchorVideoListGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Designated initializers must follow the declared member order of
  // CustomAnchorVideoListGetRequest, so a new field has to go at its declared position.
  // identity_list is left out here and is filled by the loop below once each JSON value is
  // decoded.
  api::ordala::CustomAnchorVideoListGetRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .store_id = ctx.str(kStoreID),
      .store_authorized_bc_id = ctx.str(kBcID),
      .creative_source = ctx.str(kCreativeSource),
      .spu_id_list = ctx.list(kSpuID),
      .sort_field = ctx.str(kSortField),
      .sort_type = ctx.str(kSortType),
      .keyword = ctx.str(kKeyword),
      .need_auth_code_video = cli::givenBool(ctx, kNeedAuthCodeVideo),
      .campaign_id = ctx.str(kCampaignID),
      .page = ctx.integer(kPage),
      .page_size = ctx.integer(kPageSize),
  };
  const auto& identities = ctx.list(kIdentity);
  // Decodes each --identity value in flag order. The error text carries the zero-based index, so a
  // malformed third value reports "--identity[2] not valid JSON". With no --identity values the
  // loop does not run and identity_list stays as initialized.
  for (size_t i = 0; i < identities.size(); ++i) {
    QZ_TRY_ASSIGN(auto id, json::decodeUser<api::ordala::CustomAnchorVideoListGetIdentity>(
                               identities[i], gofmt::sprintf("--identity[%d] not valid JSON", i)));
    req.identity_list.push_back(std::move(id));
  }
  // The API result is returned directly, and human prints the response it carries.
  return api::ordala::GetCustomAnchorVideoList(s.client, req);
}

Status human(const api::ordala::CustomAnchorVideoListGetResponse& resp) {
  // The empty-list message restates the rule that the default need_auth_code_video with no
  // identities yields nothing, so an empty answer points at those two flags. The footer is built
  // from the response's page_info.
  return output::PrintList(
      resp.item_list,
      "no customized posts found (check filters; default need_auth_code_video=false + empty identity_list returns "
      "empty)",
      output::Page(resp.page_info, output::Paging::Total), [](const api::ordala::VideoItem& v) {
        // One line per post: item ID, SPU list, identity display name with its ID in parentheses,
        // and the caption cut to 40 by output::Truncate.
        gofmt::outf("%s  spu=%v  ident=%s(%s)  text=%s\n", v.item_id, v.spu_id_list, v.identity_info.display_name,
                    v.identity_info.identity_id, output::Truncate(v.text, 40));
      });
}

}  // namespace creation_custom_anchor_video_list_get

// Registered as get; ordala.cpp places it under the custom-anchor-video-list group.
QZ_COMMAND(creationCustomAnchorVideoListGetCmd, {
    .use = "get",
    .short_help =
        "List shop-/campaign-level customized Quazel posts (POST /ordala/creation/custom_anchor_video_list/get/)",
    .long_help = creation_custom_anchor_video_list_get::kLong,
    .flags = creation_custom_anchor_video_list_get::kFlags,
    .run = cli::Answered<creation_custom_anchor_video_list_get::call, creation_custom_anchor_video_list_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ordala
