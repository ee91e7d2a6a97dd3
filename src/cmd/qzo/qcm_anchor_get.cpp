/*
 * Lists the webpage anchors of a marketplace account one page at a time, optionally only the given
 * IDs. call reads the account ID, the ID list and the paging flags into the request for
 * GetQcmAnchors. human prints each anchor through printAnchorLine, the same format the create
 * command uses. cli::Answered pairs them.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"

namespace qz::cmd::qzo {

namespace qcm_anchor_get {

// With no IDs given, the help says all anchors are listed; at most 100 may be passed.
constexpr cli::Flag kAnchorIDs{.name = "anchor-ids", .kind = cli::FlagKind::StringSlice,
                               .usage = "Anchor IDs (max 100; none lists all)"};
constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
// This command's page size range, 1-50 with a default of 10, differs from creator-discover's 1-200
// with a default of 24.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-50 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kAccountID, &kAnchorIDs, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the webpage anchors of a QZO Creator Marketplace account.

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)

Optional:
  --anchor-ids           Anchor IDs, at most 100 (none lists all)
  --page                 Page number (default 1)
  --page-size            Page size 1-50 (default 10)

Anchor states: DRAFT, CREATED, IN_REVIEW, APPROVED, REJECTED_BY_AUDIT.

Example:
  qzcli qzo qcm-anchor get --qzo-qcm-account-id=123)";

Result<core::Answer<api::qzo::QcmAnchorGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::qzo::QcmAnchorGetRequest req{.QZOQCMAccountID = ctx.str(kAccountID),
                                    .AnchorIDs = ctx.list(kAnchorIDs),
                                    .Page = ctx.integer(kPage),
                                    .PageSize = ctx.integer(kPageSize)};
  return api::qzo::GetQcmAnchors(s.client, req);
}

Status human(const api::qzo::QcmAnchorGetResponse& resp) {
  const auto& anchors = resp.anchors;
  // Nothing to show still counts as success: the message goes to errln and the status stays empty.
  if (anchors.empty()) {
    io::errln("no anchors");
    return {};
  }
  // One line per anchor, for example 456  Spring link  status=DRAFT  type=WEB_ANCHOR/DESTINATION
  // country=US.
  for (const auto& a : anchors)
    printAnchorLine(a.anchor_id, a.anchor_name, a.status, a.anchor_type, a.anchor_sub_type, a.country_code);
  return {};
}

}  // namespace qcm_anchor_get

QZ_COMMAND(qcmAnchorGetCmd, {
    .use = "get",
    .short_help = "List webpage anchors in a QZO QCM account (GET /qzo/qcm/anchor/get/)",
    .long_help = qcm_anchor_get::kLong,
    .flags = qcm_anchor_get::kFlags,
    .run = cli::Answered<qcm_anchor_get::call, qcm_anchor_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
