/*
 * Implements 'mmm api check': call sends the --mmm-request-id value to api::mmm::CheckMMMRequest,
 * and human prints the status line; cli::Answered joins the two. The ID comes from 'mmm api
 * create', and a completed status leads on to 'mmm api download'.
 */
#include "api/mmm/mmm.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::mmm {

namespace api_check {

constexpr cli::Flag kMMMRequestID{.name = "mmm-request-id", .usage = "MMM request ID (from 'mmm api create')", .required = true};
constexpr const cli::Flag* kFlags[] = {&kMMMRequestID};

constexpr std::string_view kLong = R"(Check the status of an MMM data request.

Statuses: "request received", "in progress", "completed - ready for download", "failed"
(message carries the reason). For a completed request run 'mmm api download'.

Required:
  --mmm-request-id   MMM request ID (from 'mmm api create')

Example:
  qzcli mmm api check --mmm-request-id=abc123 --human)";

Result<core::Answer<api::mmm::CheckResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::mmm::CheckMMMRequest(s.client, ctx.str(kMMMRequestID));
}

Status human(const api::mmm::CheckResponse& r) {
  // The message is appended only when the platform sent one, so a plain status such as "in
  // progress" prints as status=in progress alone.
  if (!r.message.empty()) gofmt::outf("status=%s  message=%s\n", r.status, r.message);
  else gofmt::outf("status=%s\n", r.status);
  return {};
}

}  // namespace api_check

QZ_COMMAND(apiCheckCmd, {
    .use = "check",
    .short_help = "Check the status of an MMM data request (GET /mmm/api/check/)",
    .long_help = api_check::kLong,
    .flags = api_check::kFlags,
    .run = cli::Answered<api_check::call, api_check::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::mmm
