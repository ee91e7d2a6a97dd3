/*
 * Defines `mention video get` through cli::Requested. build turns the flags into a
 * MentionVideoGetRequest, GetMentionVideo sends it, and human receives both that request and the
 * full answer. Dry run is turned off with kNoDryRun. The response body is printed as raw JSON
 * rather than read through typed fields.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace mention_video_get {

// Required because the lookup is by post ID. Its value is the content.video_id taken from a
// mentions webhook event.
constexpr cli::Flag kItemID{.name = "item-id", .usage = "Post ID (content.video_id of the mentions webhook event)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kItemID, &kMentionFields};

constexpr std::string_view kLong = R"(Get the details of a post that mentioned the Business Account, from a mentions
webhook event: call it within 48 hours of the event, with its content.video_id as
--item-id. The answer's video is passed on untouched (read it from the default JSON
output; human mode prints it the same way).

Token: the Quazel user OAuth token (--qz-access-token) with the scope biz.brand.insights,
NOT the Marketing API token; --business-id is the open_id returned by
`qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --item-id           Post ID from the webhook event

Optional:
  --fields            Fields to return (platform default item_id, caption)

Example:
  qzcli business mention video get --qz-access-token=act.xxx --business-id=OPEN_ID --item-id=7300000000000000000)";

api::business::MentionVideoGetRequest build(cli::Ctx& ctx, cli::Session&) {
  // The session is unused: everything comes from the flags, and --fields is the only optional one.
  return {.BusinessID = ctx.str(kBusinessID), .ItemID = ctx.str(kItemID), .Fields = ctx.list(kMentionFields)};
}

// The raw answer in both modes: the video is passed on untouched.
Status human(const api::business::MentionVideoGetRequest& req,
             const core::Answer<api::business::MentionVideoGetResponse>& a) {
  // The item ID goes to stderr through errf, so stdout carries only the JSON printed from a.raw.
  gofmt::errf("item_id=%s (raw video payload below)\n", req.ItemID);
  return output::PrintRawJSON(a.raw);
}

}  // namespace mention_video_get

QZ_COMMAND(mentionVideoGetCmd, {
    .use = "get",
    .short_help = "Get mentioned post details from webhook (GET /business/mention/video/get/)",
    .long_help = mention_video_get::kLong,
    .flags = mention_video_get::kFlags,
    .run = cli::Requested<mention_video_get::build, api::business::GetMentionVideo, mention_video_get::human,
                          cli::kNoDryRun>,
});

}  // namespace qz::cmd::business
