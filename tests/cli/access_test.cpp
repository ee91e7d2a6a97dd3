// Whom a command acts for: its own access, else its group's, resolved along its path; and the
// session cli::Open makes of it, the user token read from the flag the descriptors name.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.hpp"
#include "cli/runtime.hpp"
#include "core/io.hpp"
#include "support/runner.hpp"

namespace qz::cli {
namespace QZ_TU {

constexpr Flag kSeat{.name = "seat", .usage = "A user token"};
constexpr Flag kBadge{.name = "badge", .usage = "Another user token"};
constexpr const Flag* kSeatFlags[] = {&kSeat};
constexpr const Flag* kBadgeFlags[] = {&kBadge};

Status noop(Ctx&) { return {}; }

// t
//   acct (Advertiser): get, info (Client)
//   org (UserToken of --seat): sub: read; app (App); own (UserToken of its --badge)
//   loose (names none)
QZ_GROUP_ACTING(acctCmd, "acct", "On one ad account", (.access = Access::Advertiser), acctGetCmd, acctInfoCmd);
QZ_COMMAND(acctGetCmd, {.use = "get", .run = noop});
QZ_COMMAND(acctInfoCmd, {.use = "info", .run = noop, .access = Access::Client});
QZ_GROUP_ACTING(orgCmd, "org", "Organic", (.access = Access::UserToken, .userToken = kSeat), orgSubCmd, orgAppCmd,
                orgOwnCmd);
QZ_GROUP(orgSubCmd, "sub", "Nested", orgReadCmd);
QZ_COMMAND(orgReadCmd, {.use = "read", .flags = kSeatFlags, .run = noop});
QZ_COMMAND(orgAppCmd, {.use = "app", .flags = kSeatFlags, .run = noop, .access = Access::App});
QZ_COMMAND(orgOwnCmd, {.use = "own", .flags = kBadgeFlags, .run = noop, .userToken = kBadge});
QZ_COMMAND(looseCmd, {.use = "loose", .run = noop});
constexpr const Node* kTops[] = {&acctCmd, &orgCmd, &looseCmd};
QZ_COMMAND(rootCmd, {.use = "t", .children = kTops});

TEST(ActingAs, TheCommandsOwnElseTheClosestGroups) {
  struct Case {
    std::string_view path;
    Access access;
    std::string_view userToken;  // the flag's name; empty: none
  };
  const Case cases[] = {
      {"t acct get", Access::Advertiser, ""},
      {"t acct info", Access::Client, ""},
      {"t org sub read", Access::UserToken, "seat"},  // two levels down
      {"t org app", Access::App, "seat"},
      {"t org own", Access::UserToken, "badge"},
      {"t loose", Access::Unset, ""},
      {"t", Access::Unset, ""},
  };
  for (const auto& c : cases) {
    const Acting a = actingAs(rootCmd, c.path);
    EXPECT_TRUE(a.access == c.access) << c.path << ": " << static_cast<int>(a.access);
    EXPECT_EQ(a.userToken.name(), c.userToken) << c.path;
    if (a.userToken) {
      EXPECT_TRUE(a.userToken.kind() == FlagKind::String) << c.path;
    }
  }
}

// Open on a line of the tree above, with the marketing token and an advertiser id in the
// environment unless `env` says otherwise: the token the client holds, or the error.
std::string opened(std::vector<std::string_view> line, std::map<std::string, std::string> env = {}) {
  test::TempDir dir;
  io::Capture cap;
  cap.env = {{"QUAZEL_ACCESS_TOKEN", "marketing"}, {"QUAZEL_ADVERTISER_ID", "42"},
             {"XDG_CONFIG_HOME", dir.path().string()}};
  for (const auto& [k, v] : env) cap.env[k] = v;
  std::erase_if(cap.env, [](const auto& kv) { return kv.second.empty(); });
  io::install(&cap);
  io::resetRun();
  std::string got;
  if (auto ctx = parseLine(rootCmd, line); !ctx) {
    got = "parse: " + ctx.error().text();
  } else if (auto s = Open(*ctx); !s) {
    got = "Error: " + s.error().text();
  } else {
    got = "token=" + s->client.token();
  }
  io::install(nullptr);
  io::resetRun();
  return got;
}

TEST(ActingAs, OpenTakesTheResolvedAccessAndTokenFlag) {
  const std::string guard =
      "Error: advertiser_id is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run `qzcli auth set "
      "--advertiser-id=...`";
  struct Case {
    std::vector<std::string_view> line;
    std::map<std::string, std::string> env;
    std::string want;
  };
  const std::vector<Case> cases = {
      {{"acct", "get"}, {}, "token=marketing"},
      {{"acct", "get"}, {{"QUAZEL_ADVERTISER_ID", ""}}, guard},  // the group's guard
      {{"acct", "info"}, {{"QUAZEL_ADVERTISER_ID", ""}}, "token=marketing"},
      {{"acct", "info"}, {{"QUAZEL_ACCESS_TOKEN", ""}}, "Error: " + missingTokenGuidance("42")},
      {{"org", "sub", "read", "--seat=S"}, {{"QUAZEL_ACCESS_TOKEN", ""}}, "token=S"},
      {{"org", "sub", "read"}, {}, "Error: --seat is required (Quazel user OAuth token, not Marketing API token)"},
      {{"org", "own", "--badge=B"}, {}, "token=B"},
      {{"org", "own"}, {}, "Error: --badge is required (Quazel user OAuth token, not Marketing API token)"},
      {{"org", "app", "--seat=S"}, {}, "token="},  // no token at all
  };
  for (const auto& c : cases) {
    std::string line;
    for (auto w : c.line) line += std::string(w) + " ";
    EXPECT_EQ(opened(c.line, c.env), c.want) << line;
  }
}

TEST(ActingAsDeathTest, OpenForACommandThatNamesNoneIsAProgrammingError) {
  EXPECT_DEATH(opened({"loose"}), "");
}

}  // namespace QZ_TU
}  // namespace qz::cli
