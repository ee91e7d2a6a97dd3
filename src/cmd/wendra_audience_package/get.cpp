/*
 * Implements `wendra-audience-package get`: call lists the packages for the session's advertiser,
 * and human prints one line per package, or a notice on stderr when there are none. The command
 * has no flags of its own; the advertiser ID comes from the session settings.
 */
#include "api/wendra_audience_package/wendra_audience_package.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::wendra_audience_package {

namespace get {

constexpr std::string_view kLong = R"(List the Wendra audience packages available to the advertiser.

A package is included in or excluded from an ad group's audience. Packages apply only to
the Wendra placement: they do not affect the traffic of other placements, and they
combine with the ad group's other targeting.

Each package has:
  package_id     The package ID
  package_name   Its name
  bind_type      INCLUDE or EXCLUDE

Required:
  --advertiser-id   Global flag (also resolves from env/config)

Example:
  qzcli wendra-audience-package get --advertiser-id=123 --human)";

Result<core::Answer<api::wendra_audience_package::GetResponse>> call(cli::Ctx&, cli::Session& s) {
  return api::wendra_audience_package::Get(s.client, s.settings.AdvertiserID);
}

Status human(const api::wendra_audience_package::GetResponse& resp) {
  const auto& packages = resp.packages;
  if (packages.empty()) {
    // An empty list is not an error: the notice goes to stderr and the command still succeeds.
    io::errln("no Wendra audience packages available for this advertiser");
    return {};
  }
  // bind_type is padded to 8 columns so that names line up; INCLUDE and EXCLUDE are 7 characters,
  // which leaves one padding space before the two-space gap.
  for (const auto& p : packages) gofmt::outf("%s  %-8s  %s\n", p.package_id, p.bind_type, p.package_name);
  return {};
}

}  // namespace get

QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "List Wendra audience packages available to the advertiser (GET /wendra_audience_package/get/)",
    .long_help = get::kLong,
    .run = cli::Answered<get::call, get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::wendra_audience_package
