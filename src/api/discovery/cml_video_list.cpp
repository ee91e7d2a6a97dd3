/*
 * Fetches the top videos for one commercial music track through GET /discovery/cml/video_list/.
 * BuildCMLVideoListQuery requires the business ID and then the music ID, reporting the first empty
 * one, and adds the country code as an optional filter.
 */
#include "api/discovery/discovery.hpp"

namespace qz::api::discovery {

Result<core::Query> BuildCMLVideoListQuery(const CMLVideoListRequest& req) {
  if (req.BusinessID.empty()) return fail("business_id is required");
  if (req.CommercialMusicID.empty()) return fail("commercial_music_id is required");
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID)
      .set("commercial_music_id", req.CommercialMusicID)
      .text("country_code", req.CountryCode);
  return q.take();
}

Result<core::Answer<CMLVideoListResponse>> GetCMLVideoList(const core::Client& c, const CMLVideoListRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCMLVideoListQuery(req));
  return core::decodeAnswer<CMLVideoListResponse>(c.Get("/discovery/cml/video_list/", query));
}

}  // namespace qz::api::discovery
