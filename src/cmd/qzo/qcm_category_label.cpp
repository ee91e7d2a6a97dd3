/*
 * Lists the marketplace's industry and content labels, for either the leaderboard or the creator
 * search, as chosen by --label-type. call sends the account ID and label type to
 * GetQcmCategoryLabel. human prints all industry labels first, then all content labels.
 * cli::Answered pairs them.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace qcm_category_label {

// Passed as typed; SEARCH labels feed creator-discover's --content-label-ids and
// --industry-label-ids.
constexpr cli::Flag kLabelType{.name = "label-type", .usage = "RANKING / SEARCH", .required = true};
constexpr const cli::Flag* kFlags[] = {&kAccountID, &kLabelType};

constexpr std::string_view kLong = R"(List the industry and content labels of the creator marketplace, whose IDs the
leaderboard and the creator search take.

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)
  --label-type           RANKING (labels for the leaderboard, `qzcli qzo rank`) or
                         SEARCH (labels for `qzcli qzo creator-discover`)

Example:
  qzcli qzo qcm category-label --qzo-qcm-account-id=123 --label-type=RANKING)";

Result<core::Answer<api::qzo::QcmCategoryLabelResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::qzo::GetQcmCategoryLabel(s.client,
                                       {.QZOQCMAccountID = ctx.str(kAccountID), .LabelType = ctx.str(kLabelType)});
}

Status human(const api::qzo::QcmCategoryLabelResponse& resp) {
  // The prefixes are padded to the same width, industry plus two spaces and content plus three, so
  // the IDs line up in one column. With no labels of either kind nothing is printed, and the
  // status is still empty.
  for (const auto& l : resp.industry_labels) gofmt::outf("industry  %s  %s\n", l.label_id, l.label_name);
  for (const auto& l : resp.content_labels) gofmt::outf("content   %s  %s\n", l.label_id, l.label_name);
  return {};
}

}  // namespace qcm_category_label

QZ_COMMAND(qcmCategoryLabelCmd, {
    .use = "category-label",
    .short_help = "List QZO industry/content labels for ranking or search (GET /qzo/qcm/category/label/)",
    .long_help = qcm_category_label::kLong,
    .flags = qcm_category_label::kFlags,
    .run = cli::Answered<qcm_category_label::call, qcm_category_label::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
