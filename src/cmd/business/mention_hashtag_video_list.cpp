/*
 * Defines `mention hashtag-video list`. call copies ten flags into a
 * MentionHashtagVideoListRequest and sends it to ListMentionHashtagVideos. human prints one line
 * per post and then a cursor footer. The plain mention video list uses the shared
 * mentionListRequest helper, but this request is built field by field because it carries --hashtag
 * and takes --sort-order in place of --sort-type. Paging is manual: the caller passes the cursor
 * that human prints back in through --cursor.
 */
#include "cmd/business/messaging.hpp"

namespace qz::cmd::business {

namespace mention_hashtag_video_list {

constexpr cli::Flag kHashtag{.name = "hashtag", .usage = "One enabled brand hashtag (default: all enabled hashtags)"};
constexpr cli::Flag kSortField{.name = "sort-field", .usage = "CREATE_TIME / LIKES / COMMENTS / SHARES"};
constexpr cli::Flag kSortOrder{.name = "sort-order", .usage = "ASC / DESC (platform default DESC)"};
// Declared in this file rather than shared, because its usage text gives this endpoint's default
// of 10 where the mention video list gives 100.
constexpr cli::Flag kMaxCount{.name = "max-count", .kind = cli::FlagKind::Int, .usage = "Posts per page (platform default 10)"};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken,       &kBusinessID,     &kHashtag,       &kMentionFields,
                                       &kSortField,           &kSortOrder,      &kMentionNumberOfDays,
                                       &kMentionRegions,      &kMentionCursor,  &kMaxCount};

constexpr std::string_view kLong = R"(List up to 1000 public posts of the last 90 days that carry the Business Account's
enabled brand hashtags (see `qzcli business mention hashtag-manage`). Without --hashtag
the platform returns the top posts across all enabled hashtags. Posts of a newly enabled
hashtag appear after 24 hours.

Token: the Quazel user OAuth token (--qz-access-token) with the scope biz.brand.insights,
NOT the Marketing API token; --business-id is the open_id returned by
`qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id

Optional:
  --hashtag           One enabled brand hashtag
  --fields            Fields to return
  --sort-field        CREATE_TIME / LIKES / COMMENTS / SHARES
  --sort-order        ASC / DESC (platform default DESC); this list takes --sort-order
                      where the other mention lists take --sort-type
  --number-of-days    Lookback window, 1-90 days (platform default 90)
  --regions           Region codes
  --cursor            Cursor from the previous answer
  --max-count         Posts per page (platform default 10)

Human mode prints the next cursor and has_more on stderr. Nothing pages automatically.

Example:
  qzcli business mention hashtag-video list --qz-access-token=act.xxx --business-id=OPEN_ID --hashtag=mybrand --human)";

Status human(const api::business::MentionHashtagVideoListResponse& r) {
  // The footer gets the answer's cursor and has_more, so the caller knows whether to ask for the
  // next page and with which cursor. Plain cursoring is also used by the mention video list.
  return output::PrintList(r.videos, "no posts matched", output::Cursor(r.cursor, r.has_more, output::Cursoring::Plain),
                           [](const api::business::MentionHashtagVideo& v) {
                             std::string matched;
                             // Joins the matched hashtags with commas and adds a separator only
                             // once something is already in the string. {"a","b","c"} yields
                             // "a,b,c", and an empty list leaves matched empty, so the row shows
                             // matched=[].
                             for (const auto& h : v.matched_hashtags) matched += (matched.empty() ? "" : ",") + h;
                             // likes and shares go through optCount and are printed with %s. The
                             // caption is shortened through output::Truncate with a limit of 60.
                             gofmt::outf("%s  matched=[%s]  likes=%s  shares=%s  %s\n", v.item_id, matched,
                                         optCount(v.likes), optCount(v.shares), output::Truncate(v.caption, 60));
                           });
}

Result<core::Answer<api::business::MentionHashtagVideoListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Optional flags are read whether or not they were set, and the values ctx returns go straight
  // into the request. The defaults named in the help are the platform's, not applied here.
  api::business::MentionHashtagVideoListRequest req{.BusinessID = ctx.str(kBusinessID),
                                                    .Hashtag = ctx.str(kHashtag),
                                                    .Fields = ctx.list(kMentionFields),
                                                    .SortField = ctx.str(kSortField),
                                                    .SortOrder = ctx.str(kSortOrder),
                                                    .NumberOfDays = ctx.integer(kMentionNumberOfDays),
                                                    .Regions = ctx.list(kMentionRegions),
                                                    .Cursor = ctx.integer(kMentionCursor),
                                                    .MaxCount = ctx.integer(kMaxCount)};
  return api::business::ListMentionHashtagVideos(s.client, req);
}

}  // namespace mention_hashtag_video_list

QZ_COMMAND(mentionHashtagVideoListCmd, {
    .use = "list",
    .short_help = "List up to 1000 brand-hashtag posts (GET /business/mention/hashtag/video/list/)",
    .long_help = mention_hashtag_video_list::kLong,
    .flags = mention_hashtag_video_list::kFlags,
    .run = cli::Answered<mention_hashtag_video_list::call, mention_hashtag_video_list::human>,
});

}  // namespace qz::cmd::business
