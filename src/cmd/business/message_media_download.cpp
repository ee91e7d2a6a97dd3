/*
 * Defines `business message media download`, which asks the platform for a temporary address of an
 * image or video received in a message. build copies the five identifying flags into a
 * MediaDownloadRequest. cli::Requested sends it with DownloadMedia under the kEscapedDryRun form
 * and then calls human with the request and the answer. Nothing is fetched here: the user
 * downloads the address themselves, with the x-user header the help describes.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace message_media_download {

constexpr cli::Flag kConversationID{.name = "conversation-id", .usage = "Conversation ID", .required = true};
constexpr cli::Flag kMessageID{.name = "message-id", .usage = "Message ID", .required = true};
constexpr cli::Flag kMediaID{.name = "media-id", .usage = "Media ID (image.media_id or video.media_id of the message)", .required = true};
// Nothing here restricts the value to IMAGE or VIDEO; it goes into the request as typed.
constexpr cli::Flag kMediaType{.name = "media-type", .usage = "IMAGE / VIDEO", .required = true};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kConversationID, &kMessageID,
                                       &kMediaID,       &kMediaType,      &cli::kDryRun};

constexpr std::string_view kLong = R"(Get the download address of an image or video received in a message. The command
returns the address only; it fetches nothing.

The address is valid for 24 hours (call again for a new one) and must be fetched with the
header `x-user: <qz-access-token>` carrying the user token (not an Authorization header).

Token: the Quazel user OAuth token (--qz-access-token), NOT the Marketing API token;
--business-id is the open_id returned by `qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --conversation-id   Conversation ID
  --message-id        Message ID
  --media-id          Media ID
  --media-type        IMAGE or VIDEO

Optional:
  --dry-run           Print the request body and exit (no check runs)

Example:
  qzcli business message media download --qz-access-token=act.xxx --business-id=OPEN_ID \
    --conversation-id=CONV_ID --message-id=MSG_ID --media-id=MEDIA_ID --media-type=IMAGE)";

// The request parameter is unused; only download_url from the answer is printed.
Status human(const api::business::MediaDownloadRequest&, const api::business::MediaDownloadResponse& r) {
  gofmt::outf("download_url=%s\n", r.download_url);
  // The header reminder goes to stderr through io::errln, while the address goes to stdout. A
  // script capturing stdout therefore gets only the download_url line.
  io::errln("(remember header: x-user: <qz-access-token> when fetching)");
  return {};
}

// All five fields are required flags copied as strings; the Session parameter is unused.
api::business::MediaDownloadRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.business_id = ctx.str(kBusinessID),
          .conversation_id = ctx.str(kConversationID),
          .message_id = ctx.str(kMessageID),
          .media_id = ctx.str(kMediaID),
          .media_type = ctx.str(kMediaType)};
}

}  // namespace message_media_download

QZ_COMMAND(messageMediaDownloadCmd, {
    .use = "download",
    .short_help = "Get a download URL for a message media (POST /business/message/media/download/)",
    .long_help = message_media_download::kLong,
    .flags = message_media_download::kFlags,
    .run = cli::Requested<message_media_download::build, api::business::DownloadMedia, message_media_download::human,
                          kEscapedDryRun>,
});

}  // namespace qz::cmd::business
