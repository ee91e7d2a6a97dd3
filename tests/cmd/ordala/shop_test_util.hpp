// The case tables the shop command tests share (ordala, campaign ordala, showcase, store).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cli/command.hpp"
#include "cli/tree.hpp"
#include "support/runner.hpp"

namespace qz::test::shop {

inline std::map<std::string, std::string> queryOf(const Request& req) { return {req.query.begin(), req.query.end()}; }

inline std::string label(const std::vector<std::string>& args) {
  std::string s;
  for (const auto& a : args) s += (s.empty() ? "" : " ") + a;
  return s;
}

// The names of a group's children in the order the group registers them (help and schema
// sort them by name).
inline std::vector<std::string> childNames(const std::vector<std::string>& path) {
  const cli::Command* c = &cli::Root();
  for (const auto& word : path) {
    c = cli::tree::child(*c, word);
    if (c == nullptr) return {"<no " + word + ">"};
  }
  std::vector<std::string> names;
  for (const cli::Command* k : c->children) names.emplace_back(cli::tree::name(*k));
  return names;
}

// A command line sends exactly this request (the advertiser of the test environment
// resolved) and prints the answer's data.
struct RequestCase {
  std::vector<std::string> args;
  std::string method, path;
  std::map<std::string, std::string> query;
  std::string body;
};
inline void runRequestCases(const std::vector<RequestCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(label(c.args));
    ApiEnv env;
    env.server().onAny(Reply::ok(R"({"x":1})"));
    auto r = env.run(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"x\": 1\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, c.method);
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(queryOf(req), c.query);
    EXPECT_EQ(req.body, c.body);
    EXPECT_EQ(req.header("Access-Token"), kTestToken);
  }
}

// A command line fails with exactly this message and sends nothing.
struct ErrorCase {
  std::vector<std::string> args;
  std::string err;  // without "Error: " and the newline
};
inline void runErrorCases(const std::vector<ErrorCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(label(c.args));
    ApiEnv env;
    env.server().onAny(Reply::ok("{}"));
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Error: " + c.err + "\n");
    EXPECT_TRUE(env.server().requests().empty());
  }
}

// With --human, an answer prints exactly these two streams.
struct HumanCase {
  std::vector<std::string> args;
  std::string data;  // the answer's data
  std::string out, err;
};
inline void runHumanCases(const std::vector<HumanCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(label(c.args) + " <- " + c.data);
    ApiEnv env;
    env.server().onAny(Reply::ok(c.data));
    auto args = c.args;
    args.push_back("--human");
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace qz::test::shop
