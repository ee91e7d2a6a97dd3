// What the messaging, mention and all-in-one ad commands of `business` share, besides the
// sequences of business.hpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/business/messaging.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/listing.hpp"

namespace qz::cmd::business {

// An optional count as the mention layouts print it: its value, or "null" when absent.
inline std::string optCount(const std::optional<int64_t>& v) { return v ? std::to_string(*v) : "null"; }

// The flags the mention lists share.
inline constexpr cli::Flag kMentionFields{.name = "fields", .kind = cli::FlagKind::StringSlice, .usage = "Fields to return"};
inline constexpr cli::Flag kMentionNumberOfDays{.name = "number-of-days", .kind = cli::FlagKind::Int, .usage = "Lookback window in days, 1-90 (platform default 90)"};
inline constexpr cli::Flag kMentionRegions{.name = "regions", .kind = cli::FlagKind::StringSlice, .usage = "Region codes to filter by"};
inline constexpr cli::Flag kMentionCursor{.name = "cursor", .kind = cli::FlagKind::Int, .usage = "Cursor from the previous answer"};
inline constexpr cli::Flag kMentionUsername{.name = "username", .usage = "The Business Account's @handle", .required = true};
inline constexpr cli::Flag kMentionSortType{.name = "sort-type", .usage = "ASC / DESC (platform default DESC)"};

// The request of the mentioned-post and mention-comment lists, from their shared flags and the
// two each declares with its own help.
inline api::business::MentionVideoListRequest mentionListRequest(const cli::Ctx& ctx, cli::FlagKey sortField,
                                                                 cli::FlagKey maxCount) {
  return {.BusinessID = ctx.str(kBusinessID),
          .Fields = ctx.list(kMentionFields),
          .SortField = ctx.str(sortField),
          .SortType = ctx.str(kMentionSortType),
          .NumberOfDays = ctx.integer(kMentionNumberOfDays),
          .Regions = ctx.list(kMentionRegions),
          .Cursor = ctx.integer(kMentionCursor),
          .MaxCount = ctx.integer(maxCount)};
}

// The content flags of `auto-message create` and `update`.
inline constexpr cli::Flag kWelcomeContent{.name = "welcome-content", .usage = "WELCOME_MESSAGE content (max 250 characters)"};
inline constexpr cli::Flag kQuestion{.name = "question", .usage = "SUGGESTED_QUESTION question (max 80 characters)"};
inline constexpr cli::Flag kAnswer{.name = "answer", .usage = "SUGGESTED_QUESTION answer (max 200 characters)"};
inline constexpr cli::Flag kPromptTitle{.name = "title", .usage = "CHAT_PROMPT title (max 18 characters)"};
inline constexpr cli::Flag kChatContent{.name = "chat-content", .usage = "CHAT_PROMPT content (max 150 characters)"};

// The content records from those flags alone, whatever the type: each record when one of its
// flags is not empty, each key only when its own flag is not empty.
template <class Req>
void fillAutoMessageContent(const cli::Ctx& ctx, Req& req) {
  if (const auto& w = ctx.str(kWelcomeContent); !w.empty()) req.welcome_message = api::business::AutoMessageWelcome{w};
  if (const auto &q = ctx.str(kQuestion), &a = ctx.str(kAnswer); !q.empty() || !a.empty())
    req.suggested_question = api::business::AutoMessageSuggestedQuestion{q, a};
  if (const auto &t = ctx.str(kPromptTitle), &c = ctx.str(kChatContent); !t.empty() || !c.empty())
    req.chat_prompt = api::business::AutoMessageChatPrompt{t, c};
}

}  // namespace qz::cmd::business
