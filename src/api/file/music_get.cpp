/*
 * Turns a MusicSearchRequest into a query and sends it as a GET to the music search endpoint,
 * decoding the reply as SearchMusicResponse. A missing advertiser id fails before any request is
 * sent, and QZ_TRY_ASSIGN hands that failure back unchanged.
 */
#include "api/file/file.hpp"

namespace qz::api::file {

Result<core::Query> BuildMusicSearchQuery(const MusicSearchRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).text("music_scene", req.MusicScene).text("search_type", req.SearchType);
  q.filtering("filtering", req.Filtering).positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<SearchMusicResponse>> SearchMusic(const core::Client& c, const MusicSearchRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildMusicSearchQuery(req));
  return core::decodeAnswer<SearchMusicResponse>(c.Get("/file/music/get/", query));
}

}  // namespace qz::api::file
