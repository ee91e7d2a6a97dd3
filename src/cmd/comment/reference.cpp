/*
 * Fetches the comments related to one comment and prints them. call fills a GetReference request
 * from the flags and the session's advertiser ID. human prints each returned comment with its text
 * shortened. The help text ties --original-comment-id to comment-type REPLY, but the flag is
 * optional and this file passes its value through unchanged, empty or not.
 */
#include "api/comment/comment.hpp"
#include "cli/runtime.hpp"
#include "cmd/comment/comment.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/output.hpp"

namespace qz::cmd::comment {

namespace reference {

constexpr cli::Flag kCommentID{.name = "comment-id", .usage = "Comment ID (required)", .required = true};
constexpr cli::Flag kCommentType{.name = "comment-type", .usage = "COMMENT / REPLY (required)", .required = true};
constexpr cli::Flag kOriginalCommentID{.name = "original-comment-id",
                                       .usage = "Original comment ID (required when comment-type=REPLY)"};
// Shares its name with list's page-size but is a separate definition, because the range given in
// its usage text is 1-1000.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-1000 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kCommentID, &kCommentType, &kOriginalCommentID, &kPageSize, &kPage};

constexpr std::string_view kLong = R"(Get the comments related to one comment.
For an original comment, returns the comment itself and all its replies.
For a reply, returns the reply and its original comment.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --comment-id      Comment ID
  --comment-type    COMMENT or REPLY
Optional:
  --original-comment-id   Required when comment-type=REPLY
  --page-size             1-1000 (default 10)
  --page                  Page number (default 1)

Example:
  qzcli comment reference --comment-id=C --comment-type=REPLY --original-comment-id=O)";

Result<core::Answer<api::comment::GetReferenceResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::comment::GetReference(s.client, {
                                                  .AdvertiserID = s.settings.AdvertiserID,
                                                  .CommentID = ctx.str(kCommentID),
                                                  .CommentType = ctx.str(kCommentType),
                                                  .OriginalCommentID = ctx.str(kOriginalCommentID),
                                                  .PageSize = ctx.integer(kPageSize),
                                                  .Page = ctx.integer(kPage),
                                              });
}

Status human(const api::comment::GetReferenceResponse& resp) {
  const auto& comments = resp.comments;
  // Getting no results is not an error: a note goes out through io::errln and the command still
  // returns success.
  if (comments.empty()) {
    io::errln("no related comments");
    return {};
  }
  // Unlike list, no paging information is printed. Each comment gets one line, with its text cut
  // by output::Truncate at 60.
  for (const auto& c : comments) {
    gofmt::outf("%s  %s  status=%s  type=%s\n", c.comment_id, output::Truncate(c.content, 60), c.comment_status,
                c.comment_type);
  }
  return {};
}

}  // namespace reference

QZ_COMMAND(referenceCmd, {
    .use = "reference",
    .short_help = "Get related comments (GET /comment/reference/)",
    .long_help = reference::kLong,
    .flags = reference::kFlags,
    .run = cli::Answered<reference::call, reference::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::comment
