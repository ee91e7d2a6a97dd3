/*
 * Defines `qz-user token-info`, which inspects a user OAuth token. call puts the app ID and the
 * token into a GetTokenInfoRequest and returns GetTokenInfo's answer, sent through the session's
 * client. cli::Answered then prints it with human. It has no dry run, and unlike the OAuth writes,
 * whose build takes only the context, it uses a session.
 */
#include "cli/runtime.hpp"
#include "cmd/qz_user/qz_user.hpp"

namespace qz::cmd::qz_user {

namespace token_info {

constexpr cli::Flag kAppID{.name = "app-id", .usage = "Developer app ID (client_key)", .required = true};
// Named --qz-access-token rather than --token, which keeps it apart from the global Marketing
// token.
constexpr cli::Flag kQzAccessToken{.name = "qz-access-token", .usage = "The Quazel user OAuth token to inspect (NOT the Marketing API token)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAppID, &kQzAccessToken};

constexpr std::string_view kLong = R"(Inspect a Quazel user OAuth token: the app it was issued to, its creator_id and its
scopes.

This is the platform's user OAuth tier, NOT the Marketing API: the global --token and
QUAZEL_ACCESS_TOKEN are ignored; the request carries the app ID and the token to inspect in
its JSON body and sends no Access-Token header.

Required:
  --app-id            Developer app ID
  --qz-access-token   The user token to inspect

The answer's creator_id serves as --business-id of the `business` commands.

Example:
  qzcli qz-user token-info --app-id=APP_ID --qz-access-token=act.xxx --human)";

Result<core::Answer<api::qz_user::GetTokenInfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::qz_user::GetTokenInfoRequest req{.app_id = ctx.str(kAppID), .access_token = ctx.str(kQzAccessToken)};
  return api::qz_user::GetTokenInfo(s.client, req);
}

// Prints three key=value lines. creator_id is the value the business commands take as
// --business-id.
Status human(const api::qz_user::GetTokenInfoResponse& r) {
  gofmt::outf("app_id=%s\ncreator_id=%s\nscope=%s\n", r.app_id, r.creator_id, r.scope);
  return {};
}

}  // namespace token_info

QZ_COMMAND(tokenInfoCmd, {
    .use = "token-info",
    .short_help = "Inspect a Quazel user OAuth token (POST /qz_user/token_info/get/)",
    .long_help = token_info::kLong,
    .flags = token_info::kFlags,
    .run = cli::Answered<token_info::call, token_info::human>,
});

}  // namespace qz::cmd::qz_user
