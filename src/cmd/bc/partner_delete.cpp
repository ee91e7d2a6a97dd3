/*
 * Removes a partner. build puts the two IDs into an api::bc::PartnerDeleteRequest and checks it
 * with Validate(), cli::Requested sends it through api::bc::DeletePartner, and human confirms
 * using the request's own IDs.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::bc {

namespace partner_delete {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kPartnerID{.name = "partner-id", .usage = "Business Center ID of the partner", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kPartnerID, &cli::kDryRun};

constexpr std::string_view kLong = R"(Remove a partner from a Business Center.

The caller must be an administrator of the Business Center.

Required:
  --bc-id        Business Center ID
  --partner-id   The partner's Business Center ID

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc partner delete --bc-id=7000000000000000001 --partner-id=7000000000000000009)";

// No .show, so --dry-run prints the runner's default form of the request.
constexpr cli::DryRunForm kDry{.flag = cli::kDryRun};

Result<api::bc::PartnerDeleteRequest> build(const cli::Ctx& ctx, const cli::Session&) {
  api::bc::PartnerDeleteRequest req{.bc_id = ctx.str(kBcID), .partner_id = ctx.str(kPartnerID)};
  // A Validate() failure is returned through QZ_TRY, so the request is never handed on.
  QZ_TRY(req.Validate());
  return req;
}

// There is no response parameter, so the printed IDs are the ones sent, not ones echoed back.
Status human(const api::bc::PartnerDeleteRequest& req) {
  io::errln("OK");
  gofmt::outf("partner_id=%s removed from bc=%s\n", req.partner_id, req.bc_id);
  return {};
}

}  // namespace partner_delete

QZ_COMMAND(partnerDeleteCmd, {
    .use = "delete",
    .short_help = "Delete a partner from a BC (POST /bc/partner/delete/)",
    .long_help = partner_delete::kLong,
    .flags = partner_delete::kFlags,
    .run = cli::Requested<partner_delete::build, api::bc::DeletePartner, partner_delete::human, partner_delete::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
