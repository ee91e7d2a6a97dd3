// The per-rule lines the rule read commands share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/optimizer/optimizer.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::optimizer {

inline void printRuleHead(const api::optimizer::Rule& r) {
  gofmt::outf("%s  %s  status=%s  created=%s\n", r.rule_id, r.name, r.rule_status, r.create_datetime);
}

inline void printRuleCounts(const api::optimizer::Rule& r) {
  gofmt::outf("  apply_objects: %d  conditions: %d  actions: %d\n", r.apply_objects.size(), r.conditions.size(),
              r.actions.size());
}

// Head, counts and, when the rule carries last_check_result_summary, its last run.
inline void printRule(const api::optimizer::Rule& r) {
  printRuleHead(r);
  printRuleCounts(r);
  if (const auto& s = r.last_check_result_summary)
    gofmt::outf("  last_run: success=%d no_change=%d fail=%d  task_exec_id=%s\n", s->change_success.value,
                s->NoChangeCount(), s->change_fail.value, s->task_exec_id);
}

// The note on stderr, then the ids one per line on stdout (an empty line when there are none).
inline Status printIDs(std::string_view note, const std::vector<std::string>& ids) {
  io::err(note);
  std::string lines;
  for (size_t i = 0; i < ids.size(); ++i) lines += (i ? "\n" : "") + ids[i];
  io::outln(lines);
  return {};
}

}  // namespace qz::cmd::optimizer
