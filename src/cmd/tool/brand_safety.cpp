/*
 * Implements 'tool brand-safety partner-status', which asks whether a brand-safety partner is
 * authorized for the advertiser. call sends the advertiser ID and --partner to
 * api::tool::GetBrandSafetyPartnerStatus. human prints the partner and the status, adding a
 * connection hint on NOT_FOUND.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace brand_safety {

// Defaults to Zefr through .def, so the command runs with no flags at all.
constexpr cli::Flag kPartner{.name = "partner", .usage = "Brand-safety partner (only Zefr supported)", .def = "Zefr"};
constexpr const cli::Flag* kFlags[] = {&kPartner};

constexpr std::string_view kLong = R"(Check whether an outside brand-safety measurement partner is authorized for the
advertiser. Only Zefr is supported. The partner's own setup for Quazel must be completed at
https://www.zefr.com/platform-integrations/quazel before the answer is positive
(NOT_FOUND = not connected).

Optional:
  --partner   Brand-safety partner (default Zefr, the only one supported)

Example:
  qzcli tool brand-safety partner-status)";

Result<core::Answer<api::tool::BrandSafetyPartnerStatusResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::tool::GetBrandSafetyPartnerStatus(s.client,
                                                {.AdvertiserID = s.settings.AdvertiserID, .Partner = ctx.str(kPartner)});
}

// The partner printed is the flag value, not a field of the response, which only supplies status.
Status human(const cli::Ctx& ctx, const api::tool::BrandSafetyPartnerStatusResponse& resp) {
  gofmt::outf("partner=%s  status=%s\n", ctx.str(kPartner), resp.status);
  // NOT_FOUND means the partner is not connected; the hint names the connect URL so the user can
  // finish the partner's setup.
  if (resp.status == "NOT_FOUND")
    gofmt::errf("  (NOT_FOUND = partner not connected for this advertiser; visit %s)\n",
                api::tool::kBrandSafetyPartnerConnectURL);
  return {};
}

}  // namespace brand_safety

QZ_COMMAND(brandSafetyPartnerStatusCmd, {
    .use = "partner-status",
    .short_help = "Check brand-safety partner authorization status (GET /tool/brand_safety/partner/authorize/status/)",
    .long_help = brand_safety::kLong,
    .flags = brand_safety::kFlags,
    .run = cli::Answered<brand_safety::call, brand_safety::human>,
    .access = cli::Access::Advertiser,
});

QZ_GROUP(brandSafetyCmd, "brand-safety", "Brand-safety partner authorization helpers", brandSafetyPartnerStatusCmd);

}  // namespace qz::cmd::tool
