/*
 * Implements `dmp custom-audience lookalike create` through the JSON-body path. The flags are the
 * shared body, body-from-file and dry-run flags. run passes cli::runBody the body rules, no extra
 * fields, api::dmp::CreateLookalike and a printer that takes a LookalikeCreateSummary and reports
 * the new audience ID. The nested lookalike_spec comes only from the body, because no flag maps to
 * its keys.
 */
#include "api/dmp/dmp.hpp"
#include "cli/body_command.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::dmp {

namespace lookalike_create {

constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create a lookalike audience, grown by the platform from an existing seed
audience of the advertiser. The nested lookalike_spec comes in a JSON body.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

The resolved --advertiser-id always overrides the body's advertiser_id.

Required top-level keys:
  advertiser_id, custom_audience_name, lookalike_spec

lookalike_spec keys the platform checks:
  source_audience_id   The seed audience: at least 100 members, not itself a lookalike
  include_source       Whether the seed's members are included
  mobile_os            ALL, ANDROID or IOS
  placements           List of "Quazel", "Wendra", "Ostrel & Calinor", alone or combined
  location_ids         List of location IDs
  audience_size        NARROW, BALANCED or BROAD

Example:
  cat > lookalike.json <<'JSON'
  {
    "custom_audience_name": "Buyers lookalike",
    "lookalike_spec": {
      "source_audience_id": "123",
      "include_source": false,
      "mobile_os": "ALL",
      "placements": ["Quazel"],
      "location_ids": ["6252001"],
      "audience_size": "BALANCED"
    }
  }
  JSON
  qzcli dmp custom-audience lookalike create --body-from-file=lookalike.json --dry-run)";

// The required top-level keys come from api::dmp::lookalikeCreateRequiredFields, so that list is
// kept with the API types rather than in this command.
constexpr cli::BodyRules kRules{.required = api::dmp::lookalikeCreateRequiredFields};

Status run(cli::Ctx& ctx) {
  // The empty braces are the flag-to-field overrides, and this command adds none. Per the help
  // text, only the resolved advertiser ID overrides the body.
  return cli::runBody(ctx, kRules, {}, api::dmp::CreateLookalike, [](const api::dmp::LookalikeCreateSummary& r) {
    // The note goes to stderr and one custom_audience_id=... line goes to stdout, the same form
    // that the update and rule create commands print.
    gofmt::errf("lookalike audience created: %s\n", r.custom_audience_id);
    gofmt::outf("custom_audience_id=%s\n", r.custom_audience_id);
    return Status{};
  });
}

}  // namespace lookalike_create

QZ_COMMAND(customAudienceLookalikeCreateCmd, {
    .use = "create",
    .short_help = "Create a lookalike audience (POST /dmp/custom_audience/lookalike/create/)",
    .long_help = lookalike_create::kLong,
    .flags = lookalike_create::kFlags,
    .run = lookalike_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
