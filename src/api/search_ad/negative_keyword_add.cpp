/*
 * Checks a negative-keyword add request field by field and posts it to
 * /search_ad/negative_keyword/add/, returning the raw answer data.
 */
#include "api/search_ad/search_ad.hpp"
#include "core/gofmt.hpp"

namespace qz::api::search_ad {

Status NegativeKeywordAddRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (object_type.empty()) return fail("object_type is required");
  if (object_ids.empty()) return fail("object_ids is required (non-empty)");
  if (keywords.empty()) return fail("keywords is required (non-empty)");
  // Each keyword needs a name, and the first empty one is reported by index: names {"a", ""} give
  // "keywords[1].name is required".
  for (size_t i = 0; i < keywords.size(); ++i) {
    if (keywords[i].name.empty()) return fail(gofmt::sprintf("keywords[%d].name is required", i));
  }
  return {};
}

Result<core::Data> AddNegativeKeywords(const core::Client& c, const NegativeKeywordAddRequest& req) {
  QZ_TRY(req.Validate());
  return c.Post("/search_ad/negative_keyword/add/", json::marshal(req));
}

}  // namespace qz::api::search_ad
