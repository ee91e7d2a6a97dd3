/*
 * Implements 'tool carrier list', which fetches every mobile carrier for the advertiser, grouped
 * by country. call needs only the advertiser ID and ignores the flags. Both flags are read by
 * human alone, so they trim the printed listing but not the answer itself.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "cmd/tool/text_case.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace carrier {

using cli::FlagKind;

constexpr cli::Flag kCountryCode{.name = "country-code",
                                 .usage = "Human output only: show only this country (e.g. US)"};
constexpr cli::Flag kShowInactive{.name = "show-inactive", .kind = FlagKind::Bool,
                                  .usage = "Human output only: also show carriers with in_use=false"};
constexpr const cli::Flag* kFlags[] = {&kCountryCode, &kShowInactive};

constexpr std::string_view kLong = R"(List the mobile carriers, grouped by country.

Three levels: country_code, its carriers, and each carrier's HNI values (mobile country code
plus mobile network code of one network). A carrier_id with in_use=true feeds the ad group
body's carrier targeting (carrier_ids); inactive carriers cannot be targeted.

Both filters act client-side on the human output, after the answer arrives; JSON output is
always the whole tree.

Optional:
  --country-code    human output: show only this country
  --show-inactive   human output: also show carriers with in_use=false

Examples:
  qzcli tool carrier list
  qzcli tool carrier list --human --country-code=US
  qzcli tool carrier list | jq '.countries[] | select(.country_code=="JP")')";

Result<core::Answer<api::tool::CarrierResponse>> call(cli::Ctx&, cli::Session& s) {
  return api::tool::GetCarrier(s.client, s.settings.AdvertiserID);
}

Status human(const cli::Ctx& ctx, const api::tool::CarrierResponse& resp) {
  // Upper-cased so --country-code=us matches US; an empty value disables the filter.
  const std::string country = toUpper(ctx.str(kCountryCode));
  const bool showInactive = ctx.boolean(kShowInactive);
  int64_t countriesShown = 0, carriersShown = 0, active = 0;
  for (const auto& c : resp.countries) {
    if (!country.empty() && country != c.country_code) continue;
    // The header counts every carrier of the country, including inactive ones that may be hidden
    // below.
    gofmt::outf("=== %s (%d carriers) ===\n", c.country_code, static_cast<int64_t>(c.carriers.size()));
    ++countriesShown;
    for (const auto& k : c.carriers) {
      // Both counters move before the inactive check. With 5 carriers of which 2 are inactive and
      // no --show-inactive, 3 lines print, but carriers_shown=5 and active=3.
      ++carriersShown;
      active += k.in_use;
      if (!k.in_use && !showInactive) continue;
      // Gathers each HNI value's hni_id so %v prints them as one list.
      std::vector<std::string> hni;
      hni.reserve(k.value.size());
      for (const auto& v : k.value) hni.push_back(v.hni_id);
      // Inactive carriers, printed only with --show-inactive, are tagged [INACTIVE] because they
      // cannot be targeted.
      gofmt::outf("  id=%-9s  %-30s  hni=%v%s\n", k.carrier_id, k.name, hni, k.in_use ? "" : " [INACTIVE]");
    }
  }
  gofmt::errf("countries_shown=%d  carriers_shown=%d  active=%d (only in_use can target)\n", countriesShown,
              carriersShown, active);
  return {};
}

}  // namespace carrier

QZ_COMMAND(carrierListCmd, {
    .use = "list",
    .short_help = "List mobile carriers grouped by country (GET /tool/carrier/)",
    .long_help = carrier::kLong,
    .flags = carrier::kFlags,
    .run = cli::Answered<carrier::call, carrier::human>,
    .access = cli::Access::Advertiser,
});

QZ_GROUP(carrierCmd, "carrier", "Mobile carrier enumeration (GET /tool/carrier/)", carrierListCmd);

}  // namespace qz::cmd::tool
