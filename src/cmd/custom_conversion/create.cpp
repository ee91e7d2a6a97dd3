/*
 * Defines custom-conversion create, which registers a conversion counted when events from one
 * Pixel or app meet a set of rules. build gathers the text flags, decodes --rules from JSON into
 * ConversionRule values and runs the request's Validate. cli::Requested then sends it with
 * api::custom_conversion::Create or handles --dry-run through kDry. human reports the new ID.
 */
#include "api/custom_conversion/custom_conversion.hpp"
#include "cli/runtime.hpp"
#include "cmd/custom_conversion/flags.hpp"
#include "core/decode.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::custom_conversion {

namespace create {

constexpr cli::Flag kName{.name = "name", .usage = "Custom Conversion name (1-50 chars, starts with a letter)", .required = true};
constexpr cli::Flag kDescription{.name = "description", .usage = "Description (0-500 chars)"};
constexpr cli::Flag kOptimizationEvent{.name = "optimization-event", .usage = "Standard event to associate (e.g. COMPLETE_PAYMENT)"};
constexpr cli::Flag kCustomEventType{.name = "custom-event-type", .usage = "Custom event name"};
// Rules arrive as one JSON string because each rule holds nested values; build turns it into a
// vector of ConversionRule.
constexpr cli::Flag kRules{.name = "rules", .usage = "JSON array of rules: [{\"parameter\":...,\"operator\":...,\"values\":[...]}]", .required = true};
// kEventSourceType, kEventSourceID and kDryRun are shared flags declared outside this namespace.
constexpr const cli::Flag* kFlags[] = {&kName, &kDescription, &kEventSourceType, &kEventSourceID,
                                       &kOptimizationEvent, &kCustomEventType, &kRules, &kDryRun};

constexpr std::string_view kLong = R"(Create a Custom Conversion: a conversion counted when events of one event source
(a Pixel or a SAN app) meet all of its rules.

Limits: 1,000 Custom Conversions per ad account; 100 per Pixel/App.

Required:
  --advertiser-id       Global flag (also resolves from env/config)
  --name                1-50 characters; starts with a letter; letters, digits, blank,
                        underscore and hyphen only, no emoji. Must be unique within the ad
                        account and may not be a standard event name.
  --event-source-type   PIXEL or APP
  --event-source-id     The Pixel ID, or the SAN app's app_platform_id
  --rules               JSON array of 1-10 rules, each {"parameter","operator","values"}

Optional:
  --description          0-500 characters
  --optimization-event   Standard event to associate. Required for PIXEL sources, for APP
                         sources with a standard event, and for APP sources with a custom
                         event when the ad account is allowlisted; otherwise leave it out.
  --custom-event-type    Custom event name
  --dry-run              Print the request body and exit

The parameter and operator values are listed in the platform's documentation.

Example:
  qzcli custom-conversion create --name=HighValueOrders --event-source-type=PIXEL \
    --event-source-id=CXXXXXXXXXXXXXXXXXXX --optimization-event=COMPLETE_PAYMENT \
    --rules='[{"parameter":"CURRENCY","operator":"EQUAL","values":["AED","USD"]}]')";

// The form is given only the flag, so no style is set here, unlike the Plain form in crm create.
constexpr cli::DryRunForm kDry{.flag = kDryRun};

Result<api::custom_conversion::CreateRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::custom_conversion::CreateRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .name = ctx.str(kName),
      .description = ctx.str(kDescription),
      .event_source_type = ctx.str(kEventSourceType),
      .event_source_id = ctx.str(kEventSourceID),
      .optimization_event = ctx.str(kOptimizationEvent),
      .custom_event_type = ctx.str(kCustomEventType),
  };
  // Decoding is skipped for an empty string, leaving req.rules as the request initialized it
  // before Validate runs.
  if (!ctx.str(kRules).empty()) {
    // A value that does not decode as a JSON array of rules makes build return early with the
    // given message, before any request is sent.
    QZ_TRY_ASSIGN(req.rules, json::decodeUser<std::vector<api::custom_conversion::ConversionRule>>(
                                 ctx.str(kRules), "--rules is not a valid JSON array"));
  }
  // Validate runs after the rules are decoded so it checks the complete request, including the
  // rule list.
  QZ_TRY(req.Validate());
  return req;
}

Status human(const api::custom_conversion::CreateRequest& req, const api::custom_conversion::CreateResponse& resp) {
  gofmt::errf("custom_conversion created: %s\n", resp.custom_conversion_id);
  // The name printed is taken from the request, since only the new ID is read from the response.
  gofmt::outf("%s  %s\n", resp.custom_conversion_id, req.name);
  return {};
}

}  // namespace create

QZ_COMMAND(createCmd, {
    .use = "create",
    .short_help = "Create a Custom Conversion (POST /custom_conversion/create/)",
    .long_help = create::kLong,
    .flags = create::kFlags,
    .run = cli::Requested<create::build, api::custom_conversion::Create, create::human, create::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::custom_conversion
