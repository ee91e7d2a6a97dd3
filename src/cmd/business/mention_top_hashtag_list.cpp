/*
 * Defines `mention top-hashtag list`. call sends the business ID and the optional region list to
 * ListMentionTopHashtags. human prints each returned hashtag with its count. No cursor is
 * involved: the whole answer comes back from one call.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace mention_top_hashtag_list {

constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kMentionRegions};

constexpr std::string_view kLong = R"(List the top 20 hashtags used in public posts of the last 90 days that mention the
Business Account.

Token: the Quazel user OAuth token (--qz-access-token) with the scope biz.brand.insights,
NOT the Marketing API token; --business-id is the open_id returned by
`qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id

Optional:
  --regions           Region codes

Example:
  qzcli business mention top-hashtag list --qz-access-token=act.xxx --business-id=OPEN_ID --human)";

Status human(const api::business::MentionTopHashtagListResponse& r) {
  return output::PrintList(r.results, "no top hashtags in the lookback window", output::NoFooter{},
                           [](const api::business::TopHashtag& h) { gofmt::outf("#%-30s  %d\n", h.hashtag, h.count); });
}

Result<core::Answer<api::business::MentionTopHashtagListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Only the business ID and regions go into the request. The access token flag is listed in
  // kFlags but is not read here.
  api::business::MentionTopHashtagListRequest req{.BusinessID = ctx.str(kBusinessID),
                                                  .Regions = ctx.list(kMentionRegions)};
  return api::business::ListMentionTopHashtags(s.client, req);
}

}  // namespace mention_top_hashtag_list

QZ_COMMAND(mentionTopHashtagListCmd, {
    .use = "list",
    .short_help = "List top 20 hashtags in mentioned posts (GET /business/mention/top_hashtag/list/)",
    .long_help = mention_top_hashtag_list::kLong,
    .flags = mention_top_hashtag_list::kFlags,
    .run = cli::Answered<mention_top_hashtag_list::call, mention_top_hashtag_list::human>,
});

}  // namespace qz::cmd::business
