/*
 * Gets potential-audience details, with the request given whole as a JSON body. run hands ctx,
 * kRules and the GetInsightInfo call to cli::runBody and adds no flag overrides of its own. human
 * then prints the returned InsightInfoSummary as one line per data entry.
 */
#include "api/audience/audience.hpp"
#include "cli/body_command.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/output.hpp"

namespace qz::cmd::audience {

namespace insight_info {

constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &cli::kDryRun};

constexpr std::string_view kLong = R"(Get details of potential audiences, broken down along one dimension.

The request has nested objects, so it is given whole as JSON.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --advertiser-id   Global flag, always replaces the body's advertiser_id

Required body fields:
  advertiser_id, dimensions (one dimension per call), and one of locations /
  custom_audience_id (they exclude each other; selected_audience and locations cannot be
  used with custom_audience_id).

Dimensions: age, gender, country, top_regions, operating_system, operating_system_version,
device_price, top_interests, bottom_interests, engagement, ad_interest_categories,
top_hashtags.

Use --dry-run to print the merged body and exit without calling the API.

Examples:
  qzcli audience insight info --body='{"dimensions":["age"],"locations":["6252001"],
    "selected_audience":{"gender":"FEMALE","age":["AGE_25_34"]}}'
  qzcli audience insight info --body='{"dimensions":["top_interests"],"custom_audience_id":"123"}')";

// Only the required-field check is set here. The rules in kLong about which fields exclude each
// other are not checked by these rules.
constexpr cli::BodyRules kRules{.required = api::audience::insightInfoRequiredFields};

Status human(const api::audience::InsightInfoSummary& r) {
  // An empty result is not an error: a note goes to stderr and the command still succeeds.
  if (r.data.empty()) {
    io::errln("no insight data returned (audience size may be < 1000)");
    return {};
  }
  // Each entry's key and value are printed as plain text, so a payload appears as its value string
  // with no further formatting.
  for (const auto& m : r.data) gofmt::outf("dimension=%s  payload=%s\n", m.key, m.value);
  return {};
}

Status run(cli::Ctx& ctx) { return cli::runBody(ctx, kRules, {}, api::audience::GetInsightInfo, human); }

}  // namespace insight_info

QZ_COMMAND(insightInfoCmd, {
    .use = "info",
    .short_help = "Get details of potential audiences (POST /audience/insight/info/)",
    .long_help = insight_info::kLong,
    .flags = insight_info::kFlags,
    .run = insight_info::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::audience
