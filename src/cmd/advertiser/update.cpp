/*
 * Defines `advertiser update`, which posts a JSON body to the account-update endpoint in either of
 * the platform's two modes. cli::runBody loads the body, overlays the `--bc-id` and `--request-id`
 * overrides, validates it with api::advertiser::ValidateUpdateBody, and then calls
 * UpdateAdvertiser. `human` prints one line per returned account, or a note on the error stream
 * when the list is empty, as happens in the single-account mode.
 */
#include "api/advertiser/advertiser.hpp"
#include "cli/body_command.hpp"
#include "cmd/advertiser/advertiser.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::advertiser {

namespace update {

// Optional; it matters only in the budget-update mode and overrides the body's bc_id.
constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID (budget-update mode); overrides body's bc_id"};
// Optional idempotency key; it is accepted for only one budget update type.
constexpr cli::Flag kRequestID{.name = "request-id", .usage = "Idempotency key (only for INCREMENTAL_UPDATE; allowlist feature)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kBcID, &kRequestID, &cli::kDryRun};

constexpr std::string_view kLong = R"(Update an ad account. The platform keeps two modes apart:

  1. One account's details other than budget, chosen by the advertiser id. Editable fields:
     advertiser_name, company, contact_name, contact_email, contact_number, promotion_link,
     license_no, license_image_id, qualification_images, address, tax_map,
     need_submit_certificate.
  2. The budgets of several accounts under a Business Center, chosen by bc_id with
     advertiser_budgets and a budget_update_type of UPDATE (platform default), RESET,
     INCREMENTAL_UPDATE or ONE_CLICK_SET. Needs the Business Center Finance Manager role.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --advertiser-id   From the global chain (flag, QUAZEL_ADVERTISER_ID or the credentials file)
  --bc-id           Business Center ID (budget-update mode)
  --request-id      Idempotency key; only valid for INCREMENTAL_UPDATE (allowlist feature)

Use --dry-run to print the merged body and exit without calling the API.

Examples:
  qzcli advertiser update --body='{"advertiser_name":"New name"}'
  qzcli advertiser update --bc-id=7000000000000000000 --body-from-file=budgets.json --dry-run)";

// No guard (Access::Client): the body may name the accounts itself, and advertiser_id is set
// over it only when one resolves. The request id is a plain override, sent only when given:
// this endpoint accepts it for one mode only.
constexpr cli::BodyRules kRules{.validate = api::advertiser::ValidateUpdateBody};

// The response list carries per-account results of a budget update.
Status human(const api::advertiser::UpdateSummary& resp) {
  const auto& list = resp.list;
  // An empty list is the normal answer of the single-account mode, so it prints a note to stderr
  // and returns success.
  if (list.empty()) {
    io::errln("update OK (single-account non-budget mode returns empty data)");
    return {};
  }
  for (const auto& it : list) {
    std::string line = gofmt::sprintf("%s  status=%s", it.advertiser_id, it.status);
    // Per-account errors are shown inline, which lets one failed account stand beside successful
    // ones in the same output.
    if (!it.error_msg.empty()) line += "  error=" + it.error_msg;
    // one_click_set_amount is appended only when positive, so a zero value prints nothing.
    if (it.one_click_set_amount > 0) line += gofmt::sprintf("  one_click_set_amount=%.2f", it.one_click_set_amount);
    io::outln(line);
  }
  return {};
}

Status run(cli::Ctx& ctx) {
  // Two overrides are merged over the body: bc_id and request_id, each read with ctx.str.
  return cli::runBody(ctx, kRules,
                      {body::text("bc_id", ctx.str(kBcID)), body::text("request_id", ctx.str(kRequestID))},
                      api::advertiser::UpdateAdvertiser, human);
}

}  // namespace update

// Client access, so no advertiser id is required before the body is read.
QZ_COMMAND(updateCmd, {
    .use = "update",
    .short_help = "Update an ad account (POST /advertiser/update/)",
    .long_help = update::kLong,
    .flags = update::kFlags,
    .run = update::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::advertiser
