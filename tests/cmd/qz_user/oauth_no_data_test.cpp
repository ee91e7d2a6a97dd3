// The OAuth writes that issue tokens, on a successful answer without `data`: there is no token
// to keep, so JSON mode fails as human mode does, with the decoder's error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"

namespace QZ_TU {

using namespace qz::test;

TEST(QzUserIssued, AnswerWithoutDataFailsInBothModes) {
  const std::vector<std::vector<std::string>> lines = {
      {"qz-user", "oauth2", "token", "--client-id=cid", "--client-secret=sec", "--auth-code=code1",
       "--redirect-uri=https://r/cb"},
      {"qz-user", "oauth2", "refresh-token", "--client-id=cid", "--client-secret=sec", "--refresh-token=rft.1"},
  };
  std::vector<CommandCase> cases;
  for (const auto& line : lines) {
    for (const char* mode : {"--human=false", "--human"}) {
      auto args = line;
      args.push_back(mode);
      cases.push_back({.args = args, .status = 1, .err = "Error: decode response: unexpected end of JSON input\n"});
    }
  }
  runCommandCases(cases, {.reply = Reply::raw(200, "application/json", R"({"code":0,"message":"OK"})"),
                          .requests_unchecked = true});
}

}  // namespace QZ_TU
