#include "cli/body_command.hpp"

namespace qz::cli {

Result<PreparedBody> prepareBody(const Ctx& ctx, const BodyRules& rules, body::Overrides overrides) {
  QZ_TRY_ASSIGN(auto session, rules.account == BodyAccount::Required ? NewAdvertiserClient(ctx) : NewClient(ctx));
  QZ_TRY_ASSIGN(auto raw, body::readBody(ctx.str(*rules.body), ctx.str(*rules.bodyFromFile)));
  if (rules.account != BodyAccount::None) overrides.push_back(body::text("advertiser_id", session.settings.AdvertiserID));
  if (rules.requestID) overrides.push_back(body::text("request_id", EnsureRequestID(ctx.str(*rules.requestID))));
  if (rules.disableByDefault)
    overrides.push_back(body::text("operation_status", defaultOperationStatus(ctx.str(*rules.disableByDefault))));
  QZ_TRY_ASSIGN(auto merged, body::MergeBodyOverrides(raw, overrides));
  if (!rules.required.empty()) QZ_TRY(body::validateBodyHasFields(merged, rules.required));
  if (rules.validate) QZ_TRY(rules.validate(merged));
  PreparedBody out{std::move(session), std::move(merged)};
  if (ctx.boolean(*rules.dryRun)) {
    QZ_TRY(dryRun(rules.banner, out.body));
    out.dryRunDone = true;
  }
  return out;
}

}  // namespace qz::cli
