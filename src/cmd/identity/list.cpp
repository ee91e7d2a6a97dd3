/*
 * Implements `identity list`. call builds a ListIdentitiesRequest from the advertiser id and the
 * filter and paging flags. It adds a keyword filter only when one was given, then sends the
 * request with api::identity::ListIdentities. human passes identity_list to output::PrintList,
 * which prints each element with the lambda. The paging details are built from page_info with
 * Paging::Spaced and Stream::Out.
 */
#include "api/identity/identity.hpp"
#include "cli/runtime.hpp"
#include "cmd/identity/identity.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::identity {

namespace list {

constexpr cli::Flag kIdentityType{.name = "identity-type",
                                  .usage = "CUSTOMIZED_USER / AUTH_CODE / QZ_USER / BC_AUTH_QZ (default: all)"};
constexpr cli::Flag kKeyword{.name = "keyword",
                             .usage = "Fuzzy match on display_name (only when identity-type=CUSTOMIZED_USER or unset)"};
constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size (1-100, default 20)"};
// Reuses the shared BC id flag but takes no --identity-id, because the listing covers the whole
// advertiser.
constexpr const cli::Flag* kFlags[] = {&kIdentityType, &kIdentityAuthorizedBcID, &kKeyword, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the ad-publishing identities of the current advertiser, so that identity_id
values can be discovered without the web interface.

Filters:
  --identity-type=QZ_USER                 Only Quazel user identities
  --identity-type=BC_AUTH_QZ              BC-managed identities (also needs --identity-authorized-bc-id)
  --keyword                               Fuzzy match on display_name; only with
                                          --identity-type=CUSTOMIZED_USER or no type filter

Identity types: CUSTOMIZED_USER / AUTH_CODE / QZ_USER / BC_AUTH_QZ

Examples:
  qzcli identity list
  qzcli identity list --identity-type=QZ_USER
  qzcli identity list --identity-type=BC_AUTH_QZ --identity-authorized-bc-id=B
  qzcli identity list --keyword=brand --human --page-size=50)";

Result<core::Answer<api::identity::ListIdentitiesResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Same early failure as info: no request is sent without a resolved advertiser id.
  if (s.settings.AdvertiserID.empty()) return fail("advertiser_id is required");
  api::identity::ListIdentitiesRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .IdentityType = ctx.str(kIdentityType),
      .IdentityAuthorizedBcID = ctx.str(kIdentityAuthorizedBcID),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // Filtering stays unset without a keyword, so --keyword= with an empty value adds no filter. The
  // keyword is not checked against the type filter here.
  if (!ctx.str(kKeyword).empty()) req.Filtering = api::identity::ListIdentitiesFiltering{ctx.str(kKeyword)};
  return api::identity::ListIdentities(s.client, req);
}

Status human(const api::identity::ListIdentitiesResponse& resp) {
  return output::PrintList(resp.identity_list, output::kNoHint,
                           output::Page(resp.page_info, output::Paging::Spaced, output::Stream::Out),
                           [&](const auto& it) {
                             gofmt::outf("%s  %s  @%s  %q  status=%s\n", it.identity_id, it.identity_type, it.username,
                                         it.display_name, it.available_status);
                           });
}

}  // namespace list

QZ_COMMAND(listCmd, {
    .use = "list",
    .short_help = "List identities under the advertiser (GET /identity/get/)",
    .long_help = list::kLong,
    .flags = list::kFlags,
    .run = cli::Answered<list::call, list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::identity
