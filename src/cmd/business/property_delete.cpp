/*
 * Defines the `property delete` subcommand, which removes a verified URL property using app ID and
 * secret authentication. It reuses propertyRequest and kAppSecretDryRun with cli::Requested. The
 * delete answer carries no property data, so human echoes what was sent instead.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace property_delete {

constexpr const cli::Flag* kFlags[] = {&kAppID, &kSecret, &kPropertyType, &kPropertyURL, &cli::kDryRun};

constexpr std::string_view kLong = R"(Delete the verified ownership of a URL property.

Authentication: the developer app's ID and secret (no token; no Access-Token header).

Required:
  --app-id          Developer app ID
  --secret          Developer app secret (mandatory since 2025-10-15)
  --property-type   1 = domain, 2 = URL prefix
  --url             The domain or URL prefix

Optional:
  --dry-run         Print the body (secret masked) and exit; do not call the API

The platform answers an empty object; success is the envelope's code 0.

Example:
  qzcli business property delete --app-id=APP_ID --secret=APP_SECRET --property-type=2 --url=https://example.com/shop/)";

// Takes the context as well as the request so it can print the property type straight from the
// flag. The URL is read from url_property_meta in the request that propertyRequest built.
Status human(const cli::Ctx& ctx, const api::business::PropertyRequest& req,
             const api::business::PropertyDeleteResponse&) {
  gofmt::outf("deleted  type=%d  url=%s\n", ctx.integer(kPropertyType), req.url_property_meta->url);
  return {};
}

}  // namespace property_delete

QZ_COMMAND(propertyDeleteCmd, {
    .use = "delete",
    .short_help = "Delete the verified ownership of a URL property (POST /business/property/delete/)",
    .long_help = property_delete::kLong,
    .flags = property_delete::kFlags,
    .run = cli::Requested<propertyRequest, api::business::DeleteProperty, property_delete::human, kAppSecretDryRun>,
});

}  // namespace qz::cmd::business
