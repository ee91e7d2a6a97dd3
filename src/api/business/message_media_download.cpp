/*
 * Checks the five media-download fields in declaration order, then posts the request as JSON and
 * decodes the answer's download URL. The first empty field decides the single error returned, and
 * no request is sent after a failure.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Status MediaDownloadRequest::Validate() const {
  if (business_id.empty()) return fail("business_id is required");
  if (conversation_id.empty()) return fail("conversation_id is required");
  if (message_id.empty()) return fail("message_id is required");
  if (media_id.empty()) return fail("media_id is required");
  if (media_type.empty()) return fail("media_type is required (IMAGE / VIDEO)");
  return {};
}

Result<core::Answer<MediaDownloadResponse>> DownloadMedia(const core::Client& c, const MediaDownloadRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<MediaDownloadResponse>(c.Post("/business/message/media/download/", json::marshal(req)));
}

}  // namespace qz::api::business
