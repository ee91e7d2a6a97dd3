/*
 * Asks whether a business license number needs UnionPay verification: only license_no is checked
 * and sent as the query, and the answer is a single flag.
 */
#include "api/bc/bc.hpp"

namespace qz::api::bc {

Result<core::Query> BuildAdvertiserUnionpayCheckQuery(const AdvertiserUnionpayCheckRequest& req) {
  if (req.LicenseNo.empty()) return fail("license_no is required");
  core::QueryBuilder q;
  q.set("license_no", req.LicenseNo);
  return q.take();
}

Result<core::Answer<AdvertiserUnionpayCheckResponse>> CheckAdvertiserUnionpayInfo(
    const core::Client& c, const AdvertiserUnionpayCheckRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildAdvertiserUnionpayCheckQuery(req));
  return core::decodeAnswer<AdvertiserUnionpayCheckResponse>(c.Get("/bc/advertiser/unionpay_info/check/", query));
}

}  // namespace qz::api::bc
