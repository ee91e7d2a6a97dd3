/*
 * Registers the "update" leaf under "auvana adgroup", which sends a partial ad group update from a
 * JSON body. run gives cli::runBody the required-field rules, one override that maps --adgroup-id
 * onto adgroup_id, the UpdateAdgroup call and human.
 */
#include "api/auvana/auvana.hpp"
#include "cli/body_command.hpp"
#include "cli/command.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::auvana {

namespace adgroup_update {

constexpr cli::Flag kAdgroupID{.name = "adgroup-id", .usage = "Adgroup ID (overrides body's adgroup_id)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kAdgroupID, &cli::kDryRun};

constexpr std::string_view kLong = R"(Update an Upgraded Auvana Ad Group with incremental updates.

The body has 50+ fields including deep nesting for targeting_spec (actions, custom actions,
device price ranges and more), so it is given whole as JSON. Only the fields you set will be updated.

Body sources (pick one):
  --body='{...}'          Inline JSON literal
  --body=-                Read JSON from stdin (or pipe)
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --advertiser-id   Global flag, always overrides
  --adgroup-id      Override body's adgroup_id

Use --dry-run to print the merged body and exit without calling the API.

Example:
  echo '{"adgroup_name":"renamed","budget":50.0}' > update.json
  qzcli auvana adgroup update --body-from-file=update.json --adgroup-id=456)";

// Only required fields are set. There is no request-ID or default-status handling here, unlike the
// create command.
constexpr cli::BodyRules kRules{.required = api::auvana::adgroupUpdateRequiredFields};

// The confirmation goes to stderr. The stdout row prints the budget with %g, so 50.0 shows as
// budget=50.
Status human(const api::auvana::AdgroupUpdateSummary& g) {
  gofmt::errf("adgroup updated: %s\n", g.adgroup_id);
  gofmt::outf("%s  %s  status=%s  budget=%g  budget_mode=%s  modify=%s\n", g.adgroup_id, g.adgroup_name,
              g.operation_status, g.budget, g.budget_mode, g.modify_time);
  return {};
}

// The flag value is passed as an override entry for adgroup_id, and the help text gives it
// priority over the same key in the body.
Status run(cli::Ctx& ctx) {
  return cli::runBody(ctx, kRules, {body::text("adgroup_id", ctx.str(kAdgroupID))}, api::auvana::UpdateAdgroup, human);
}

}  // namespace adgroup_update

QZ_COMMAND(adgroupUpdateCmd, {
    .use = "update",
    .short_help = "Update a Auvana adgroup (POST /auvana/adgroup/update/)",
    .long_help = adgroup_update::kLong,
    .flags = adgroup_update::kFlags,
    .run = adgroup_update::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
