/*
 * Submits a representative's UnionPay details for an ad account: Validate reports every empty
 * required field at once, and the posted answer is decoded into an empty record.
 */
#include "api/bc/bc.hpp"
#include "core/gofmt.hpp"

namespace qz::api::bc {

Status AdvertiserUnionpaySubmitRequest::Validate() const {
  std::vector<std::string> missing;
  // Each key is paired with its member so the error can name keys; representative_document_type is
  // not in the table and so is never required.
  const std::pair<std::string_view, const std::string*> fields[] = {
      {"bc_id", &bc_id},
      {"advertiser_id", &advertiser_id},
      {"representative_name", &representative_name},
      {"representative_id", &representative_id},
      {"unionpay_account", &unionpay_account},
      {"representative_phone_number", &representative_phone_number},
  };
  for (const auto& [key, value] : fields)
    if (value->empty()) missing.emplace_back(key);
  // For example, an empty bc_id and an empty unionpay_account give one error that names both, in
  // table order.
  if (!missing.empty()) return fail(gofmt::sprintf("missing required fields: %v", missing));
  return {};
}

Result<core::Answer<AdvertiserUnionpaySubmitSummary>> SubmitAdvertiserUnionpayInfo(
    const core::Client& c, const AdvertiserUnionpaySubmitRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<AdvertiserUnionpaySubmitSummary>(
      c.Post("/bc/advertiser/unionpay_info/submit/", json::marshal(req)), core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::bc
