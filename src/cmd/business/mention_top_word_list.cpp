/*
 * Defines `mention top-word list`, the keyword counterpart of top-hashtag list. call sends the
 * business ID and regions to ListMentionTopWords, and human prints each keyword with its count on
 * its own line. The answer is not paged, so human passes NoFooter.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace mention_top_word_list {

constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kMentionRegions};

constexpr std::string_view kLong = R"(List the top 20 keywords used in public posts of the last 90 days that mention the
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
  qzcli business mention top-word list --qz-access-token=act.xxx --business-id=OPEN_ID --regions=US,GB --human)";

Status human(const api::business::MentionTopWordListResponse& r) {
  return output::PrintList(r.results, "no top keywords in the lookback window", output::NoFooter{},
                           [](const api::business::TopWord& w) { gofmt::outf("%-30s  %d\n", w.word, w.count); });
}

Result<core::Answer<api::business::MentionTopWordListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The token flag is listed in kFlags but is not copied into the request.
  api::business::MentionTopWordListRequest req{.BusinessID = ctx.str(kBusinessID),
                                               .Regions = ctx.list(kMentionRegions)};
  return api::business::ListMentionTopWords(s.client, req);
}

}  // namespace mention_top_word_list

QZ_COMMAND(mentionTopWordListCmd, {
    .use = "list",
    .short_help = "List top 20 keywords in mentioned posts (GET /business/mention/top_word/list/)",
    .long_help = mention_top_word_list::kLong,
    .flags = mention_top_word_list::kFlags,
    .run = cli::Answered<mention_top_word_list::call, mention_top_word_list::human>,
});

}  // namespace qz::cmd::business
