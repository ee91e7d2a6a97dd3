/*
 * Defines the delete subcommand for a custom conversion. build turns the advertiser ID from
 * settings and the --custom-conversion-id flag into a DeleteRequest and passes its Validate result
 * through QZ_TRY. cli::Requested then wires build, api::custom_conversion::Delete, human and the
 * kDry dry-run form together.
 */
#include "api/custom_conversion/custom_conversion.hpp"
#include "cli/runtime.hpp"
#include "cmd/custom_conversion/flags.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::custom_conversion {

namespace delete_ {

constexpr const cli::Flag* kFlags[] = {&kCustomConversionID, &kDryRun};

constexpr std::string_view kLong = R"(Delete a Custom Conversion.

Required:
  --advertiser-id          Global flag (also resolves from env/config)
  --custom-conversion-id   The Custom Conversion to delete

Optional:
  --dry-run   Print the request body and exit

Response data is an empty object on success; the call returns code=0.

Example:
  qzcli custom-conversion delete --custom-conversion-id=7000000000000000001)";

// Names kDryRun as the flag of the dry-run form; its help says it prints the request body and
// exits.
constexpr cli::DryRunForm kDry{.flag = kDryRun};

Result<api::custom_conversion::DeleteRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::custom_conversion::DeleteRequest req{s.settings.AdvertiserID, ctx.str(kCustomConversionID)};
  QZ_TRY(req.Validate());
  return req;
}

// Prints the ID from the request, not the response, because the delete answer carries no data. The
// line goes through errf rather than outf.
Status human(const api::custom_conversion::DeleteRequest& req, const api::custom_conversion::DeleteResponse&) {
  gofmt::errf("custom_conversion deleted: %s\n", req.custom_conversion_id);
  return {};
}

}  // namespace delete_

QZ_COMMAND(deleteCmd, {
    .use = "delete",
    .short_help = "Delete a Custom Conversion (POST /custom_conversion/delete/)",
    .long_help = delete_::kLong,
    .flags = delete_::kFlags,
    .run = cli::Requested<delete_::build, api::custom_conversion::Delete, delete_::human, delete_::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::custom_conversion
