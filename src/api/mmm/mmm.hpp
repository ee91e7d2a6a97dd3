// Marketing-mix (MMM) data requests (/mmm/api/...).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::mmm {

inline constexpr std::array<std::string_view, 2> createRequiredTopLevel = {"advertiser_ids", "request_info"};

struct CreateSummary {
  std::string mmm_request_id;
};
QZ_JSON(CreateSummary, mmm_request_id)

struct CheckResponse {
  std::string status;
  std::string message;
};
QZ_JSON(CheckResponse, status, message)

struct DownloadResponse {
  std::string download_url;
};
QZ_JSON(DownloadResponse, download_url)

// Each item is a JSON object encoded as text; the items are not decoded further.
struct HistoryResponse {
  std::vector<std::string> historical_requests;
};
QZ_JSON(HistoryResponse, historical_requests)

// validateBodyHasFields with createRequiredTopLevel.
Status ValidateCreateBody(std::string_view body);
// The body is sent as given.
Result<core::Answer<CreateSummary>> CreateMMMRequest(const core::Client& c, std::string_view body);
Result<core::Answer<CheckResponse>> CheckMMMRequest(const core::Client& c, std::string_view mmmRequestID);
Result<core::Answer<DownloadResponse>> DownloadMMMData(const core::Client& c, std::string_view mmmRequestID);
Result<core::Answer<HistoryResponse>> GetMMMHistory(const core::Client& c, std::string_view fromDate,
                                                    std::string_view endDate);

}  // namespace qz::api::mmm
