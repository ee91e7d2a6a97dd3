// What the `qz-user` commands share: their dry run, and the output of the two commands that
// issue tokens.
#pragma once

#include "api/qz_user/qz_user.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::qz_user {

// The dry run of the OAuth writes: no credentials are resolved and no check runs; the
// secrets and tokens are masked.
template <class Req>
Status dryRun(const Req& req) {
  return cli::dryRunAs({.banner = cli::kDryRunPlain, .secrets = api::qz_user::secretKeys}, json::toNode(req));
}

// JSON mode prints the data as received even when it does not fit the record, so that an
// issued token is never lost; human mode needs the record.
template <class Resp>
Status printIssued(const cli::Ctx& ctx, const api::qz_user::Issued<Resp>& issued) {
  const auto& a = issued.answer;
  if (!ctx.human()) {
    if (!issued.decoded && a.raw.empty()) return issued.decoded;
    return output::PrintRawJSON(a.raw);
  }
  QZ_TRY(issued.decoded);
  const Resp& r = a.response;
  gofmt::outf("access_token=%s\ntoken_type=%s\nscope=%s\nexpires_in=%d\n", r.access_token, r.token_type, r.scope,
              r.expires_in);
  gofmt::outf("refresh_token=%s\nrefresh_token_expires_in=%d\nopen_id=%s\n", r.refresh_token,
              r.refresh_token_expires_in, r.open_id);
  return {};
}

}  // namespace qz::cmd::qz_user
