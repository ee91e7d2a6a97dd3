/*
 * Converts a web URL and its type into an in-app deep link with a single request. It prints the
 * link and, when the answer includes them, the supported regions. It is one command with two
 * required flags.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace open_url {

constexpr cli::Flag kURL{.name = "url", .usage = "Public Quazel web URL to convert", .required = true};
constexpr cli::Flag kURLType{.name = "url-type",
                             .usage = "USER_PROFILE / VIDEO / HASHTAG_CHALLENGE / MUSIC / STICKER / STICKER_SHOOTER",
                             .required = true};
constexpr const cli::Flag* kFlags[] = {&kURL, &kURLType};

constexpr std::string_view kLong = R"(Convert a public Quazel web URL into its in-app deep link.

The open_url result feeds the ad group body's deeplink field of reach-and-frequency (RF_REACH)
ads. The feature is allowlisted by Quazel.

Required:
  --url        public Quazel web URL
  --url-type   USER_PROFILE / VIDEO / HASHTAG_CHALLENGE / MUSIC / STICKER / STICKER_SHOOTER

STICKER and STICKER_SHOOTER answers add supported_regions.

Examples:
  qzcli tool open-url --url=https://www.quazel.com/@creator --url-type=USER_PROFILE
  qzcli tool open-url --url=https://www.quazel.com/@creator/video/7100000000000000000 --url-type=VIDEO)";

// URL and type are forwarded as given. call does not check the URL or the type value, because the
// required flags only ensure that the flags are present.
Result<core::Answer<api::tool::OpenURLResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::tool::OpenURLRequest req{
      .AdvertiserID = s.settings.AdvertiserID, .URL = ctx.str(kURL), .URLType = ctx.str(kURLType)};
  return api::tool::GetOpenURL(s.client, req);
}

Status human(const api::tool::OpenURLResponse& resp) {
  gofmt::outf("open_url: %s\n", resp.open_url);
  // supported_regions is printed with %v only when the list is non-empty. An answer without
  // regions prints just the open_url line.
  if (!resp.supported_regions.empty())
    gofmt::outf("supported_regions: %v\n", resp.supported_regions);
  return {};
}

}  // namespace open_url

QZ_COMMAND(openURLCmd, {
    .use = "open-url",
    .short_help = "Convert a Quazel web URL to its in-app deep link (GET /tool/open_url/)",
    .long_help = open_url::kLong,
    .flags = open_url::kFlags,
    .run = cli::Answered<open_url::call, open_url::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::tool
