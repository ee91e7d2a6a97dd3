// The masking of secrets in printed requests: the text values of the named keys only, at the top
// level or at a "parent.key" path.
#include "cli/dry_run_masked.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace QZ_TU {

TEST(DryRunMasked, MasksNamedTopLevelTexts) {
  constexpr std::string_view keys[] = {"secret", "access_token", "detail.access_token"};
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {R"({"app_id":"A","secret":"abcdefghijkl"})", R"({"app_id":"A","secret":"abcd…ijkl"})"},
      {R"({"secret":"12345678","access_token":""})", R"({"secret":"***","access_token":"\u003cunset\u003e"})"},
      {R"({"secret":123,"access_token":null})", R"({"secret":123,"access_token":null})"},
      {R"({"nested":{"secret":"abcdefghijkl"},"secretary":"abcdefghijkl"})",
       R"({"nested":{"secret":"abcdefghijkl"},"secretary":"abcdefghijkl"})"},
      {R"({"detail":{"access_token":"abcdefghijkl","secret":"abcdefghijkl"},"other":{"access_token":"abcdefghijkl"}})",
       R"({"detail":{"access_token":"abcd…ijkl","secret":"abcdefghijkl"},"other":{"access_token":"abcdefghijkl"}})"},
  };
  for (const auto& c : cases) {
    auto node = qz::json::parse(c.in);
    ASSERT_TRUE(node) << c.in;
    EXPECT_EQ(qz::json::encode(qz::cli::maskSecrets(*node, keys)), c.out) << c.in;
  }
}

}  // namespace
