/*
 * Checks a raw ad-creation body for its required keys and for creative_list being a JSON array,
 * then posts it unchanged to /auvana/ad/create/.
 */
#include "api/auvana/auvana.hpp"
#include "core/body.hpp"

namespace qz::api::auvana {

Status ValidateAdCreateBody(std::string_view body) {
  QZ_TRY(body::validateBodyHasFields(body, adRequiredFields));
  QZ_TRY_ASSIGN(auto obj, body::parseObject(body));
  const json::Node* list = obj.find("creative_list");
  // Example: a body whose creative_list is {} passes the key check but fails here; a find that
  // returns null fails with the same message.
  if (list == nullptr || !list->isArray()) return fail("creative_list must be a JSON array");
  return {};
}

Result<core::Answer<AdSummary>> CreateAd(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateAdCreateBody(body));
  return core::decodeAnswer<AdSummary>(c.Post("/auvana/ad/create/", body));
}

}  // namespace qz::api::auvana
