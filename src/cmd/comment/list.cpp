/*
 * Lists comments under an advertiser's video ads for one ad group and date range. call maps every
 * flag straight into a ListComments request and sends it: comment types arrive as a list, page and
 * page size as integers. human prints one line per comment plus paging details from page_info. No
 * request validation runs in this file; the flag table only marks the search field, the search
 * value and both dates as required.
 */
#include "api/comment/comment.hpp"
#include "cli/runtime.hpp"
#include "cmd/comment/comment.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::comment {

namespace list {

// A StringSlice flag, so several types can be given and they arrive as a list through ctx.list.
constexpr cli::Flag kCommentType{.name = "comment-type", .kind = cli::FlagKind::StringSlice,
                                 .usage = "ALL / COMMENT / REPLY (comma-separated)"};
constexpr cli::Flag kSearchField{.name = "search-field", .usage = "Field to search by (ADGROUP_ID)", .required = true};
constexpr cli::Flag kSearchValue{.name = "search-value", .usage = "Value to search for", .required = true};
constexpr cli::Flag kSortField{.name = "sort-field", .usage = "CREATE_TIME / LIKES / REPLIES"};
constexpr cli::Flag kSortType{.name = "sort-type", .usage = "ASC / DESC"};
constexpr cli::Flag kStartTime{.name = "start-time", .usage = "Start date YYYY-MM-DD (required)", .required = true};
constexpr cli::Flag kEndTime{.name = "end-time", .usage = "End date YYYY-MM-DD (required)", .required = true};
// Local to this command. The 1-100 range appears only in the usage text and is not checked here.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-100 (default 10)"};
// kPage comes from the shared comment header.
constexpr const cli::Flag* kFlags[] = {&kCommentType, &kSearchField, &kSearchValue, &kSortField, &kSortType,
                                       &kStartTime,   &kEndTime,     &kPageSize,    &kPage};

constexpr std::string_view kLong = R"(Get the comments under the video ads of an ad account: comments on paid
impressions and on Flarix Ads. Needs a search field and value plus a date range.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --search-field    Currently only ADGROUP_ID is supported
  --search-value    The ad group ID
  --start-time      Start date YYYY-MM-DD
  --end-time        End date YYYY-MM-DD
Optional:
  --comment-type    ALL / COMMENT / REPLY, comma-separated (default ALL)
  --sort-field      CREATE_TIME / LIKES / REPLIES (default CREATE_TIME)
  --sort-type       ASC / DESC (default DESC)
  --page-size       1-100 (default 10)
  --page            Page number (default 1)

Example:
  qzcli comment list --search-field=ADGROUP_ID --search-value=G --start-time=2025-01-01 --end-time=2025-01-31)";

// The request is built inline and passed as a temporary. Unlike the Requested commands, there is
// no separate build step and no dry-run.
Result<core::Answer<api::comment::ListCommentsResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::comment::ListComments(s.client, {
                                                  .AdvertiserID = s.settings.AdvertiserID,
                                                  .CommentTypes = ctx.list(kCommentType),
                                                  .SearchField = ctx.str(kSearchField),
                                                  .SearchValue = ctx.str(kSearchValue),
                                                  .SortField = ctx.str(kSortField),
                                                  .SortType = ctx.str(kSortType),
                                                  .StartTime = ctx.str(kStartTime),
                                                  .EndTime = ctx.str(kEndTime),
                                                  .PageSize = ctx.integer(kPageSize),
                                                  .Page = ctx.integer(kPage),
                                              });
}

// output::PrintList handles the empty case with the given message and adds the paging line built
// from page_info. The lambda formats each comment, and output::Truncate with a limit of 60 keeps
// long comment text short enough for the row.
Status human(const api::comment::ListCommentsResponse& r) {
  return output::PrintList(r.comments, "no comments in range", output::Page(r.page_info), [](const auto& c) {
    gofmt::outf("%s  %s  status=%s  type=%s  likes=%d  replies=%d  ad=%s\n", c.comment_id,
                output::Truncate(c.content, 60), c.comment_status, c.comment_type, c.likes, c.replies, c.ad_id);
  });
}

}  // namespace list

QZ_COMMAND(listCmd, {
    .use = "list",
    .short_help = "List comments under video ads (GET /comment/list/)",
    .long_help = list::kLong,
    .flags = list::kFlags,
    .run = cli::Answered<list::call, list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::comment
