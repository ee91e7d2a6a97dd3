/*
 * Defines the `property add` subcommand, which registers a domain or a URL prefix for ownership
 * proof. It authenticates with the app ID and secret rather than a user token. The shared
 * propertyRequest builder turns the flags into the request, cli::Requested runs AddProperty with
 * it, and human prints the property record that comes back. The delete and verify subcommands use
 * the same builder and the same kAppSecretDryRun setting.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace property_add {

// These five flags are the same as in property delete and property verify, because all three
// commands build their body through propertyRequest.
constexpr const cli::Flag* kFlags[] = {&kAppID, &kSecret, &kPropertyType, &kPropertyURL, &cli::kDryRun};

constexpr std::string_view kLong = R"(Add a URL property (a domain or a URL prefix) to prove its ownership, for
example before comment replies may carry an image address from it.

Authentication: the developer app's ID and secret (no token flag is needed; no
Access-Token header is sent). The secret is mandatory on the platform since 2025-10-15.

Required:
  --app-id          Developer app ID
  --secret          Developer app secret
  --property-type   1 = domain (a host or a subdomain), 2 = URL prefix (scheme, host, path
                    and a closing "/")
  --url             The domain or URL prefix

Optional:
  --dry-run         Print the body (secret masked) and exit; do not call the API

The answer's url_property_info carries the signature and the file_name that the owner
publishes for verification; then run `qzcli business property verify`.

Example:
  qzcli business property add --app-id=APP_ID --secret=APP_SECRET --property-type=1 --url=example.com)";

Status human(const api::business::PropertyRequest&, const api::business::PropertyAddResponse& r) {
  // url_property_info may be absent from the answer. In that case the command prints a placeholder
  // and still returns success.
  if (!r.url_property_info) {
    io::outln("(no url_property_info in response)");
    return {};
  }
  const auto& p = *r.url_property_info;
  gofmt::outf("added  type=%d  url=%s  status=%d\n", p.property_type, p.url, p.property_status);
  gofmt::outf("file_name=%s\nsignature=%s\n", p.file_name, p.signature);
  return {};
}

}  // namespace property_add

QZ_COMMAND(propertyAddCmd, {
    .use = "add",
    .short_help = "Add a URL property to an ad account (POST /business/property/add/)",
    .long_help = property_add::kLong,
    .flags = property_add::kFlags,
    .run = cli::Requested<propertyRequest, api::business::AddProperty, property_add::human, kAppSecretDryRun>,
});

}  // namespace qz::cmd::business
