// Mock test leads of an Instant Form or a direct-message page.
#include "api/page/page.hpp"

#include "core/require.hpp"

namespace qz::api::page {

// Only the three identity keys are checked, so lead_source may be empty.
Status LeadMockCreateRequest::Validate() const {
  return core::requireAny({{"advertiser_id", advertiser_id}, {"library_id", library_id}, {"page_id", page_id}});
}

// The delete request has no page_id, so only two identities can satisfy the second check.
Status LeadMockDeleteRequest::Validate() const {
  QZ_TRY(core::requireAll({{"lead_id", lead_id}}));
  return core::requireAny({{"advertiser_id", advertiser_id}, {"library_id", library_id}});
}

// The body is the request's JSON form from its QZ_JSON_OMITEMPTY declaration. It is posted only
// after Validate passes.
Result<core::Answer<LeadMockCreateResponse>> CreateLeadMock(const core::Client& c, const LeadMockCreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<LeadMockCreateResponse>(c.Post("/page/lead/mock/create/", json::tryMarshal(req)));
}

// The identity rule is the same as in create's Validate, but it is applied to this request's own
// PascalCase fields. lead_source goes into the query but is never required.
Result<core::Query> BuildLeadMockGetQuery(const LeadMockGetRequest& req) {
  QZ_TRY(core::requireAny({{"advertiser_id", req.AdvertiserID}, {"library_id", req.LibraryID}, {"page_id", req.PageID}}));
  core::QueryBuilder q;
  q.text("lead_source", req.LeadSource)
      .text("advertiser_id", req.AdvertiserID)
      .text("library_id", req.LibraryID)
      .text("page_id", req.PageID);
  return q.take();
}

Result<core::Answer<LeadMockGetResponse>> GetLeadMock(const core::Client& c, const LeadMockGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildLeadMockGetQuery(req));
  return core::decodeAnswer<LeadMockGetResponse>(c.Get("/page/lead/mock/get/", query));
}

// Unlike create, the answer here is decoded with DataPolicy::ObjectOrNull, and its response type
// has no fields.
Result<core::Answer<LeadMockDeleteResponse>> DeleteLeadMock(const core::Client& c, const LeadMockDeleteRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<LeadMockDeleteResponse>(c.Post("/page/lead/mock/delete/", json::tryMarshal(req)),
                                                    core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::page
