/*
 * Validates a negative-keyword update and posts it, decoding the answer into
 * NegativeKeywordUpdateResponse with its new_keyword_id.
 */
#include "api/search_ad/search_ad.hpp"

namespace qz::api::search_ad {

Status NegativeKeywordUpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (object_type.empty()) return fail("object_type is required");
  if (object_id.empty()) return fail("object_id is required");
  if (old_keyword_id.empty()) return fail("old_keyword_id is required");
  // Only the nested keyword's name is checked; an empty match_type is allowed and left out of the
  // JSON by NegativeKeywordUpdateBody's mapping.
  if (keyword.name.empty()) return fail("keyword.name is required");
  return {};
}

Result<core::Answer<NegativeKeywordUpdateResponse>> UpdateNegativeKeyword(const core::Client& c,
                                                                          const NegativeKeywordUpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<NegativeKeywordUpdateResponse>(
      c.Post("/search_ad/negative_keyword/update/", json::marshal(req)));
}

}  // namespace qz::api::search_ad
