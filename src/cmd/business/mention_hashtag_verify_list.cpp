/*
 * Defines the `mention hashtag-verify list` command. call reads the business ID and handle flags
 * and sends them to ListMentionHashtagVerify. cli::Answered then hands the answer to human, which
 * prints each returned hashtag as one line. call and human share only the response type.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace mention_hashtag_verify_list {

// Only the Quazel user token flag is listed here, not the global token chain. --username comes
// from the shared kMentionUsername flag.
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kMentionUsername};

constexpr std::string_view kLong = R"(List up to 100 hashtags that qualify as brand hashtags of the Business Account: a
hashtag qualifies with at least 3 posts in the last 90 days, or when it contains the
account's full handle. Enable them with `qzcli business mention hashtag-manage add`.

Token: the Quazel user OAuth token (--qz-access-token) with the scope biz.brand.insights,
NOT the Marketing API token; --business-id is the open_id returned by
`qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --username          The Business Account's @handle

Example:
  qzcli business mention hashtag-verify list --qz-access-token=act.xxx --business-id=OPEN_ID --username=mybrand --human)";

Status human(const api::business::MentionHashtagVerifyListResponse& r) {
  // Each row pads the hashtag to 30 columns after the '#', so the counts line up: "brand" prints
  // as "#brand" padded to 31 characters. No footer is passed because this answer has no cursor.
  return output::PrintList(r.hashtag_list, "no valid brand-mention hashtags (need ≥3 posts in last 90 days)",
                           output::NoFooter{}, [](const api::business::VerifyHashtag& h) {
                             gofmt::outf("#%-30s  posts=%d  likes=%d  rank=%d  created=%s\n", h.hashtag, h.post_count,
                                         h.like_count, h.mention_post_rank, h.create_date);
                           });
}

Result<core::Answer<api::business::MentionHashtagVerifyListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::business::MentionHashtagVerifyListRequest req{.BusinessID = ctx.str(kBusinessID),
                                                     .Username = ctx.str(kMentionUsername)};
  return api::business::ListMentionHashtagVerify(s.client, req);
}

}  // namespace mention_hashtag_verify_list

QZ_COMMAND(mentionHashtagVerifyListCmd, {
    .use = "list",
    .short_help = "List up to 100 valid brand mention hashtags (GET /business/mention/hashtag/verify/list/)",
    .long_help = mention_hashtag_verify_list::kLong,
    .flags = mention_hashtag_verify_list::kFlags,
    .run = cli::Answered<mention_hashtag_verify_list::call, mention_hashtag_verify_list::human>,
});

}  // namespace qz::cmd::business
