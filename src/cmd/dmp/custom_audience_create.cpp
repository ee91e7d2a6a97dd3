/*
 * Defines the dmp custom-audience create command, which creates a customer-file audience from
 * files uploaded earlier. build maps the session's advertiser ID and the flags onto a
 * CustomAudienceCreateRequest. cli::Requested sends it through CreateCustomAudience, and human
 * reports the new audience ID. Per the long help, the file paths come from the file upload command
 * and the calculate type must match the one used there.
 */
#include "api/dmp/dmp.hpp"
#include "cli/runtime.hpp"
#include "cmd/dmp/flags.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::dmp {

namespace custom_audience_create {

constexpr cli::Flag kName{.name = "custom-audience-name", .usage = "Audience name (max 128 chars)", .required = true};
constexpr cli::Flag kSubType{.name = "audience-sub-type", .usage = "NORMAL (default) / REACH_FREQUENCY"};
// File paths are a string slice, so 'fp-1,fp-2' and two repeated flags both produce two entries.
// The usage text advises using fewer than 50.
constexpr cli::Flag kFilePaths{.name = "file-paths", .kind = cli::FlagKind::StringSlice, .usage = "file_path values from 'dmp custom-audience file upload'", .required = true};
constexpr cli::Flag kCalculateType{.name = "calculate-type", .usage = "Encoding used at upload, e.g. EMAIL_SHA256", .required = true};
// Read as an integer. The 1-365 range appears only in the usage text; the value goes into the
// request as given.
constexpr cli::Flag kRetention{.name = "retention-in-days", .kind = cli::FlagKind::Int, .usage = "Days until the audience expires (1-365)"};
constexpr const cli::Flag* kFlags[] = {&kName, &kSubType, &kFilePaths, &kCalculateType, &kRetention, &kDryRunRequest};

constexpr std::string_view kLong = R"(Create a custom audience from uploaded customer files.

Required:
  --advertiser-id          Global flag (also resolves from env/config)
  --custom-audience-name   Audience name, at most 128 characters
  --file-paths             file_path values from 'dmp custom-audience file upload',
                           repeated or comma-separated (fewer than 50 recommended)
  --calculate-type         Must match the calculate type used at upload

Optional:
  --audience-sub-type      NORMAL (default) or REACH_FREQUENCY
  --retention-in-days      1-365. When given, the audience expires that many days after
                           its creation, without extension; otherwise it expires 365 days
                           after its last active use or change
  --dry-run                Print the request body and exit

Example:
  qzcli dmp custom-audience create --custom-audience-name="Newsletter subscribers" \
    --file-paths=fp-1,fp-2 --calculate-type=EMAIL_SHA256)";

// Only the dry-run flag is set, so the form's other settings keep their defaults, unlike apply
// do's Plain style.
constexpr cli::DryRunForm kDry{.flag = kDryRunRequest};

api::dmp::CustomAudienceCreateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .custom_audience_name = ctx.str(kName),
      .audience_sub_type = ctx.str(kSubType),
      .file_paths = ctx.list(kFilePaths),
      .calculate_type = ctx.str(kCalculateType),
      .retention_in_days = ctx.integer(kRetention),
  };
}

// The ID is written twice: a readable note through errf and a key=value line through outf, e.g.
// 'custom_audience_id=456', which a script can pick up.
Status human(const api::dmp::CustomAudienceCreateRequest&, const api::dmp::CustomAudienceCreateResponse& resp) {
  gofmt::errf("audience created: %s\n", resp.custom_audience_id);
  gofmt::outf("custom_audience_id=%s\n", resp.custom_audience_id);
  return {};
}

}  // namespace custom_audience_create

QZ_COMMAND(customAudienceCreateCmd, {
    .use = "create",
    .short_help = "Create an audience by file (POST /dmp/custom_audience/create/)",
    .long_help = custom_audience_create::kLong,
    .flags = custom_audience_create::kFlags,
    .run = cli::Requested<custom_audience_create::build, api::dmp::CreateCustomAudience, custom_audience_create::human, custom_audience_create::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
