/*
 * Defines `advertiser info`, which reads the details of the accounts named by `--advertiser-ids`.
 * The global advertiser id is not used. `call` forwards the id list and the optional field list to
 * GetInfo. `human` prints one line per account, or a hint on the error stream when none come back.
 * The command needs only client access.
 */
#include "api/advertiser/advertiser.hpp"
#include "cli/runtime.hpp"
#include "cmd/advertiser/advertiser.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::advertiser {

namespace info {

using cli::FlagKind;

// Required list of accounts to read; it is separate from the global --advertiser-id and is not
// merged with it.
constexpr cli::Flag kAdvertiserIDs{.name = "advertiser-ids", .kind = FlagKind::StringSlice, .usage = "Ad account IDs to query (comma-separated, required)", .required = true};
constexpr cli::Flag kFields{.name = "fields", .kind = FlagKind::StringSlice, .usage = "Field names to return (comma-separated)"};
constexpr const cli::Flag* kFlags[] = {&kAdvertiserIDs, &kFields};

constexpr std::string_view kLong = R"(Get the details of one or more ad accounts.

Note: --advertiser-ids (plural) names the accounts to read; it is not the global --advertiser-id.

Fields (--fields):
  telephone_number, contacter, currency, cellphone_number, timezone, advertiser_id, role,
  company, status, description, rejection_reason, address, name, language, industry,
  license_no, email, license_url, country, balance, create_time, display_timezone,
  owner_bc_id, company_name_editable, can_use_custom_identity, ads_only_mode

Without --fields all but the last three are returned; naming any of company_name_editable,
can_use_custom_identity or ads_only_mode returns only it and advertiser_id (Quazel contract).

Example:
  qzcli advertiser info --advertiser-ids=111,222 --fields=name,status,currency)";

Result<core::Answer<api::advertiser::InfoGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // An empty --fields list is passed through as-is; the help text describes what the platform
  // returns in that case.
  return api::advertiser::GetInfo(s.client, ctx.list(kAdvertiserIDs), ctx.list(kFields));
}

Status human(const api::advertiser::InfoGetResponse& resp) {
  const auto& list = resp.list;
  // An empty answer writes a hint with io::errln and still returns success, so "no accounts" is
  // not treated as an error.
  if (list.empty()) {
    io::errln("no ad accounts returned (check --advertiser-ids and token permission)");
    return {};
  }
  for (const auto& a : list) {
    // The name is truncated and padded to 30 columns; the other fields follow unpadded.
    gofmt::outf("%s  %-30s  status=%s  type=%s  %s/%s  balance=%.2f  bc=%s\n", a.advertiser_id,
                output::Truncate(a.name, 30), a.status, a.advertiser_account_type, a.currency, a.timezone, a.balance,
                a.owner_bc_id);
  }
  return {};
}

}  // namespace info

// Client access: the accounts come from the flag, not from the session.
QZ_COMMAND(infoCmd, {
    .use = "info",
    .short_help = "Get ad account details (GET /advertiser/info/)",
    .long_help = info::kLong,
    .flags = info::kFlags,
    .run = cli::Answered<info::call, info::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::advertiser
