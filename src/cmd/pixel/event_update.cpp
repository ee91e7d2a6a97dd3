/*
 * Renames a Pixel Event and sets its conversion value (`pixel event update`). build copies five
 * flag values and the session's advertiser into an EventUpdateRequest, and api::pixel::UpdateEvent
 * sends it through the Requested template. human then confirms; --dry-run prints the request
 * instead.
 */
#include "api/pixel/pixel.hpp"
#include "cli/runtime.hpp"
#include "core/io.hpp"

namespace qz::cmd::pixel {

namespace event_update {

constexpr cli::Flag kEventID{.name = "event-id", .usage = "Pixel event ID (from the events of 'qzcli pixel list')", .required = true};
constexpr cli::Flag kEventName{.name = "event-name", .usage = "New event name (max 40 chars, no emoji)", .required = true};
// Optional; the help says the platform uses USD when it is left out.
constexpr cli::Flag kCurrency{.name = "currency", .usage = "Currency of the conversion value: INR / JPY / USD (platform default USD)"};
// Kept as decimal text such as 5.50; it is not converted to a number in this file.
constexpr cli::Flag kCurrencyValue{.name = "currency-value", .usage = "Conversion value as decimal text, e.g. 5.50"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the request and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kEventID, &kEventName, &kCurrency, &kCurrencyValue, &kDryRun};

constexpr std::string_view kLong = R"(Update a pixel event's name and conversion value (POST /pixel/event/update/).

Required:
  --advertiser-id    Advertiser ID (global flag, also resolves from env/config)
  --event-id         Pixel event ID (see the events of 'qzcli pixel list')
  --event-name       New name, at most 40 characters, no emoji

Optional:
  --currency         Currency of the conversion value: INR, JPY or USD (platform default USD)
  --currency-value   Conversion value as decimal text
  --dry-run          Print the request and exit without calling the API

Example:
  qzcli pixel event update --event-id=456 --event-name="Add to cart" --currency=USD --currency-value=5.50)";

constexpr cli::DryRunForm kDry{.flag = kDryRun};

// Every field comes straight from a flag or the session; optional flags that are left out reach
// the request as ctx.str's value for an unset flag. Nothing here checks the 40-character name
// limit or the currency list.
api::pixel::EventUpdateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {.advertiser_id = s.settings.AdvertiserID,
          .event_id = ctx.str(kEventID),
          .event_name = ctx.str(kEventName),
          .currency = ctx.str(kCurrency),
          .currency_value = ctx.str(kCurrencyValue)};
}

// Nothing from the response is printed; success alone produces the fixed line on errln's stream.
Status human(const api::pixel::EventUpdateRequest&, const api::pixel::EventUpdateResponse&) {
  io::errln("pixel event updated");
  return {};
}

}  // namespace event_update

QZ_COMMAND(eventUpdateCmd, {
    .use = "update",
    .short_help = "Update a pixel event name and conversion value (POST /pixel/event/update/)",
    .long_help = event_update::kLong,
    .flags = event_update::kFlags,
    .run = cli::Requested<event_update::build, api::pixel::UpdateEvent, event_update::human, event_update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::pixel
