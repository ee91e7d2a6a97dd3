/*
 * Removes a Business Center member or revokes a pending invitation. build copies the bc id, user
 * id and e-mail into a MemberDeleteRequest. cli::Requested is given build, api::bc::DeleteMember,
 * human and the plain-style dry-run form kDry. human reports from the request alone and ignores
 * the response.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace member_delete {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
// Both identifier flags are optional at the flag level, and build copies each one as read.
constexpr cli::Flag kUserID{.name = "user-id", .usage = "Bound member to remove"};
constexpr cli::Flag kUserEmail{.name = "user-email", .usage = "E-mail of a pending invitation to revoke"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kUserID, &kUserEmail, &cli::kDryRun};

constexpr std::string_view kLong = R"(Remove a member from a Business Center, or revoke a pending invitation.

The caller must be an administrator of the Business Center. Give exactly one of:
  --user-id      removes a bound member
  --user-email   revokes a pending invitation
'qzcli bc member get' shows both values with the relation status.

Required:
  --bc-id        Business Center ID

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc member delete --bc-id=7000000000000000001 --user-email=a@example.com)";

// Plain style is chosen for the dry-run output, as in the invite and update commands.
constexpr cli::DryRunForm kDry{.flag = cli::kDryRun, .style = cli::DryRunStyle::Plain};

// Returns the request directly rather than a Result, so nothing in build can fail.
api::bc::MemberDeleteRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {
      .bc_id = ctx.str(kBcID),
      .user_id = ctx.str(kUserID),
      .user_email = ctx.str(kUserEmail),
  };
}

Status human(const api::bc::MemberDeleteRequest& req, const api::bc::MemberDeleteResponse&) {
  // The confirmation names the user id when one was given and otherwise falls back to the e-mail.
  // With only --user-email set, the line shows that e-mail in place of an id.
  gofmt::errf("member %s deleted (bc=%s)\n", req.user_id.empty() ? req.user_email : req.user_id, req.bc_id);
  return {};
}

}  // namespace member_delete

QZ_COMMAND(memberDeleteCmd, {
    .use = "delete",
    .short_help = "Delete a member or revoke an invitation (POST /bc/member/delete/)",
    .long_help = member_delete::kLong,
    .flags = member_delete::kFlags,
    .run = cli::Requested<member_delete::build, api::bc::DeleteMember, member_delete::human, member_delete::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
