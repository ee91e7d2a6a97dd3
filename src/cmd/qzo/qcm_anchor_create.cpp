/*
 * Creates a webpage anchor from a JSON body and defines printAnchorLine, the one-line anchor
 * format shared with the anchor get command. run passes cli::runBody three things: an override for
 * qzo_qcm_account_id from --qzo-qcm-account-id, the rules in kRules, and the CreateQcmAnchor call.
 * Its callback prints the new anchor. This command is not built on cli::Requested or
 * cli::Answered, since its request comes from a body rather than from separate flags.
 */
#include "api/qzo/qzo.hpp"
#include "cli/body_command.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::qzo {

// The anchor line of the create and list commands.
void printAnchorLine(std::string_view id, std::string_view name, std::string_view status, std::string_view type,
                     std::string_view subType, std::string_view country) {
  // Type and sub-type are joined by a slash, so WEB_ANCHOR with DESTINATION prints
  // type=WEB_ANCHOR/DESTINATION.
  gofmt::outf("%s  %s  status=%s  type=%s/%s  country=%s\n", id, name, status, type, subType, country);
}

namespace qcm_anchor_create {

// Same flag name as the shared account flag but optional here, since the account ID can come from
// the body instead.
constexpr cli::Flag kAccount{.name = "qzo-qcm-account-id",
                             .usage = "QZO Creator Marketplace account ID (overrides the body's qzo_qcm_account_id)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kAccount, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create a webpage anchor (a link card that creators attach to campaign posts) from
a JSON body.

Token: an access token authorized by the creator marketplace account.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

  --qzo-qcm-account-id    Overrides the body's qzo_qcm_account_id when given
  --dry-run               Print the merged body and exit without calling the API

Required body keys: qzo_qcm_account_id, anchor_type, country_code, call_to_action,
anchor_title, anchor_name, upload_type.

Only the variant whose thumbnail is given by address (upload_type UPLOAD_BY_URL) is handled:
the platform's file-upload variant (UPLOAD_BY_FILE with thumbnail_file) is a multipart request
that this command does not send, so such a body fails at the platform. The platform further
requires anchor_sub_type when anchor_type is WEB_ANCHOR, category_label_id and
call_to_action.landing_page_url when anchor_sub_type is DESTINATION, and thumbnail_url when
upload_type is UPLOAD_BY_URL.

Example:
  qzcli qzo qcm-anchor create --qzo-qcm-account-id=123 --body='{
    "anchor_type": "WEB_ANCHOR", "anchor_sub_type": "DESTINATION", "category_label_id": 100,
    "country_code": "US", "call_to_action": {"landing_page_url": "https://acme.example"},
    "anchor_title": "WATCH_NOW", "anchor_name": "WEB_DESTINATION",
    "upload_type": "UPLOAD_BY_URL", "thumbnail_url": "https://acme.example/t.png"}')";

// advertiserIntoBody is off, and ValidateQcmAnchorCreateBody is the body check handed to runBody.
constexpr cli::BodyRules kRules{.advertiserIntoBody = false,
                                .validate = api::qzo::ValidateQcmAnchorCreateBody};

Status run(cli::Ctx& ctx) {
  // The override list holds one entry; the long help says it replaces the body's key only when the
  // flag is given.
  return cli::runBody(ctx, kRules, {body::text("qzo_qcm_account_id", ctx.str(kAccount))}, api::qzo::CreateQcmAnchor,
                      [](const api::qzo::QcmAnchorCreateSummary& r) {
                        // The creation notice goes through errf, and the anchor line after it goes
                        // through outf inside printAnchorLine.
                        gofmt::errf("anchor created: %s\n", r.anchor_id);
                        printAnchorLine(r.anchor_id, r.anchor_name, r.status, r.anchor_type, r.anchor_sub_type,
                                        r.country_code);
                        return Status{};
                      });
}

}  // namespace qcm_anchor_create

QZ_COMMAND(qcmAnchorCreateCmd, {
    .use = "create",
    .short_help = "Create a webpage anchor (POST /qzo/qcm/anchor/create/)",
    .long_help = qcm_anchor_create::kLong,
    .flags = qcm_anchor_create::kFlags,
    .run = qcm_anchor_create::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
