/*
 * Asks which messaging capabilities a business account has. business_id and a non-empty
 * capability_types list are required, conversation_id and conversation_type are optional, and the
 * query is sent by GET.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Result<core::Query> BuildCapabilitiesGetQuery(const CapabilitiesGetRequest& req) {
  if (req.BusinessID.empty()) return fail("business_id is required");
  // The list is checked only for being empty, then sent whole under capability_types.
  if (req.CapabilityTypes.empty()) return fail("capability_types is required (e.g. IMAGE_SEND)");
  core::QueryBuilder q;
  q.set("business_id", req.BusinessID)
      .list("capability_types", req.CapabilityTypes)
      .text("conversation_id", req.ConversationID)
      .text("conversation_type", req.ConversationType);
  return q.take();
}

Result<core::Answer<CapabilitiesGetResponse>> GetCapabilities(const core::Client& c, const CapabilitiesGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCapabilitiesGetQuery(req));
  return core::decodeAnswer<CapabilitiesGetResponse>(c.Get("/business/message/capabilities/get/", query));
}

}  // namespace qz::api::business
