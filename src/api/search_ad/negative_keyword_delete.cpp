/*
 * Validates and posts a negative-keyword delete for a single object, returning the raw answer data
 * without a typed decode.
 */
#include "api/search_ad/search_ad.hpp"

namespace qz::api::search_ad {

Status NegativeKeywordDeleteRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (object_type.empty()) return fail("object_type is required");
  if (object_id.empty()) return fail("object_id is required");
  // An empty keyword_ids list is refused locally instead of sending a delete that names no
  // keyword.
  if (keyword_ids.empty()) return fail("keyword_ids is required (non-empty)");
  return {};
}

Result<core::Data> DeleteNegativeKeywords(const core::Client& c, const NegativeKeywordDeleteRequest& req) {
  QZ_TRY(req.Validate());
  return c.Post("/search_ad/negative_keyword/delete/", json::marshal(req));
}

}  // namespace qz::api::search_ad
