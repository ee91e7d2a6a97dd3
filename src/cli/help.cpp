// Help texts (Usage:, Available Commands:, Flags:, Global Flags: sections) and the
// suggestions for an unknown command.
#include <algorithm>
#include <cctype>

#include "cli/tree.hpp"
#include "core/gofmt.hpp"

namespace qz::cli::tree {

namespace {

// Returns the text before the first blank, or all of it: "list [id]" gives "list".
std::string_view firstWord(std::string_view u) {
  size_t sp = u.find(' ');
  return sp == std::string_view::npos ? u : u.substr(0, sp);
}

}  // namespace

std::string_view name(const Node& c) { return firstWord(c.use()); }

// Finds a child by name: the precomputed hash filters first and the name comparison settles
// collisions. Returns nullptr when none matches.
const Node* child(const Node& c, std::string_view word) {
  // A word with a blank names no command (its hash is that of its first word alone).
  if (word.find(' ') != std::string_view::npos) return nullptr;
  const uint32_t h = nameHash(word);
  for (const Node* k : c.children())
    if (k->hash == h && name(*k) == word) return k;
  return nullptr;
}

// Hidden commands and the help command are left out of listings and suggestions.
bool available(const Node& c) { return !c.hidden() && &c != &kHelpCmd; }

namespace {

bool runnable(const Node& c) { return c.run != nullptr; }

bool hasAvailableChildren(const Node& c) {
  for (const Node* k : c.children())
    if (available(*k)) return true;
  return false;
}

std::vector<const Node*> sortedChildren(const Node& c) {
  std::vector<const Node*> v(c.children().begin(), c.children().end());
  std::stable_sort(v.begin(), v.end(), [](const Node* a, const Node* b) { return name(*a) < name(*b); });
  return v;
}

std::string rpad(std::string_view s, size_t width) {
  std::string out(s);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

std::string trimRight(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

// A back-quoted name in a usage text is the value placeholder (and the quotes are dropped);
// otherwise the placeholder is the flag's type.
std::pair<std::string, std::string> unquoteUsage(const Flag& f) {
  // Example: usage "read from `file`" gives {"file", "read from file"}; only the first pair of
  // back quotes counts.
  std::string usage(f.usage);
  size_t i = usage.find('`');
  if (i != std::string::npos) {
    size_t j = usage.find('`', i + 1);
    if (j != std::string::npos) {
      std::string name = usage.substr(i + 1, j - i - 1);
      return {name, usage.substr(0, i) + name + usage.substr(j + 1)};
    }
  }
  std::string_view type;
  switch (f.kind) {
    // A bool flag gets no placeholder, so its line shows only the flag name.
    case FlagKind::Bool: type = ""; break;
    case FlagKind::Float64: type = "float"; break;
    case FlagKind::Int64: type = "int"; break;
    case FlagKind::StringSlice: type = "strings"; break;
    case FlagKind::IntSlice: type = "ints"; break;
    default: type = typeName(f.kind); break;
  }
  return {std::string(type), usage};
}

// The flag lines: one per flag in name order, "  -x, --name type   usage (default ...)", the
// usages aligned in one column.
std::string flagUsages(const Node& c, std::string_view cmdName, std::vector<FlagRef> flags) {
  std::sort(flags.begin(), flags.end(), [](const FlagRef& a, const FlagRef& b) { return a.flag.name < b.flag.name; });
  struct Line {
    std::string head, usage;
  };
  std::vector<Line> lines;
  size_t maxlen = 0;
  for (const FlagRef& r : flags) {
    const Flag* f = &r.flag;
    if (f->hidden) continue;
    Line l;
    // Flags without a shorthand get six spaces, so all long names line up with "  -x, ".
    if (char sh = shorthandOn(c, r)) l.head = std::string("  -") + sh + ", --" + std::string(f->name);
    else l.head = "      --" + std::string(f->name);
    auto [varname, usage] = unquoteUsage(*f);
    // The help flag's usage is rewritten for each command, for example "help for list".
    if (r.help) usage = "help for " + std::string(cmdName);
    if (!varname.empty()) l.head += " " + varname;
    maxlen = std::max(maxlen, l.head.size());
    l.usage = std::move(usage);
    if (!defaultIsZero(*f)) {
      // String defaults are written quoted by gofmt::q; other kinds go through defaultText.
      if (f->kind == FlagKind::String) l.usage += " (default " + gofmt::q(f->def) + ")";
      else l.usage += " (default " + defaultText(*f) + ")";
    }
    lines.push_back(std::move(l));
  }
  std::string out;
  // Continuation lines of a multi-line usage are indented to the usage column, which is maxlen
  // plus three spaces.
  const std::string indent(maxlen + 3, ' ');
  for (auto& l : lines) {
    out += l.head;
    out.append(maxlen + 3 - l.head.size(), ' ');
    for (char ch : l.usage) {
      out.push_back(ch);
      if (ch == '\n') out += indent;
    }
    out.push_back('\n');
  }
  // trimRight drops the final newline; callers add their own line breaks between sections.
  return trimRight(out);
}

// Returns everything before the last word: "qzcli ads list" gives "qzcli ads", and a one-word path
// gives an empty view.
std::string_view parentPath(std::string_view path) {
  size_t sp = path.rfind(' ');
  return sp == std::string_view::npos ? std::string_view{} : path.substr(0, sp);
}

}  // namespace

std::string usage(const Node& c, std::string_view path) {
  // A path with no blank is the root's, and the root's use line is shown as it is.
  const bool isRoot = path.find(' ') == std::string_view::npos;
  const bool listed = hasAvailableChildren(c);
  std::string out = "Usage:";
  if (runnable(c)) {
    // For a subcommand the line is the parent's path plus this node's use text, for example "qzcli
    // ads" + "list [id]".
    std::string line = isRoot ? std::string(c.use()) : std::string(parentPath(path)) + " " + std::string(c.use());
    if (line.find("[flags]") == std::string::npos) line += " [flags]";
    out += "\n  " + line;
  }
  if (listed) out += "\n  " + std::string(path) + " [command]";

  const auto kids = sortedChildren(c);
  if (listed) {
    // The name column is at least 11 wide and grows to the longest child name, counting hidden
    // children too.
    size_t pad = 11;
    for (const Node* k : kids) pad = std::max(pad, name(*k).size());
    out += "\n\nAvailable Commands:";
    for (const Node* k : kids) {
      // Hidden children are skipped, but help is listed even though available() excludes it.
      if (!available(*k) && k != &kHelpCmd) continue;
      out += "\n  " + rpad(name(*k), pad) + " " + std::string(k->shortHelp());
    }
  }

  // Flags: the command's own (the root's are the global flags) and -h; Global Flags: the rest.
  std::vector<FlagRef> local, inherited;
  // On the root every flag counts as local. Elsewhere only the help flag and the command's own
  // declared flags are local; the rest go under Global Flags.
  eachFlag(c, [&](const FlagRef& f) { (f.help || isRoot || f.declared ? local : inherited).push_back(f); });
  const std::string_view cmdName = name(c);
  auto shown = [](const FlagRef& f) { return !f.flag.hidden; };
  // A section is printed only when it has at least one flag that is not hidden.
  if (std::any_of(local.begin(), local.end(), shown))
    out += "\n\nFlags:\n" + flagUsages(c, cmdName, local);
  if (std::any_of(inherited.begin(), inherited.end(), shown))
    out += "\n\nGlobal Flags:\n" + flagUsages(c, cmdName, inherited);

  if (listed) out += "\n\nUse \"" + std::string(path) + " [command] --help\" for more information about a command.";
  out += "\n";
  return out;
}

std::string help(const Node& c, std::string_view path) {
  std::string out;
  // The long help is preferred, and the short help stands in when the long help is empty.
  std::string_view text = c.longHelp().empty() ? c.shortHelp() : c.longHelp();
  if (!text.empty()) out += trimRight(text) + "\n\n";
  // Nodes that neither run nor have children get only their text, with no Usage section.
  if (runnable(c) || !c.children().empty()) out += usage(c, path);
  return out;
}

namespace {

// Levenshtein distance over bytes, without regard to ASCII case.
size_t distance(std::string_view s, std::string_view t) {
  // Keeps only two rows of the edit table, each t.size()+1 long, and swaps them after every row.
  std::vector<size_t> prev(t.size() + 1), cur(t.size() + 1);
  for (size_t j = 0; j <= t.size(); ++j) prev[j] = j;
  for (size_t i = 1; i <= s.size(); ++i) {
    cur[0] = i;
    for (size_t j = 1; j <= t.size(); ++j) {
      const bool same = std::tolower(static_cast<unsigned char>(s[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(t[j - 1]));
      // Takes the cheapest of deletion, insertion or substitution; substitution costs zero when
      // the bytes match ignoring case.
      cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (same ? 0 : 1)});
    }
    std::swap(prev, cur);
  }
  // After the final swap, the last computed row is in prev. Example: "lsit" against "list" gives
  // 2, and "LIST" against "list" gives 0.
  return prev[t.size()];
}

std::string lowerCase(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

}  // namespace

// Suggests available children within edit distance 2 of the word, or whose lower-cased name starts
// with it, one per tab-indented line, in declared order.
std::string unknownCommand(const Node& parent, std::string_view parentPath, std::string_view word) {
  std::string out = "unknown command " + gofmt::q(word) + " for " + gofmt::q(parentPath);
  const std::string typed = lowerCase(word);
  std::string list;
  for (const Node* k : parent.children()) {
    if (!available(*k)) continue;
    const std::string_view n = name(*k);
    if (distance(word, n) <= 2 || lowerCase(n).starts_with(typed)) list += "\t" + std::string(n) + "\n";
  }
  if (!list.empty()) out += "\n\nDid you mean this?\n" + list;
  return out;
}

}  // namespace qz::cli::tree
