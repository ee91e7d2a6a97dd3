/*
 * Defines the `property verify` subcommand, which asks the platform to check the ownership proof
 * of a URL property added earlier with `property add`. Flags, request building and dry-run
 * handling are shared with add and delete through propertyRequest and kAppSecretDryRun. Only the
 * API function, VerifyProperty, and the printer differ.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace property_verify {

constexpr const cli::Flag* kFlags[] = {&kAppID, &kSecret, &kPropertyType, &kPropertyURL, &cli::kDryRun};

constexpr std::string_view kLong = R"(Check the verification result of a URL property added with
`qzcli business property add`. The verification file must be publicly reachable and
named exactly as the add answer's file_name (no extra extension).

Authentication: the developer app's ID and secret (no token; no Access-Token header).

Required:
  --app-id          Developer app ID
  --secret          Developer app secret (mandatory since 2025-10-15)
  --property-type   1 = domain, 2 = URL prefix
  --url             The domain or URL prefix as added

Optional:
  --dry-run         Print the body (secret masked) and exit; do not call the API

The answer's property_status is 1 (verified) or 2 (not verified: verify again). Subdomains
of a verified domain count as verified but are listed only when added explicitly.

Example:
  qzcli business property verify --app-id=APP_ID --secret=APP_SECRET --property-type=1 --url=example.com)";

// Ignores the request and prints the property record from the answer on one line. That line
// includes property_status, which tells whether verification succeeded. An answer without
// url_property_info prints a placeholder and still returns success.
Status human(const api::business::PropertyRequest&, const api::business::PropertyVerifyResponse& r) {
  if (!r.url_property_info) {
    io::outln("(no url_property_info in response)");
    return {};
  }
  const auto& p = *r.url_property_info;
  gofmt::outf("verify  type=%d  url=%s  status=%d  file=%s\n", p.property_type, p.url, p.property_status,
              p.file_name);
  return {};
}

}  // namespace property_verify

QZ_COMMAND(propertyVerifyCmd, {
    .use = "verify",
    .short_help = "Check the URL property verification result (POST /business/property/verify/)",
    .long_help = property_verify::kLong,
    .flags = property_verify::kFlags,
    .run = cli::Requested<propertyRequest, api::business::VerifyProperty, property_verify::human, kAppSecretDryRun>,
});

}  // namespace qz::cmd::business
