/*
 * Implements `dmp custom-audience update`. build copies the required audience ID, the optional
 * name, sub type, action and file paths, and the resolved advertiser into a
 * CustomAudienceUpdateRequest. cli::Requested sends that request with
 * api::dmp::UpdateCustomAudience and then passes it, together with the response, to human. The
 * shared --dry-run flag sits in the flag set and is wrapped in kDry, so per its usage the request
 * can be printed without calling the API. The platform answers with an empty object, so human
 * reports from the request rather than the response.
 */
#include "api/dmp/dmp.hpp"
#include "cli/runtime.hpp"
#include "cmd/dmp/flags.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::dmp {

namespace custom_audience_update {

// Only this flag is marked required. The help text asks for a name, file paths or both, and leaves
// it to the platform to reject a call that changes nothing.
constexpr cli::Flag kID{.name = "custom-audience-id", .usage = "Audience to update", .required = true};
constexpr cli::Flag kName{.name = "custom-audience-name", .usage = "New audience name"};
// The value is passed through as text. Per the help text, setting it makes the platform ignore the
// call's other changes, and the move from NORMAL cannot be reversed.
constexpr cli::Flag kSubType{.name = "audience-sub-type", .usage = "REACH_FREQUENCY only (one-way change from NORMAL)"};
// This flag takes the file_path values returned by the file upload command, not local paths. The
// --action flag decides whether they are appended, removed or replace the current files.
constexpr cli::Flag kFilePaths{.name = "file-paths", .kind = cli::FlagKind::StringSlice, .usage = "file_path values from 'dmp custom-audience file upload'"};
// When this flag is absent it is sent empty and the platform applies its REPLACE default. The help
// text limits REPLACE to once a day per audience.
constexpr cli::Flag kAction{.name = "action", .usage = "APPEND / REMOVE / REPLACE (platform default REPLACE)"};
constexpr const cli::Flag* kFlags[] = {&kID, &kName, &kSubType, &kFilePaths, &kAction, &kDryRunRequest};

constexpr std::string_view kLong = R"(Update a customer-file audience: rename it, or append, remove or replace its files.

Give the name, the file paths or both. When the sub type is changed, the platform
ignores the other changes of the same call.

Required:
  --advertiser-id          Global flag (also resolves from env/config)
  --custom-audience-id     The audience to update

Optional:
  --custom-audience-name   New name
  --audience-sub-type      REACH_FREQUENCY only: a one-way change from NORMAL
  --file-paths             file_path values from 'dmp custom-audience file upload'
  --action                 APPEND, REMOVE or REPLACE (the platform's default REPLACE)
  --dry-run                Print the request body and exit

Platform quotas, per audience:
  - 24 updates in a rolling 24-hour window
  - one REPLACE a day
  - one operation in progress at a time

The answer is an empty object: verify the result with 'dmp custom-audience get'.

Examples:
  qzcli dmp custom-audience update --custom-audience-id=123 --custom-audience-name="VIP buyers"
  qzcli dmp custom-audience update --custom-audience-id=123 --action=APPEND --file-paths=fp-3,fp-4)";

// The default DryRunForm style is used here. The delete and share commands pick DryRunStyle::Plain
// instead.
constexpr cli::DryRunForm kDry{.flag = kDryRunRequest};

api::dmp::CustomAudienceUpdateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .custom_audience_id = ctx.str(kID),
      .custom_audience_name = ctx.str(kName),
      .audience_sub_type = ctx.str(kSubType),
      .file_paths = ctx.list(kFilePaths),
      .action = ctx.str(kAction),
  };
}

// The response is unnamed and unused. The confirmation goes to stderr, and stdout gets a single
// custom_audience_id=... line, so scripts can read the ID without the note.
Status human(const api::dmp::CustomAudienceUpdateRequest& req, const api::dmp::CustomAudienceUpdateResponse&) {
  gofmt::errf("audience %s updated (response is empty {} — verify via 'dmp custom-audience get')\n",
              req.custom_audience_id);
  gofmt::outf("custom_audience_id=%s\n", req.custom_audience_id);
  return {};
}

}  // namespace custom_audience_update

QZ_COMMAND(customAudienceUpdateCmd, {
    .use = "update",
    .short_help = "Update an audience name or files (POST /dmp/custom_audience/update/)",
    .long_help = custom_audience_update::kLong,
    .flags = custom_audience_update::kFlags,
    .run = cli::Requested<custom_audience_update::build, api::dmp::UpdateCustomAudience, custom_audience_update::human, custom_audience_update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
