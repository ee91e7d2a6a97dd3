// Audience insights: potential audience breakdowns (POST /audience/insight/info/) and the
// overlap of custom audiences (GET /audience/insight/overlap/).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"
#include "core/decode.hpp"

namespace qz::api::audience {

inline constexpr std::array<std::string_view, 2> insightInfoRequiredFields = {"advertiser_id", "dimensions"};

// Each key of the answer's `data` object with its value's JSON text as received, in the order
// received.
struct InsightInfoSummary {
  std::vector<json::RawMember> data;
};

// validateBodyHasFields with insightInfoRequiredFields.
Status ValidateInsightInfoBody(std::string_view body);
// Posts the merged body; `data` is read only when present and only when it is an object.
Result<core::Answer<InsightInfoSummary>> GetInsightInfo(const core::Client& c, std::string_view body);

struct InsightOverlapRequest {
  std::string AdvertiserID;
  std::string BenchmarkCustomAudienceID;
  std::vector<std::string> ComparisonCustomAudienceIDs;
};

struct BenchmarkAudience {
  std::string audience_id;
  std::string audience_name;
  int64_t audience_size = 0;
  std::string targetable_users_count_range;
};
QZ_JSON(BenchmarkAudience, audience_id, audience_name, audience_size, targetable_users_count_range)

struct ComparisonAudience {
  std::string audience_id;
  std::string audience_name;
  int64_t audience_size = 0;
  std::string targetable_users_count_range;
  std::string benchmark_overlap_rate;
  std::string benchmark_overlap_rate_range;
  std::string benchmark_overlap_count_range;
};
QZ_JSON(ComparisonAudience, audience_id, audience_name, audience_size, targetable_users_count_range,
        benchmark_overlap_rate, benchmark_overlap_rate_range, benchmark_overlap_count_range)

struct InsightOverlapResponse {
  std::optional<BenchmarkAudience> benchmark_audience;
  std::vector<ComparisonAudience> comparison_audiences;
};
QZ_JSON(InsightOverlapResponse, benchmark_audience, comparison_audiences)

Result<core::Query> BuildInsightOverlapQuery(const InsightOverlapRequest& req);
Result<core::Answer<InsightOverlapResponse>> GetInsightOverlap(const core::Client& c, const InsightOverlapRequest& req);

}  // namespace qz::api::audience
