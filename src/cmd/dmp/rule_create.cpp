/*
 * Implements `dmp custom-audience rule create`, which takes the whole, deeply nested rule
 * definition as a JSON body. run gives cli::runBody the required-field rules, no flag overrides,
 * api::dmp::CreateCustomAudienceRule and a printer for the CustomAudienceRuleCreateSummary. Only
 * the required top-level keys are named here. The nested rule_spec and the identity fields that
 * some audience types need are sent as written in the body.
 */
#include "api/dmp/dmp.hpp"
#include "cli/body_command.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::dmp {

namespace rule_create {

constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create an audience by rule: inclusion and exclusion rule sets over engagement,
pixel, app, lead and offline events. The rules nest deeply (rule_spec >
inclusion_rule_set > rules > filter_set > filters > parameter_filters), so the input
is a whole JSON body.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

The resolved --advertiser-id overrides the body's advertiser_id; --dry-run prints the
merged body and exits.

Required top-level keys:
  advertiser_id, custom_audience_name, audience_type, rule_spec
For some audience types the platform also requires identity_id, identity_type and
identity_authorized_bc_id.

Example (offline activity over the last 7 days):
  cat > rule.json <<'JSON'
  {
    "custom_audience_name": "Offline buyers 7d",
    "audience_type": "OFFLINE",
    "rule_spec": {
      "inclusion_rule_set": {
        "operation": "OR",
        "rules": [{
          "event_source_ids": ["7000000000000000001"],
          "retention_days": 7,
          "filter_set": {
            "operation": "OR",
            "filters": [{"field": "EVENT", "operator": "EQ", "value": "OFFLINE COMPLETE PAYMENT"}]
          }
        }]
      }
    }
  }
  JSON
  qzcli dmp custom-audience rule create --body-from-file=rule.json --dry-run)";

// The help text lists four required top-level keys. The identity fields that only some audience
// types need are left for the platform to demand.
constexpr cli::BodyRules kRules{.required = api::dmp::ruleCreateRequiredFields};

Status run(cli::Ctx& ctx) {
  // The braces pass no extra fields, so the body is used as given, except for the advertiser ID
  // that the help text says is overridden.
  return cli::runBody(ctx, kRules, {}, api::dmp::CreateCustomAudienceRule,
                      [](const api::dmp::CustomAudienceRuleCreateSummary& r) {
                        // Stderr gets the note and stdout gets a single custom_audience_id=...
                        // line for scripts.
                        gofmt::errf("rule audience created: %s\n", r.custom_audience_id);
                        gofmt::outf("custom_audience_id=%s\n", r.custom_audience_id);
                        return Status{};
                      });
}

}  // namespace rule_create

QZ_COMMAND(customAudienceRuleCreateCmd, {
    .use = "create",
    .short_help = "Create an audience by rule (POST /dmp/custom_audience/rule/create/)",
    .long_help = rule_create::kLong,
    .flags = rule_create::kFlags,
    .run = rule_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
