/*
 * Defines `showcase region-get`, which asks which country and region codes a Showcase can target
 * through one identity. call sends the advertiser ID and the three identity flags to GetRegion.
 * human joins the returned codes into a single comma-separated line. The identity flags repeat
 * product-get's and are declared again in this namespace.
 */
#include "api/showcase/showcase.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::showcase {

namespace region_get {

constexpr cli::Flag kIdentityID{.name = "identity-id", .usage = "REQUIRED. Identity ID", .required = true};
constexpr cli::Flag kIdentityType{.name = "identity-type", .usage = "REQUIRED. QZ_USER / BC_AUTH_QZ", .required = true};
// Optional flag. Its requirement for BC_AUTH_QZ is not enforced here, and the value is sent as
// read.
constexpr cli::Flag kIdentityBcID{.name = "identity-authorized-bc-id", .usage = "Required when --identity-type=BC_AUTH_QZ"};
constexpr const cli::Flag* kFlags[] = {&kIdentityID, &kIdentityType, &kIdentityBcID};

constexpr std::string_view kLong = R"(Get the country/region codes a Showcase can target through the given identity.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)
  --identity-id     An identity bound to a Showcase (see 'qzcli showcase identity-get')
  --identity-type   QZ_USER or BC_AUTH_QZ

Conditional:
  --identity-authorized-bc-id   Required when --identity-type=BC_AUTH_QZ

Examples:
  qzcli showcase region-get --identity-id=ID --identity-type=QZ_USER
  qzcli showcase region-get --identity-id=ID --identity-type=BC_AUTH_QZ --identity-authorized-bc-id=BC_ID)";

// Unlike product-get, there are no region, filter or paging inputs, only the advertiser and the
// identity.
Result<core::Answer<api::showcase::RegionGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::showcase::GetRegion(s.client, {
                                                .AdvertiserID = s.settings.AdvertiserID,
                                                .IdentityID = ctx.str(kIdentityID),
                                                .IdentityType = ctx.str(kIdentityType),
                                                .IdentityAuthorizedBcID = ctx.str(kIdentityBcID),
                                            });
}

Status human(const api::showcase::RegionGetResponse& resp) {
  std::string codes;
  // A comma goes before every code but the first, so ["ID","US"] becomes "ID,US". An empty list
  // leaves codes empty.
  for (size_t i = 0; i < resp.region_codes.size(); ++i)
    codes += (i ? "," : "") + resp.region_codes[i];
  // Always exactly one line, so an answer with no codes prints only the "region_codes: " label.
  gofmt::outf("region_codes: %s\n", codes);
  return {};
}

}  // namespace region_get

// Advertiser access: call reads the advertiser ID from the session settings.
QZ_COMMAND(regionGetCmd, {
    .use = "region-get",
    .short_help = "Get available target regions for a Showcase identity (GET /showcase/region/get/)",
    .long_help = region_get::kLong,
    .flags = region_get::kFlags,
    .run = cli::Answered<region_get::call, region_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::showcase
