// The fields of a form and one lead's answers.
#include "api/lead/lead.hpp"

#include "core/require.hpp"

namespace qz::api::lead {

// The query both endpoints share: the lead source first, the owner and the page when given.
Result<core::Query> leadQuery(std::string_view leadSource, std::string_view advertiserID, std::string_view libraryID,
                              std::string_view pageID) {
  QZ_TRY(core::requireAll({{"lead_source", leadSource}}));
  core::QueryBuilder q;
  q.set("lead_source", leadSource)
      .text("advertiser_id", advertiserID)
      .text("library_id", libraryID)
      .text("page_id", pageID);
  return q.take();
}

Result<core::Query> BuildFieldGetQuery(const FieldGetRequest& req) {
  return leadQuery(req.LeadSource, req.AdvertiserID, req.LibraryID, req.PageID);
}

Result<core::Answer<FieldGetResponse>> GetFields(const core::Client& c, const FieldGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildFieldGetQuery(req));
  return core::decodeAnswer<FieldGetResponse>(c.Get("/lead/field/get/", query));
}

Result<core::Query> BuildGetQuery(const GetRequest& req) {
  return leadQuery(req.LeadSource, req.AdvertiserID, req.LibraryID, req.PageID);
}

Result<core::Answer<GetResponse>> Get(const core::Client& c, const GetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildGetQuery(req));
  return core::decodeAnswer<GetResponse>(c.Get("/lead/get/", query));
}

}  // namespace qz::api::lead
