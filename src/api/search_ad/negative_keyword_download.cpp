/*
 * Downloads an object's negative keywords: BuildNegativeKeywordDownloadQuery checks and encodes
 * the three required ids, and DownloadNegativeKeywords hands that query to download::Get with the
 * shared path constant and the Refuse policy.
 */
#include "api/search_ad/search_ad.hpp"

namespace qz::api::search_ad {

Result<core::Query> BuildNegativeKeywordDownloadQuery(std::string_view advertiserID, std::string_view objectType,
                                                      std::string_view objectID) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (objectType.empty()) return fail("object_type is required");
  if (objectID.empty()) return fail("object_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).set("object_type", objectType).set("object_id", objectID);
  return q.take();
}

Result<download::Downloaded> DownloadNegativeKeywords(const core::Client& c, std::string_view advertiserID,
                                                      std::string_view objectType, std::string_view objectID, const std::string& out) {
  // A missing id returns the builder's error, so no request is sent and out is never touched.
  QZ_TRY_ASSIGN(auto query, BuildNegativeKeywordDownloadQuery(advertiserID, objectType, objectID));
  return download::Get(c, kNegativeKeywordDownloadPath, query, download::OnJSONSuccess::Refuse, out);
}

}  // namespace qz::api::search_ad
