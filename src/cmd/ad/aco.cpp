#include "cmd/ad/aco.hpp"

#include "api/ad/ad.hpp"
#include "cli/runtime.hpp"
#include "cmd/ad/ad.hpp"
#include "core/io.hpp"
#include "core/output.hpp"

namespace qz::cmd::ad {

QZ_GROUP(acoMaterialStatusCmd, "material-status", "Manage Smart Creative material statuses", acoMaterialStatusUpdateCmd);
QZ_GROUP(acoCmd, "aco", "Manage Smart Creative ads (ACO)", acoGetCmd, acoCreateCmd, acoUpdateCmd, acoMaterialStatusCmd);

Status runACOWrite(cli::Ctx& ctx, bool create, std::string_view humanNote) {
  QZ_TRY_ASSIGN(auto s, cli::NewAdvertiserClient(ctx));
  QZ_TRY_ASSIGN(auto raw, cli::readBody(ctx));
  QZ_TRY_ASSIGN(auto merged, cli::mergeAndCheck(raw,
                                                {body::text("advertiser_id", s.settings.AdvertiserID),
                                                 body::text("adgroup_id", ctx.str(kACOAdgroupID))},
                                                create ? std::span<const std::string_view>(api::ad::acoCreateRequiredFields)
                                                       : std::span<const std::string_view>(api::ad::acoUpdateRequiredFields)));
  if (ctx.boolean(cli::kDryRun)) return cli::dryRun(cli::kDryRunBody, merged);

  QZ_TRY_ASSIGN(auto answer, create ? api::ad::CreateACO(s.client, merged) : api::ad::UpdateACO(s.client, merged));
  if (output::IsHuman()) io::errln(humanNote);
  return output::PrintRawJSON(answer.raw);
}

}  // namespace qz::cmd::ad
