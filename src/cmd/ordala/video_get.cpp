/*
 * Lists the posts a product campaign may use for one shop, passing filtering, sorting and paging
 * through to GetVideo. call copies each scalar flag into a VideoGetParams. It decodes
 * --identity-list from JSON only when that flag was given, then sends the request. A decode
 * failure returns early from call. human prints one line per item through output::PrintList, with
 * a paging footer built from page_info.
 */
#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/decode.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::ordala {

namespace video_get {

using cli::FlagKind;

constexpr cli::Flag kStoreID{.name = "store-id", .usage = "Quazel Shop ID (required)", .required = true};
constexpr cli::Flag kBcID{.name = "store-authorized-bc-id", .usage = "Authorized BC ID (required)", .required = true};
// StringSlice, so the SPU IDs accumulate into the list that call reads with ctx.list.
constexpr cli::Flag kSpuIDList{.name = "spu-id-list", .kind = FlagKind::StringSlice, .usage = "SPU IDs to filter (max 50)"};
constexpr cli::Flag kCustomPostsEligible{.name = "custom-posts-eligible", .kind = FlagKind::Bool,
                                         .usage = "Whether to include customized-post-eligible videos"};
constexpr cli::Flag kSortField{.name = "sort-field",
                               .usage = "GMV / POST_TIME / VIDEO_VIEWS / VIDEO_LIKES / CLICK_THROUGH_RATE / PRODUCT_CLICKS"};
constexpr cli::Flag kSortType{.name = "sort-type", .usage = "ASC / DESC"};
constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Search by caption or item_id"};
constexpr cli::Flag kNeedAuthCodeVideo{.name = "need-auth-code-video", .kind = FlagKind::Bool,
                                       .usage = "Include AUTH_CODE-identity posts"};
// Kept as a plain string flag and parsed as JSON in call, because it carries an array of objects
// rather than scalars.
constexpr cli::Flag kIdentityList{.name = "identity-list", .usage = "JSON array of identity objects"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (default 10)"};
// Holds all eleven flags above, in the order they are declared.
constexpr const cli::Flag* kFlags[] = {&kStoreID, &kBcID,    &kSpuIDList,        &kCustomPostsEligible,
                                       &kSortField, &kSortType, &kKeyword,        &kNeedAuthCodeVideo,
                                       &kIdentityList, &kPage,  &kPageSize};

constexpr std::string_view kLong = R"(List the Quazel posts available to a Product Ordala campaign for one Quazel Shop.

Required:
  --advertiser-id            Advertiser ID (global flag, also resolves from env/config)
  --store-id                 Quazel Shop ID
  --store-authorized-bc-id   The Business Center authorized to access the Shop

Optional:
  --spu-id-list             SPU IDs to filter (max 50; max 1 when --custom-posts-eligible=true)
  --custom-posts-eligible   Whether to include customized-post-eligible videos
  --sort-field              GMV / POST_TIME / VIDEO_VIEWS / VIDEO_LIKES / CLICK_THROUGH_RATE / PRODUCT_CLICKS
  --sort-type               ASC / DESC (default DESC)
  --keyword                 Caption text, or an item_id of 19 or more digits
  --need-auth-code-video    Include posts of AUTH_CODE identities
  --identity-list           JSON array of at most 20 identity objects, e.g.
                            '[{"identity_id":"ID","identity_type":"BC_AUTH_QZ","identity_authorized_bc_id":"BC_ID"}]'
  --page                    Page number, default 1
  --page-size               Page size 1-50, default 10

With --need-auth-code-video=false and no --identity-list, Quazel answers an empty list.

Example:
  qzcli ordala video-get --store-id=STORE_ID --store-authorized-bc-id=BC_ID --need-auth-code-video)";

Result<core::Answer<api::ordala::VideoGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Designated initializers fill every field except IdentityList. That field needs parsing and is
  // set afterwards.
  api::ordala::VideoGetParams p{
      .AdvertiserID = s.settings.AdvertiserID,
      .StoreID = ctx.str(kStoreID),
      .StoreAuthorizedBcID = ctx.str(kBcID),
      .SpuIDList = ctx.list(kSpuIDList),
      .CustomPostsEligible = cli::givenBool(ctx, kCustomPostsEligible),
      .SortField = ctx.str(kSortField),
      .SortType = ctx.str(kSortType),
      .Keyword = ctx.str(kKeyword),
      .NeedAuthCodeVideo = cli::givenBool(ctx, kNeedAuthCodeVideo),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // An omitted flag reads as empty. In that case IdentityList keeps its default and no JSON parse
  // is attempted.
  if (!ctx.str(kIdentityList).empty()) {
    // On malformed input, decodeUser yields an error carrying the given message, and QZ_TRY_ASSIGN
    // returns it from call, so GetVideo is not reached. For example, --identity-list='[{' stops
    // here.
    QZ_TRY_ASSIGN(p.IdentityList, json::decodeUser<std::vector<api::ordala::VideoGetIdentity>>(
                                      ctx.str(kIdentityList), "--identity-list is not valid JSON"));
  }
  return api::ordala::GetVideo(s.client, p);
}

Status human(const api::ordala::VideoGetResponse& resp) {
  // The paging footer comes from page_info, unlike store list, which passes NoFooter.
  return output::PrintList(resp.item_list, "no videos available for this shop / filter combination",
                           output::Page(resp.page_info), [](const api::ordala::VideoItem& v) {
                             // The identity prints as type/id, for example BC_AUTH_QZ/ID for the
                             // help text's sample. spu_id_list is printed whole with %v, and the
                             // caption is cut to 40 characters.
                             gofmt::outf("%s  identity=%s/%s  video=%s  spu=%v  can_change_anchor=%t  text=%s\n",
                                         v.item_id, v.identity_info.identity_type, v.identity_info.identity_id,
                                         v.video_info.video_id, v.spu_id_list, v.can_change_anchor,
                                         output::Truncate(v.text, 40));
                           });
}

}  // namespace video_get

QZ_COMMAND(videoGetCmd, {
    .use = "video-get",
    .short_help = "List videos available for a Product Ordala campaign (GET /ordala/video/get/)",
    .long_help = video_get::kLong,
    .flags = video_get::kFlags,
    .run = cli::Answered<video_get::call, video_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ordala
