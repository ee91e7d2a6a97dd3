/*
 * Lists the partner Business Centers of one Business Center. call fills an
 * api::bc::PartnerGetRequest from the flags and fetches it through api::bc::GetPartner, and
 * cli::Answered hands the response to human. human prints each partner's ID and shortened name
 * followed by paging, or a message when none come back.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"
#include "core/listing.hpp"

namespace qz::cmd::bc {

namespace partner_get {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kName{.name = "name", .usage = "Filter by a part of the partner's name"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (platform default 1)"};
// The 1-50 range is stated in the usage text only; ctx.integer's value is passed on unchecked
// here.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-50 (platform default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kName, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the partners of a Business Center: the Business Centers it has shared assets with.

The caller must be an administrator of the Business Center.

Required:
  --bc-id       Business Center ID

Optional:
  --name        Part of the partner's name
  --page        Page number (default 1)
  --page-size   Page size 1-50 (default 10)

Example:
  qzcli bc partner get --bc-id=7000000000000000001 --name=agency)";

Result<core::Answer<api::bc::PartnerGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::bc::PartnerGetRequest req{
      .BcID = ctx.str(kBcID),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // A name filter is sent only when --name is non-empty, so an empty value lists all partners.
  if (!ctx.str(kName).empty()) req.Filtering = api::bc::PartnerGetFilter{.name = ctx.str(kName)};
  return api::bc::GetPartner(s.client, req);
}

Status human(const api::bc::PartnerGetResponse& resp) {
  // Each line is bc_id, two spaces, then the name cut to 60 by output::Truncate. The empty-list
  // message names the admin role as a likely cause, because a caller without it also gets an empty
  // list back.
  return output::PrintList(
      resp.list, "no partners found (must be BC Admin)", output::Page(resp.page_info),
      [](const api::bc::PartnerItem& p) { gofmt::outf("%s  %s\n", p.bc_id, output::Truncate(p.bc_name, 60)); });
}

}  // namespace partner_get

QZ_COMMAND(partnerGetCmd, {
    .use = "get",
    .short_help = "List partner BCs of a Business Center (GET /bc/partner/get/)",
    .long_help = partner_get::kLong,
    .flags = partner_get::kFlags,
    .run = cli::Answered<partner_get::call, partner_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
