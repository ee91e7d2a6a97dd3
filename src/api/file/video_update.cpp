/*
 * Renames a video by posting the request as JSON once Validate finds both ids and a file_name of 1
 * to 100 bytes. The reply comes back as raw core::Data, with no decoding.
 */
#include "api/file/file.hpp"
#include "core/gofmt.hpp"

namespace qz::api::file {

Status UpdateVideoRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (video_id.empty()) return fail("video_id is required");
  if (file_name.empty()) return fail("file_name is required (1-100 chars)");
  if (file_name.size() > 100) return fail(gofmt::sprintf("file_name max 100 chars, got %d", file_name.size()));
  return {};
}

Result<core::Data> UpdateVideo(const core::Client& c, const UpdateVideoRequest& req) {
  QZ_TRY(req.Validate());
  return c.Post("/file/video/ad/update/", json::marshal(req));
}

}  // namespace qz::api::file
