/*
 * Implements 'mmm api download': call passes --mmm-request-id to api::mmm::DownloadMMMData, and
 * human prints the returned URL; cli::Answered joins the two. The request must already be
 * completed, as reported by 'mmm api check'.
 */
#include "api/mmm/mmm.hpp"
#include "cli/runtime.hpp"
#include "core/io.hpp"

namespace qz::cmd::mmm {

namespace api_download {

constexpr cli::Flag kMMMRequestID{.name = "mmm-request-id", .usage = "MMM request ID of a completed request", .required = true};
constexpr const cli::Flag* kFlags[] = {&kMMMRequestID};

constexpr std::string_view kLong = R"(Obtain the download URL of the data of a completed MMM request.

The URL is valid for 7 days and points to a compressed CSV file; calling this command
again yields a fresh URL. The request must be completed ('mmm api check').

Required:
  --mmm-request-id   MMM request ID

Example:
  qzcli mmm api download --mmm-request-id=abc123 --human)";

Result<core::Answer<api::mmm::DownloadResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::mmm::DownloadMMMData(s.client, ctx.str(kMMMRequestID));
}

Status human(const api::mmm::DownloadResponse& resp) {
  // Prints the URL alone on its line with no label, so the output can be passed straight to a
  // download tool.
  io::outln(resp.download_url);
  return {};
}

}  // namespace api_download

QZ_COMMAND(apiDownloadCmd, {
    .use = "download",
    .short_help = "Obtain the download URL for MMM data (GET /mmm/api/download/)",
    .long_help = api_download::kLong,
    .flags = api_download::kFlags,
    .run = cli::Answered<api_download::call, api_download::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::mmm
