/*
 * Reads one page of an object's negative keywords. BuildNegativeKeywordGetQuery validates the
 * three ids and builds the query that GetNegativeKeywords sends to
 * /search_ad/negative_keyword/get/. The builder can also be called alone to check a query without
 * a client.
 */
#include "api/search_ad/search_ad.hpp"

namespace qz::api::search_ad {

Result<core::Query> BuildNegativeKeywordGetQuery(std::string_view advertiserID, std::string_view objectType,
                                                 std::string_view objectID, int64_t page, int64_t pageSize) {
  // The ids are checked in query order, so the first missing one names the error.
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (objectType.empty()) return fail("object_type is required");
  if (objectID.empty()) return fail("object_id is required");
  core::QueryBuilder q;
  // The three ids go through set(), while page and page_size go through positive(), which leaves
  // their handling of zero or negative values to the builder.
  q.set("advertiser_id", advertiserID)
      .set("object_type", objectType)
      .set("object_id", objectID)
      .positive("page", page)
      .positive("page_size", pageSize);
  return q.take();
}

Result<core::Answer<NegativeKeywordGetResponse>> GetNegativeKeywords(const core::Client& c,
                                                                     std::string_view advertiserID,
                                                                     std::string_view objectType,
                                                                     std::string_view objectID, int64_t page,
                                                                     int64_t pageSize) {
  QZ_TRY_ASSIGN(auto query, BuildNegativeKeywordGetQuery(advertiserID, objectType, objectID, page, pageSize));
  return core::decodeAnswer<NegativeKeywordGetResponse>(c.Get("/search_ad/negative_keyword/get/", query));
}

}  // namespace qz::api::search_ad
