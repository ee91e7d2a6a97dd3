// A command's own flag named like a global one (--advertiser-id, --token, --base-url) takes its
// place on that command: a text stands in for it in the settings, any other kind leaves the
// setting to the environment and the credentials file.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/command.hpp"

namespace QZ_TU {

using namespace qz;
using namespace qz::cli;

constexpr Flag kLocalText{.name = "advertiser-id", .usage = "Own text"};
constexpr Flag kLocalRequired{.name = "advertiser-id", .usage = "Own required text", .required = true};
constexpr Flag kLocalList{.name = "advertiser-id", .kind = FlagKind::StringSlice, .usage = "Own list"};
constexpr const Flag* kTextFlags[] = {&kLocalText};
constexpr const Flag* kRequiredFlags[] = {&kLocalRequired};
constexpr const Flag* kListFlags[] = {&kLocalList};

Status noop(Ctx&) { return {}; }

constexpr Command kText{.use = "text", .short_help = "Text", .flags = kTextFlags, .run = noop};
constexpr Command kRequired{.use = "required", .short_help = "Required", .flags = kRequiredFlags, .run = noop};
constexpr Command kList{.use = "list", .short_help = "List", .flags = kListFlags, .run = noop};
constexpr Command kPlain{.use = "plain", .short_help = "Plain", .run = noop};
constexpr const Command* kKids[] = {&kText, &kRequired, &kList, &kPlain};
constexpr Command kRoot{.use = "tool", .short_help = "Tool", .children = kKids};

TEST(CliLocalFlag, SettingsSeeLocalTextsAndNotLists) {
  struct Case {
    std::vector<std::string_view> line;
    std::string advertiser;  // what the settings resolution reads
    std::string token;
  };
  const std::vector<Case> cases = {
      {{"text", "--advertiser-id=7"}, "7", ""},
      {{"--advertiser-id", "7", "text", "--token=t"}, "7", "t"},  // before the command words too
      {{"text"}, "", ""},
      {{"required", "--advertiser-id=8"}, "8", ""},
      {{"list", "--advertiser-id=1,2"}, "", ""},
      {{"--advertiser-id=1", "list", "--token", "t"}, "", "t"},
      {{"plain", "--advertiser-id=9"}, "9", ""},
  };
  for (const auto& c : cases) {
    auto ctx = parseLine(kRoot, c.line);
    ASSERT_TRUE(ctx) << ctx.error().text();
    EXPECT_EQ(ctx->global(kAdvertiserID), c.advertiser) << testing::PrintToString(c.line);
    EXPECT_EQ(ctx->global(kToken), c.token) << testing::PrintToString(c.line);
  }
  std::vector<std::string_view> list = {"list", "--advertiser-id=1", "--advertiser-id=2,3"};
  auto ctx = parseLine(kRoot, list);
  ASSERT_TRUE(ctx);
  EXPECT_EQ(ctx->list(kLocalList), (std::vector<std::string>{"1", "2", "3"}));
}

}  // namespace
