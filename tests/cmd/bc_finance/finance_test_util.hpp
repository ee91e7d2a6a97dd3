// Small helpers the Business Center money and history tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

namespace qz::test::bc_finance {

inline std::vector<std::string> joined(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// A query key and its value; an empty value means that the key must be absent.
using QueryWant = std::vector<std::pair<std::string, std::string>>;

inline void expectQuery(const Request& req, const QueryWant& want, const std::string& context = "") {
  for (const auto& [k, v] : want) {
    if (v.empty()) EXPECT_FALSE(req.hasQuery(k)) << context << ": " << k;
    else EXPECT_EQ(req.q(k), v) << context << ": " << k;
  }
}

// Runs each command line against a scripted answer and checks the query that reached `path`.
struct QueryCase {
  std::vector<std::string> args;
  QueryWant want;
};
inline void expectQueries(const std::vector<std::string>& command, const std::string& path, const std::string& answer,
                          const std::vector<QueryCase>& cases) {
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(path, Reply::ok(answer));
    auto r = env.run(joined(command, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, path);
    std::string context;
    for (const auto& a : c.args) context += a + " ";
    expectQuery(req, c.want, context);
  }
}

}  // namespace qz::test::bc_finance
