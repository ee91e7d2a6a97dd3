/*
 * Implements `dmp share log`. call passes the client, the resolved advertiser and the required
 * audience ID straight to api::dmp::GetCustomAudienceShareLog, with no request struct. human
 * prints one line per advertiser the audience is shared with.
 */
#include "api/dmp/dmp.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::dmp {

namespace share_log {

constexpr cli::Flag kID{.name = "custom-audience-id", .usage = "The shared audience", .required = true};
constexpr const cli::Flag* kFlags[] = {&kID};

constexpr std::string_view kLong = R"(List the advertisers an audience has been shared with.

Required:
  --advertiser-id        Global flag (also resolves from env/config)
  --custom-audience-id   The audience

Example:
  qzcli dmp share log --custom-audience-id=123)";

Result<core::Answer<api::dmp::CustomAudienceShareLogResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::dmp::GetCustomAudienceShareLog(s.client, s.settings.AdvertiserID, ctx.str(kID));
}

Status human(const api::dmp::CustomAudienceShareLogResponse& resp) {
  // An empty list prints nothing and still returns success. The get and list commands print an
  // empty-list message instead.
  for (const auto& it : resp.list)
    gofmt::outf("%s  %s  audience=%s  status=%s\n", it.shared_advertiser_id, it.shared_advertiser_name,
                it.custom_audience_id, it.status);
  return {};
}

}  // namespace share_log

QZ_COMMAND(customAudienceShareLogCmd, {
    .use = "log",
    .short_help = "Get the sharing log of an audience (GET /dmp/custom_audience/share/log/)",
    .long_help = share_log::kLong,
    .flags = share_log::kFlags,
    .run = cli::Answered<share_log::call, share_log::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
