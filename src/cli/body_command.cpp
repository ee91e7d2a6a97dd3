/*
 * Prepares a JSON-body request up to the point of sending. It opens the session, reads the body,
 * lays forced and rule-driven overrides over it, merges, checks the result, and prints the dry run
 * when one is asked for.
 */
#include "cli/body_command.hpp"

namespace qz::cli {

Result<PreparedBody> prepareBody(const Ctx& ctx, const BodyRules& rules, body::Overrides overrides,
                                 const body::Overrides& forced) {
  QZ_TRY_ASSIGN(auto session, Open(ctx));
  QZ_TRY_ASSIGN(auto raw, body::readBody(ctx.str(rules.body), ctx.str(rules.bodyFromFile)));
  // Forced values go in first, with Skip::Never, so even empty ones replace the body's values
  // before the rule-added overrides are merged.
  if (!forced.empty()) {
    QZ_TRY_ASSIGN(raw, body::MergeBodyOverrides(raw, forced, body::Skip::Never));
  }
  if (rules.advertiserIntoBody) overrides.push_back(body::text("advertiser_id", session.settings.AdvertiserID));
  if (rules.requestID) overrides.push_back(body::text("request_id", EnsureRequestID(ctx.str(rules.requestID))));
  if (rules.disableByDefault)
    overrides.push_back(body::text("operation_status", defaultOperationStatus(ctx.str(rules.disableByDefault))));
  std::string merged;
  // mergeRecord takes precedence over merge. With neither set, the raw body passes through and the
  // collected overrides are dropped.
  if (rules.mergeRecord) {
    QZ_TRY_ASSIGN(merged, rules.mergeRecord(raw, overrides));
  } else if (rules.merge) {
    QZ_TRY_ASSIGN(merged, body::MergeBodyOverrides(raw, overrides, rules.skip));
  } else {
    merged = std::move(raw);
  }
  if (!rules.ensureObjects.empty()) {
    QZ_TRY_ASSIGN(merged, body::ensureObjectKeys(merged, rules.ensureObjects));
  }
  if (!rules.required.empty()) QZ_TRY(body::validateBodyHasFields(merged, rules.required));
  if (rules.validate) QZ_TRY(rules.validate(merged));
  PreparedBody out{std::move(session), std::move(merged)};
  // A dry run still returns the prepared body. dryRunDone is set so that the caller skips the
  // call.
  if (ctx.boolean(rules.dryRun)) {
    if (rules.compactDryRun) {
      io::errln(rules.banner);
      io::outln(out.body);
    } else {
      QZ_TRY(dryRun(rules.banner, out.body));
    }
    out.dryRunDone = true;
  }
  return out;
}

}  // namespace qz::cli
