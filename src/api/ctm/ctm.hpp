// Click-to-message ads (/ctm/...): the ad account's message event sets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/api.hpp"

namespace qz::api::ctm {

struct MessageEventSetGetRequest {
  std::string AdvertiserID;
  std::string MessagingAppType;
  std::string MessagingAppAccountID;
  std::string MessageEventName;
  std::vector<std::string> MessageEventSetIDs;
};

struct MessageEventSet {
  std::string message_event_set_id, message_event_name, create_time;
};
QZ_JSON(MessageEventSet, message_event_set_id, message_event_name, create_time)

struct MessageEventSetGetResponse {
  std::vector<MessageEventSet> message_event_set_list;  // every event set of the ad account
  std::optional<MessageEventSet> matched_event_set;     // the one tied to the given account
};
QZ_JSON(MessageEventSetGetResponse, message_event_set_list, matched_event_set)

Result<core::Query> BuildMessageEventSetGetQuery(const MessageEventSetGetRequest& req);
Result<core::Answer<MessageEventSetGetResponse>> GetMessageEventSet(const core::Client& c,
                                                                    const MessageEventSetGetRequest& req);

}  // namespace qz::api::ctm
