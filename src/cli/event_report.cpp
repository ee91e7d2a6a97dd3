/*
 * Splits an event report's override flags into forced overrides, set only when their flag was
 * given, and merged ones, always set, then hands both to prepareBody with the report's rules.
 */
#include "cli/event_report.hpp"

namespace qz::cli {

Result<PreparedBody> prepareEventReport(const Ctx& ctx, const EventReport& report) {
  body::Overrides merged, forced;
  for (const EventOverride& o : report.overrides) {
    if (o.whenGiven) {
      if (ctx.changed(o.flag)) forced.push_back(body::text(std::string(o.key), ctx.str(o.flag)));
    } else {
      merged.push_back(body::text(std::string(o.key), ctx.str(o.flag)));
    }
  }
  const BodyRules rules{.advertiserIntoBody = report.advertiserIntoBody, .validate = report.validate};
  return prepareBody(ctx, rules, std::move(merged), forced);
}

}  // namespace qz::cli
