/*
 * Creates an ad account from a JSON body the caller supplies: the body must carry the bc_id,
 * advertiser_info and customer_info keys, and is then posted unchanged.
 */
#include "api/bc/bc.hpp"
#include "core/body.hpp"

namespace qz::api::bc {

Status ValidateAdvertiserCreateBody(std::string_view body) {
  return body::validateBodyHasFields(body, advertiserCreateRequiredFields);
}

Result<core::Answer<AdvertiserCreateSummary>> CreateAdvertiser(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateAdvertiserCreateBody(body));
  return core::decodeAnswer<AdvertiserCreateSummary>(c.Post("/bc/advertiser/create/", body));
}

}  // namespace qz::api::bc
