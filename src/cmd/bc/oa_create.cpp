/*
 * Reads the flags of the bc oa create command into an api::bc::OACreateRequest (build) and runs it
 * as cli::Requested over build, api::bc::CreateOA, human and kDry. human prints the created asset
 * from the response. For --dry-run, kDry shows the request as DryRunFields through dryForm. The
 * profile image travels as a file path throughout, and the dry run echoes that path rather than
 * any image data.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace oa_create {

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kDisplayName{.name = "display-name", .usage = "Display name (at most 30 characters)", .required = true};
constexpr cli::Flag kHandle{.name = "handle", .usage = "Handle (at most 24 characters, not only digits)"};
constexpr cli::Flag kRegion{.name = "operating-region-code", .usage = "Operating country or region code, e.g. US (never CN)", .required = true};
// build copies this value as plain text without parsing it, so malformed JSON is not caught in
// this file.
constexpr cli::Flag kQualificationInfo{.name = "qualification-info", .usage = "Qualification as JSON, e.g. {\"qualification_id\":\"...\"} (agency Business Centers)"};
constexpr cli::Flag kProfileImage{.name = "profile-image", .usage = "Path of the profile image"};
// cli::kDryRun is the runtime's shared dry-run flag and the same object kDry is keyed on, so it
// must stay in this list for the dry-run form to be reachable.
constexpr const cli::Flag* kFlags[] = {&kBcID, &kDisplayName, &kHandle, &kRegion, &kQualificationInfo, &kProfileImage, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create an Organization Account owned by a Business Center.

Allowlist-only: your Quazel representative enables it. The Business Center must be verified
and the caller an administrator of it ('qzcli bc list' shows verification_status and
user_role).

Required:
  --bc-id                   Business Center ID
  --display-name            At most 30 characters
  --operating-region-code   Country or region code such as US, GB or JP (never CN)

Optional:
  --handle                  At most 24 characters, not only digits
  --qualification-info      JSON text such as {"qualification_id":"..."}: required for
                            Business Centers of the types AGENCY and SELF_SERVICE_AGENCY,
                            refused for direct and self-service ones
  --profile-image           Path of a profile image

The returned asset_id is the MANAGED_BUSINESS_ACCOUNT asset; a companion QZ_ACCOUNT asset is
created with it. Both are listed by 'qzcli bc asset get'.

Use --dry-run to print the form fields without calling the API.

Example:
  qzcli bc oa create --bc-id=7000000000000000001 --display-name="Shop US" \
    --operating-region-code=US --profile-image=./logo.png)";

// Copies each flag's string one to one into the request and returns it directly, not as a Result.
// Unlike the partner and portfolio builders, it calls no Validate(), so every check is left to
// later stages.
api::bc::OACreateRequest build(cli::Ctx& ctx, cli::Session&) {
  return {.BcID = ctx.str(kBcID),
          .DisplayName = ctx.str(kDisplayName),
          .Handle = ctx.str(kHandle),
          .OperatingRegionCode = ctx.str(kRegion),
          .QualificationInfo = ctx.str(kQualificationInfo),
          .ProfileImagePath = ctx.str(kProfileImage)};
}

// The dry run shows the form fields, the image by its path.
struct DryRunFields {
  std::string bc_id, display_name, handle, operating_region_code, qualification_info, profile_image;
};
QZ_JSON(DryRunFields, bc_id, display_name, handle, operating_region_code, qualification_info, profile_image)
DryRunFields dryForm(const api::bc::OACreateRequest& r) {
  // Positional aggregate initialisation, so the order must match the DryRunFields declaration. All
  // six members are std::string, so swapping two would still compile and would silently mislabel
  // values: ProfileImagePath must stay last to land in profile_image.
  return {r.BcID, r.DisplayName, r.Handle, r.OperatingRegionCode, r.QualificationInfo, r.ProfileImagePath};
}
// Only this command gives kDry a .show. The other dry-run forms here set just .flag, so they print
// the runner's default form instead of a custom struct.
constexpr cli::DryRunForm kDry{.flag = cli::kDryRun, .show = cli::dryRunShows<dryForm>};

// The request is ignored. errf carries the confirmation, and outf carries the "asset_id
// asset_name" line, e.g. asset_id "123" and asset_name "Shop US" give "123  Shop US".
Status human(const api::bc::OACreateRequest&, const api::bc::OACreateResponse& r) {
  gofmt::errf("OA created: %s\n", r.asset_id);
  gofmt::outf("%s  %s\n", r.asset_id, r.asset_name);
  return {};
}

}  // namespace oa_create

QZ_COMMAND(oaCreateCmd, {
    .use = "create",
    .short_help = "Create an Organization Account in a Business Center (POST /bc/oa/create/)",
    .long_help = oa_create::kLong,
    .flags = oa_create::kFlags,
    .run = cli::Requested<oa_create::build, api::bc::CreateOA, oa_create::human, oa_create::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
