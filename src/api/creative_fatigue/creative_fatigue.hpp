// Creative fatigue detection (GET /creative_fatigue/get/).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/api.hpp"

namespace qz::api::creative_fatigue {

// Both dates are plain strings; BuildGetQuery requires each to be non-empty but does not check
// their format.
struct Filtering {
  std::string start_date;
  std::string end_date;
};
QZ_JSON(Filtering, start_date, end_date)

struct GetRequest {
  std::string AdvertiserID;
  std::string AdID;
  // The type makes this optional so that its absence can be reported, but BuildGetQuery fails when
  // it is unset.
  std::optional<Filtering> Filter;
  // Zero, the default, passes BuildGetQuery's sign check; only a negative Page or PageSize is
  // rejected.
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// One row's metrics; each field starts at false or 0.
struct Metrics {
  bool has_fatigue = false;
  double fatigue_index = 0;
  double dnu = 0;
  double dnu_ratio = 0;
  double spend = 0;
  double cost_per_conversion = 0;
  double skan_cost_per_conversion = 0;
};
QZ_JSON(Metrics, has_fatigue, fatigue_index, dnu, dnu_ratio, spend, cost_per_conversion, skan_cost_per_conversion)

struct FatigueRow {
  std::string adgroup_id;
  std::string ad_id;
  std::string date;
  Metrics metrics;
};
QZ_JSON(FatigueRow, adgroup_id, ad_id, date, metrics)

struct GetResponse {
  std::vector<FatigueRow> list;
  std::optional<core::PageInfo> page_info;
};
QZ_JSON(GetResponse, list, page_info)

Result<core::Query> BuildGetQuery(const GetRequest& req);
Result<core::Answer<GetResponse>> Get(const core::Client& c, const GetRequest& req);

}  // namespace qz::api::creative_fatigue
