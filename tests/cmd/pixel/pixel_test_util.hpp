// Small helpers the `pixel` and `event` command tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runner.hpp"

namespace qz::test::pixel {

inline const std::string kAdv = kTestAdvertiser;
inline const std::string kBanner = "DRY RUN: not calling Quazel. Body that would be sent:\n";

// The words of a command followed by its arguments.
inline std::vector<std::string> cmd(std::vector<std::string> head, const std::vector<std::string>& extra) {
  head.insert(head.end(), extra.begin(), extra.end());
  return head;
}

// A reply without `data`.
inline Reply noData() { return Reply::raw(200, "application/json", R"({"code":0,"message":"OK","request_id":"r"})"); }

struct LocalCase {
  std::vector<std::string> args;  // the whole command line
  std::string err;                // full stderr
};

// Each case fails with status 1, nothing on stdout, the given stderr and no request sent.
inline void expectLocalFailures(const std::vector<LocalCase>& cases) {
  for (const auto& c : cases) {
    ApiEnv env;
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.out, "") << c.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_TRUE(env.server().requests().empty()) << c.err;
  }
}

}  // namespace qz::test::pixel
