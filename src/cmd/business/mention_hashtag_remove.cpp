/*
 * Registers the mention hashtag remove command. build turns the business ID, handle and hashtag
 * flags into a MentionHashtagRemoveRequest, cli::Requested sends it through RemoveMentionHashtag
 * with kPlainDryRun for the dry-run path, and human confirms using the request's values.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace mention_hashtag_remove {

// One hashtag per call, as a plain string, unlike the list flag of the add command.
constexpr cli::Flag kHashtag{.name = "hashtag", .usage = "The enabled hashtag to remove", .required = true};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kMentionUsername, &kHashtag, &cli::kDryRun};

constexpr std::string_view kLong = R"(Remove an enabled brand hashtag from the Business Account. A hashtag cannot be removed
within 7 days of being enabled (the platform checks its create_date and answers with an
error). A successful removal answers an empty data object.

Token: the Quazel user OAuth token (--qz-access-token) with the scope biz.brand.insights,
NOT the Marketing API token; --business-id is the open_id returned by
`qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --username          The Business Account's @handle
  --hashtag           The hashtag to remove

Optional:
  --dry-run           Print the body and exit (no check runs)

Example:
  qzcli business mention hashtag-manage remove --qz-access-token=act.xxx --business-id=OPEN_ID \
    --username=mybrand --hashtag=mybrandsummer)";

api::business::MentionHashtagRemoveRequest build(const cli::Ctx& ctx, const cli::Session&) {
  // Fields are copied from the flags without trimming or checks; the 7-day lock is not checked
  // here.
  return {.business_id = ctx.str(kBusinessID),
          .username = ctx.str(kMentionUsername),
          .hashtag = ctx.str(kHashtag)};
}

// The response is not read: the confirmation echoes the hashtag and username from the request.
Status human(const api::business::MentionHashtagRemoveRequest& req,
             const api::business::MentionHashtagRemoveResponse&) {
  gofmt::outf("ok: removed hashtag=%s for username=%s\n", req.hashtag, req.username);
  return {};
}

}  // namespace mention_hashtag_remove

QZ_COMMAND(mentionHashtagRemoveCmd, {
    .use = "remove",
    .short_help = "Remove an enabled brand hashtag from a Business Account (POST /business/mention/hashtag/remove/)",
    .long_help = mention_hashtag_remove::kLong,
    .flags = mention_hashtag_remove::kFlags,
    .run = cli::Requested<mention_hashtag_remove::build, api::business::RemoveMentionHashtag,
                          mention_hashtag_remove::human, kPlainDryRun>,
});

}  // namespace qz::cmd::business
