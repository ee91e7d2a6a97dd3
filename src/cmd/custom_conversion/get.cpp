/*
 * Reads one custom conversion. call fills a GetRequest with the advertiser ID and the three
 * identifying flags and hands it, with the session's client, to api::custom_conversion::Get. human
 * prints the returned CustomConversion as a summary line, an optional description line and one
 * line per rule. cli::Answered joins the two.
 */
#include "api/custom_conversion/custom_conversion.hpp"
#include "cli/runtime.hpp"
#include "cmd/custom_conversion/flags.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::custom_conversion {

namespace get {

constexpr const cli::Flag* kFlags[] = {&kCustomConversionID, &kEventSourceType, &kEventSourceID};

constexpr std::string_view kLong = R"(Get the details of one Custom Conversion: its event source, rules and activity.

Required:
  --advertiser-id          Global flag (also resolves from env/config)
  --custom-conversion-id   The Custom Conversion to read
  --event-source-type      PIXEL or APP
  --event-source-id        The Pixel ID, or the SAN app's app_platform_id

Example:
  qzcli custom-conversion get --custom-conversion-id=7000000000000000001 \
    --event-source-type=PIXEL --event-source-id=CXXXXXXXXXXXXXXXXXXX --human)";

Result<core::Answer<api::custom_conversion::CustomConversion>> call(cli::Ctx& ctx, cli::Session& s) {
  const api::custom_conversion::GetRequest req{s.settings.AdvertiserID, ctx.str(kCustomConversionID),
                                               ctx.str(kEventSourceType), ctx.str(kEventSourceID)};
  return api::custom_conversion::Get(s.client, req);
}

Status human(const api::custom_conversion::CustomConversion& cc) {
  gofmt::outf("%s  %s  %s/%s  event=%s  status=%s\n", cc.custom_conversion_id, cc.name, cc.event_source_type,
              cc.event_source_id, cc.optimization_event, cc.CurrentActivityStatus());
  // Skipped when the description is empty, so no blank "description:" line appears.
  if (!cc.description.empty()) gofmt::outf("  description: %s\n", cc.description);
  // Rules are numbered from zero in their stored order. Two rules print rule[0] and rule[1], each
  // with its parameter and operator, and with its values formatted by %v.
  for (size_t i = 0; i < cc.rules.size(); ++i) {
    const auto& rule = cc.rules[i];
    gofmt::outf("  rule[%d]: %s %s %v\n", i, rule.parameter, rule.operator_, rule.values);
  }
  return {};
}

}  // namespace get

QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "Get details of a Custom Conversion (GET /custom_conversion/get/)",
    .long_help = get::kLong,
    .flags = get::kFlags,
    .run = cli::Answered<get::call, get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::custom_conversion
