/*
 * Checks a raw ad group creation body against the eleven keys in adgroupRequiredFields, then posts
 * it unchanged to /auvana/adgroup/create/.
 */
#include "api/auvana/auvana.hpp"
#include "core/body.hpp"

namespace qz::api::auvana {

Status ValidateAdgroupCreateBody(std::string_view body) {
  return body::validateBodyHasFields(body, adgroupRequiredFields);
}

Result<core::Answer<AdgroupSummary>> CreateAdgroup(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateAdgroupCreateBody(body));
  return core::decodeAnswer<AdgroupSummary>(c.Post("/auvana/adgroup/create/", body));
}

}  // namespace qz::api::auvana
