/*
 * Assembles the optimizer command tree. 'optimizer' holds one child, 'rule', which holds five
 * commands plus two subgroups: 'status' with one command and 'result' with two. The top level is
 * declared with QZ_COMMAND and kChildren rather than QZ_GROUP and, unlike the groups, carries a
 * long help listing every command with its endpoint.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::optimizer {

QZ_GROUP(ruleStatusCmd, "status", "Rule status lifecycle (turn on / off / delete)", ruleStatusUpdateCmd);
QZ_GROUP(ruleResultCmd, "result", "Rule execution results / history", ruleResultListCmd, ruleResultInfoCmd);
QZ_GROUP(ruleCmd, "rule", "Manage automated rules", ruleCreateCmd, ruleUpdateCmd, ruleStatusCmd, ruleBatchBindCmd,
         ruleInfoCmd, ruleListCmd, ruleResultCmd);
// kChildren holds only ruleCmd, so every optimizer command sits under 'optimizer rule'.
QZ_CHILDREN(kChildren, ruleCmd);

constexpr std::string_view kLong = R"(Automated rules (optimizer rules): server-side watchers whose conditions on campaigns,
ad groups or ads (e.g. CPA above or CTR below a value) trigger actions such as turning
them on or off, changing budgets or bids, and sending notifications.

Commands:
  optimizer rule create          POST /optimizer/rule/create/
  optimizer rule update          POST /optimizer/rule/update/
  optimizer rule status update   POST /optimizer/rule/update/status/
  optimizer rule batch-bind      POST /optimizer/rule/batch_bind/
  optimizer rule info            GET  /optimizer/rule/get/
  optimizer rule list            GET  /optimizer/rule/list/
  optimizer rule result list     GET  /optimizer/rule/result/list/
  optimizer rule result info     GET  /optimizer/rule/result/get/)";

QZ_COMMAND(Cmd, {
    .use = "optimizer",
    .short_help = "Automated rules (optimizer rules)",
    .long_help = kLong,
    .children = kChildren,
});

}  // namespace qz::cmd::optimizer
