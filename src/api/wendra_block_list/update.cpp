/*
 * Posts an app block list update after Validate, which only requires advertiser_id. The list
 * fields themselves are not checked.
 */
#include "api/wendra_block_list/wendra_block_list.hpp"

namespace qz::api::wendra_block_list {

Status UpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  return {};
}

Result<core::Answer<UpdateResponse>> Update(const core::Client& c, const UpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<UpdateResponse>(c.Post("/wendra_block_list/update/", json::tryMarshal(req)));
}

}  // namespace qz::api::wendra_block_list
