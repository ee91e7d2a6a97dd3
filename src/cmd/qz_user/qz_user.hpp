// What the `qz-user` OAuth writes share: their dry run, and the layout of the two that issue
// tokens.
#pragma once

#include "api/qz_user/qz_user.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qz_user {

// The dry run of the OAuth writes: made before any settings are read and before any check
// runs; the secrets and tokens are masked.
inline constexpr cli::Flag kDryRun{.name = "dry-run",
                                   .kind = cli::FlagKind::Bool,
                                   .usage = "Print the request (secrets masked) and exit; do not call the API"};
inline constexpr cli::DryRunForm kOAuthDryRun{
    .flag = kDryRun, .banner = cli::kDryRunPlain, .secrets = api::qz_user::secretKeys, .beforeSession = true};

// The human layout of the two writes that issue tokens. It needs the record, which JSON mode
// does not: there the data is printed as received even when it does not fit the record, so
// that an issued token is never lost.
template <class Resp>
Status printIssued(const api::qz_user::Issued<Resp>& issued) {
  QZ_TRY(issued.decoded);
  const Resp& r = issued.response;
  gofmt::outf("access_token=%s\ntoken_type=%s\nscope=%s\nexpires_in=%d\n", r.access_token, r.token_type, r.scope,
              r.expires_in);
  gofmt::outf("refresh_token=%s\nrefresh_token_expires_in=%d\nopen_id=%s\n", r.refresh_token,
              r.refresh_token_expires_in, r.open_id);
  return {};
}

}  // namespace qz::cmd::qz_user
