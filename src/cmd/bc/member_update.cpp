/*
 * Updates a Business Center member's name, basic role or finance role. build copies the ids and
 * the new values into a MemberUpdateRequest, and adds a finance role block only when
 * --finance-role is set. cli::Requested is given build, api::bc::UpdateMember, human and a plain
 * dry-run form. Unset string flags are copied into the request fields as read.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace member_update {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kUserID{.name = "user-id", .usage = "Member's user ID (from 'qzcli bc member get')", .required = true};
// Each of the three new-value flags is optional, so any combination may be given.
constexpr cli::Flag kUserRole{.name = "user-role", .usage = "New basic role: ADMIN / STANDARD"};
constexpr cli::Flag kUserName{.name = "user-name", .usage = "New member name"};
constexpr cli::Flag kFinanceRole{.name = "finance-role", .usage = "New finance role: MANAGER / ANALYST"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kUserID, &kUserRole, &kUserName, &kFinanceRole, &cli::kDryRun};

constexpr std::string_view kLong = R"(Update a member of a Business Center: any combination of a new name, basic role and
finance role.

The caller must be an administrator of the Business Center. User ids come from
'qzcli bc member get'.

Required:
  --bc-id          Business Center ID
  --user-id        The member

Optional:
  --user-name      New name
  --user-role      New basic role: ADMIN or STANDARD
  --finance-role   New finance role: MANAGER or ANALYST

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc member update --bc-id=7000000000000000001 --user-id=6900000000000000003 --user-role=ADMIN)";

constexpr cli::DryRunForm kDry{.flag = cli::kDryRun, .style = cli::DryRunStyle::Plain};

// Returns the request directly rather than a Result, so build itself cannot fail.
api::bc::MemberUpdateRequest build(const cli::Ctx& ctx, const cli::Session&) {
  api::bc::MemberUpdateRequest req{
      .bc_id = ctx.str(kBcID),
      .user_id = ctx.str(kUserID),
      .user_role = ctx.str(kUserRole),
      .user_name = ctx.str(kUserName),
  };
  // Same pattern as member invite: the finance role goes into an ext_user_role block that stays
  // unset when the flag is empty. In that case the finance role is left out of the request.
  if (!ctx.str(kFinanceRole).empty()) req.ext_user_role = api::bc::MemberExtRole{.finance_role = ctx.str(kFinanceRole)};
  return req;
}

Status human(const api::bc::MemberUpdateRequest& req, const api::bc::MemberUpdateResponse&) {
  // Confirms using only the user id and bc id taken from the request, whichever fields were
  // changed.
  gofmt::errf("member %s updated (bc=%s)\n", req.user_id, req.bc_id);
  return {};
}

}  // namespace member_update

QZ_COMMAND(memberUpdateCmd, {
    .use = "update",
    .short_help = "Update info of a BC member (POST /bc/member/update/)",
    .long_help = member_update::kLong,
    .flags = member_update::kFlags,
    .run = cli::Requested<member_update::build, api::bc::UpdateMember, member_update::human, member_update::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
