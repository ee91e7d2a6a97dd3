/*
 * Invites people to a Business Center by e-mail. build fills a MemberInviteRequest from the flags
 * and adds a finance role block only when --finance-role is given. cli::Requested is given build,
 * api::bc::InviteMember, human and a plain dry-run form. human reports from the request alone,
 * because it ignores the response.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace member_invite {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
// A StringSlice flag read with ctx.list. The limit of 50 addresses is not counted here.
constexpr cli::Flag kEmails{.name = "emails", .kind = FlagKind::StringSlice, .usage = "E-mail addresses to invite (at most 50)", .required = true};
constexpr cli::Flag kUserRole{.name = "user-role", .usage = "Basic role: ADMIN / STANDARD", .required = true};
// Optional, and like --emails its limit of 50 is not counted before sending.
constexpr cli::Flag kAssetIDs{.name = "asset-ids", .kind = FlagKind::StringSlice, .usage = "Ad accounts to assign (at most 50)"};
// Copied as read whether or not --asset-ids is set, because build does not tie the two flags
// together.
constexpr cli::Flag kAdvertiserRole{.name = "advertiser-role", .usage = "Role on the assigned ad accounts: ADMIN / OPERATOR / ANALYST"};
constexpr cli::Flag kFinanceRole{.name = "finance-role", .usage = "Finance role: MANAGER / ANALYST"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kEmails, &kUserRole, &kAssetIDs, &kAdvertiserRole, &kFinanceRole, &cli::kDryRun};

constexpr std::string_view kLong = R"(Invite people to a Business Center by e-mail.

The caller must be an administrator of the Business Center. Addresses already invited are
ignored by the platform. Ad account ids can be found with 'qzcli bc partner-asset-get'.

Required:
  --bc-id             Business Center ID
  --emails            Addresses to invite (at most 50)
  --user-role         Basic role: ADMIN or STANDARD

Optional:
  --asset-ids         Ad accounts to assign (at most 50)
  --advertiser-role   Role on those ad accounts: ADMIN, OPERATOR or ANALYST
  --finance-role      Finance role: MANAGER or ANALYST

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc member invite --bc-id=7000000000000000001 --emails=a@example.com,b@example.com --user-role=STANDARD)";

constexpr cli::DryRunForm kDry{.flag = cli::kDryRun, .style = cli::DryRunStyle::Plain};

// Returns the request directly, and no field is validated or defaulted in build.
api::bc::MemberInviteRequest build(const cli::Ctx& ctx, const cli::Session&) {
  api::bc::MemberInviteRequest req{
      .bc_id = ctx.str(kBcID),
      .emails = ctx.list(kEmails),
      .user_role = ctx.str(kUserRole),
      .asset_ids = ctx.list(kAssetIDs),
      .advertiser_role = ctx.str(kAdvertiserRole),
  };
  // ctx.str is read once for the test and once for the value. Without --finance-role,
  // ext_user_role stays unset instead of holding an empty finance_role.
  if (!ctx.str(kFinanceRole).empty()) req.ext_user_role = api::bc::MemberExtRole{.finance_role = ctx.str(kFinanceRole)};
  return req;
}

Status human(const api::bc::MemberInviteRequest& req, const api::bc::MemberInviteResponse&) {
  // The count is the number of addresses given, not the number the platform accepted. Two
  // addresses print 'invited 2 email(s)' even if one was already invited and therefore ignored.
  gofmt::errf("invited %d email(s) to bc=%s as %s\n", req.emails.size(), req.bc_id, req.user_role);
  return {};
}

}  // namespace member_invite

QZ_COMMAND(memberInviteCmd, {
    .use = "invite",
    .short_help = "Invite members to a BC (POST /bc/member/invite/)",
    .long_help = member_invite::kLong,
    .flags = member_invite::kFlags,
    .run = cli::Requested<member_invite::build, api::bc::InviteMember, member_invite::human, member_invite::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
