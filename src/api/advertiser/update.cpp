/*
 * Checks a raw JSON advertiser update body and posts it unchanged to /advertiser/update/, decoding
 * the reply as UpdateSummary.
 */
#include "api/advertiser/advertiser.hpp"
#include "core/body.hpp"

namespace qz::api::advertiser {

Status ValidateUpdateBody(std::string_view body) {
  if (body.empty()) return fail("body is empty");
  QZ_TRY_ASSIGN(auto obj, body::parseObject(body));
  // Either key alone is enough; the check fails only when both count as empty members.
  if (json::isEmptyMember(obj, "advertiser_id") && json::isEmptyMember(obj, "bc_id"))
    return fail("missing required field: either advertiser_id or bc_id must be set");
  return {};
}

Result<core::Answer<UpdateSummary>> UpdateAdvertiser(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateUpdateBody(body));
  return core::decodeAnswer<UpdateSummary>(c.Post("/advertiser/update/", body));
}

}  // namespace qz::api::advertiser
