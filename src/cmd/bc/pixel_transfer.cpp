/*
 * Transfers a pixel from the ad account that created it to a Business Center. build fills a
 * PixelTransferRequest from the two required flags and runs the request's own Validate check.
 * cli::Requested sends it through api::bc::TransferPixel. human then prints the transfer together
 * with the asset_id from the response.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::bc {

namespace pixel_transfer {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID that receives the pixel", .required = true};
constexpr cli::Flag kPixelCode{.name = "pixel-code", .usage = "Pixel code", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kPixelCode, &cli::kDryRun};

constexpr std::string_view kLong = R"(Transfer a pixel from the ad account that created it to a Business Center.

An agency Business Center needs a caller who administers it, and it must own the ad account
that created the pixel; a direct Business Center needs administrator permission on that ad
account. The answer's asset_id is the pixel's asset id in the Business Center.

Required:
  --bc-id        The receiving Business Center
  --pixel-code   The pixel

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc pixel transfer --bc-id=7000000000000000001 --pixel-code=CABCDEF0123456789)";

// No style is given, so the form's default applies, unlike the plain style chosen by pixel-link
// update.
constexpr cli::DryRunForm kDry{.flag = cli::kDryRun};

Result<api::bc::PixelTransferRequest> build(const cli::Ctx& ctx, const cli::Session&) {
  api::bc::PixelTransferRequest req{.bc_id = ctx.str(kBcID), .pixel_code = ctx.str(kPixelCode)};
  // QZ_TRY returns Validate's failure from build, so a request that fails validation is never
  // handed back to the runner.
  QZ_TRY(req.Validate());
  return req;
}

Status human(const api::bc::PixelTransferRequest& req, const api::bc::PixelTransferResponse& resp) {
  // "OK" goes to stderr and the summary to stdout, so a script reading stdout sees only the line
  // with the new asset_id.
  io::errln("OK");
  gofmt::outf("transferred pixel %s to BC %s; new asset_id=%s\n", req.pixel_code, req.bc_id, resp.asset_id);
  return {};
}

}  // namespace pixel_transfer

QZ_COMMAND(pixelTransferCmd, {
    .use = "transfer",
    .short_help = "Transfer a pixel from advertiser to BC (POST /bc/pixel/transfer/)",
    .long_help = pixel_transfer::kLong,
    .flags = pixel_transfer::kFlags,
    .run = cli::Requested<pixel_transfer::build, api::bc::TransferPixel, pixel_transfer::human, pixel_transfer::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
