/*
 * Removes one hashtag for a business account handle. Validate checks business_id, username and
 * hashtag in order, the request is posted as JSON, and the reply is decoded with
 * DataPolicy::ObjectOrNull.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Status MentionHashtagRemoveRequest::Validate() const {
  if (business_id.empty()) return fail(std::string(kMentionBusinessIDRequired));
  if (username.empty()) return fail("username is required (Business Account handle)");
  if (hashtag.empty()) return fail("hashtag is required");
  return {};
}

Result<core::Answer<MentionHashtagRemoveResponse>> RemoveMentionHashtag(const core::Client& c,
                                                                        const MentionHashtagRemoveRequest& req) {
  QZ_TRY(req.Validate());
  // ObjectOrNull is passed here, whereas AddMentionHashtag decodes with the default policy.
  return core::decodeAnswer<MentionHashtagRemoveResponse>(
      c.Post("/business/mention/hashtag/remove/", json::marshal(req)), core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::business
