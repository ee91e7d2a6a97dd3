#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace member_update {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kUserID{.name = "user-id", .usage = "Member's user ID (from 'qzcli bc member get')", .required = true};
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

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  api::bc::MemberUpdateRequest req{
      .bc_id = ctx.str(kBcID),
      .user_id = ctx.str(kUserID),
      .user_role = ctx.str(kUserRole),
      .user_name = ctx.str(kUserName),
  };
  if (!ctx.str(kFinanceRole).empty()) req.ext_user_role = api::bc::MemberExtRole{.finance_role = ctx.str(kFinanceRole)};
  if (ctx.boolean(cli::kDryRun)) return cli::dryRunRecord(cli::kDryRunBody, req, cli::DryRunStyle::Plain);
  QZ_TRY_ASSIGN(auto answer, api::bc::UpdateMember(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::errf("member %s updated (bc=%s)\n", req.user_id, req.bc_id);
  return {};
}

}  // namespace member_update

QZ_COMMAND(memberUpdateCmd, {
    .use = "update",
    .short_help = "Update info of a BC member (POST /bc/member/update/)",
    .long_help = member_update::kLong,
    .flags = member_update::kFlags,
    .run = member_update::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
