/*
 * Builds and sends the two QCM requests: the rank lookup and the campaign report. Each Get
 * function first builds its query, which checks the required fields one by one in a fixed order.
 * It then sends a GET to its own path and decodes the answer into the typed response. The report
 * request also requires a country code, but sends it as a header.
 */
#include "api/qzo/qzo.hpp"

namespace qz::api::qzo {

Result<core::Query> BuildQcmRankQuery(const QcmRankRequest& req) {
  // The checks run in order, so the first empty field decides the error. A request missing both
  // the account id and the ranking type reports only the account id.
  if (req.QZOQCMAccountID.empty()) return fail("qzo_qcm_account_id is required");
  if (req.RankingType.empty()) return fail("ranking_type is required");
  if (req.TimePeriod.empty()) return fail("time_period is required");
  if (req.TimePeriodLookback.empty()) return fail("time_period_lookback is required");
  if (req.LabelID.empty()) return fail("label_id is required");
  if (req.CountryCode.empty()) return fail("country_code is required");
  core::QueryBuilder q;
  q.set("qzo_qcm_account_id", req.QZOQCMAccountID)
      .set("ranking_type", req.RankingType)
      .set("time_period", req.TimePeriod)
      .set("time_period_lookback", req.TimePeriodLookback)
      .set("label_id", req.LabelID)
      .set("country_code", req.CountryCode);
  // Paging is left unchecked here, unlike the six required fields above.
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<QcmRankResponse>> GetQcmRank(const core::Client& c, const QcmRankRequest& req) {
  // The query is built, and so validated, before any request is made.
  QZ_TRY_ASSIGN(auto query, BuildQcmRankQuery(req));
  return core::decodeAnswer<QcmRankResponse>(c.Get("/qzo/qcm/rank/", query));
}

// The country code travels in the Country-Code header, not in the query.
Result<core::Query> BuildQcmReportQuery(const QcmReportRequest& req) {
  if (req.QZOQCMAccountID.empty()) return fail("qzo_qcm_account_id is required");
  if (req.CampaignID.empty()) return fail("campaign_id is required");
  // The country code is checked here even though this builder never puts it in the query. This
  // keeps GetQcmReport from sending a request without its header.
  if (req.CountryCode.empty()) return fail("country_code header is required");
  core::QueryBuilder q;
  q.set("qzo_qcm_account_id", req.QZOQCMAccountID)
      .set("campaign_id", req.CampaignID)
      .text("start_date", req.StartDate)
      .text("end_date", req.EndDate);
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<QcmReportResponse>> GetQcmReport(const core::Client& c, const QcmReportRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildQcmReportQuery(req));
  return core::decodeAnswer<QcmReportResponse>(
      c.GetWithHeaders("/qzo/qcm/report/", query, {{"Country-Code", req.CountryCode}}));
}

}  // namespace qz::api::qzo
