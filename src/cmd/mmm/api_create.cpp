/*
 * Implements 'mmm api create' as a body command. The JSON body from --body or --body-from-file
 * goes through cli::runBody with kRules, api::mmm::CreateMMMRequest sends it, and human prints the
 * summary. Unlike the other mmm commands it has no request flags of its own, only the body,
 * body-file and dry-run flags.
 */
#include "api/mmm/mmm.hpp"
#include "cli/body_command.hpp"
#include "core/io.hpp"
#include "core/output.hpp"

namespace qz::cmd::mmm {

namespace api_create {

constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create a Media Mix Modeling (MMM) data request: the delivery data of one or more
ad accounts over a date range.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file
The body is sent as given; no flag is merged into it.

Required body fields:
  advertiser_ids   Advertiser IDs (at most 5 recommended)
  request_info     {"targets":[{"advertiser_id":"...","campaign_ids":[...],"brand":"...",
                    "sub_brand":"..."}],   (advertiser_id required in each target)
                    "from_date":"YYYY-MM-DD","to_date":"YYYY-MM-DD",   (UTC, at most 4 years back)
                    "country_code":["US"],   (optional)
                    "media_type":"All"}      (optional: All (default) / Paid / Earned)
Optional:
  email            An address to notify when the data is ready

The platform may take up to 24 hours: run 'mmm api check' until the status reads
"completed - ready for download", then 'mmm api download'.

Example:
  qzcli mmm api create --body-from-file=mmm.json --dry-run)";

// Neither the advertiser nor any flag is merged into the body; createRequiredTopLevel names the
// top-level fields the body must carry.
constexpr cli::BodyRules kRules{
    .advertiserIntoBody = false, .required = api::mmm::createRequiredTopLevel, .merge = false};

Status human(const api::mmm::CreateSummary& r) {
  io::errln("MMM data request created. Wait up to 24h before checking status.");
  // The notice above goes through errln, so the request ID is the only output line and can be fed
  // to --mmm-request-id of 'mmm api check'.
  io::outln(r.mmm_request_id);
  return {};
}

Status run(cli::Ctx& ctx) { return cli::runBody(ctx, kRules, {}, api::mmm::CreateMMMRequest, human); }

}  // namespace api_create

QZ_COMMAND(apiCreateCmd, {
    .use = "create",
    .short_help = "Create a Media Mix Modeling (MMM) data request (POST /mmm/api/create/)",
    .long_help = api_create::kLong,
    .flags = api_create::kFlags,
    .run = api_create::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::mmm
