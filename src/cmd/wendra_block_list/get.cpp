/*
 * Implements `wendra-block-list get`: call fetches the advertiser's block list, and human prints a
 * summary on stderr and one app per line on stdout.
 */
#include "api/wendra_block_list/wendra_block_list.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::wendra_block_list {

namespace get {

constexpr std::string_view kLong = R"(Get the advertiser's Wendra app block list: the apps in which its ads must not run on
the Wendra placement, as iTunes IDs (iOS apps) and package names (Android apps).

Required:
  --advertiser-id   Global flag (also resolves from env/config)

Example:
  qzcli wendra-block-list get --advertiser-id=123)";

Result<core::Answer<api::wendra_block_list::GetResponse>> call(cli::Ctx&, cli::Session& s) {
  return api::wendra_block_list::Get(s.client, s.settings.AdvertiserID);
}

Status human(const api::wendra_block_list::GetResponse& r) {
  // apps counts iOS IDs and Android package names together in one number.
  gofmt::errf("app_package_id=%s  modify_time=%s  apps=%d\n", r.app_package_id, r.modify_time, r.app_list.size());
  // Each entry prints exactly as stored, with nothing saying whether it is an iTunes ID or a
  // package name.
  for (const auto& app : r.app_list) io::outln(app);
  return {};
}

}  // namespace get

QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "Get the Wendra block list (GET /wendra_block_list/get/)",
    .long_help = get::kLong,
    .run = cli::Answered<get::call, get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::wendra_block_list
