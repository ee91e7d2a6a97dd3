/*
 * Implements the creator-public-video-list command, which fetches a creator's public posts with
 * their view, like, comment, share and favorite counts. call copies the flag values into a request
 * and sends it through the session client. human prints one line per post. The registration at the
 * end joins the two through cli::Answered. The account and handle flags are the shared ones from
 * qzo.hpp, and the other three are local.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::qzo {

namespace qcm_creator_public_video_list {

constexpr cli::Flag kVideoID{.name = "video-id", .kind = cli::FlagKind::StringSlice, .usage = "Video IDs (max 25)"};
constexpr cli::Flag kCursor{.name = "cursor", .kind = cli::FlagKind::Int64,
                            .usage = "Time in milliseconds, from the previous answer's page_info.cursor"};
constexpr cli::Flag kLimit{.name = "limit", .kind = cli::FlagKind::Int, .usage = "Posts per page, 1-25 (default 10)"};
// The first two entries are the shared required flags from qzo.hpp; the video, cursor and limit
// flags are optional.
constexpr const cli::Flag* kFlags[] = {&kAccountID, &kPublicHandleName, &kVideoID, &kCursor, &kLimit};

constexpr std::string_view kLong = R"(Get the public posts of a creator with their metrics (views, likes, comments,
shares, favorites).

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)
  --handle-name          The exact handle of a creator who is already in the programme

Optional:
  --video-id             Video IDs, at most 25
  --cursor               A time in milliseconds, from the previous answer's page_info.cursor
  --limit                Posts per page, 1-25 (platform default 10)

Example:
  qzcli qzo qcm creator-public-video-list --qzo-qcm-account-id=123 --handle-name=alice --limit=25)";

Result<core::Answer<api::qzo::QcmCreatorPublicVideoListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::qzo::QcmCreatorPublicVideoListRequest req{.QZOQCMAccountID = ctx.str(kAccountID),
                                                 .HandleName = ctx.str(kPublicHandleName),
                                                 .VideoIDs = ctx.list(kVideoID),
                                                 .Cursor = ctx.integer(kCursor),
                                                 .Limit = ctx.integer(kLimit)};
  return api::qzo::GetQcmCreatorPublicVideoList(s.client, req);
}

Status human(const api::qzo::QcmCreatorPublicVideoListResponse& r) {
  // The footer depends on page_info. When the answer has it, its cursor and has_more feed a cursor
  // footer in MoreFirst style; without it, NoFooter is used.
  const output::Footer footer =
      r.page_info
          ? output::Footer{output::Cursor(r.page_info->cursor, r.page_info->has_more, output::Cursoring::MoreFirst)}
          : output::Footer{output::NoFooter{}};
  // Each post prints as its ID, the five counts and the caption cut to 60 characters by
  // output::Truncate, e.g. '7001  views=120 likes=8 comments=1 shares=0 favorites=2  My video'.
  return output::PrintList(r.posts, "no posts returned", footer, [](const auto& p) {
    gofmt::outf("%s  views=%d likes=%d comments=%d shares=%d favorites=%d  %s\n", p.video_id, p.video_views, p.likes,
                p.comments, p.shares, p.favorites, output::Truncate(p.caption, 60));
  });
}

}  // namespace qcm_creator_public_video_list

QZ_COMMAND(qcmCreatorPublicVideoListCmd, {
    .use = "creator-public-video-list",
    .short_help = "Get QZO Public Media Insights for a creator's videos (GET /qzo/qcm/creator/public/video/list/)",
    .long_help = qcm_creator_public_video_list::kLong,
    .flags = qcm_creator_public_video_list::kFlags,
    .run = cli::Answered<qcm_creator_public_video_list::call, qcm_creator_public_video_list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
