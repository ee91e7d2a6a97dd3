// Flags the catalog diagnostic commands share (declared once for the group's single unit).
#pragma once

#include "api/diagnostic/diagnostic.hpp"
#include "cli/runtime.hpp"

namespace qz::cmd::diagnostic {

// catalog get, product-task create and both event source commands list these two required flags.
inline constexpr cli::Flag kCatalogID{.name = "catalog-id", .usage = "Catalog ID (required)", .required = true};
inline constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID (required)", .required = true};

// The event source commands (issue, metric) take the same flags.
inline constexpr cli::Flag kEventSourceType{.name = "event-source-type", .usage = "APP | PIXEL (required)", .required = true};
// Not marked required, because which of --app-id and --pixel-code applies depends on
// --event-source-type. Per the usage text, APP needs the app ID and PIXEL needs the pixel code.
inline constexpr cli::Flag kAppID{.name = "app-id", .usage = "App ID (required when event_source_type=APP)"};
inline constexpr cli::Flag kPixelCode{.name = "pixel-code", .usage = "Pixel code (required when event_source_type=PIXEL)"};
inline constexpr cli::Flag kEventType{.name = "event-type", .usage = "VIEW_CONTENT | ADD_TO_CART | PURCHASE (default VIEW_CONTENT)"};
inline constexpr cli::Flag kTimeRange{.name = "time-range", .usage = "YESTERDAY | LAST_7_DAYS | LAST_30_DAYS (default LAST_7_DAYS)"};
// One flag list, used as-is by both the issue command and the metric command.
inline constexpr const cli::Flag* kEventsourceFlags[] = {&kBcID,      &kCatalogID, &kEventSourceType, &kAppID,
                                                         &kPixelCode, &kEventType, &kTimeRange};

// Copies all seven flag values as read, unset ones included, into an EventsourceRequest. So issue
// and metric send the same request for the same flags.
inline api::diagnostic::EventsourceRequest eventsourceRequest(const cli::Ctx& ctx) {
  return {.BcID = ctx.str(kBcID),
          .CatalogID = ctx.str(kCatalogID),
          .EventSourceType = ctx.str(kEventSourceType),
          .AppID = ctx.str(kAppID),
          .PixelCode = ctx.str(kPixelCode),
          .EventType = ctx.str(kEventType),
          .TimeRange = ctx.str(kTimeRange)};
}

}  // namespace qz::cmd::diagnostic
