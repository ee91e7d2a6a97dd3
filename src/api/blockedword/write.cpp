/*
 * Validates and posts the three blocked-word edits. Create and delete share one rule, an
 * advertiser_id and a non-empty word list, while update needs the advertiser plus both the old and
 * the new word. Each call validates first, so a rejected request is never posted. Each then
 * decodes its empty answer record only when data is present.
 */
#include "api/blockedword/blockedword.hpp"

namespace qz::api::blockedword {

Status CreateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (blocked_words.empty()) return fail("blocked_words is required");
  return {};
}

Status DeleteRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (blocked_words.empty()) return fail("blocked_words is required");
  return {};
}

// The checks run in field order, so with all three empty the error names advertiser_id first.
Status UpdateRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  if (old_word.empty()) return fail("old_word is required");
  if (new_word.empty()) return fail("new_word is required");
  return {};
}

Result<core::Answer<CreateResponse>> Create(const core::Client& c, const CreateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CreateResponse>(c.Post("/blockedword/create/", json::marshal(req)),
                                            core::DataPolicy::WhenPresent);
}

Result<core::Answer<DeleteResponse>> Delete(const core::Client& c, const DeleteRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<DeleteResponse>(c.Post("/blockedword/delete/", json::marshal(req)),
                                            core::DataPolicy::WhenPresent);
}

Result<core::Answer<UpdateResponse>> Update(const core::Client& c, const UpdateRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<UpdateResponse>(c.Post("/blockedword/update/", json::marshal(req)),
                                            core::DataPolicy::WhenPresent);
}

}  // namespace qz::api::blockedword
