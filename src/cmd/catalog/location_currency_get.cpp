/*
 * Lists each location supported for catalogs with the currencies it accepts. call takes no flags
 * and passes only the session client to GetLocationCurrency. human prints one line per location
 * with its currencies joined by commas, then a count.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace location_currency_get {

constexpr std::string_view kLong = R"(List the supported (location, currency[]) pairs for catalogs.

No parameters — only the global Access-Token is required.

Some locations accept several currencies. Use it to choose catalog_conf.currency for a
catalog_conf.region_code before 'qzcli catalog create'.

Example:
  qzcli catalog location-currency-get --human)";

Result<core::Answer<api::catalog::GetLocationCurrencyResponse>> call(cli::Ctx&, cli::Session& s) {
  return api::catalog::GetLocationCurrency(s.client);
}

Status human(const api::catalog::GetLocationCurrencyResponse& resp) {
  const auto& list = resp.list;
  if (list.empty()) {
    io::errln("no entries returned");
    // Returning early skips the count line, so an empty answer yields only this notice.
    return {};
  }
  for (const auto& e : list) {
    std::string currencies;
    // A comma is added before every currency but the first, so ["USD","EUR"] becomes "USD,EUR". A
    // location with no currencies prints an empty column.
    for (const auto& cur : e.currency) currencies += (currencies.empty() ? "" : ",") + cur;
    gofmt::outf("%s  %s\n", e.location, currencies);
  }
  // The count goes through errf, apart from the outf data lines, and is printed only after at
  // least one entry.
  gofmt::errf("%d location(s)\n", list.size());
  return {};
}

}  // namespace location_currency_get

QZ_COMMAND(locationCurrencyGetCmd, {
    .use = "location-currency-get",
    .short_help = "List supported (location, currency[]) pairs for catalogs (GET /catalog/location_currency/get/)",
    .long_help = location_currency_get::kLong,
    .run = cli::Answered<location_currency_get::call, location_currency_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
