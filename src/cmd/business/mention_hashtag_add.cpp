/*
 * Registers the mention hashtag add command, which enables brand hashtags for the account. build
 * copies the business ID, handle and hashtag list into a MentionHashtagAddRequest, cli::Requested
 * sends it through AddMentionHashtag with kPlainDryRun for the dry-run path, and human lists the
 * hashtags the response reports as enabled.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace mention_hashtag_add {

// Required and a StringSlice, so several hashtags can go in one flag; the 1-10 bound is only
// stated in the usage text and not checked in this file.
constexpr cli::Flag kHashtags{.name = "hashtags", .kind = cli::FlagKind::StringSlice, .usage = "Hashtags to enable (1-10 per request)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kMentionUsername, &kHashtags, &cli::kDryRun};

constexpr std::string_view kLong = R"(Enable brand hashtags for the Business Account, so that posts carrying them are
listed by `qzcli business mention hashtag-video list` (after 24 hours).

A hashtag qualifies with at least 3 posts in the last 90 days (see
`qzcli business mention hashtag-verify list`) or when it contains the account's full
handle. An account may enable at most 50 hashtags, at most 10 per request; an enabled
hashtag cannot be removed for 7 days. The platform enforces these limits.

Token: the Quazel user OAuth token (--qz-access-token) with the scope biz.brand.insights,
NOT the Marketing API token; --business-id is the open_id returned by
`qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --username          The Business Account's @handle
  --hashtags          Hashtags to enable (repeat the flag or separate by commas)

Optional:
  --dry-run           Print the body and exit (no check runs)

Example:
  qzcli business mention hashtag-manage add --qz-access-token=act.xxx --business-id=OPEN_ID \
    --username=mybrand --hashtags=mybrand,mybrandsummer --human)";

// The request argument is ignored, so what prints is the list returned, not the hashtags sent.
Status human(const api::business::MentionHashtagAddRequest&, const api::business::MentionHashtagAddResponse& r) {
  // NoFooter leaves out any paging footer; an empty hashtag_list prints the check-the-request
  // message.
  return output::PrintList(
      r.hashtag_list, "no hashtags returned (check the request)", output::NoFooter{},
      [](const api::business::EnabledHashtag& h) { gofmt::outf("%s  enabled_on=%s\n", h.hashtag, h.create_date); });
}

api::business::MentionHashtagAddRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.business_id = ctx.str(kBusinessID),
          .username = ctx.str(kMentionUsername),
          .hashtags = ctx.list(kHashtags)};
}

}  // namespace mention_hashtag_add

QZ_COMMAND(mentionHashtagAddCmd, {
    .use = "add",
    .short_help = "Enable brand hashtags for a Business Account (POST /business/mention/hashtag/add/)",
    .long_help = mention_hashtag_add::kLong,
    .flags = mention_hashtag_add::kFlags,
    .run = cli::Requested<mention_hashtag_add::build, api::business::AddMentionHashtag, mention_hashtag_add::human,
                          kPlainDryRun>,
});

}  // namespace qz::cmd::business
