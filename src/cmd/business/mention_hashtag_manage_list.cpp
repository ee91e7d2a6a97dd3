/*
 * Registers the list of brand hashtags enabled for the account. call sends the business ID and
 * handle through ListMentionHashtagManage, and human prints each hashtag with its enable date, in
 * the same line format as the add command.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace mention_hashtag_manage_list {

// Only the token, business ID and handle are taken; there are no paging or filter flags.
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kMentionUsername};

constexpr std::string_view kLong = R"(List the brand hashtags enabled for the Business Account, with the day each was
enabled (create_date, YYYY-MM-DD in UTC).

Token: the Quazel user OAuth token (--qz-access-token) with the scope biz.brand.insights,
NOT the Marketing API token; --business-id is the open_id returned by
`qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --username          The Business Account's @handle

Example:
  qzcli business mention hashtag-manage list --qz-access-token=act.xxx --business-id=OPEN_ID --username=mybrand --human)";

Status human(const api::business::MentionHashtagManageListResponse& r) {
  // NoFooter suppresses any paging footer, and an empty list prints a message instead of nothing.
  return output::PrintList(
      r.hashtag_list, "no enabled hashtags for this Business Account", output::NoFooter{},
      [](const api::business::EnabledHashtag& h) { gofmt::outf("%s  enabled_on=%s\n", h.hashtag, h.create_date); });
}

Result<core::Answer<api::business::MentionHashtagManageListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Username comes from the shared kMentionUsername flag, the same handle flag the add and remove
  // commands use.
  api::business::MentionHashtagManageListRequest req{.BusinessID = ctx.str(kBusinessID),
                                                     .Username = ctx.str(kMentionUsername)};
  return api::business::ListMentionHashtagManage(s.client, req);
}

}  // namespace mention_hashtag_manage_list

QZ_COMMAND(mentionHashtagManageListCmd, {
    .use = "list",
    .short_help = "List enabled brand hashtags for a Business Account (GET /business/mention/hashtag/manage/list/)",
    .long_help = mention_hashtag_manage_list::kLong,
    .flags = mention_hashtag_manage_list::kFlags,
    .run = cli::Answered<mention_hashtag_manage_list::call, mention_hashtag_manage_list::human>,
});

}  // namespace qz::cmd::business
