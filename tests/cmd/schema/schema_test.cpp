// `qzcli schema`: the JSON dump and the outline of the command tree.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "cmd/schema/schema.hpp"
#include "core/json.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz;
using namespace qz::test;

json::Node dump(std::vector<std::string> args) {
  args.insert(args.begin(), "schema");
  auto r = run(args);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  auto n = json::parse(r.out);
  EXPECT_TRUE(n) << r.out.substr(0, 400);
  return n ? *n : json::Node{};
}

std::vector<std::string> keys(const json::Node& n) {
  std::vector<std::string> out;
  for (const auto& [k, v] : n.members) out.push_back(k);
  return out;
}

void eachNode(const json::Node& n, const std::function<void(const json::Node&)>& fn) {
  fn(n);
  if (const json::Node* subs = n.find("subcommands"))
    for (const auto& k : subs->items) eachNode(k, fn);
}

TEST(CliSchema, DepthOneListsTheSixtyGroupsInNameOrder) {
  json::Node root = dump({"--depth", "1"});
  EXPECT_EQ(keys(root), (std::vector<std::string>{"path", "short", "long", "flags", "subcommands"}));
  EXPECT_EQ(root.find("path")->text, "qzcli");
  EXPECT_EQ(root.find("short")->text, "Quazel CLI");

  const json::Node& flags = *root.find("flags");
  ASSERT_EQ(flags.items.size(), 4u);
  EXPECT_EQ(json::encode(flags.items[0]),
            R"j({"name":"advertiser-id","type":"string","usage":"Advertiser ID (overrides env / config)"})j");
  EXPECT_EQ(flags.items[1].find("name")->text, "base-url");
  EXPECT_EQ(json::encode(flags.items[2]),
            R"j({"name":"human","type":"bool","default":"false","usage":"Human-readable output (default is JSON)"})j");
  EXPECT_EQ(flags.items[3].find("name")->text, "token");

  const auto& groups = root.find("subcommands")->items;
  ASSERT_EQ(groups.size(), 60u);
  std::string previous;
  for (const auto& g : groups) {
    const std::string& path = g.find("path")->text;
    EXPECT_LT(previous, path);
    previous = path;
    EXPECT_EQ(g.find("subcommands"), nullptr) << path;
    EXPECT_NE(path, "qzcli help");
    EXPECT_NE(path, "qzcli completion");
  }
}

TEST(CliSchema, SchemaNodeShowsItsHelpFlag) {
  json::Node root = dump({"--depth=1"});
  const json::Node* schema = nullptr;
  for (const auto& g : root.find("subcommands")->items)
    if (g.find("path")->text == "qzcli schema") schema = &g;
  ASSERT_NE(schema, nullptr);
  EXPECT_EQ(json::encode(*schema->find("flags")),
            R"j([{"name":"depth","type":"int","default":"0","usage":"Max tree depth (0 = unlimited; 1 = root + namespaces only)"},)j"
            R"j({"name":"help","shorthand":"h","type":"bool","default":"false","usage":"help for schema"}])j");
  EXPECT_NE(schema->find("long")->text.find("designed for AI agents to discover ALL qzcli capabilities"), std::string::npos);
}

TEST(CliSchema, FullTree) {
  auto r = run({"schema"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(run({"schema", "--depth=0"}).out, r.out);
  auto root = json::parse(r.out);
  ASSERT_TRUE(root);
  size_t nodes = 0, required = 0, lists = 0;
  eachNode(*root, [&](const json::Node& n) {
    ++nodes;
    const std::string& path = n.find("path")->text;
    EXPECT_EQ(path.find("qzcli help"), std::string::npos);
    EXPECT_EQ(path.find("qzcli completion"), std::string::npos);
    if (const json::Node* l = n.find("long")) {
      EXPECT_FALSE(l->text.empty());
      EXPECT_NE(l->text.back(), '\n') << path;
    }
    if (const json::Node* flags = n.find("flags")) {
      for (const auto& f : flags->items) {
        if (path != "qzcli") {
          EXPECT_NE(f.find("name")->text, "human") << path;  // globals only on the root
        }
        if (const json::Node* req = f.find("required")) {
          EXPECT_TRUE(req->boolean) << path;
          ++required;
        }
        const std::string& type = f.find("type")->text;
        if (type == "stringSlice") {
          ++lists;
          EXPECT_EQ(f.find("default")->text, "[]") << path;
        }
        if (type == "string" && f.find("default")) {
          EXPECT_FALSE(f.find("default")->text.empty());
        }
      }
    }
  });
  EXPECT_GT(nodes, 60u);
  EXPECT_GT(required, 0u);
  EXPECT_GT(lists, 0u);
  // the dump leaves <, > and & as they are
  EXPECT_EQ(r.out.find("\\u003c"), std::string::npos);
  // a negative limit leaves the root alone
  EXPECT_EQ(dump({"--depth=-1"}).find("subcommands"), nullptr);
}

// A small tree with the outline's edge cases: labels of 33, 34 and 36 bytes, a
// group without a short help, hidden commands and children declared out of name order.
Status noop(cli::Ctx&) { return {}; }
constexpr cli::Flag kRequired{.name = "ids", .kind = cli::FlagKind::StringSlice, .usage = "IDs", .required = true};
constexpr cli::Flag kHiddenFlag{.name = "secret", .usage = "Hidden", .hidden = true};
constexpr cli::Flag kAlpha{.name = "alpha", .usage = "Alpha <path> & more", .def = "a"};
constexpr const cli::Flag* kLeafFlags[] = {&kRequired, &kHiddenFlag, &kAlpha};
constexpr cli::Command kLabel33{.use = "abcdefghijklmnopqrstuvwxyz0", .short_help = "Thirty-three", .run = noop};
constexpr cli::Command kLabel34{.use = "abcdefghijklmnopqrstuvwxyz01", .short_help = "Thirty-four", .run = noop};
constexpr cli::Command kLabel36{.use = "abcdefghijklmnopqrstuvwxyz0123", .short_help = "Thirty-six", .run = noop};
constexpr cli::Command kLeaf{.use = "leaf", .short_help = "Leaf", .long_help = "\n  Long <help>.\n\n", .flags = kLeafFlags, .run = noop};
constexpr cli::Command kHidden{.use = "ghost", .short_help = "Hidden", .run = noop, .hidden = true};
constexpr const cli::Command* kDeepKids[] = {&kLabel36, &kLabel34, &kLabel33};
constexpr cli::Command kDeep{.use = "deep", .children = kDeepKids};
constexpr const cli::Command* kGroupKids[] = {&kLeaf, &kDeep, &kHidden};
constexpr cli::Command kGroup{.use = "grp", .children = kGroupKids};
constexpr const cli::Command* kRootKids[] = {&kGroup};
constexpr cli::Command kTool{.use = "tool", .short_help = "Tool", .children = kRootKids};

TEST(CliSchema, HumanOutline) {
  EXPECT_EQ(cmd::schema::renderHuman(cmd::schema::BuildSchema(kTool, 0)),
            "tool                                Tool\n"
            "  grp                               \u2014\n"
            "    deep                            \u2014\n"
            "      abcdefghijklmnopqrstuvwxyz0   Thirty-three\n"
            "      abcdefghijklmnopqrstuvwxyz01  Thirty-four\n"
            "      abcdefghijklmnopqrstuvwxyz0123  Thirty-six\n"
            "    leaf                            Leaf\n");
  EXPECT_EQ(cmd::schema::renderHuman(cmd::schema::BuildSchema(kTool, 2)),
            "tool                                Tool\n"
            "  grp                               \u2014\n"
            "    deep                            \u2014\n"
            "    leaf                            Leaf\n");
}

TEST(CliSchema, NodeAndFlagKeys) {
  json::Node tree = cmd::schema::BuildSchema(kTool, 0);
  const json::Node& leaf = tree.find("subcommands")->items[0].find("subcommands")->items[1];
  EXPECT_EQ(json::encode(leaf, {.html_escape = false}),
            R"j({"path":"tool grp leaf","short":"Leaf","long":"Long <help>.","flags":[)j"
            R"j({"name":"alpha","type":"string","default":"a","usage":"Alpha <path> & more"},)j"
            R"j({"name":"ids","type":"stringSlice","default":"[]","usage":"IDs","required":true}]})j");
}

}  // namespace QZ_TU
