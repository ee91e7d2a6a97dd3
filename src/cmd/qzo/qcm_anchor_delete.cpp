/*
 * Deletes a draft anchor by ID. build copies the account and anchor IDs from flags into the
 * request, and DeleteQcmAnchor sends it. human reports the deleted ID from the request, since the
 * platform answers with empty data. cli::Requested wires these together with the plain dry-run
 * form kDry.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace qcm_anchor_delete {

// The DRAFT rule is stated for the user; the anchor's state is not looked up before sending.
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

constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunPlain};

api::qzo::QcmAnchorDeleteRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.qzo_qcm_account_id = ctx.str(kAccountID), .anchor_id = ctx.str(kAnchorID)};
}

Status human(const api::qzo::QcmAnchorDeleteRequest& req, const api::qzo::QcmAnchorDeleteResponse&) {
  // Prints, for example, OK anchor_id=456 deleted.
  gofmt::outf("OK anchor_id=%s deleted\n", req.anchor_id);
  return {};
}

}  // namespace qcm_anchor_delete

// Registered as delete among the qcm-anchor commands, with client access.
QZ_COMMAND(qcmAnchorDeleteCmd, {
    .use = "delete",
    .short_help = "Delete a draft anchor (POST /qzo/qcm/anchor/delete/)",
    .long_help = qcm_anchor_delete::kLong,
    .flags = qcm_anchor_delete::kFlags,
    .run = cli::Requested<qcm_anchor_delete::build, api::qzo::DeleteQcmAnchor, qcm_anchor_delete::human, qcm_anchor_delete::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
