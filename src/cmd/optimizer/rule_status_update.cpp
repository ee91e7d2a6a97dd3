/*
 * Turns automated rules on or off, or deletes them, in one request built from flags rather than
 * from a JSON body. cli::Requested receives build, the UpdateRuleStatus call, human and the
 * dry-run form kDry. build makes and validates the request, and human gets both that request and
 * the response.
 */
#include "api/optimizer/optimizer.hpp"
#include "cli/runtime.hpp"
#include "cmd/optimizer/rule_print.hpp"

namespace qz::cmd::optimizer {

namespace rule_status_update {

constexpr cli::Flag kRuleIDs{.name = "rule-ids", .kind = cli::FlagKind::StringSlice, .usage = "Rule IDs to operate on", .required = true};
constexpr cli::Flag kOperateType{.name = "operate-type", .usage = "TURN_ON / TURN_OFF / DELETE", .required = true};
constexpr cli::Flag kLang{.name = "lang", .usage = "Message language: ZH / EN / JA (default EN)"};
// Declared here instead of using the shared cli::kDryRun of the body commands; kDry ties this flag
// to the dry-run form.
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the request body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kRuleIDs, &kOperateType, &kLang, &kDryRun};

constexpr std::string_view kLong = R"(Turn automated rules on or off, or delete them, in bulk.

Operations (--operate-type):
  TURN_ON    switch the rules on
  TURN_OFF   switch the rules off
  DELETE     soft delete: deleted rules stay visible through
             'optimizer rule list --status=DELETED'

The platform applies a batch atomically: one failure rolls the whole batch back. It
returns the IDs it updated.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --rule-ids        Rule IDs, repeated or comma-separated
  --operate-type    TURN_ON / TURN_OFF / DELETE

Examples:
  qzcli optimizer rule status update --rule-ids=7001,7002 --operate-type=TURN_OFF
  qzcli optimizer rule status update --rule-ids=7001 --operate-type=DELETE --dry-run)";

constexpr cli::DryRunForm kDry{.flag = kDryRun};

Result<api::optimizer::UpdateRuleStatusRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  // The field order follows the aggregate: the advertiser id from the session, then the rule ids,
  // the operate type and the language.
  api::optimizer::UpdateRuleStatusRequest req{s.settings.AdvertiserID, ctx.list(kRuleIDs), ctx.str(kOperateType),
                                              ctx.str(kLang)};
  // When ValidateUpdateRuleStatus fails, QZ_TRY leaves build with that failure, so no request is
  // returned.
  QZ_TRY(api::optimizer::ValidateUpdateRuleStatus(req));
  return req;
}

Status human(const api::optimizer::UpdateRuleStatusRequest& req, const api::optimizer::UpdateRuleStatusResponse& resp) {
  const auto& ids = resp.rule_ids;
  // The count is of the ids in the response, not the ids asked for. Three ids sent and two
  // returned print "operation=TURN_OFF applied to 2 rule(s)".
  return printIDs(gofmt::sprintf("operation=%s applied to %d rule(s)\n", req.operate_type, ids.size()), ids);
}

}  // namespace rule_status_update

QZ_COMMAND(ruleStatusUpdateCmd, {
    .use = "update",
    .short_help = "Turn on / off / delete rules in bulk (POST /optimizer/rule/update/status/)",
    .long_help = rule_status_update::kLong,
    .flags = rule_status_update::kFlags,
    .run = cli::Requested<rule_status_update::build, api::optimizer::UpdateRuleStatus, rule_status_update::human, rule_status_update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::optimizer
