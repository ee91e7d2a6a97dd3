/*
 * Defines the `property list` subcommand, which lists the app's URL properties and their
 * verification status. Unlike add, delete and verify, it does not use propertyRequest. call copies
 * the app ID and this file's own secret flag into a PropertyListRequest and calls ListProperty.
 * The command has no dry-run flag.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace property_list {

// A local required secret flag takes the place of the shared kSecret, and call reads this one.
constexpr cli::Flag kListSecret{.name = "secret", .usage = "Developer app secret", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAppID, &kListSecret};

constexpr std::string_view kLong = R"(List the URL properties added for the developer app, with their verification
status.

Authentication: the developer app's ID and secret, sent in the URL query as the endpoint
requires (no token; no Access-Token header). Error texts that show the request address
mask the secret.

Required:
  --app-id   Developer app ID
  --secret   Developer app secret

property_status: 1 = verified, 2 = not verified. Subdomains of a verified domain count as
verified but are listed only when added explicitly.

Example:
  qzcli business property list --app-id=APP_ID --secret=APP_SECRET --human)";

Status human(const api::business::PropertyListResponse& r) {
  // An empty list prints a single placeholder line instead of nothing. Otherwise the command
  // prints one line per property.
  if (r.url_property_info_list.empty()) {
    io::outln("(no URL properties added)");
    return {};
  }
  for (const auto& p : r.url_property_info_list)
    gofmt::outf("type=%d  status=%d  url=%s  file=%s\n", p.property_type, p.property_status, p.url, p.file_name);
  return {};
}

Result<core::Answer<api::business::PropertyListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::business::PropertyListRequest req{.AppID = ctx.str(kAppID), .Secret = ctx.str(kListSecret)};
  return api::business::ListProperty(s.client, req);
}

}  // namespace property_list

QZ_COMMAND(propertyListCmd, {
    .use = "list",
    .short_help = "List URL properties added to an ad account (GET /business/property/list/)",
    .long_help = property_list::kLong,
    .flags = property_list::kFlags,
    .run = cli::Answered<property_list::call, property_list::human>,
});

}  // namespace qz::cmd::business
