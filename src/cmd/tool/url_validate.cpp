#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::NewAdvertiserClient(ctx));
  api::tool::URLValidateRequest req{.AdvertiserID = s.settings.AdvertiserID, .URL = ctx.str(kURL)};
  QZ_TRY_ASSIGN(auto answer, api::tool::ValidateURL(s.client, req));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);
  const auto v = answer.response.Validate();
  gofmt::outf("url=%s\n  is_valid_url=%v  is_scheme_link=%v  is_valid_scheme=%v\n", req.URL, v.is_valid_url,
              v.is_scheme_link, v.is_valid_scheme);
  return {};
}

}  // namespace url_validate

QZ_COMMAND(urlValidateCmd, {
    .use = "url-validate",
    .short_help = "Validate iOS Universal Link / Android App Link / custom URL scheme (GET /tool/url_validate/)",
    .long_help = url_validate::kLong,
    .flags = url_validate::kFlags,
    .run = url_validate::run,
});

}  // namespace qz::cmd::tool
