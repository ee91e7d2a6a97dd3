/*
 * Implements 'optimizer rule batch-bind'. build assembles an api::optimizer::BatchBindRuleRequest
 * from either four convenience flags or a JSON body and validates it with
 * api::optimizer::ValidateBatchBindRule. cli::Requested then sends it through
 * api::optimizer::BatchBindRule unless --dry-run is given. The platform answers with an empty
 * object, so human summarises the request rather than the response.
 */
#include "api/optimizer/optimizer.hpp"
#include "cli/runtime.hpp"
#include "core/decode.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::optimizer {

namespace rule_batch_bind {

constexpr cli::Flag kRuleID{.name = "rule-id", .usage = "Convenience mode: the rule to bind / unbind"};
constexpr cli::Flag kDimension{.name = "dimension", .usage = "Convenience mode: CAMPAIGN / ADGROUP / AD"};
constexpr cli::Flag kDimensionIDs{.name = "dimension-ids", .kind = cli::FlagKind::StringSlice, .usage = "Convenience mode: object IDs"};
constexpr cli::Flag kBindType{.name = "bind-type", .usage = "Convenience mode: BIND / UNBIND"};
constexpr cli::Flag kLang{.name = "lang", .usage = "Message language: ZH / EN / JA (default EN)"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the request body and exit; do not call API"};
// Lists the flags of both modes together; buildBatchBindRequest decides at run time which mode is
// in use.
constexpr const cli::Flag* kFlags[] = {&kRuleID, &kDimension, &kDimensionIDs, &kBindType, &cli::kBody,
                                       &cli::kBodyFromFile, &kLang, &kDryRun};

constexpr std::string_view kLong = R"(Bind automated rules to campaigns, ad groups or ads, or unbind them.

Two input modes (exclusive):
  Convenience flags, for one rule:
    --rule-id, --dimension (CAMPAIGN / ADGROUP / AD), --dimension-ids, --bind-type (BIND / UNBIND)
  A body, for several entries (--body='{...}', --body=- for stdin, or --body-from-file=PATH):
    {"bind_info":[{"rule_id":"7001","dimension":"ADGROUP","dimension_ids":["123","456"],
                   "bind_type":"BIND"}]}
  The global --advertiser-id always replaces the body's advertiser_id.

Optional:
  --lang   ZH / EN / JA (default EN); replaces the body's lang when given

A success answers an empty data object: verify with 'optimizer rule info'.
Permission: without the 'optimizer' resource scope the platform answers code 40002.

Examples:
  qzcli optimizer rule batch-bind --rule-id=7001 --dimension=ADGROUP --dimension-ids=123,456 --bind-type=BIND
  qzcli optimizer rule batch-bind --rule-id=7001 --dimension=AD --dimension-ids=789 --bind-type=UNBIND --dry-run
  qzcli optimizer rule batch-bind --body-from-file=bind.json)";

Result<api::optimizer::BatchBindRuleRequest> buildBatchBindRequest(const cli::Ctx& ctx, const std::string& advertiserID) {
  // Any one of the four convenience flags, even alone, selects convenience mode: --rule-id=7001 by
  // itself builds an entry with an empty dimension, empty IDs and an empty bind type.
  const bool convenience = !ctx.str(kRuleID).empty() || !ctx.str(kDimension).empty() || !ctx.str(kBindType).empty() ||
                           !ctx.list(kDimensionIDs).empty();
  const bool bodyMode = !ctx.str(cli::kBody).empty() || !ctx.str(cli::kBodyFromFile).empty();
  // Mixing the two modes, or giving neither, fails before any body is read.
  if (convenience && bodyMode)
    return fail("cannot mix convenience flags (--rule-id/--dimension/--dimension-ids/--bind-type) with --body / --body-from-file");
  if (!convenience && !bodyMode) return fail("provide either convenience flags or --body / --body-from-file");
  if (convenience) {
    // Convenience mode always yields exactly one bind_info entry; lang is the flag's value, which
    // is empty when the flag is not given.
    return api::optimizer::BatchBindRuleRequest{
        advertiserID,
        {{ctx.str(kRuleID), ctx.str(kDimension), ctx.list(kDimensionIDs), ctx.str(kBindType)}},
        ctx.str(kLang)};
  }
  QZ_TRY_ASSIGN(auto raw, cli::readBody(ctx));
  // The resolved advertiser overwrites any advertiser_id in the body before decoding, so the
  // body's own value never reaches the request.
  QZ_TRY_ASSIGN(auto merged, body::MergeBodyOverrides(raw, {body::text("advertiser_id", advertiserID)}));
  QZ_TRY_ASSIGN(auto req, json::decodeUser<api::optimizer::BatchBindRuleRequest>(merged, "decode body"));
  // In body mode, --lang replaces the body's lang only when given; otherwise the body's value
  // stays.
  if (!ctx.str(kLang).empty()) req.lang = ctx.str(kLang);
  return req;
}

constexpr cli::DryRunForm kDry{.flag = kDryRun};

Result<api::optimizer::BatchBindRuleRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  QZ_TRY_ASSIGN(auto req, buildBatchBindRequest(ctx, s.settings.AdvertiserID));
  // Validation runs in both modes inside build, so an invalid request fails here and is never
  // returned.
  QZ_TRY(api::optimizer::ValidateBatchBindRule(req));
  return req;
}

Status human(const api::optimizer::BatchBindRuleRequest& req) {
  size_t bind = 0, unbind = 0;
  // Counts object IDs, not entries, and any bind_type other than exactly "BIND" counts as unbind.
  // For example, entries {BIND, [123, 456]} and {UNBIND, [789]} print bind=2 unbind=1 total
  // entries=2.
  for (const auto& b : req.bind_info) (b.bind_type == "BIND" ? bind : unbind) += b.dimension_ids.size();
  io::errln("OK");
  gofmt::outf("bind=%d  unbind=%d  total entries=%d\n", bind, unbind, req.bind_info.size());
  return {};
}

}  // namespace rule_batch_bind

QZ_COMMAND(ruleBatchBindCmd, {
    .use = "batch-bind",
    .short_help = "Bind / unbind rules to objects (POST /optimizer/rule/batch_bind/)",
    .long_help = rule_batch_bind::kLong,
    .flags = rule_batch_bind::kFlags,
    .run = cli::Requested<rule_batch_bind::build, api::optimizer::BatchBindRule, rule_batch_bind::human, rule_batch_bind::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::optimizer
