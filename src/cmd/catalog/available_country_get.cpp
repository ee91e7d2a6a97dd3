/*
 * Defines `catalog available-country-get`, which asks for the region codes a Business Center's
 * catalog ads can reach. It prints them on one space-separated line, with the count on stderr.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace available_country_get {

constexpr const cli::Flag* kFlags[] = {&kBcIDRequired};

constexpr std::string_view kLong = R"(List the region codes that ads for a catalog under this Business Center can be
delivered to.

Since API version 1.3 the answer names the list region_codes (formerly countries).
Pair it with 'qzcli catalog location-currency-get' to find the currency valid for each region.

Required:
  --bc-id   Business Center ID

Example:
  qzcli catalog available-country-get --bc-id=B)";

Result<core::Answer<api::catalog::GetAvailableCountryResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Only the required --bc-id is sent; no advertiser is involved, in line with the command's
  // Client access.
  return api::catalog::GetAvailableCountry(s.client, ctx.str(kBcIDRequired));
}

Status human(const api::catalog::GetAvailableCountryResponse& resp) {
  const auto& codes = resp.region_codes;
  // An empty list prints a note to stderr and still succeeds, leaving stdout empty.
  if (codes.empty()) {
    io::errln("no region codes returned");
    return {};
  }
  std::string line;
  // Joins without a leading space: for the codes US, GB and DE the line becomes "US GB DE".
  for (const auto& code : codes) line += (line.empty() ? "" : " ") + code;
  io::outln(line);
  gofmt::errf("%d region(s)\n", codes.size());
  return {};
}

}  // namespace available_country_get

QZ_COMMAND(availableCountryGetCmd, {
    .use = "available-country-get",
    .short_help = "List regions a BC's catalog ads can target (GET /catalog/available_country/get/)",
    .long_help = available_country_get::kLong,
    .flags = available_country_get::kFlags,
    .run = cli::Answered<available_country_get::call, available_country_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
