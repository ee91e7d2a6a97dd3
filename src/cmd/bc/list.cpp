/*
 * Lists the Business Centers reachable with the current access token. call builds a ListRequest
 * from the optional bc id and the paging flags and calls api::bc::List, and cli::Answered pairs it
 * with human. human prints one line per Business Center. If the response names a parent Business
 * Center with a non-empty id, it then prints one more line for that parent.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::bc {

namespace list {

using cli::FlagKind;

// Optional here, while every other --bc-id in these commands is marked required. When left empty,
// no single Business Center is singled out in the request.
constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Only this Business Center"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (platform default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size, at most 50 (platform default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the Business Centers accessible to the current access token.

No advertiser id is needed: the answer is given at the level of the token's user.

Optional:
  --bc-id       Narrow the answer to one Business Center
  --page        Page number (default 1)
  --page-size   Page size, at most 50 (default 10)

Example:
  qzcli bc list --page-size=50)";

// The request is built as a named local and passed by reference to List; no paging default is set
// here.
Result<core::Answer<api::bc::ListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::ListRequest req{.BcID = ctx.str(kBcID), .Page = ctx.integer(kPage), .PageSize = ctx.integer(kPageSize)};
  return api::bc::List(s.client, req);
}

Status human(const api::bc::ListResponse& resp) {
  // Paging uses Paging::Spaced and goes to the Out stream, and output::kNoHint replaces an
  // empty-list message.
  output::PrintList(resp.list, output::kNoHint,
                    output::Page(resp.page_info, output::Paging::Spaced, output::Stream::Out), [](const auto& item) {
                      const auto& bc = item.bc_info;
                      // Names longer than 30 characters are cut by output::Truncate and padded
                      // with %-30s, so the area/currency and type/status columns line up across
                      // rows.
                      gofmt::outf("%s  %-30s  %s/%s  %s/%s  role=%s  verify=%s\n", bc.bc_id,
                                  output::Truncate(bc.name, 30), bc.registered_area, bc.currency, bc.type, bc.status,
                                  item.user_role, bc.verification_status);
                    });
  // Both parent_bc and its bc_id are checked, so a parent that is present with an empty id prints
  // nothing.
  if (resp.parent_bc && !resp.parent_bc->bc_info.bc_id.empty())
    gofmt::outf("parent_bc: %s (%s)\n", resp.parent_bc->bc_info.bc_id, resp.parent_bc->bc_info.name);
  return {};
}

}  // namespace list

QZ_COMMAND(listCmd, {
    .use = "list",
    .short_help = "List Business Centers (GET /bc/get/)",
    .long_help = list::kLong,
    .flags = list::kFlags,
    .run = cli::Answered<list::call, list::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
