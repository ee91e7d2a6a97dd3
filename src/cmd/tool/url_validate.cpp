/*
 * Implements `tool url-validate`: call sends the required --url, together with the session's
 * advertiser ID, to ValidateURL, and cli::Answered hands the response to human. human prints the
 * URL as given on the command line, followed by the three validation booleans.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace url_validate {

constexpr cli::Flag kURL{.name = "url", .usage = "Universal Link, App Link or custom URL scheme to validate",
                         .required = true};
constexpr const cli::Flag* kFlags[] = {&kURL};

constexpr std::string_view kLong = R"(Check whether a URL is a legal iOS Universal Link, Android App Link or custom URL scheme.

Answer booleans:
  is_scheme_link    the URL is a custom scheme (such as myapp://)
  is_valid_url      the URL is a legal Universal Link / App Link, or a legal scheme
  is_valid_scheme   the URL is specifically a legal custom scheme

Required:
  --url   the URL to validate

Examples:
  qzcli tool url-validate --url=myapp://product/123
  qzcli tool url-validate --url=https://shop.example.com/product/123
  qzcli tool url-validate --url='intent://product/123#Intent;scheme=myapp;package=com.example.app;end')";

Result<core::Answer<api::tool::URLValidateResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The request carries only the advertiser ID from settings and the URL string; the URL is passed
  // exactly as typed and is not parsed here.
  return api::tool::ValidateURL(s.client, {.AdvertiserID = s.settings.AdvertiserID, .URL = ctx.str(kURL)});
}

Status human(const cli::Ctx& ctx, const api::tool::URLValidateResponse& resp) {
  // The three booleans are read from the result of resp.Validate(), not from fields of resp
  // itself.
  const auto v = resp.Validate();
  // The URL shown is the flag value, not one taken from the answer.
  gofmt::outf("url=%s\n  is_valid_url=%v  is_scheme_link=%v  is_valid_scheme=%v\n", ctx.str(kURL), v.is_valid_url,
              v.is_scheme_link, v.is_valid_scheme);
  return {};
}

}  // namespace url_validate

QZ_COMMAND(urlValidateCmd, {
    .use = "url-validate",
    .short_help = "Validate iOS Universal Link / Android App Link / custom URL scheme (GET /tool/url_validate/)",
    .long_help = url_validate::kLong,
    .flags = url_validate::kFlags,
    .run = cli::Answered<url_validate::call, url_validate::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::tool
