// `qzcli schema`: the whole command tree in one call, as JSON for agents or as an outline.
#include <algorithm>

#include "cmd/schema/schema.hpp"

#include "cli/tree.hpp"
#include "cmd/groups.hpp"
#include "core/io.hpp"
#include "core/json.hpp"
#include "core/output.hpp"

namespace qz::cmd::schema {

namespace {

// Passed to the Writer as limit and compared against each command's level, so a value of 1 keeps
// the root and its direct children.
constexpr cli::Flag kDepth{.name = "depth", .kind = cli::FlagKind::Int, .usage = "Max tree depth (0 = unlimited; 1 = root + namespaces only)"};
constexpr const cli::Flag* kFlags[] = {&kDepth};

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

// Strips ASCII whitespace from both ends only, so the long help keeps its inner line breaks and
// indentation.
std::string_view trimSpace(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// The document is written straight from the descriptors, in the layout PrintJSON gives
// (two-space indentation, <, > and & as they are): the whole tree is about a megabyte.
struct Writer {
  std::string out;

  // Starts a new line indented two spaces per depth; every member, element and closing bracket
  // goes through here.
  void newline(int depth) {
    out.push_back('\n');
    out.append(static_cast<size_t>(depth) * 2, ' ');
  }
  // `"key": ` as the next member of an object whose members stand at `depth`.
  void key(int depth, bool& first, std::string_view k) {
    // The caller owns first for each object, so the comma goes before every member except the
    // first.
    if (!first) out.push_back(',');
    first = false;
    newline(depth);
    json::appendString(out, k, false);
    out += ": ";
  }
  void text(int depth, bool& first, std::string_view k, std::string_view v) {
    key(depth, first, k);
    json::appendString(out, v, false);
  }

  void flag(const cli::Flag& f, char shorthand, std::string_view usage, int depth) {
    out.push_back('{');
    bool first = true;
    text(depth + 1, first, "name", f.name);
    // A zero shorthand means there is none, and the key is left out.
    if (shorthand) text(depth + 1, first, "shorthand", std::string_view(&shorthand, 1));
    text(depth + 1, first, "type", cli::typeName(f.kind));
    // Members appear only when they carry something: default and usage when non-empty, and
    // required only when true.
    if (std::string def = cli::tree::defaultText(f); !def.empty()) text(depth + 1, first, "default", def);
    if (!usage.empty()) text(depth + 1, first, "usage", usage);
    if (f.required) {
      key(depth + 1, first, "required");
      out += "true";
    }
    newline(depth);
    out.push_back('}');
  }

  // The flags a command declares itself (the root: the global flags), in name order; the
  // running `schema` command also shows the -h/--help flag it gets.
  void flags(const cli::Node& c, int depth, bool& first) {
    struct Listed {
      cli::Flag flag;
      bool help = false;
    };
    std::vector<Listed> list;
    for (size_t i = 0; i < c.flagCount(); ++i)
      if (cli::Flag f = c.flag(i); !f.hidden) list.push_back({f});
    // Only the schema command's own node gets the help entry; other commands list just their
    // declared, non-hidden flags.
    if (&c == &Cmd) list.push_back({cli::kHelp, true});
    if (list.empty()) return;
    std::sort(list.begin(), list.end(), [](const Listed& a, const Listed& b) { return a.flag.name < b.flag.name; });
    key(depth, first, "flags");
    out.push_back('[');
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out.push_back(',');
      newline(depth + 1);
      const cli::Flag& f = list[i].flag;
      // The help entry gets shorthand h and a usage built from the command name, such as "help for
      // schema".
      if (list[i].help) flag(f, 'h', "help for " + std::string(cli::tree::name(c)), depth + 1);
      else flag(f, f.shorthand, f.usage, depth + 1);
    }
    newline(depth);
    out.push_back(']');
  }

  void command(const cli::Node& c, const std::string& path, int64_t limit, int64_t level, int depth) {
    out.push_back('{');
    bool first = true;
    text(depth + 1, first, "path", path);
    if (!c.shortHelp().empty()) text(depth + 1, first, "short", c.shortHelp());
    if (auto l = trimSpace(c.longHelp()); !l.empty()) text(depth + 1, first, "long", l);
    flags(c, depth + 1, first);
    // Worked through for limit 1: the root is at level 0 and lists its children, which are at
    // level 1 and list none. A limit of 0 never stops.
    if (limit == 0 || level < limit) {
      std::vector<const cli::Node*> kids;
      for (const cli::Node* k : c.children()) {
        std::string_view name = cli::tree::name(*k);
        // Hidden commands and those named help or completion are left out of the schema.
        if (!k->hidden() && name != "help" && name != "completion") kids.push_back(k);
      }
      // Sorting children by name gives an order that does not depend on registration.
      std::stable_sort(kids.begin(), kids.end(),
                       [](const cli::Node* a, const cli::Node* b) {
                         return cli::tree::name(*a) < cli::tree::name(*b);
                       });
      if (!kids.empty()) {
        key(depth + 1, first, "subcommands");
        out.push_back('[');
        for (size_t i = 0; i < kids.size(); ++i) {
          if (i > 0) out.push_back(',');
          newline(depth + 2);
          // A child's path is its parent's path plus a space and its name, such as "qzcli rf order
          // cancel".
          command(*kids[i], path + " " + std::string(cli::tree::name(*kids[i])), limit, level + 1, depth + 2);
        }
        newline(depth + 1);
        out.push_back(']');
      }
    }
    newline(depth);
    out.push_back('}');
  }
};

// Linear search that returns the first member with that key, or null if there is none.
const json::Node* member(const json::Node& n, std::string_view key) {
  for (const auto& [k, v] : n.members)
    if (k == key) return &v;
  return nullptr;
}

void outline(std::string& out, int indent, const json::Node& node) {
  // Every object the Writer emits has a path member, and this line depends on that.
  std::string_view path = member(node, "path")->text;
  std::string label;
  if (indent == 0) {
    label = path;
  } else {
    label.assign(static_cast<size_t>(indent) * 2, ' ');
    size_t sp = path.rfind(' ');
    // Below the root only the last word of the path shows, indented two spaces per level, so
    // "cancel" at indent 2 gets four leading spaces.
    label.append(sp == std::string_view::npos ? path : path.substr(sp + 1));
  }
  out += label;
  // Pads the label to column 36 with at least two spaces: a 10-character label gets 26, and any
  // label of 34 or more gets 2.
  out.append(label.size() + 2 <= 36 ? 36 - label.size() : 2, ' ');
  const json::Node* shortHelp = member(node, "short");
  // Commands without short help show a dash instead.
  out += shortHelp ? std::string_view(shortHelp->text) : std::string_view("—");
  out += "\n";
  if (const json::Node* subs = member(node, "subcommands"))
    for (const auto& k : subs->items) outline(out, indent + 1, k);
}

// Human output goes through the JSON tree, where the text is written, parsed back and then
// outlined; machine output prints the text directly.
Status run(cli::Ctx& ctx) {
  if (ctx.human()) {
    io::out(renderHuman(BuildSchema(ctx.root(), ctx.integer(kDepth))));
    return {};
  }
  return output::PrintLine(WriteSchema(ctx.root(), ctx.integer(kDepth)));
}

}  // namespace

std::string WriteSchema(const cli::Node& root, int64_t depth) {
  Writer w;
  // The root's path is its bare name, and it starts at level 0 and depth 0.
  w.command(root, std::string(cli::tree::name(root)), depth, 0, 0);
  return std::move(w.out);
}

std::string WriteSchema(const cli::Command& root, int64_t depth) { return WriteSchema(cli::nodeOf(root), depth); }

json::Node BuildSchema(const cli::Command& root, int64_t depth) { return BuildSchema(cli::nodeOf(root), depth); }

json::Node BuildSchema(const cli::Node& root, int64_t depth) {
  // Parses the writer's own output, so the human outline and the JSON come from one source.
  auto tree = json::parse(WriteSchema(root, depth));
  return tree ? std::move(*tree) : json::Node::object();  // the writer's text is always valid JSON
}

std::string renderHuman(const json::Node& tree) {
  std::string out;
  outline(out, 0, tree);
  return out;
}

QZ_COMMAND(Cmd, {
    .use = "schema",
    .short_help = "Dump the full qzcli command tree (JSON for AI agents, --human for tree view)",
    .long_help = kLong,
    .flags = kFlags,
    .run = run,
    .access = cli::Access::Local,
});

}  // namespace qz::cmd::schema
