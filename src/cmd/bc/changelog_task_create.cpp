/*
 * Starts step 1 of the change log export. build fills a CreateChangelogTaskRequest from the
 * session's ad account and the optional filter flags and runs Validate, then
 * api::bc::CreateChangelogTask sends it, and human prints the task_id that the check and download
 * commands take next. cli::Requested chains the three, and kDry lets --dry-run print the body
 * instead of calling the API. The command needs advertiser access.
 */
#include "api/bc/finance.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace changelog_task_create {

using cli::FlagKind;

// No flag here is required, and every field is copied from ctx with no default filled in.
constexpr cli::Flag kStartTime{.name = "start-time", .usage = "Start time YYYY-MM-DD HH:MM:SS"};
// The 30-day bound appears only in the usage text, and build itself does not compare start and
// end.
constexpr cli::Flag kEndTime{.name = "end-time", .usage = "End time YYYY-MM-DD HH:MM:SS (at most 30 days after the start)"};
constexpr cli::Flag kTimezone{.name = "timezone", .usage = "Time zone of the times"};
constexpr cli::Flag kModule{.name = "module", .usage = "BIDDING_AND_OPTIMIZATION / BUDGET / STATUS / TARGETING"};
// object-ids, operation-types and order-fields are string slices read with ctx.list, and the rest
// are single strings.
constexpr cli::Flag kObjectIDs{.name = "object-ids", .kind = FlagKind::StringSlice, .usage = "IDs of the changed objects (comma-separated)"};
constexpr cli::Flag kObjectType{.name = "object-type", .usage = "AD / ADGROUP / ADVERTISER / CAMPAIGN / INSTANT_FORM"};
constexpr cli::Flag kOperationTypes{.name = "operation-types", .kind = FlagKind::StringSlice, .usage = "CREATE / AUDIT / STATUS / UPDATE / DELETE / DOWNLOAD_LEADS / SUBSCRIBE_FORM / UNSUBSCRIBE_FORM"};
constexpr cli::Flag kOrderFields{.name = "order-fields", .kind = FlagKind::StringSlice, .usage = "Fields to order the export by"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print the body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kStartTime,  &kEndTime,        &kTimezone,    &kModule, &kObjectIDs,
                                       &kObjectType, &kOperationTypes, &kOrderFields, &kDryRun};

constexpr std::string_view kLong = R"(Create an export task for the change log of one ad account (step 1 of 3).

  1. qzcli bc changelog-task create ...      returns task_id
  2. qzcli bc changelog-task check --task-id=ID     poll until status is SUCCESS
                                                    (PROCESSING / SUCCESS / FAILED)
  3. qzcli bc changelog-task download --task-id=ID  returns the export

The ad account comes from --advertiser-id (global flag), QUAZEL_ADVERTISER_ID or the credentials
file.

Optional:
  --start-time        YYYY-MM-DD HH:MM:SS; the end time lies at most 30 days after the start
  --end-time          YYYY-MM-DD HH:MM:SS
  --timezone          Time zone of the times
  --module            BIDDING_AND_OPTIMIZATION, BUDGET, STATUS, TARGETING
  --object-ids        IDs of the changed objects
  --object-type       AD, ADGROUP, ADVERTISER, CAMPAIGN, INSTANT_FORM
  --operation-types   CREATE, AUDIT, STATUS, UPDATE, DELETE, DOWNLOAD_LEADS, SUBSCRIBE_FORM,
                      UNSUBSCRIBE_FORM
  --order-fields      Fields to order the export by

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc changelog-task create --advertiser-id=7100000000000000002 \
    --start-time="2026-01-01 00:00:00" --end-time="2026-01-15 00:00:00" --object-type=CAMPAIGN)";

// This picks the kDryRunPlain banner, whereas the billing group commands keep DryRunForm's default
// one.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunPlain};

Result<api::bc::CreateChangelogTaskRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  // advertiser_id comes from s.settings, which makes this the only build among these commands that
  // reads the session. The task is therefore tied to the active ad account rather than to a flag
  // of this command.
  api::bc::CreateChangelogTaskRequest req{.advertiser_id = s.settings.AdvertiserID,
                                         .start_time = ctx.str(kStartTime),
                                         .end_time = ctx.str(kEndTime),
                                         .timezone = ctx.str(kTimezone),
                                         .module = ctx.str(kModule),
                                         .object_ids = ctx.list(kObjectIDs),
                                         .object_type = ctx.str(kObjectType),
                                         .operation_types = ctx.list(kOperationTypes),
                                         .order_fields = ctx.list(kOrderFields)};
  // If Validate fails, QZ_TRY returns from build before the request is handed back.
  QZ_TRY(req.Validate());
  return req;
}

// The request is ignored, and task_id=<id> is printed on stdout as the value to pass as --task-id
// to check and download.
Status human(const api::bc::CreateChangelogTaskRequest&, const api::bc::CreateChangelogTaskResponse& resp) {
  gofmt::outf("task_id=%s\n", resp.task_id);
  return {};
}

}  // namespace changelog_task_create

QZ_COMMAND(changelogTaskCreateCmd, {
    .use = "create",
    .short_help = "Create a change log download task (POST /changelog/task/create/)",
    .long_help = changelog_task_create::kLong,
    .flags = changelog_task_create::kFlags,
    .run = cli::Requested<changelog_task_create::build, api::bc::CreateChangelogTask, changelog_task_create::human,
                          changelog_task_create::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::bc
