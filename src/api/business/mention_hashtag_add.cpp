/*
 * Posts a request that adds hashtags for a business account handle. Validate checks business_id,
 * username and hashtags in that order, and the request is sent as JSON through json::marshal.
 */
#include "api/business/messaging.hpp"

namespace qz::api::business {

Status MentionHashtagAddRequest::Validate() const {
  if (business_id.empty()) return fail(std::string(kMentionBusinessIDRequired));
  if (username.empty()) return fail("username is required (Business Account handle)");
  // An empty list fails. No upper count is checked in this code.
  if (hashtags.empty()) return fail("hashtags is required (1-10 hashtags)");
  return {};
}

Result<core::Answer<MentionHashtagAddResponse>> AddMentionHashtag(const core::Client& c,
                                                                  const MentionHashtagAddRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<MentionHashtagAddResponse>(c.Post("/business/mention/hashtag/add/", json::marshal(req)));
}

}  // namespace qz::api::business
