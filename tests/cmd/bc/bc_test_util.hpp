// Helpers the Business Center command tests share.
#pragma once

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

namespace qz::test::bc {

// The command words followed by the case's arguments.
inline std::vector<std::string> line(std::vector<std::string> words, const std::vector<std::string>& args) {
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

// A human-mode run against a scripted answer.
struct Layout {
  std::string data;  // the answer's `data`
  std::string out, err;
};
inline void expectLayouts(const std::string& path, const std::vector<std::string>& args, const std::vector<Layout>& cases) {
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(path, Reply::ok(c.data));
    std::vector<std::string> full = args;
    full.push_back("--human");
    auto r = env.run(full);
    SCOPED_TRACE(c.data);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace qz::test::bc
