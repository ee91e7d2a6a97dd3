/*
 * Validates VideoGetParams, turns them into the query of GET /ordala/video/get/ and decodes a
 * VideoGetResponse. Only the three IDs checked here must be set, and no other field is checked.
 */
#include "api/ordala/ordala.hpp"

namespace qz::api::ordala {

Result<core::Query> BuildVideoGetQuery(const VideoGetParams& p) {
  if (p.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (p.StoreID.empty()) return fail("store_id is required");
  if (p.StoreAuthorizedBcID.empty()) return fail("store_authorized_bc_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", p.AdvertiserID)
      .set("store_id", p.StoreID)
      .set("store_authorized_bc_id", p.StoreAuthorizedBcID)
      .list("spu_id_list", p.SpuIDList);
  // Each of the two optional flags goes into the query only when set, so false and absent stay
  // distinct.
  if (p.CustomPostsEligible) q.boolean("custom_posts_eligible", *p.CustomPostsEligible);
  q.text("sort_field", p.SortField).text("sort_type", p.SortType).text("keyword", p.Keyword);
  if (p.NeedAuthCodeVideo) q.boolean("need_auth_code_video", *p.NeedAuthCodeVideo);
  // identity_list is sent as one record, and it is left out entirely when the list is empty.
  if (!p.IdentityList.empty()) q.record("identity_list", p.IdentityList);
  q.positive("page", p.Page).positive("page_size", p.PageSize);
  return q.take();
}

Result<core::Answer<VideoGetResponse>> GetVideo(const core::Client& c, const VideoGetParams& p) {
  QZ_TRY_ASSIGN(auto query, BuildVideoGetQuery(p));
  return core::decodeAnswer<VideoGetResponse>(c.Get("/ordala/video/get/", query));
}

}  // namespace qz::api::ordala
