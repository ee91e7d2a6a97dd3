// Helpers the `dmp` command tests share: command lines and a table of expected requests.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/runner.hpp"

namespace qz::test::dmp {

inline std::vector<std::string> with(std::vector<std::string> base, const std::vector<std::string>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

inline std::map<std::string, std::string> queryOf(const Request& req) { return {req.query.begin(), req.query.end()}; }

// A command line and the one request it sends (a JSON body compared byte for byte, or a query).
struct RequestCase {
  std::vector<std::string> args;
  std::string method, path;
  std::map<std::string, std::string> query;
  std::string body;
};

// Each command line sends exactly its request and prints the answer's data in JSON mode.
inline void runRequestCases(const std::vector<RequestCase>& cases) {
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok(R"({"k":"v"})"));
    auto r = env.run(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"k\": \"v\"\n}\n");
    const auto req = env.server().only();
    EXPECT_EQ(req.method, c.method) << c.path;
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(queryOf(req), c.query) << c.path;
    EXPECT_EQ(req.body, c.body) << c.path;
    if (c.method == "POST") EXPECT_EQ(req.header("Content-Type"), "application/json");
  }
}

// A command line, the answer's data and the human layout it prints.
struct HumanCase {
  std::vector<std::string> args;
  std::string data, out, err;
};

inline void runHumanCases(const std::vector<HumanCase>& cases) {
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok(c.data));
    auto r = env.run(with(c.args, {"--human"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out) << c.data;
    EXPECT_EQ(r.err, c.err) << c.data;
  }
}

// A command line refused before anything is sent: "Error: " + err, status 1, nothing printed.
struct RefusalCase {
  std::vector<std::string> args;
  std::string err;
};

inline void runRefusalCases(const std::vector<RefusalCase>& cases) {
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok("{}"));
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.err, "Error: " + c.err + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(env.server().requests().empty()) << c.err;
  }
}

// A command line whose dry run prints `out` after the banner `err` and sends nothing.
struct DryRunCase {
  std::vector<std::string> args;
  std::string err, out;
};

inline void runDryRunCases(const std::vector<DryRunCase>& cases) {
  for (const auto& c : cases) {
    ApiEnv env;
    auto r = env.run(with(c.args, {"--dry-run"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, c.out);
    EXPECT_TRUE(env.server().requests().empty());
  }
}

// A successful answer that carries no `data` at all.
inline Reply okWithoutData() {
  return Reply::raw(200, "application/json", R"({"code":0,"message":"OK","request_id":"r"})");
}

}  // namespace qz::test::dmp
