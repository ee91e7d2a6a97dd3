/*
 * Defines `qz-user oauth2 token`, which trades an authorization code for an access token and a
 * refresh token. build copies five flag values into an OAuth2TokenRequest without using a session.
 * cli::Requested sends the request through api::qz_user::OAuth2Token and prints the Issued result
 * through printIssued. The refresh-token command later takes the refresh token this one returns,
 * and revoke takes the access token.
 */
#include "cli/runtime.hpp"
#include "cmd/qz_user/qz_user.hpp"

namespace qz::cmd::qz_user {

namespace oauth2_token {

constexpr cli::Flag kClientID{.name = "client-id", .usage = "Developer app client_key (client ID)", .required = true};
constexpr cli::Flag kClientSecret{.name = "client-secret", .usage = "Developer app client secret", .required = true};
// Defaults to authorization_code; the refresh-token command uses the same flag name with
// refresh_token as its default.
constexpr cli::Flag kGrantType{.name = "grant-type", .usage = "OAuth grant type", .def = "authorization_code"};
// The usage text says the code is single-use and valid for ten minutes, so --dry-run lets the user
// check the request without sending it.
constexpr cli::Flag kAuthCode{.name = "auth-code", .usage = "Authorization code from the OAuth redirect (single-use, valid 10 minutes)", .required = true};
constexpr cli::Flag kRedirectURI{.name = "redirect-uri", .usage = "Redirect URI configured in the developer app", .required = true};
constexpr const cli::Flag* kFlags[] = {&kClientID, &kClientSecret, &kGrantType, &kAuthCode, &kRedirectURI, &kDryRun};

constexpr std::string_view kLong = R"(Exchange an authorization code for a short-term Quazel user OAuth access token.

This is the platform's user OAuth tier (Login Kit, Content Posting API, creator tokens),
NOT the Marketing API: a Marketing token does not work here, and the global --token and
QUAZEL_ACCESS_TOKEN are ignored. The request authenticates through its JSON body (client
ID and secret) and sends no Access-Token header. The tokens it returns serve the
/qz_user/ and /business/ endpoints (pass them with --qz-access-token), not the Marketing
endpoints; they are printed in full and never stored.

Required:
  --client-id       Client ID from the developer app's details page
  --client-secret   Client secret
  --auth-code       Authorization code (single-use, valid for 10 minutes)
  --redirect-uri    Must match the redirect URI configured in the developer app

Optional:
  --grant-type      Default authorization_code (the documented grant type)
  --dry-run         Print the request (client secret masked) and exit

The access token expires after 1 day and the refresh token after 1 year; renew with
`qzcli qz-user oauth2 refresh-token`, after that the account holder must authorize again.
The answer's open_id is the --business-id of the `business` commands.

Example:
  qzcli qz-user oauth2 token --client-id=CLIENT_ID --client-secret=CLIENT_SECRET \
    --auth-code=AUTH_CODE --redirect-uri=https://example.com/callback)";

api::qz_user::OAuth2TokenRequest build(cli::Ctx& ctx) {
  return {.client_id = ctx.str(kClientID),
          .client_secret = ctx.str(kClientSecret),
          .grant_type = ctx.str(kGrantType),
          .auth_code = ctx.str(kAuthCode),
          .redirect_uri = ctx.str(kRedirectURI)};
}

// The request is unused. printIssued prints all seven token fields, or returns the decode error
// instead.
Status human(const api::qz_user::OAuth2TokenRequest&,
             const api::qz_user::Issued<api::qz_user::OAuth2TokenResponse>& issued) {
  return printIssued(issued);
}

}  // namespace oauth2_token

// Registered without .access; the qz-user group registration supplies App access.
QZ_COMMAND(oauth2TokenCmd, {
    .use = "token",
    .short_help = "Obtain a short-term Quazel user OAuth access token (POST /qz_user/oauth2/token/)",
    .long_help = oauth2_token::kLong,
    .flags = oauth2_token::kFlags,
    .run = cli::Requested<oauth2_token::build, api::qz_user::OAuth2Token, oauth2_token::human, kOAuthDryRun>,
});

}  // namespace qz::cmd::qz_user
