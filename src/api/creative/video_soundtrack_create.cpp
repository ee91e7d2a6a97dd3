/*
 * Builds the optional callback object used by the soundtrack and quick optimization requests.
 * Soundtrack requests are posted as JSON after an advertiser and a video are required.
 */
#include "api/creative/creative.hpp"

namespace qz::api::creative {

Result<std::optional<VideoCallbackInfo>> BuildCallbackInfo(std::string_view url, std::string_view extraJSON) {
  // Both inputs empty gives no callback at all; a URL alone gives an object with only
  // callback_url.
  if (url.empty() && extraJSON.empty()) return std::optional<VideoCallbackInfo>{};
  VideoCallbackInfo info{.callback_url = std::string(url)};
  if (!extraJSON.empty()) {
    // The text must decode into a JSON object map, so text such as [1] or 5 fails and is wrapped
    // with the flag name.
    if (auto st = json::decodeInto(extraJSON, info.callback_extra_info); !st)
      return failWrap("--callback-extra is not valid JSON object", st.error());
  }
  return std::optional<VideoCallbackInfo>(std::move(info));
}

Status VideoSoundtrackCreateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (video_id.empty()) return fail("video_id is required");
  return {};
}

Result<core::Answer<VideoSoundtrackCreateResponse>> CreateVideoSoundtrack(const core::Client& c,
                                                                          const VideoSoundtrackCreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<VideoSoundtrackCreateResponse>(
      c.Post("/creative/video_soundtrack/create/", json::tryMarshal(req)));
}

}  // namespace qz::api::creative
