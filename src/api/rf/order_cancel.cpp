/*
 * Validates R&F order cancellations and posts them to /rf/order/cancel/, decoding the answer into
 * OrderCancelResponse.
 */
#include "api/rf/rf.hpp"

namespace qz::api::rf {

Status ValidateOrderCancel(const OrderCancelRequest& req) {
  // Checks run in order, so a request missing both fields reports only advertiser_id.
  if (req.advertiser_id.empty()) return fail("advertiser_id is required");
  if (req.adgroup_ids.empty()) return fail("adgroup_ids is required");
  return {};
}

Result<core::Answer<OrderCancelResponse>> CancelOrder(const core::Client& c, const OrderCancelRequest& req) {
  QZ_TRY(ValidateOrderCancel(req));
  return core::decodeAnswer<OrderCancelResponse>(c.Post("/rf/order/cancel/", json::tryMarshal(req)));
}

}  // namespace qz::api::rf
