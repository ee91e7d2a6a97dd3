// The query-case table the `tool` lookups share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/runner.hpp"

namespace qz::test::tool {

struct QueryCase {
  std::vector<std::string> args;
  std::string err;                                              // "" = sent
  std::vector<std::pair<std::string, std::string>> want = {};  // key -> value ("" = absent)
};

// Runs each case against an empty answer: an error is the exact line with nothing sent;
// otherwise one GET whose query holds the advertiser and the wanted keys.
inline void runQueryCases(const std::vector<std::string>& cmd, const std::string& path,
                          const std::vector<QueryCase>& cases) {
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(path, Reply::ok("{}"));
    std::vector<std::string> args = cmd;
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(args);
    const std::string label = c.args.empty() ? "(none)" : c.args[0];
    if (!c.err.empty()) {
      EXPECT_EQ(r.status, 1) << label;
      EXPECT_EQ(r.out, "") << label;
      EXPECT_EQ(r.err, "Error: " + c.err + "\n") << label;
      EXPECT_TRUE(env.server().requests().empty()) << label;
      continue;
    }
    ASSERT_EQ(r.status, 0) << label << ": " << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.q("advertiser_id"), kTestAdvertiser);
    for (const auto& [k, v] : c.want) {
      if (v.empty()) EXPECT_FALSE(req.hasQuery(k)) << label << " " << k;
      else EXPECT_EQ(req.q(k), v) << label << " " << k;
    }
  }
}

struct BodyCase {
  std::vector<std::string> args;
  std::string err;   // "" = sent
  std::string body;  // the body that reaches the platform
};

// Runs each case against an empty answer: an error is the exact line with nothing sent;
// otherwise one POST with exactly the wanted body.
inline void runBodyCases(const std::vector<std::string>& cmd, const std::string& path,
                         const std::vector<BodyCase>& cases) {
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(path, Reply::ok("{}"));
    std::vector<std::string> args = cmd;
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(args);
    std::string label;
    for (const auto& a : c.args) label += a + " ";
    if (!c.err.empty()) {
      EXPECT_EQ(r.status, 1) << label;
      EXPECT_EQ(r.out, "") << label;
      EXPECT_EQ(r.err, "Error: " + c.err + "\n") << label;
      EXPECT_TRUE(env.server().requests().empty()) << label;
      continue;
    }
    ASSERT_EQ(r.status, 0) << label << ": " << r.err;
    EXPECT_EQ(r.out, "{}\n") << label;
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST") << label;
    EXPECT_EQ(req.body, c.body) << label;
  }
}

// One run of a command in human mode against a scripted answer.
inline RunResult runHuman(std::vector<std::string> args, const std::string& path, const std::string& data) {
  ApiEnv env;
  env.server().on(path, Reply::ok(data));
  args.push_back("--human");
  return env.run(args);
}

}  // namespace qz::test::tool
