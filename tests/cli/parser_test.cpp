// Conformance of the command-line parser: command lines and the values or errors they give,
// on a small tree of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command.hpp"
#include "core/gofmt.hpp"
#include "support/cases.hpp"

namespace qz::cli {
namespace QZ_TU {

constexpr Flag kName{.name = "name", .usage = "Name", .shorthand = 'n'};
// The only Bool flags in the tree are kDry and kOn. kDry has a shorthand and so can be stacked, as
// in -dnx.
constexpr Flag kDry{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Dry run", .shorthand = 'd'};
// The default "true" is what boolean() reads when --on is not given. parse() never prints it,
// because the flag is unchanged.
constexpr Flag kOn{.name = "on", .kind = FlagKind::Bool, .usage = "On", .def = "true"};
constexpr Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page", .shorthand = 'p'};
constexpr Flag kBig{.name = "big", .kind = FlagKind::Int64, .usage = "Big"};
constexpr Flag kRatio{.name = "ratio", .kind = FlagKind::Float64, .usage = "Ratio"};
constexpr Flag kIDs{.name = "ids", .kind = FlagKind::StringSlice, .usage = "IDs"};
constexpr Flag kNums{.name = "nums", .kind = FlagKind::IntSlice, .usage = "Numbers"};
constexpr Flag kVals{.name = "vals", .kind = FlagKind::Float64Slice, .usage = "Values"};
constexpr Flag kObj{.name = "obj", .kind = FlagKind::StringArray, .usage = "Objects"};
// The default 7 is read back as an integer in the defaults test, while kPage, which has no
// default, reads 0.
constexpr Flag kLimit{.name = "limit", .kind = FlagKind::Int, .usage = "Limit", .def = "7"};
// The order of this list decides the order parse() prints flags in, not their order on the line.
// For example, -dnx prints name before dry-run.
constexpr const Flag* kLeafFlags[] = {&kName, &kDry, &kOn, &kPage, &kBig, &kRatio, &kIDs, &kNums, &kVals, &kObj, &kLimit};

// A local --advertiser-id (a list) that shadows the global one.
constexpr Flag kLocalAdvertisers{.name = "advertiser-id", .kind = FlagKind::StringSlice, .usage = "Advertisers"};
// Only kShadow declares a local flag named like a global one.
constexpr const Flag* kShadowFlags[] = {&kLocalAdvertisers};

// kUndeclared is in no command's flag list, so reading it from any parsed line aborts.
constexpr Flag kUndeclared{.name = "undeclared", .usage = "Never declared"};

Status noop(Ctx&) { return {}; }

constexpr Command kLeaf{.use = "leaf", .short_help = "Leaf", .flags = kLeafFlags, .run = noop};
constexpr Command kShadow{.use = "shadow", .short_help = "Shadow", .flags = kShadowFlags, .run = noop};
// kSub and kRun share kLeafFlags with kLeaf, so the same flags can be given at either level of a
// runnable command that has a child.
constexpr Command kSub{.use = "sub", .short_help = "Child of a runnable command", .flags = kLeafFlags, .run = noop};
constexpr const Command* kRunKids[] = {&kSub};
// kRun both runs and has a child, so "grp run" alone runs it, while "grp run sub" goes on down to
// kSub.
constexpr Command kRun{.use = "run", .short_help = "Runnable, with a child", .flags = kLeafFlags, .run = noop,
                       .children = kRunKids};
constexpr const Command* kGroupKids[] = {&kLeaf, &kShadow, &kRun};
constexpr Command kGroup{.use = "grp", .short_help = "Group", .children = kGroupKids};
// kEmpty has neither a run function nor children.
constexpr Command kEmpty{.use = "empty", .short_help = "Nothing runnable below"};
constexpr const Command* kRootKids[] = {&kGroup, &kEmpty};
constexpr Command kTool{.use = "tool", .short_help = "Tool", .children = kRootKids};

// Joins the quoted items with single spaces inside brackets. For example, {"a", "b"} gives ["a"
// "b"], and an empty list gives [].
std::string listText(const std::vector<std::string>& v) {
  std::string out = "[";
  // No space goes before the first item, and every later item gets one.
  for (size_t i = 0; i < v.size(); ++i) out += (i ? " " : "") + gofmt::q(v[i]);
  return out + "]";
}

// "<path>: name=value ... args=[...]" with the flags that were given, or "error: <text>".
std::string parse(const std::vector<std::string>& line) {
  std::vector<std::string_view> args(line.begin(), line.end());
  // The line is parsed against kTool, so the path in the result always starts with "tool".
  auto ctx = parseLine(kTool, args);
  // A failed parse shows only its error text, so the table checks the exact message.
  if (!ctx) return "error: " + ctx.error().text();
  // When no flag was changed, the result ends right after the colon, as in "tool grp:".
  std::string out = ctx->path() + ":";
  for (const auto& s : ctx->slots()) {
    // Flags left at their defaults are skipped, so kOn and kLimit appear only when given. A flag
    // given with an empty value still counts as changed.
    if (!s.changed) continue;
    out += " " + std::string(s.flag->name) + "=";
    // Each kind prints its own parsed field. A string is quoted, a whole number is printed in
    // decimal (so 0x10 shows as 16), and a fractional number is printed short (so -2e3 shows as
    // -2000).
    switch (s.flag->kind) {
      case FlagKind::String: out += gofmt::q(s.text); break;
      case FlagKind::Bool: out += s.boolean ? "true" : "false"; break;
      case FlagKind::Int:
      case FlagKind::Int64: out += std::to_string(s.integer); break;
      case FlagKind::Float64: out += gofmt::g(s.number); break;
      case FlagKind::StringSlice:
      // StringSlice and StringArray both print as a list of quoted items. The table shows how they
      // differ in splitting: --ids splits on commas and honors quotes, while --obj keeps each
      // value whole, even an empty one.
      case FlagKind::StringArray: out += listText(s.list); break;
      // Number lists print as bracketed values separated by spaces, such as [1 2 3].
      case FlagKind::IntSlice: out += gofmt::sprintf("%v", s.ints); break;
      case FlagKind::Float64Slice: out += gofmt::sprintf("%v", s.numbers); break;
    }
  }
  return out;
}

// One row of the table: the words of a command line, and the exact text parse() must return for
// it.
struct Case {
  std::vector<std::string> line;
  std::string want;
};

TEST(CliParser, Table) {
  // Some rows need care. "--name=" takes an empty value, so the next word becomes a command word.
  // A bare --dry-run never takes the next word, so "false" after it is unknown. --big accepts the
  // full int64 range but not one past the maximum. "NaN" parses and is then refused as not finite,
  // while "-NaN" fails to parse at all. A list error quotes the whole value that was given.
  const Case cases[] = {
      // forms of a value flag
      {{"grp", "leaf", "--name=x"}, R"(tool grp leaf: name="x")"},
      {{"grp", "leaf", "--name", "x"}, R"(tool grp leaf: name="x")"},
      {{"grp", "leaf", "--name="}, R"(tool grp leaf: name="")"},
      {{"grp", "leaf", "--name=", "next"}, R"(error: unknown command "next" for "tool grp leaf")"},
      {{"grp", "leaf", "--name=a=b"}, R"(tool grp leaf: name="a=b")"},
      {{"grp", "leaf", "-n", "x"}, R"(tool grp leaf: name="x")"},
      {{"grp", "leaf", "-nx"}, R"(tool grp leaf: name="x")"},
      {{"grp", "leaf", "-n=x"}, R"(tool grp leaf: name="x")"},
      {{"grp", "leaf", "--name", "--dry-run"}, R"(tool grp leaf: name="--dry-run")"},
      {{"grp", "leaf", "--name", "-5"}, R"(tool grp leaf: name="-5")"},
      {{"grp", "leaf", "--name=a", "--name=b"}, R"(tool grp leaf: name="b")"},
      // booleans
      {{"grp", "leaf", "--dry-run"}, "tool grp leaf: dry-run=true"},
      {{"grp", "leaf", "--dry-run=false"}, "tool grp leaf: dry-run=false"},
      {{"grp", "leaf", "--dry-run=T"}, "tool grp leaf: dry-run=true"},
      {{"grp", "leaf", "--dry-run=0"}, "tool grp leaf: dry-run=false"},
      {{"grp", "leaf", "--dry-run", "false"}, R"(error: unknown command "false" for "tool grp leaf")"},
      {{"grp", "leaf", "-dnx"}, R"(tool grp leaf: name="x" dry-run=true)"},
      {{"grp", "leaf", "--on=false"}, "tool grp leaf: on=false"},
      {{"grp", "leaf", "--dry-run=maybe"},
       R"(error: invalid argument "maybe" for "-d, --dry-run" flag: strconv.ParseBool: parsing "maybe": invalid syntax)"},
      // integers
      {{"grp", "leaf", "--page", "-1"}, "tool grp leaf: page=-1"},
      {{"grp", "leaf", "-p", "3"}, "tool grp leaf: page=3"},
      {{"grp", "leaf", "--page=0x10"}, "tool grp leaf: page=16"},
      {{"grp", "leaf", "--big=9223372036854775807"}, "tool grp leaf: big=9223372036854775807"},
      {{"grp", "leaf", "--big=-9223372036854775808"}, "tool grp leaf: big=-9223372036854775808"},
      {{"grp", "leaf", "-p", "abc"},
       R"(error: invalid argument "abc" for "-p, --page" flag: strconv.ParseInt: parsing "abc": invalid syntax)"},
      {{"grp", "leaf", "--page="},
       R"(error: invalid argument "" for "-p, --page" flag: strconv.ParseInt: parsing "": invalid syntax)"},
      {{"grp", "leaf", "--big=99999999999999999999"},
       R"(error: invalid argument "99999999999999999999" for "--big" flag: strconv.ParseInt: parsing "99999999999999999999": value out of range)"},
      {{"grp", "leaf", "--big=9223372036854775808"},
       R"(error: invalid argument "9223372036854775808" for "--big" flag: strconv.ParseInt: parsing "9223372036854775808": value out of range)"},
      // fractional numbers
      {{"grp", "leaf", "--ratio=1.5"}, "tool grp leaf: ratio=1.5"},
      {{"grp", "leaf", "--ratio", "-2e3"}, "tool grp leaf: ratio=-2000"},
      {{"grp", "leaf", "--ratio=abc"},
       R"(error: invalid argument "abc" for "--ratio" flag: strconv.ParseFloat: parsing "abc": invalid syntax)"},
      {{"grp", "leaf", "--ratio=1e400"},
       R"(error: invalid argument "1e400" for "--ratio" flag: strconv.ParseFloat: parsing "1e400": value out of range)"},
      // not-a-number and the infinities parse but are refused, single or in a list
      {{"grp", "leaf", "--ratio=NaN"}, R"(error: invalid argument "NaN" for "--ratio" flag: not a finite number)"},
      {{"grp", "leaf", "--ratio", "nan"}, R"(error: invalid argument "nan" for "--ratio" flag: not a finite number)"},
      {{"grp", "leaf", "--ratio=Inf"}, R"(error: invalid argument "Inf" for "--ratio" flag: not a finite number)"},
      {{"grp", "leaf", "--ratio=+Inf"}, R"(error: invalid argument "+Inf" for "--ratio" flag: not a finite number)"},
      {{"grp", "leaf", "--ratio", "-Inf"}, R"(error: invalid argument "-Inf" for "--ratio" flag: not a finite number)"},
      {{"grp", "leaf", "--ratio=infinity"},
       R"(error: invalid argument "infinity" for "--ratio" flag: not a finite number)"},
      {{"grp", "leaf", "--ratio=-INFINITY"},
       R"(error: invalid argument "-INFINITY" for "--ratio" flag: not a finite number)"},
      {{"grp", "leaf", "--ratio=-NaN"},
       R"(error: invalid argument "-NaN" for "--ratio" flag: strconv.ParseFloat: parsing "-NaN": invalid syntax)"},
      {{"grp", "leaf", "--vals=1.5,NaN"}, R"(error: invalid argument "1.5,NaN" for "--vals" flag: not a finite number)"},
      {{"grp", "leaf", "--vals=1", "--vals=-Inf"},
       R"(error: invalid argument "-Inf" for "--vals" flag: not a finite number)"},
      {{"grp", "leaf", "--vals=infinity,2"},
       R"(error: invalid argument "infinity,2" for "--vals" flag: not a finite number)"},
      // lists
      {{"grp", "leaf", "--ids=a,b", "--ids", "c"}, R"(tool grp leaf: ids=["a" "b" "c"])"},
      {{"grp", "leaf", "--ids="}, R"(tool grp leaf: ids=[])"},
      {{"grp", "leaf", "--ids", R"("a,b",c)"}, R"(tool grp leaf: ids=["a,b" "c"])"},
      {{"grp", "leaf", "--ids=a\"b"},
       R"(error: invalid argument "a\"b" for "--ids" flag: parse error on line 1, column 2: bare " in non-quoted field)"},
      {{"grp", "leaf", "--nums=1,2", "--nums=3"}, "tool grp leaf: nums=[1 2 3]"},
      {{"grp", "leaf", "--nums=1,x"},
       R"(error: invalid argument "1,x" for "--nums" flag: strconv.Atoi: parsing "x": invalid syntax)"},
      {{"grp", "leaf", "--vals=1.5,2"}, "tool grp leaf: vals=[1.5 2]"},
      {{"grp", "leaf", R"(--obj={"a":1,"b":2})", "--obj=x"}, R"(tool grp leaf: obj=["{\"a\":1,\"b\":2}" "x"])"},
      {{"grp", "leaf", "--obj="}, R"(tool grp leaf: obj=[""])"},
      // flag errors
      {{"grp", "leaf", "--foo"}, "error: unknown flag: --foo"},
      {{"grp", "leaf", "--foo=1"}, "error: unknown flag: --foo"},
      {{"grp", "leaf", "-x"}, "error: unknown shorthand flag: 'x' in -x"},
      {{"grp", "leaf", "-dx"}, "error: unknown shorthand flag: 'x' in -x"},
      {{"grp", "leaf", "--page"}, "error: flag needs an argument: --page"},
      {{"grp", "leaf", "-p"}, "error: flag needs an argument: 'p' in -p"},
      {{"grp", "leaf", "---x"}, "error: bad flag syntax: ---x"},
      // "--" ends the flags; no command takes the words after it
      {{"grp", "leaf", "--"}, "tool grp leaf:"},
      {{"grp", "leaf", "--", "--name=x", "-p"}, R"(error: unknown command "--name=x" for "tool grp leaf")"},
      // global flags anywhere on the line; help on any command
      {{"--human", "grp", "leaf"}, "tool grp leaf: human=true"},
      {{"grp", "--token", "t", "leaf"}, R"(tool grp leaf: token="t")"},
      {{"grp", "leaf", "--base-url=http://x", "--advertiser-id", "7"},
       R"(tool grp leaf: advertiser-id="7" base-url="http://x")"},
      {{"grp", "leaf", "-h"}, "tool grp leaf: help=true"},
      {{"--help"}, "tool: help=true"},
      // a local flag wins over the global of the same name
      {{"grp", "shadow", "--advertiser-id=1,2"}, R"(tool grp shadow: advertiser-id=["1" "2"])"},
      // words that name no subcommand, at every level, before the flags are read
      {{"grp"}, "tool grp:"},
      {{"nope"}, R"(error: unknown command "nope" for "tool")"},
      {{"gr"}, "error: unknown command \"gr\" for \"tool\"\n\nDid you mean this?\n\tgrp\n"},
      {{"--page", "grp"}, "error: unknown flag: --page"},
      {{"grp", "nope", "leaf"}, R"(error: unknown command "nope" for "tool grp")"},
      {{"grp", "lef", "--bogus"}, "error: unknown command \"lef\" for \"tool grp\"\n\nDid you mean this?\n\tleaf\n"},
      {{"grp", "leaf", "extra", "--page=2"}, R"(error: unknown command "extra" for "tool grp leaf")"},
      {{"grp", "leaf", "-"}, R"(error: unknown command "-" for "tool grp leaf")"},
      {{"grp", "leaf", "--page=x", "extra"}, R"(error: unknown command "extra" for "tool grp leaf")"},
      // a runnable command with a child runs it, or itself alone; any other word is an error
      {{"grp", "run"}, "tool grp run:"},
      {{"grp", "run", "--page=2", "sub"}, "tool grp run sub: page=2"},
      {{"grp", "run", "sup"}, "error: unknown command \"sup\" for \"tool grp run\"\n\nDid you mean this?\n\tsub\n"},
  };
  for (const auto& c : cases) {
    std::string line;
    // Joins the words with spaces, used only to label a failing row.
    for (const auto& w : c.line) line += w + " ";
    EXPECT_EQ(parse(c.line), c.want) << "line: " << line;
  }
}

// Reading a flag and asking whether it was changed are separate: an unchanged flag still yields
// its default, and a given flag counts as changed even when its value is empty.
TEST(CliParser, DefaultsAndChanged) {
  std::vector<std::string_view> line = {"grp", "leaf", "--ids="};
  auto ctx = parseLine(kTool, line);
  ASSERT_TRUE(ctx) << ctx.error().text();
  // kOn was never given, yet it reads true from its declared default.
  EXPECT_TRUE(ctx->boolean(kOn));
  EXPECT_FALSE(ctx->changed(kOn));
  EXPECT_EQ(ctx->integer(kLimit), 7);
  // kPage declares no default, so an unchanged integer reads 0.
  EXPECT_EQ(ctx->integer(kPage), 0);
  EXPECT_FALSE(ctx->changed(kPage));
  EXPECT_TRUE(ctx->changed(kIDs));  // given, even with an empty value
  EXPECT_TRUE(ctx->list(kIDs).empty());
}

// A command's local flag of the same name takes over from the global one. The global setting stays
// empty and unchanged, while the other globals on the same line are still read.
TEST(CliParser, LocalFlagHidesGlobalFromSettings) {
  std::vector<std::string_view> shadowed = {"grp", "shadow", "--advertiser-id=5,6", "--token=t"};
  auto ctx = parseLine(kTool, shadowed);
  ASSERT_TRUE(ctx) << ctx.error().text();
  // The local list flag receives the comma-split values.
  EXPECT_EQ(ctx->list(kLocalAdvertisers), (std::vector<std::string>{"5", "6"}));
  // The global --advertiser-id reads empty, because the value went to the local flag.
  EXPECT_EQ(ctx->global(kAdvertiserID), "");
  EXPECT_FALSE(ctx->changed(kAdvertiserID));
  // The local flag affects only its own name, so --token on the same line still reaches the global
  // setting.
  EXPECT_EQ(ctx->global(kToken), "t");

  // For contrast, kLeaf has no local flag of that name, so the same text reaches the global
  // setting and marks it changed.
  std::vector<std::string_view> plain = {"grp", "leaf", "--advertiser-id=5"};
  auto leaf = parseLine(kTool, plain);
  ASSERT_TRUE(leaf) << leaf.error().text();
  EXPECT_EQ(leaf->global(kAdvertiserID), "5");
  EXPECT_TRUE(leaf->changed(kAdvertiserID));
}

TEST(CliParserDeathTest, ReadingAnUndeclaredFlagAborts) {
  // The threadsafe style runs the dying statement in a freshly started copy of the test program,
  // not a forked one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::vector<std::string_view> line = {"grp", "leaf"};
  auto ctx = parseLine(kTool, line);
  ASSERT_TRUE(ctx);
  // The parse itself succeeds; the abort comes only when str() is asked for a flag the command
  // does not declare, and its message must contain "does not declare".
  EXPECT_DEATH((void)ctx->str(kUndeclared), "does not declare");
}

// Whole command lines: the refusal comes before a dry run prints and before a query is built.
TEST(CliParser, NonFiniteNumbersRefusedBeforeAnythingIsPrintedOrSent) {
  // These lines run through the real command tree, not the small test tree. Each refusal quotes
  // the value exactly as given, including a whole list such as "1.7,-Inf".
  qz::test::runCommandCases({
      qz::test::refused({"split-test", "create", "--budget", "NaN", "--dry-run"},
                        R"(invalid argument "NaN" for "--budget" flag: not a finite number)"),
      qz::test::refused({"rf", "inventory", "estimate", "--budget", "Inf"},
                        R"(invalid argument "Inf" for "--budget" flag: not a finite number)"),
      qz::test::refused({"file", "image", "search", "--ratio=1.7,-Inf"},
                        R"(invalid argument "1.7,-Inf" for "--ratio" flag: not a finite number)"),
  });
}

}  // namespace
}  // namespace qz::cli
