/*
 * Reads one advertiser's Wendra app block list. An empty advertiser_id fails locally without a
 * request.
 */
#include "api/wendra_block_list/wendra_block_list.hpp"

namespace qz::api::wendra_block_list {

Result<core::Answer<GetResponse>> Get(const core::Client& c, std::string_view advertiserID) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID);
  return core::decodeAnswer<GetResponse>(c.Get("/wendra_block_list/get/", q.query()));
}

}  // namespace qz::api::wendra_block_list
