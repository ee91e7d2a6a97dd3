// The Flarix Ads authorization state of a creator-marketplace post (GET /qcm/qz_video/status/).
#pragma once

#include <cstdint>
#include <string>

#include "core/api.hpp"

namespace qz::api::qcm {

// Both fields are required; BuildQZVideoStatusQuery checks VideoID first.
struct QZVideoStatusRequest {
  std::string VideoID;
  std::string QCMAccountID;
};

struct QZVideoStatusResponse {
  std::string video_id, auth_status, auth_status_updated_time;
  // These counters are decoded as json::Int, unlike the string-typed times and codes around them.
  json::Int num_remaining_request, requested_authorization_days;
  std::string auth_code, auth_code_start_time, auth_code_end_time, auth_code_status;
};
QZ_JSON(QZVideoStatusResponse, video_id, auth_status, auth_status_updated_time, num_remaining_request,
        requested_authorization_days, auth_code, auth_code_start_time, auth_code_end_time, auth_code_status)

Result<core::Query> BuildQZVideoStatusQuery(const QZVideoStatusRequest& req);
// Sends a GET built by BuildQZVideoStatusQuery, which is declared separately so the query can be
// built without a client.
Result<core::Answer<QZVideoStatusResponse>> GetQZVideoStatus(const core::Client& c, const QZVideoStatusRequest& req);

}  // namespace qz::api::qcm
