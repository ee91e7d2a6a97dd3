/*
 * Lists the advertiser's welcome messages, one or two lines each. call copies the type, optional
 * id and paging flags into a list request. human prints each item's id, audit status, number of
 * suggested questions, title and creation time, then a shortened content line, and ends with a
 * paging summary on stderr.
 */
#include "api/creative/creative.hpp"
#include "cli/runtime.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::creative {

namespace auto_message_list {

using cli::FlagKind;
constexpr cli::Flag kType{.name = "auto-message-type", .usage = "Auto-message type (only WELCOME_MESSAGE today)", .def = "WELCOME_MESSAGE"};
constexpr cli::Flag kID{.name = "auto-message-id", .usage = "Filter to a single message by id (skips page_info)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size (1-100, default 10)"};
constexpr const cli::Flag* kFlags[] = {&kType, &kID, &kPageFrom1, &kPageSize};

constexpr std::string_view kLong = R"(List the auto-reply messages of the advertiser's message library, e.g. to find the
auto_message_id values that Quazel DM Ads take.

Required:
  --auto-message-type   Only WELCOME_MESSAGE (default)

Optional:
  --auto-message-id     Look up a single message (the answer then has no page_info)
  --page                Page number, from 1 (default 1)
  --page-size           Page size 1-100 (default 10)

Note: the platform's documentation names the returned list both 'list' and
'auto_message_list'; this command accepts both.

Example:
  qzcli creative auto-message list --page-size=50)";

constexpr size_t kContentWidth = 50;

// Unset flags reach the request as empty strings, or as whatever ctx.integer gives for an unset
// Int flag; the defaults named in the help are not filled in here.
Result<core::Answer<api::creative::ListAutoMessageResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::creative::ListAutoMessageRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .AutoMessageType = ctx.str(kType),
      .AutoMessageID = ctx.str(kID),
      .Page = ctx.integer(kPageFrom1),
      .PageSize = ctx.integer(kPageSize),
  };
  return api::creative::ListAutoMessages(s.client, req);
}

Status human(const api::creative::ListAutoMessageResponse& resp) {
  const auto& items = resp.Items();
  for (const auto& it : items) {
    // Items without a welcome_message are printed against this empty message, so they show qa=0
    // and an empty title and skip the content line.
    static const api::creative::WelcomeMessage kNone{};
    const auto& wm = it.welcome_message ? *it.welcome_message : kNone;
    gofmt::outf("id=%-20s  audit=%-9s  qa=%d  %s  (created %s)\n", it.auto_message_id, it.audit_status,
                wm.suggested_questions.size(), wm.title, it.create_time);
    if (!wm.content.empty()) {
      std::string content = wm.content;
      // Content longer than kContentWidth bytes is cut with cutBytes at that width and gets "…"
      // appended. An 80-byte greeting shows its first 50 bytes plus the ellipsis, while one of
      // exactly 50 bytes prints unchanged.
      if (content.size() > kContentWidth) content = std::string(gofmt::cutBytes(content, kContentWidth)) + "…";
      gofmt::outf("    content: %s\n", content);
    }
  }
  // A single-id lookup comes back without page_info, so the count of shown items stands in for the
  // paging line.
  if (resp.page_info)
    output::PrintPaging(*resp.page_info, output::Paging::SpacedShown, output::Stream::Err, items.size());
  else
    gofmt::errf("shown %d (no page_info — single-id lookup)\n", items.size());
  return {};
}

}  // namespace auto_message_list

QZ_COMMAND(autoMessageListCmd, {
    .use = "list",
    .short_help = "List welcome messages in the advertiser's library (GET /creative/auto_message/get/)",
    .long_help = auto_message_list::kLong,
    .flags = auto_message_list::kFlags,
    .run = cli::Answered<auto_message_list::call, auto_message_list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
