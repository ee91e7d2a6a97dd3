/*
 * Builds the marketplace creator search query from many optional filters and sends it by GET. The
 * account id and at least one country code are required. Lists and strings go straight to the
 * builder, while the optional<double> filters pass through a small lambda.
 */
#include "api/qzo/qzo.hpp"

namespace qz::api::qzo {

// Each number filter only when given, a given 0 included, in plain decimal digits.
Result<core::Query> BuildQcmCreatorDiscoverQuery(const QcmCreatorDiscoverRequest& req) {
  if (req.QZOQCMAccountID.empty()) return fail("qzo_qcm_account_id is required");
  // An empty CountryCodes vector is refused, though every other list may be empty.
  if (req.CountryCodes.empty()) return fail("country_codes is required");
  core::QueryBuilder q;
  // The lambda captures the builder by reference, so each call adds to the same query; for
  // example, MinFollowers 5000 with MaxFollowers unset yields min_followers alone.
  auto number = [&q](std::string_view key, const std::optional<double>& v) {
    if (v) q.number(key, *v);
  };
  q.set("qzo_qcm_account_id", req.QZOQCMAccountID)
      .list("country_codes", req.CountryCodes)
      .list("state_provinces", req.StateProvinces)
      .list("content_label_ids", req.ContentLabelIDs)
      .list("industry_label_ids", req.IndustryLabelIDs);
  number("min_followers", req.MinFollowers);
  number("max_followers", req.MaxFollowers);
  q.list("languages", req.Languages);
  number("min_creator_price", req.MinCreatorPrice);
  number("max_creator_price", req.MaxCreatorPrice);
  q.text("creator_price_currency", req.CreatorPriceCurrency);
  number("min_avg_views", req.MinAvgViews);
  number("max_avg_views", req.MaxAvgViews);
  number("min_median_views", req.MinMedianViews);
  number("max_median_views", req.MaxMedianViews);
  number("min_engagement_rate", req.MinEngagementRate);
  number("max_engagement_rate", req.MaxEngagementRate);
  q.list("follower_country_codes", req.FollowerCountryCodes)
      .text("follower_gender_ratio", req.FollowerGenderRatio)
      .text("follower_age", req.FollowerAge)
      .text("keyword_search", req.KeywordSearch)
      .text("sort_field", req.SortField)
      .text("sort_order", req.SortOrder);
  // Paging goes last through positive, as in the other list builders.
  q.positive("page", req.Page).positive("page_size", req.PageSize);
  return q.take();
}

Result<core::Answer<QcmCreatorDiscoverResponse>> GetQcmCreatorDiscover(const core::Client& c,
                                                                       const QcmCreatorDiscoverRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildQcmCreatorDiscoverQuery(req));
  return core::decodeAnswer<QcmCreatorDiscoverResponse>(c.Get("/qzo/qcm/creator/discover/", query));
}

}  // namespace qz::api::qzo
