// Reach & Frequency planning: contracts, delivery time zones, inventory estimates and the
// withdrawal of R&F ad orders (/rf/...).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/api.hpp"

namespace qz::api::rf {

// ---- contract query -----------------------------------------------------------------------

struct ContractQueryRequest {
  // Has no JSON mapping, unlike the response types; BuildContractQueryQuery turns it into a
  // core::Query for QueryContract.
  std::string AdvertiserID;
  std::string IncludedDate;
  std::string RFCampaignType;
};

struct ContractQueryResponse {
  bool has_valid_contract = false;
  // The four dates stay the strings the answer carries; nothing here parses them.
  std::string start_date, end_date, tambry_start_date, tambry_end_date;
};
// QZ_JSON lists the member names themselves as keys, so renaming a member changes the key it
// decodes from.
QZ_JSON(ContractQueryResponse, has_valid_contract, start_date, end_date, tambry_start_date, tambry_end_date)

Result<core::Query> BuildContractQueryQuery(const ContractQueryRequest& req);
Result<core::Answer<ContractQueryResponse>> QueryContract(const core::Client& c, const ContractQueryRequest& req);

// ---- delivery time zones ------------------------------------------------------------------

struct DeliveryTimezoneRequest {
  // Query-only request like ContractQueryRequest; RegionCodes holds the regions whose delivery
  // time zones are asked for.
  std::string AdvertiserID;
  std::vector<std::string> RegionCodes;
};

struct TimezoneInfo {
  // Pairs one region code with its list of delivery time zone strings.
  std::string region_code;
  std::vector<std::string> delivery_timezone;
};
QZ_JSON(TimezoneInfo, region_code, delivery_timezone)

struct DeliveryTimezoneResponse {
  std::vector<TimezoneInfo> timezone_info;
};
QZ_JSON(DeliveryTimezoneResponse, timezone_info)

Result<core::Query> BuildDeliveryTimezoneQuery(const DeliveryTimezoneRequest& req);
Result<core::Answer<DeliveryTimezoneResponse>> GetDeliveryTimezone(const core::Client& c,
                                                                   const DeliveryTimezoneRequest& req);

// ---- inventory estimate -------------------------------------------------------------------

struct AudienceInfo {
  // Every member of AudienceInfo is a list or a string, so QZ_JSON_OMITEMPTY can leave any unset
  // targeting out of the encoded object.
  std::vector<std::string> audience_ids;
  std::vector<std::string> excluded_audience_ids;
  std::vector<std::string> age_groups;
  std::string gender;
  std::vector<std::string> languages;
  std::vector<std::string> location_ids;
  std::vector<std::string> operating_systems;
  std::vector<std::string> network_types;
  std::vector<std::string> device_model_ids;
  // Held as json::Int values, unlike the string ids around it.
  std::vector<json::Int> device_price_ranges;
  std::vector<std::string> carrier_ids;
  std::vector<std::string> interest_category_ids;
  std::string brand_safety_type;
  std::vector<std::string> contextual_tag_ids;
};
QZ_JSON_OMITEMPTY(AudienceInfo, audience_ids, excluded_audience_ids, age_groups, gender, languages, location_ids,
                  operating_systems, network_types, device_model_ids, device_price_ranges, carrier_ids,
                  interest_category_ids, brand_safety_type, contextual_tag_ids)

struct InventoryEstimateRequest {
  std::string AdvertiserID;
  // Optional, so an unset Audience stays distinct from one whose lists are all empty.
  std::optional<AudienceInfo> Audience;
  std::string ScheduleStartTime;
  std::string ScheduleEndTime;
  // Frequency, FrequencySchedule, Budget, PurchasedImpression and PurchasedReach all default to
  // zero when the caller sets nothing.
  int64_t Frequency = 0;
  int64_t FrequencySchedule = 0;
  std::string ObjectiveType;
  std::string CPVVideoDuration;
  std::string FeedType;
  std::string RFPurchasedType;
  double Budget = 0;
  int64_t PurchasedImpression = 0;
  int64_t PurchasedReach = 0;
  std::string RFCampaignType;
};

// Headline numbers of one estimate: the counts use json::Int, while budget, cpm and
// average_frequency are doubles.
struct EstimateBaseInfo {
  double budget = 0;
  double cpm = 0;
  json::Int impression;
  json::Int reach;
  json::Int max_reach;
  double average_frequency = 0;
};
QZ_JSON(EstimateBaseInfo, budget, cpm, impression, reach, max_reach, average_frequency)

struct EstimateDailyCost {
  double cost = 0;
  std::string date;
};
QZ_JSON(EstimateDailyCost, cost, date)

struct EstimateFrequencyPP {
  // One bucket of the per-person frequency distribution: a frequency and the percentage at it.
  json::Int frequency;
  double percentage = 0;
};
QZ_JSON(EstimateFrequencyPP, frequency, percentage)

struct EstimateResult {
  std::optional<EstimateBaseInfo> base_info;
  std::vector<EstimateDailyCost> daily_cost;
  std::vector<EstimateFrequencyPP> frequency_per_person;
};
QZ_JSON(EstimateResult, base_info, daily_cost, frequency_per_person)

struct InventoryEstimateResponse {
  // default_result is a single optional estimate, kept apart from the results list.
  std::optional<EstimateResult> default_result;
  std::vector<EstimateResult> results;
};
QZ_JSON(InventoryEstimateResponse, default_result, results)

Result<core::Query> BuildInventoryEstimateQuery(const InventoryEstimateRequest& req);
// Like the other two reads here, pairs a public Build...Query function with the call that sends
// it.
Result<core::Answer<InventoryEstimateResponse>> GetInventoryEstimate(const core::Client& c,
                                                                     const InventoryEstimateRequest& req);

// ---- order cancel -------------------------------------------------------------------------

struct OrderCancelRequest {
  // Unlike the query-built requests above, this one has snake_case members and a QZ_JSON mapping,
  // because CancelOrder posts it as a JSON body.
  std::string advertiser_id;
  // ValidateOrderCancel requires at least one ad group id here.
  std::vector<std::string> adgroup_ids;
};
QZ_JSON(OrderCancelRequest, advertiser_id, adgroup_ids)

struct OrderCancelResponse {
  std::vector<std::string> fail_adgroup_ids;
};
QZ_JSON(OrderCancelResponse, fail_adgroup_ids)

Status ValidateOrderCancel(const OrderCancelRequest& req);
// Runs ValidateOrderCancel first and posts only a request that passes it.
Result<core::Answer<OrderCancelResponse>> CancelOrder(const core::Client& c, const OrderCancelRequest& req);

}  // namespace qz::api::rf
