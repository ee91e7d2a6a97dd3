#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::qzo {

namespace qcm_anchor_delete {

constexpr cli::Flag kAnchorID{.name = "anchor-id", .usage = "Anchor ID (must be in state DRAFT)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAccountID, &kAnchorID, &kDryRun};

constexpr std::string_view kLong = R"(Delete an anchor that is still a draft.

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)
  --anchor-id            The anchor; only anchors in state DRAFT can be deleted

The platform answers with an empty data object, and the anchor then disappears from
`qzcli qzo qcm-anchor get`.

Example:
  qzcli qzo qcm-anchor delete --qzo-qcm-account-id=123 --anchor-id=456)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  api::qzo::QcmAnchorDeleteRequest req{.qzo_qcm_account_id = ctx.str(kAccountID), .anchor_id = ctx.str(kAnchorID)};
  if (ctx.boolean(kDryRun)) return cli::dryRunRecord(cli::kDryRunPlain, req);
  QZ_TRY_ASSIGN(auto answer, api::qzo::DeleteQcmAnchor(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::outf("OK anchor_id=%s deleted\n", req.anchor_id);
  return {};
}

}  // namespace qcm_anchor_delete

QZ_COMMAND(qcmAnchorDeleteCmd, {
    .use = "delete",
    .short_help = "Delete a draft anchor (POST /qzo/qcm/anchor/delete/)",
    .long_help = qcm_anchor_delete::kLong,
    .flags = qcm_anchor_delete::kFlags,
    .run = qcm_anchor_delete::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
