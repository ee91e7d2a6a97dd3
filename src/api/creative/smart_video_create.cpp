/*
 * Posts a caller-supplied JSON body unchanged to start a smart video task, after checking for
 * advertiser_id, layout and style.
 */
#include "api/creative/creative.hpp"
#include "core/body.hpp"

namespace qz::api::creative {

Result<core::Answer<SmartVideoCreateSummary>> CreateSmartVideo(const core::Client& c, std::string_view body) {
  QZ_TRY(body::validateBodyHasFields(body, smartVideoRequiredFields));
  return core::decodeAnswer<SmartVideoCreateSummary>(c.Post("/creative/smart_video/create/", body));
}

}  // namespace qz::api::creative
