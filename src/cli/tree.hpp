// Internals of the command-tree runtime shared by parsing, help, completion and `schema`.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/command.hpp"

namespace qz::cli::tree {

// The command's name: the first word of its use line.
std::string_view name(const Node& c);

// The child with exactly this name, hidden ones included; nullptr when none.
const Node* child(const Node& c, std::string_view word);
// Listed in help and offered for completion: every command that is not hidden.
bool available(const Node& c);

// The commands the runtime provides (kHelpCmd, kCompletionCmd and the shells below it).
bool generated(const Node& c);
bool generated(const Command& c);

// A flag a command accepts: its descriptor's values, whether the command declares it, whether
// it is one of the global flags, and whether it is the -h/--help every command gets.
struct FlagRef {
  Flag flag;
  bool declared = false;
  bool global = false;
  bool help = false;
};

// Calls fn for each flag a command accepts, in lookup order: its own flags, -h/--help (unless
// it declares its own "help"), then the global flags it does not shadow by name.
template <class F>
void eachFlag(const Node& c, F&& fn) {
  bool ownHelp = false;
  const size_t n = c.flagCount();
  for (size_t i = 0; i < n; ++i) {
    FlagRef r{.flag = c.flag(i), .declared = true, .global = c.flagIsGlobal(i)};
    ownHelp = ownHelp || r.flag.name == "help";
    fn(std::as_const(r));
  }
  if (!ownHelp) fn(FlagRef{.flag = kHelp, .help = true});
  for (const Flag* g : kGlobalFlags) {
    bool shadowed = false;
    for (size_t i = 0; i < n; ++i) shadowed = shadowed || c.flagName(i) == g->name;
    if (!shadowed) fn(FlagRef{.flag = *g, .global = true});
  }
}

// Lookup by long name / shorthand in eachFlag's order.
std::optional<FlagRef> lookup(const Node& c, std::string_view name);
std::optional<FlagRef> lookupShort(const Node& c, char shorthand);
// The shorthand a flag has on this command (-h is dropped when the command declares its own h).
char shorthandOn(const Node& c, const FlagRef& f);

// The default as the flag library prints it ("false", "0", "[]", or the text).
std::string defaultText(const Flag& f);
// Whether that default is the zero value of its kind (left out of help).
bool defaultIsZero(const Flag& f);

// Help of a command at `path` ("qzcli ad get"): its long help, then its usage sections.
std::string help(const Node& c, std::string_view path);
// The usage part of the help alone.
std::string usage(const Node& c, std::string_view path);

// Finds the command a line names: the command, its path and the words that are not command
// words. A word that names no child of the command reached stops the search there and is
// returned as `unknown` (`help` alone takes the words after it, as its topic).
struct Found {
  const Node* cmd = nullptr;
  std::string path;
  std::vector<std::string_view> rest;
  std::optional<std::string_view> unknown;
};
Found find(const Node& root, std::span<const std::string_view> args);
// The first of the words left after the flags when the command takes none (every command but
// `help`): the word an "unknown command" error names.
std::optional<std::string_view> strayWord(const Node& c, std::span<const std::string> words);
// Whether a flag word (as found on the line) takes the next word as its value.
bool consumesNext(const Node& c, std::string_view word);
// Parses flags into ctx (slots already built) and collects the positional words.
Status parseFlags(Ctx& ctx, std::span<const std::string_view> words, std::vector<std::string>* leftover);
// Builds the slots of ctx for its command, with their defaults.
void initSlots(Ctx& ctx);

// The hidden `__complete` entry: candidates for the last word of `words` in the tree below
// `root`, one per line, then ":4".
std::string complete(const Node& root, std::span<const std::string_view> words);
// The scripts of `qzcli completion <shell>`.
extern const std::string_view kBashCompletion, kZshCompletion, kFishCompletion, kPowershellCompletion;

// "unknown command %q for %q", with a "Did you mean this?" list of the children within two
// edits of the word (ignoring ASCII case) or starting with it.
std::string unknownCommand(const Node& parent, std::string_view parentPath, std::string_view word);

}  // namespace qz::cli::tree
