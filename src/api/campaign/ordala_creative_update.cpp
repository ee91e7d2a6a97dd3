/*
 * Adds or removes creatives of a campaign. The request struct is checked field by field,
 * marshalled to JSON and posted, and the empty answer is decoded with DataPolicy::ObjectOrNull.
 */
#include "api/campaign/ordala.hpp"

namespace qz::api::campaign {

Result<core::Answer<OrdalaCreativeUpdateResponse>> UpdateOrdalaCreative(const core::Client& c,
                                                                        const OrdalaCreativeUpdateRequest& req) {
  if (req.advertiser_id.empty()) return fail("advertiser_id is required");
  if (req.campaign_id.empty()) return fail("campaign_id is required");
  // Only emptiness is tested here, so any non-empty action string passes.
  if (req.action.empty()) return fail("action is required (REMOVE or ADD)");
  // Rejects both a null item_list and an empty one, so item_list = [] fails here. The 400 upper
  // bound is not checked.
  if (!req.item_list || req.item_list->empty()) return fail("item_list is required (1-400 items)");
  // DataPolicy::ObjectOrNull is passed because OrdalaCreativeUpdateResponse has no fields to fill.
  return core::decodeAnswer<OrdalaCreativeUpdateResponse>(c.Post("/campaign/ordala/creative/update/", json::marshal(req)),
                                                          core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::campaign
