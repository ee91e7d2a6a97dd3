// Small helpers the `creative` command tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runner.hpp"

namespace qz::test::creative {

inline const std::string kAdv = kTestAdvertiser;
inline const std::string kDryRunBanner = "DRY RUN: not calling Quazel. Body that would be sent:\n";

// The words of a command followed by its arguments.
inline std::vector<std::string> cmd(std::vector<std::string> head, const std::vector<std::string>& extra) {
  head.insert(head.end(), extra.begin(), extra.end());
  return head;
}

struct LocalCase {
  std::vector<std::string> args;
  std::string err;  // full stderr, or its prefix when it ends with "…"
};

// Each case fails with status 1, nothing on stdout, the given stderr and no request sent.
inline void expectLocalFailures(const std::vector<std::string>& head, const std::vector<LocalCase>& cases,
                                const std::string& stdinText = "") {
  for (const auto& c : cases) {
    ApiEnv env;
    auto r = env.run(cmd(head, c.args), stdinText);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.out, "");
    if (c.err.ends_with("…")) EXPECT_EQ(r.err.rfind(c.err.substr(0, c.err.size() - 3), 0), 0u) << r.err;
    else EXPECT_EQ(r.err, c.err);
    EXPECT_TRUE(env.server().requests().empty());
  }
}

}  // namespace qz::test::creative
