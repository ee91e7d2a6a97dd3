/*
 * Defines the dmp custom-audience file upload command, which sends a local customer data file for
 * later use by audience create or update. build gathers the advertiser ID and the file, signature
 * and calculate-type flags into a FileUploadRequest. cli::Requested sends it through UploadFile,
 * and human prints the file_path the platform returns. With --dry-run, dryText's summary of the
 * same request is printed instead of calling the API.
 */
#include "api/dmp/dmp.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::dmp {

namespace custom_audience_file_upload {

constexpr cli::Flag kFile{.name = "file", .usage = "Local path of the audience data file (.csv or .txt)", .required = true};
// The usage text says the MD5 is computed from the file when this flag is omitted; build copies
// whatever the flag holds.
constexpr cli::Flag kFileSignature{.name = "file-signature", .usage = "MD5 of the file (auto-computed when empty)"};
constexpr cli::Flag kCalculateType{.name = "calculate-type", .usage = "Encoding of the file's identifiers, e.g. EMAIL_SHA256", .required = true};
// This command has its own dry-run flag instead of the shared kDryRunRequest used by create and
// apply do, and its dry run prints the upload parameters rather than a request body.
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the upload parameters and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kFile, &kFileSignature, &kCalculateType, &kDryRun};

constexpr std::string_view kLong = R"(Upload a customer data file (CSV or TXT) for a customer-file audience.
The answer's file_path is what 'dmp custom-audience create' and
'dmp custom-audience update' take in --file-paths.

Required:
  --advertiser-id    Global flag (also resolves from env/config)
  --file             Local path of the data file
  --calculate-type   How the file's identifiers are encoded. Common values:
                       EMAIL_SHA256, PHONE_SHA256, MAID_SHA256, MAID_MD5, MULTIPLE_TYPES
                     (the full list is in the platform's documentation)

Optional:
  --file-signature   MD5 of the file; computed locally from the file when omitted
  --dry-run          Print the upload parameters and exit

Platform rules:
  - the file name must end in exactly .csv or .txt
  - a file holds at most 250 MB; split a larger one, upload each part and pass all
    the resulting file paths to 'dmp custom-audience create'
  - only the advertiser that uploaded a file can create an audience from it

Example:
  qzcli dmp custom-audience file upload --file=./emails.csv --calculate-type=EMAIL_SHA256)";

api::dmp::FileUploadRequest build(cli::Ctx& ctx, cli::Session& s) {
  return {.AdvertiserID = s.settings.AdvertiserID,
          .FilePath = ctx.str(kFile),
          .FileSignature = ctx.str(kFileSignature),
          .CalculateType = ctx.str(kCalculateType)};
}

// Example: '--file=./emails.csv --file-signature=abc --calculate-type=EMAIL_SHA256' with
// advertiser 100 gives 'would upload file ./emails.csv with form fields: advertiser_id=100
// file_signature=abc calculate_type=EMAIL_SHA256'.
std::string dryText(const api::dmp::FileUploadRequest& r) {
  return gofmt::sprintf("would upload file %s with form fields: advertiser_id=%s file_signature=%s calculate_type=%s\n",
                        r.FilePath, r.AdvertiserID, r.FileSignature, r.CalculateType);
}
// The form uses the upload banner and, through dryRunShows, displays dryText's line.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunUpload, .show = cli::dryRunShows<dryText>};

// Only file_path is printed, as 'file_path=...'; this is the value that create and update take in
// --file-paths.
Status human(const api::dmp::FileUploadRequest&, const api::dmp::FileUploadResponse& r) {
  gofmt::outf("file_path=%s\n", r.file_path);
  return {};
}

}  // namespace custom_audience_file_upload

QZ_COMMAND(customAudienceFileUploadCmd, {
    .use = "upload",
    .short_help = "Upload an audience data file (POST /dmp/custom_audience/file/upload/)",
    .long_help = custom_audience_file_upload::kLong,
    .flags = custom_audience_file_upload::kFlags,
    .run = cli::Requested<custom_audience_file_upload::build, api::dmp::UploadFile, custom_audience_file_upload::human,
                          custom_audience_file_upload::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
