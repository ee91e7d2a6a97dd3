// Pages and the fields of an Instant Form.
#include "api/page/page.hpp"

#include "core/require.hpp"

namespace qz::api::page {

Result<core::Query> BuildGetQuery(const GetRequest& req) {
  // Only one of the two IDs is needed, and both may be sent together.
  QZ_TRY(core::requireAny({{"advertiser_id", req.AdvertiserID}, {"library_id", req.LibraryID}}));
  core::QueryBuilder q;
  q.text("advertiser_id", req.AdvertiserID)
      .text("library_id", req.LibraryID)
      .positive("page", req.Page)
      .positive("page_size", req.PageSize)
      .text("status", req.Status)
      .text("title", req.Title);
  // The time range goes in as one record and only when set, so an unset range adds no key.
  if (req.UpdateRange) q.record("update_time_range", *req.UpdateRange);
  // business_type and business_types are separate keys, and nothing here stops both from being
  // sent.
  q.text("business_type", req.BusinessType).list("business_types", req.BusinessTypes);
  return q.take();
}

// GET /page/get/ is called only with a query that BuildGetQuery produced.
Result<core::Answer<GetResponse>> GetPages(const core::Client& c, const GetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildGetQuery(req));
  return core::decodeAnswer<GetResponse>(c.Get("/page/get/", query));
}

// Unlike the page list, this needs both keys, not just one of them.
Result<core::Query> BuildFieldGetQuery(const FieldGetRequest& req) {
  QZ_TRY(core::requireAll({{"advertiser_id", req.AdvertiserID}, {"page_id", req.PageID}}));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("page_id", req.PageID);
  return q.take();
}

Result<core::Answer<FieldGetResponse>> GetField(const core::Client& c, const FieldGetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildFieldGetQuery(req));
  return core::decodeAnswer<FieldGetResponse>(c.Get("/page/field/get/", query));
}

}  // namespace qz::api::page
