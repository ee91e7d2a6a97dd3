/*
 * Starts an asynchronous comment export and prints the task ID to poll. build copies each filter
 * flag, together with the session's advertiser ID, into a CreateTaskRequest. cli::Requested sends
 * it with CreateTask and calls human with the response. The returned ID is what comment task check
 * and comment task download take. Every filter is optional, and unlike the other comment commands
 * build returns the request directly, with no Validate call and no error path.
 */
#include "api/comment/comment.hpp"
#include "cli/runtime.hpp"
#include "cmd/comment/comment.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::comment {

namespace task_create {

// The StringSlice filters arrive as lists via ctx.list, so several values can be given for one
// filter.
constexpr cli::Flag kCommentStatus{.name = "comment-status", .kind = cli::FlagKind::StringSlice,
                                   .usage = "ALL / PUBLIC / HIDDEN (comma-separated)"};
constexpr cli::Flag kCommentType{.name = "comment-type", .kind = cli::FlagKind::StringSlice,
                                 .usage = "ALL / COMMENT / REPLY (comma-separated)"};
constexpr cli::Flag kSearchField{.name = "search-field", .usage = "Field to search by (ADGROUP_ID)"};
constexpr cli::Flag kSearchValue{.name = "search-value", .usage = "Value matching --search-field"};
constexpr cli::Flag kCommentIDs{.name = "comment-id", .kind = cli::FlagKind::StringSlice,
                                .usage = "Comment ID (repeat for multiple)"};
constexpr cli::Flag kSortField{.name = "sort-field", .usage = "CREATE_TIME / LIKES / REPLIES"};
constexpr cli::Flag kSortType{.name = "sort-type", .usage = "ASC / DESC"};
constexpr cli::Flag kStartTime{.name = "start-time", .usage = "Start date YYYY-MM-DD"};
constexpr cli::Flag kEndTime{.name = "end-time", .usage = "End date YYYY-MM-DD"};
constexpr cli::Flag kLang{.name = "lang", .usage = "Header language EN / JA / ZH (default EN)"};
// Same name as the shared kDryRun but a separate definition with a longer usage text. This is the
// flag that kDry below watches.
constexpr cli::Flag kTaskDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool,
                                .usage = "Print the JSON body that would be sent and exit, without calling the API"};
constexpr const cli::Flag* kFlags[] = {&kCommentStatus, &kCommentType, &kSearchField, &kSearchValue,
                                       &kCommentIDs,    &kSortField,   &kSortType,    &kStartTime,
                                       &kEndTime,       &kLang,        &kTaskDryRun};

constexpr std::string_view kLong = R"(Kick off an asynchronous comment export.
Returns a task_id: poll it with 'comment task check' and fetch the CSV with
'comment task download'.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
Optional filters:
  --comment-status  ALL / PUBLIC / HIDDEN (comma-separated)
  --comment-type    ALL / COMMENT / REPLY (comma-separated)
  --search-field    ADGROUP_ID
  --search-value    Value matching --search-field
  --comment-id      Comment ID (repeat for multiple)
  --sort-field      CREATE_TIME / LIKES / REPLIES
  --sort-type       ASC / DESC
  --start-time      Start date YYYY-MM-DD
  --end-time        End date YYYY-MM-DD
  --lang            CSV header language EN / JA / ZH (default EN)

Example:
  qzcli comment task create --search-field=ADGROUP_ID --search-value=G --start-time=2025-01-01 --end-time=2025-01-31)";

// No style is set, so this form takes whatever DryRunForm defaults to rather than the Plain style
// the other comment commands choose.
constexpr cli::DryRunForm kDry{.flag = kTaskDryRun};

// The return type is the plain request instead of Result, because nothing in this step can fail.
api::comment::CreateTaskRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .comment_status = ctx.list(kCommentStatus),
      .comment_type = ctx.list(kCommentType),
      .search_field = ctx.str(kSearchField),
      .search_value = ctx.str(kSearchValue),
      .comment_ids = ctx.list(kCommentIDs),
      .sort_field = ctx.str(kSortField),
      .sort_type = ctx.str(kSortType),
      .start_time = ctx.str(kStartTime),
      .end_time = ctx.str(kEndTime),
      .lang = ctx.str(kLang),
  };
}

// The confirmation goes through io::errln, and the task_id line is the value the check and
// download steps need.
Status human(const api::comment::CreateTaskRequest&, const api::comment::CreateTaskResponse& resp) {
  io::errln("task created");
  gofmt::outf("task_id=%s\n", resp.task_id);
  return {};
}

}  // namespace task_create

QZ_COMMAND(taskCreateCmd, {
    .use = "create",
    .short_help = "Create a comment export task (POST /comment/task/create/)",
    .long_help = task_create::kLong,
    .flags = task_create::kFlags,
    .run = cli::Requested<task_create::build, api::comment::CreateTask, task_create::human, task_create::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::comment
