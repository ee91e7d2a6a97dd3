/*
 * Review info is fetched with a GET query built from an advertiser id, material ids, a language
 * and an optional extra-info setting; the response is then decoded.
 */
#include "api/auvana/auvana.hpp"

namespace qz::api::auvana {

Result<core::Query> BuildMaterialReviewInfoQuery(std::string_view advertiserID,
                                                 const std::vector<std::string>& materialIDs, std::string_view lang,
                                                 const std::optional<AdReviewInfoExtraInfoSetting>& setting) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  // Only emptiness is checked. The 100-id maximum named in the message is not enforced here.
  if (materialIDs.empty()) return fail("ad_material_ids is required (max 100)");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).list("ad_material_ids", materialIDs).text("lang", lang);
  // The setting is added via filtering() without QZ_TRY. Unlike the report queries, this step
  // cannot stop the query from being returned.
  q.filtering("extra_info_setting", setting);
  return q.take();
}

Result<core::Answer<MaterialReviewInfoResponse>> GetMaterialReviewInfo(
    const core::Client& c, std::string_view advertiserID, const std::vector<std::string>& materialIDs,
    std::string_view lang, const std::optional<AdReviewInfoExtraInfoSetting>& setting) {
  QZ_TRY_ASSIGN(auto query, BuildMaterialReviewInfoQuery(advertiserID, materialIDs, lang, setting));
  return core::decodeAnswer<MaterialReviewInfoResponse>(c.Get("/auvana/material/review_info/", query));
}

}  // namespace qz::api::auvana
