/*
 * Wraps the feature terms calls. Check and Get require advertiser_id and term_type and send them
 * as GET query fields, with Get adding an unchecked lang. Confirm validates the same two fields
 * and POSTs the request as JSON. A missing field stops each call before any request, and all
 * answers use the WhenPresent decoding policy.
 */
#include "api/term/term.hpp"

#include "core/require.hpp"

namespace qz::api::term {

Result<core::Query> BuildCheckQuery(const CheckRequest& req) {
  QZ_TRY(core::requireAll({{"advertiser_id", req.AdvertiserID}, {"term_type", req.TermType}}));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("term_type", req.TermType);
  return q.take();
}

Result<core::Answer<CheckResponse>> Check(const core::Client& c, const CheckRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildCheckQuery(req));
  return core::decodeAnswer<CheckResponse>(c.Get("/term/check/", query), core::DataPolicy::WhenPresent);
}

// Same two fields as BuildCheckQuery, but on the snake_case members that form the JSON body.
Status ConfirmRequest::Validate() const {
  return core::requireAll({{"advertiser_id", advertiser_id}, {"term_type", term_type}});
}

Result<core::Answer<ConfirmResponse>> Confirm(const core::Client& c, const ConfirmRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<ConfirmResponse>(c.Post("/term/confirm/", json::tryMarshal(req)),
                                             core::DataPolicy::WhenPresent);
}

Result<core::Query> BuildGetQuery(const GetRequest& req) {
  QZ_TRY(core::requireAll({{"advertiser_id", req.AdvertiserID}, {"term_type", req.TermType}}));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID).set("term_type", req.TermType).text("lang", req.Lang);
  return q.take();
}

Result<core::Answer<GetResponse>> Get(const core::Client& c, const GetRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildGetQuery(req));
  return core::decodeAnswer<GetResponse>(c.Get("/term/get/", query), core::DataPolicy::WhenPresent);
}

}  // namespace qz::api::term
