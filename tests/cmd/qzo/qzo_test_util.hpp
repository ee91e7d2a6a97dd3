// The request table the `qzo` command tests share.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/runner.hpp"

namespace qz::test::qzo {

inline std::map<std::string, std::string> queryOf(const Request& req) { return {req.query.begin(), req.query.end()}; }

struct RequestCase {
  std::vector<std::string> args;
  std::string method, path;
  std::map<std::string, std::string> query;
  std::string body;
};

// Each command line, without an advertiser, sends exactly this request with the marketing
// token and prints the answer's data.
inline void runRequestCases(const std::vector<RequestCase>& cases) {
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(Reply::ok("{}"));
    auto r = env.run(c.args, "", {{"QUAZEL_ADVERTISER_ID", ""}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, c.method);
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(queryOf(req), c.query);
    EXPECT_EQ(req.body, c.body);
    EXPECT_EQ(req.header("Access-Token"), kTestToken);
  }
}

}  // namespace qz::test::qzo
