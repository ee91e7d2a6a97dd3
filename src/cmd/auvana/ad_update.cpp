/*
 * Registers the "update" leaf under "auvana ad", which sends an incremental ad update taken from a
 * JSON body. run gives cli::runBody the body rules, a single override that maps --auvana-ad-id
 * onto the body's auvana_ad_id key, the UpdateAd call and the human printer.
 */
#include "api/auvana/auvana.hpp"
#include "cli/body_command.hpp"
#include "cli/command.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::auvana {

namespace ad_update {

constexpr cli::Flag kAuvanaAdID{.name = "auvana-ad-id", .usage = "Ad ID (overrides body's auvana_ad_id)"};
// Unlike the preview command, this one lists the plain cli::kDryRun flag, and its kRules sets no
// dryRun pointer.
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kAuvanaAdID, &cli::kDryRun};

constexpr std::string_view kLong = R"(Update an Upgraded Auvana Ad with incremental updates.

The body nests creative_list[].creative_info (video, image, music and identity settings) and
ad_configuration (catalog creative, tracking, product, promotion list, UTM parameters and more),
so it is given whole as JSON; the essential flags override matching keys.

IMPORTANT: creative_list, product_info, and promo_info_list use FULL-REPLACEMENT update mode.
Even if you want to change one sub-field, you must provide the complete object/array.

Body sources (pick one):
  --body='{...}'          Inline JSON literal
  --body=-                Read JSON body from stdin
  --body-from-file=PATH   Read JSON body from a file

Flag overrides (priority: flag > body):
  --advertiser-id   Global flag, always overrides
  --auvana-ad-id    Override body's auvana_ad_id

Use --dry-run to print the merged body and exit without calling the API.

Example:
  echo '{"ad_name":"renamed"}' > ad_update.json
  qzcli auvana ad update --body-from-file=ad_update.json --auvana-ad-id=789)";

// The required-field list comes from the API layer, so the fields checked for this command are
// defined next to the request types, not in this file.
constexpr cli::BodyRules kRules{.required = api::auvana::adUpdateRequiredFields};

// The confirmation goes to stderr and the summary row to stdout, so a script reading stdout gets
// one line per update.
Status human(const api::auvana::AdUpdateSummary& a) {
  gofmt::errf("ad updated: %s\n", a.auvana_ad_id);
  gofmt::outf("%s  %s  status=%s  adgroup=%s  campaign=%s  modify=%s\n", a.auvana_ad_id, a.ad_name,
              a.operation_status, a.adgroup_id, a.campaign_id, a.modify_time);
  return {};
}

Status run(cli::Ctx& ctx) {
  return cli::runBody(ctx, kRules, {body::text("auvana_ad_id", ctx.str(kAuvanaAdID))}, api::auvana::UpdateAd, human);
}

}  // namespace ad_update

QZ_COMMAND(adUpdateCmd, {
    .use = "update",
    .short_help = "Update a Auvana ad (POST /auvana/ad/update/)",
    .long_help = ad_update::kLong,
    .flags = ad_update::kFlags,
    .run = ad_update::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::auvana
