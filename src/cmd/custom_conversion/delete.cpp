#include "api/custom_conversion/custom_conversion.hpp"
#include "cli/runtime.hpp"
#include "cmd/custom_conversion/flags.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const api::custom_conversion::DeleteRequest req{s.settings.AdvertiserID, ctx.str(kCustomConversionID)};
  QZ_TRY(req.Validate());
  if (ctx.boolean(kDryRun)) return cli::dryRunRecord(cli::kDryRunBody, req);
  QZ_TRY_ASSIGN(auto answer, api::custom_conversion::Delete(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::errf("custom_conversion deleted: %s\n", req.custom_conversion_id);
  return {};
}

}  // namespace delete_

QZ_COMMAND(deleteCmd, {
    .use = "delete",
    .short_help = "Delete a Custom Conversion (POST /custom_conversion/delete/)",
    .long_help = delete_::kLong,
    .flags = delete_::kFlags,
    .run = delete_::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::custom_conversion
