/*
 * Lists the members of a Business Center. call builds a MemberGetRequest with paging, attaches a
 * MemberFilter only when at least one of the three filter flags is set, and calls
 * api::bc::GetMember. cli::Answered pairs call with human. human prints one line per member with a
 * total-style page footer, or 'no members found' when the list is empty.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"
#include "core/listing.hpp"

namespace qz::cmd::bc {

namespace member_get {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Filter by member name or e-mail"};
constexpr cli::Flag kUserRole{.name = "user-role", .usage = "Filter by basic role: ADMIN / STANDARD"};
constexpr cli::Flag kRelationStatus{.name = "relation-status", .usage = "Filter by relation: BOUND / PENDING / REJECTED"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (platform default 1)"};
// No default is stated for page size and none is set here. The limit of 20 is not checked before
// sending.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size, at most 20"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kKeyword, &kUserRole, &kRelationStatus, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the members of a Business Center.

The caller must be an administrator of the Business Center. E-mail addresses may come back
masked unless the caller's account is allowlisted for unmasked addresses.

Required:
  --bc-id             Business Center ID

Optional filters:
  --keyword           Member name or e-mail
  --user-role         ADMIN / STANDARD
  --relation-status   BOUND / PENDING / REJECTED

Paging:
  --page              Page number (default 1)
  --page-size         Page size, at most 20

Example:
  qzcli bc member get --bc-id=7000000000000000001 --relation-status=PENDING)";

Result<core::Answer<api::bc::MemberGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Paging values go into the request unchanged, whatever ctx.integer returns for an unset flag.
  api::bc::MemberGetRequest req{.BcID = ctx.str(kBcID), .Page = ctx.integer(kPage), .PageSize = ctx.integer(kPageSize)};
  // Filter values are copied as typed, so role and relation strings are not checked against the
  // listed choices.
  api::bc::MemberFilter filter{
      .keyword = ctx.str(kKeyword),
      .user_role = ctx.str(kUserRole),
      .relation_status = ctx.str(kRelationStatus),
  };
  // With all three filter values empty, Filtering stays unset. --relation-status=PENDING alone
  // attaches a filter whose keyword and user_role are empty.
  if (!filter.keyword.empty() || !filter.user_role.empty() || !filter.relation_status.empty()) req.Filtering = filter;
  return api::bc::GetMember(s.client, req);
}

Status human(const api::bc::MemberGetResponse& resp) {
  return output::PrintList(
      resp.list, "no members found", output::Page(resp.page_info, output::Paging::Total), [](const api::bc::Member& m) {
        // ext_user_role may be absent; in that case the finance column prints an empty string
        // instead of being read. E-mails print as returned, which the help notes may be masked.
        gofmt::outf("%s  %s  role=%s relation=%s finance=%s email=%s\n", m.user_id, m.user_name, m.user_role,
                    m.relation_status, m.ext_user_role ? m.ext_user_role->finance_role : std::string(), m.user_email);
      });
}

}  // namespace member_get

QZ_COMMAND(memberGetCmd, {
    .use = "get",
    .short_help = "List BC members (GET /bc/member/get/)",
    .long_help = member_get::kLong,
    .flags = member_get::kFlags,
    .run = cli::Answered<member_get::call, member_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
