// `qzcli schema`: the whole command tree in one call, as JSON for agents or as an outline.
#include <algorithm>

#include "cli/schema/schema.hpp"

#include "cli/tree.hpp"
#include "core/io.hpp"
#include "core/json.hpp"
#include "core/output.hpp"

namespace qz::cli::schema {

namespace {

// Zero, the flag's zero value, means no limit; see walk for how the limit is applied.
constexpr Flag kDepth{.name = "depth", .kind = FlagKind::Int, .usage = "Max tree depth (0 = unlimited; 1 = root + namespaces only)"};
constexpr const Flag* kFlags[] = {&kDepth};

constexpr std::string_view kLong = R"(Print the full qzcli command tree in one call: every command's path, its short and
long help, and its flags (name, shorthand, type, default, usage, required).

JSON is the default output, designed for AI agents to discover ALL qzcli capabilities
in one call instead of walking the --help pages command by command.

With --human the command prints an indented tree instead: one line per command with its
path (or name) and short help, without flags or long help.

--depth limits how far down the tree goes:
  1   root + top-level namespaces only
  2   root, namespaces and their direct subcommands
  0   no limit (default)

Examples:
  # The full tree as JSON
  qzcli schema

  # The top-level namespaces as an outline
  qzcli schema --human --depth 1

  # The flags of one command
  qzcli schema | jq '.. | objects | select(.path? == "qzcli ad get") | .flags'

  # The paths of every command whose short help mentions "video"
  qzcli schema | jq -r '.. | objects | select((.short? // "") | test("video"; "i")) | .path')";

// Trims the six ASCII whitespace characters from both ends, so a long help made only of whitespace
// becomes empty and is left out.
std::string_view trimSpace(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Appends in order without checking for duplicate keys, so the JSON keys appear in the order they
// are added.
void add(json::Node& obj, std::string_view key, json::Node value) {
  obj.members.emplace_back(std::string(key), std::move(value));
}

// Optional keys are left out rather than written empty: a zero shorthand, an empty default text,
// empty usage, or a flag that is not required.
json::Node flagNode(const Flag& f, char shorthand, std::string_view usage) {
  json::Node n = json::Node::object();
  add(n, "name", json::Node::fromString(std::string(f.name)));
  if (shorthand) add(n, "shorthand", json::Node::fromString(std::string(1, shorthand)));
  add(n, "type", json::Node::fromString(std::string(typeName(f.kind))));
  if (std::string def = tree::defaultText(f); !def.empty()) add(n, "default", json::Node::fromString(std::move(def)));
  if (!usage.empty()) add(n, "usage", json::Node::fromString(std::string(usage)));
  if (f.required) add(n, "required", json::Node::fromBool(true));
  return n;
}

// The flags a command declares itself (the root: the global flags), in name order; the
// running `schema` command also shows the -h/--help flag it gets.
json::Node collectFlags(const Command& c) {
  // Hidden flags never appear in the schema.
  std::vector<const Flag*> flags;
  for (const Flag* f : c.flags)
    if (!f->hidden) flags.push_back(f);
  if (&c == &Cmd) flags.push_back(&kHelp);
  // Sorting by name makes the output independent of the order in which flags were declared.
  std::sort(flags.begin(), flags.end(), [](const Flag* a, const Flag* b) { return a->name < b->name; });
  json::Node list = json::Node::array();
  for (const Flag* f : flags) {
    // The help flag gets 'h' and a usage built from the command name; for this command that is
    // "help for schema".
    if (f == &kHelp) list.push(flagNode(*f, 'h', "help for " + std::string(tree::name(c))));
    else list.push(flagNode(*f, f->shorthand, f->usage));
  }
  return list;
}

// The root has depth 0, and children are listed only while depth < limit. With limit 1, the root
// (0 < 1) lists its namespaces, and the namespaces (1 < 1 fails) list none; a limit of 0 lists
// everything.
json::Node walk(const Command& c, const std::string& path, int64_t limit, int64_t depth) {
  json::Node n = json::Node::object();
  add(n, "path", json::Node::fromString(path));
  if (!c.short_help.empty()) add(n, "short", json::Node::fromString(std::string(c.short_help)));
  if (auto l = trimSpace(c.long_help); !l.empty()) add(n, "long", json::Node::fromString(std::string(l)));
  if (json::Node flags = collectFlags(c); !flags.items.empty()) add(n, "flags", std::move(flags));
  if (limit == 0 || depth < limit) {
    std::vector<const Command*> kids;
    for (const Command* k : c.children) {
      std::string_view name = tree::name(*k);
      // The runtime's help and completion commands are left out, along with hidden commands.
      if (!k->hidden && name != "help" && name != "completion") kids.push_back(k);
    }
    // A stable sort keeps declaration order among equal names, so output is the same on every run.
    std::stable_sort(kids.begin(), kids.end(), [](const Command* a, const Command* b) { return tree::name(*a) < tree::name(*b); });
    json::Node subs = json::Node::array();
    for (const Command* k : kids) subs.push(walk(*k, path + " " + std::string(tree::name(*k)), limit, depth + 1));
    // Leaves get no "subcommands" key at all, not an empty array.
    if (!subs.items.empty()) add(n, "subcommands", std::move(subs));
  }
  return n;
}

// Returns the first member with that key, or nullptr when none has it.
const json::Node* member(const json::Node& n, std::string_view key) {
  for (const auto& [k, v] : n.members)
    if (k == key) return &v;
  return nullptr;
}

void outline(std::string& out, int indent, const json::Node& node) {
  // Dereferenced without a check because walk gives every node a path.
  std::string_view path = member(node, "path")->text;
  std::string label;
  if (indent == 0) {
    label = path;
  } else {
    label.assign(static_cast<size_t>(indent) * 2, ' ');
    // Below the root, only the last word of the path is shown; for example, "qzcli ad get" at
    // indent 2 prints as "    get".
    size_t sp = path.rfind(' ');
    label.append(sp == std::string_view::npos ? path : path.substr(sp + 1));
  }
  out += label;
  // Pads the short help to column 36 with at least two spaces: a 10-character label gets 26
  // spaces, and a 35-character label gets 2, because 35 + 2 exceeds 36.
  out.append(label.size() + 2 <= 36 ? 36 - label.size() : 2, ' ');
  const json::Node* shortHelp = member(node, "short");
  // A command without short help shows an em dash, so every line has a second column.
  out += shortHelp ? std::string_view(shortHelp->text) : std::string_view("—");
  out += "\n";
  if (const json::Node* subs = member(node, "subcommands"))
    for (const auto& k : subs->items) outline(out, indent + 1, k);
}

Status run(Ctx& ctx) {
  // The depth flag is passed straight through as walk's limit, and JSON is printed unless human
  // output is on.
  json::Node tree = BuildSchema(Root(), ctx.integer(kDepth));
  if (!output::IsHuman()) return output::PrintJSON(tree);
  io::out(renderHuman(tree));
  return {};
}

}  // namespace

// The root's path is just its name; each child path adds a space and the child's name.
json::Node BuildSchema(const Command& root, int64_t depth) {
  return walk(root, std::string(tree::name(root)), depth, 0);
}

std::string renderHuman(const json::Node& tree) {
  std::string out;
  outline(out, 0, tree);
  return out;
}

extern const Command Cmd{
    .use = "schema",
    .short_help = "Dump the full qzcli command tree (JSON for AI agents, --human for tree view)",
    .long_help = kLong,
    .flags = kFlags,
    .run = run,
};

}  // namespace qz::cli::schema
