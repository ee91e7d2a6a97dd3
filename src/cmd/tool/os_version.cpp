/*
 * Lists the OS versions for one OS type with a single request and prints them through
 * output::PrintList with a per-row lambda and a CountFooter. The list command is the only child of
 * the os-version group.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::tool {

namespace os_version {

constexpr cli::Flag kOSType{.name = "os-type", .usage = "ANDROID or IOS", .required = true};
constexpr const cli::Flag* kFlags[] = {&kOSType};

constexpr std::string_view kLong = R"(List the audience OS versions of ANDROID or IOS.

The os_id values feed the ad group body's audience OS-version targeting, finer than the
ANDROID / IOS choice of targeting_spec.operating_systems.

Required:
  --os-type   ANDROID or IOS

Examples:
  qzcli tool os-version list --os-type=IOS
  qzcli tool os-version list --os-type=ANDROID --human)";

Result<core::Answer<api::tool::OSVersionResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The OS type is required but passed through exactly as typed. call does not check it against
  // ANDROID or IOS or change its case.
  return api::tool::GetOSVersion(s.client, s.settings.AdvertiserID, ctx.str(kOSType));
}

Status human(const api::tool::OSVersionResponse& resp) {
  const auto& versions = resp.os_versions;
  // Each row is fixed-width for the ID, type and version, so entries line up in columns, with the
  // free-text name last.
  return output::PrintList(versions, output::kNoHint, output::CountFooter{}, [](const auto& v) {
    gofmt::outf("os_id=%-12s  %-10s  %-10s  %s\n", v.os_id, v.os_type, v.version, v.name);
  });
}

}  // namespace os_version

QZ_COMMAND(osVersionListCmd, {
    .use = "list",
    .short_help = "List audience OS versions for ANDROID or IOS (GET /tool/os_version/)",
    .long_help = os_version::kLong,
    .flags = os_version::kFlags,
    .run = cli::Answered<os_version::call, os_version::human>,
    .access = cli::Access::Advertiser,
});

QZ_GROUP(osVersionCmd, "os-version", "OS version enumeration (GET /tool/os_version/)", osVersionListCmd);

}  // namespace qz::cmd::tool
