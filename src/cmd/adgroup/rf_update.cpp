/*
 * Defines the `update` command for Reach & Frequency ad groups. The request body comes from
 * `--body` or `--body-from-file`, and `--adgroup-id` is merged over the body's adgroup_id.
 * cli::runBody receives the body rules, the override list, the API call UpdateAdgroupRF and the
 * `human` printer, and drives the whole run. On success `human` prints a single summary line of
 * the updated ad group.
 */
#include "api/adgroup/adgroup.hpp"
#include "cli/body_command.hpp"
#include "cli/command.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::adgroup {

namespace rf_update {

// Optional: the id may come from the body alone, and when the flag is given it takes priority over
// the body's adgroup_id.
constexpr cli::Flag kAdgroupID{.name = "adgroup-id", .usage = "Ad group ID (overrides body's adgroup_id)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kAdgroupID, &cli::kDryRun};

constexpr std::string_view kLong = R"(Update an existing Reach & Frequency ad group.
The campaign's objective_type must be RF_REACH.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --advertiser-id   Global flag, always overrides
  --adgroup-id      Override body's adgroup_id

Use --dry-run to print the merged body and exit without calling the API.

Example:
  qzcli adgroup rf update --adgroup-id=123 --body='{"adgroup_name":"renamed_rf_adgroup"}')";

// The required-field list is taken from the API layer rather than written out here.
constexpr cli::BodyRules kRules{.required = api::adgroup::adgroupRFUpdateRequiredFields};

Status human(const api::adgroup::AdgroupRFSummary& r) {
  gofmt::outf("R&F adgroup updated: %s  %s  promotion=%s  goal=%s  budget=%g\n", r.adgroup_id, r.adgroup_name,
              r.promotion_type, r.optimization_goal, r.budget);
  return {};
}

Status run(cli::Ctx& ctx) {
  // The override list holds one entry, which maps the body key adgroup_id to the flag's value read
  // with ctx.str.
  return cli::runBody(ctx, kRules, {body::text("adgroup_id", ctx.str(kAdgroupID))}, api::adgroup::UpdateAdgroupRF,
                      human);
}

}  // namespace rf_update

QZ_COMMAND(rfUpdateCmd, {
    .use = "update",
    .short_help = "Update an R&F ad group (POST /adgroup/rf/update/)",
    .long_help = rf_update::kLong,
    .flags = rf_update::kFlags,
    .run = rf_update::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::adgroup
