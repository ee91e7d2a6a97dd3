/*
 * Defines the `video publish` subcommand, which starts a publishing task for a public video URL
 * described by a JSON body. run hands cli::runBody the body rules, two flag overrides and
 * PublishVideo. The rules make sure a post_info object exists and validate the body before it is
 * sent. human then reports the returned share_id for use with `publish status`.
 */
#include "api/business/business.hpp"
#include "cli/body_command.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace video_publish {

// Not required, unlike the shared business ID flag, because the value may come from the body
// instead.
constexpr cli::Flag kPublishBusinessID{.name = "business-id", .usage = "Business account open_id (overrides body's business_id)"};
constexpr cli::Flag kVideoURL{.name = "video-url", .usage = "Public video URL to publish (overrides body's video_url)"};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kPublishBusinessID, &kVideoURL,
                                       &cli::kBody,     &cli::kBodyFromFile, &cli::kDryRun};

constexpr std::string_view kLong = R"(Publish a public video, fetched by the platform from a URL, as a post of an owned
Quazel account. The publication runs as a task: follow it with
`qzcli business publish status --publish-id=<share_id>`.

Token: the Quazel user OAuth token (--qz-access-token) with the scope video.publish
(video.upload for a draft); NOT the Marketing API token. --business-id is the open_id
returned by `qzcli qz-user oauth2 token`.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Required body keys: business_id, video_url, post_info. post_info carries the post's optional
settings (caption, branded-content marks, comment / duet / stitch switches, thumbnail offset,
AI-generated mark, upload to draft, music and others); the platform requires it even when
empty, so an empty object is added when the body has none.

Flag overrides (priority: flag > body; an empty flag keeps the body's value):
  --business-id   Business account open_id
  --video-url     Public video URL

  --dry-run       Print the checked body and exit; do not call the API

The platform allows 6 posts a minute and 15 a day per account.

Example:
  qzcli business video publish --qz-access-token=act.xxx --business-id=OPEN_ID \
    --video-url=https://example.com/v.mp4 --body='{"post_info":{"title":"Hello #fyp"}}' --dry-run)";

// Object keys that runBody makes sure exist. post_info is listed because the platform needs it
// even when it is empty.
constexpr std::string_view kEnsured[] = {"post_info"};

// advertiserIntoBody is false, so no advertiser ID is put into the body. NullOrEmptyText matches
// the help's rule that an empty override flag keeps the body's value. ValidateVideoPublishBody
// checks the merged result.
constexpr cli::BodyRules kRules{.advertiserIntoBody = false,
                                .skip = body::Skip::NullOrEmptyText,
                                .ensureObjects = kEnsured,
                                .validate = api::business::ValidateVideoPublishBody};

Status human(const api::business::VideoPublishSummary& r) {
  // The note goes to standard error and the bare share_id to standard output, so a script can
  // capture the ID on its own.
  gofmt::errf("publish task started: share_id=%s (poll status via 'qzcli business publish status')\n", r.share_id);
  gofmt::outf("%s\n", r.share_id);
  return {};
}

Status run(cli::Ctx& ctx) {
  return cli::runBody(ctx, kRules,
                      {body::text("business_id", ctx.str(kPublishBusinessID)), body::text("video_url", ctx.str(kVideoURL))},
                      api::business::PublishVideo, human);
}

}  // namespace video_publish

QZ_COMMAND(videoPublishCmd, {
    .use = "publish",
    .short_help = "Publish a public video post to an owned Quazel account (POST /business/video/publish/)",
    .long_help = video_publish::kLong,
    .flags = video_publish::kFlags,
    .run = video_publish::run,
});

}  // namespace qz::cmd::business
