/*
 * Implements creator-status, which asks whether each given handle has joined the creator
 * programme. call sends the account ID and the whole handle list in one request, and human prints
 * each handle with its status, one per line.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace qcm_creator_status {

// Unlike the shared kPublicHandleName, this flag is a string slice, so one run can check several
// handles under the same --handle-name.
constexpr cli::Flag kHandleName{.name = "handle-name", .kind = cli::FlagKind::StringSlice,
                                .usage = "Quazel handles to check (max 20)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAccountID, &kHandleName};

constexpr std::string_view kLong = R"(Check whether Quazel handles have joined the QZO creator programme.

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)
  --handle-name          Handles to check, at most 20 a call (repeat or comma-separate)

Each handle comes back IN (joined the programme), NOT_IN or INVALID.

Example:
  qzcli qzo qcm creator-status --qzo-qcm-account-id=123 --handle-name=alice,bob)";

Result<core::Answer<api::qzo::QcmCreatorStatusResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::qzo::GetQcmCreatorStatus(s.client,
                                       {.QZOQCMAccountID = ctx.str(kAccountID), .HandleNames = ctx.list(kHandleName)});
}

Status human(const api::qzo::QcmCreatorStatusResponse& resp) {
  const auto& list = resp.onboarding_status;
  // An empty answer is reported on stderr and still returns a success status.
  if (list.empty()) {
    io::errln("no onboarding statuses returned");
    return {};
  }
  // Each line is the handle, two spaces and the status, e.g. 'alice  IN'.
  for (const auto& o : list) gofmt::outf("%s  %s\n", o.handle_name, o.status);
  return {};
}

}  // namespace qcm_creator_status

QZ_COMMAND(qcmCreatorStatusCmd, {
    .use = "creator-status",
    .short_help = "Check whether Quazel handles have joined QZO (GET /qzo/qcm/creator/status/get/)",
    .long_help = qcm_creator_status::kLong,
    .flags = qcm_creator_status::kFlags,
    .run = cli::Answered<qcm_creator_status::call, qcm_creator_status::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
