/*
 * Validates a request that creates an automatic message and posts it as JSON. The type must match
 * an entry of autoMessageTypes. For WELCOME_MESSAGE the nested welcome message must be present and
 * pass its own checks. Each Validate stops at the first failure and returns one message naming the
 * field, and for suggested questions also its index.
 */
#include <algorithm>

#include "api/creative/creative.hpp"
#include "core/gofmt.hpp"

namespace qz::api::creative {

namespace auto_message_create {
bool knownAutoMessageType(std::string_view t) {
  return std::ranges::find(autoMessageTypes, t) != autoMessageTypes.end();
}
}  // namespace auto_message_create

// Empty text gets its own 'required' message before the lookup, so a missing type and an unknown
// one are told apart.
Status checkAutoMessageType(std::string_view t) {
  if (t.empty()) return fail("auto_message_type is required (only WELCOME_MESSAGE supported)");
  if (!auto_message_create::knownAutoMessageType(t))
    return fail(gofmt::sprintf("auto_message_type %q invalid; only WELCOME_MESSAGE supported", t));
  return {};
}

Status WelcomeMessage::Validate() const {
  if (title.empty()) return fail("welcome_message.title is required");
  if (content.empty()) return fail("welcome_message.content is required");
  // Sizes are byte counts, so UTF-8 text with multi-byte characters reaches the 200 limit with
  // fewer visible characters.
  if (content.size() > 200) return fail(gofmt::sprintf("welcome_message.content max 200 chars, got %d", content.size()));
  // Zero questions and four or more both fail; with four the message ends 'count 1-3, got 4'.
  if (suggested_questions.empty() || suggested_questions.size() > 3)
    return fail(gofmt::sprintf("welcome_message.suggested_questions count 1-3, got %d", suggested_questions.size()));
  for (size_t i = 0; i < suggested_questions.size(); ++i) {
    const auto& sq = suggested_questions[i];
    if (sq.question.empty()) return fail(gofmt::sprintf("welcome_message.suggested_questions[%d].question is required", i));
    if (sq.question.size() > 70)
      return fail(gofmt::sprintf("welcome_message.suggested_questions[%d].question max 70 chars, got %d", i,
                                 sq.question.size()));
    if (sq.answer.empty()) return fail(gofmt::sprintf("welcome_message.suggested_questions[%d].answer is required", i));
    if (sq.answer.size() > 500)
      return fail(gofmt::sprintf("welcome_message.suggested_questions[%d].answer max 500 chars, got %d", i,
                                 sq.answer.size()));
  }
  return {};
}

Status CreateAutoMessageRequest::Validate() const {
  if (advertiser_id.empty()) return fail("advertiser_id is required");
  QZ_TRY(checkAutoMessageType(auto_message_type));
  // Since checkAutoMessageType admits no other type, every request that gets this far takes this
  // branch.
  if (auto_message_type == "WELCOME_MESSAGE") {
    if (!welcome_message) return fail("welcome_message is required when auto_message_type=WELCOME_MESSAGE");
    QZ_TRY(welcome_message->Validate());
  }
  return {};
}

Result<core::Answer<CreateAutoMessageResponse>> CreateAutoMessage(const core::Client& c,
                                                                  const CreateAutoMessageRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<CreateAutoMessageResponse>(c.Post("/creative/auto_message/create/", json::marshal(req)));
}

}  // namespace qz::api::creative
