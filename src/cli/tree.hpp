// Internals of the command-tree runtime shared by parsing, help, completion and `schema`.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.hpp"

namespace qz::cli::tree {

// The command's name: the first word of its use line.
std::string_view name(const Command& c);

// The child with exactly this name, hidden ones included; nullptr when none.
const Command* child(const Command& c, std::string_view word);
// Listed in help and offered for completion: every command that is not hidden.
bool available(const Command& c);

// The commands the runtime provides (kHelpCmd, kCompletionCmd and the shells below it).
bool generated(const Command& c);

// The global flags, in declaration order.
std::span<const Flag* const> globals();

// Calls fn for each flag a command accepts, in lookup order: its own flags, -h/--help (unless
// it declares its own "help"), then the global flags it does not shadow by name.
template <class F>
void eachFlag(const Command& c, F&& fn) {
  bool ownHelp = false;
  for (const Flag* f : c.flags) {
    ownHelp = ownHelp || f->name == "help";
    fn(*f);
  }
  if (!ownHelp) fn(kHelp);
  for (const Flag* g : globals()) {
    bool shadowed = false;
    for (const Flag* f : c.flags) shadowed = shadowed || f == g || f->name == g->name;
    if (!shadowed) fn(*g);
  }
}

// The flags a command accepts, in lookup order: its own, -h/--help, then the global flags it
// does not shadow by name.
std::vector<const Flag*> flagSet(const Command& c);
// Lookup by long name / shorthand within flagSet order; nullptr when none.
const Flag* lookup(const Command& c, std::string_view name);
const Flag* lookupShort(const Command& c, char shorthand);
// The shorthand a flag has on this command (-h is dropped when the command declares its own h).
char shorthandOn(const Command& c, const Flag& f);

// The default as the flag library prints it ("false", "0", "[]", or the text).
std::string defaultText(const Flag& f);
// Whether that default is the zero value of its kind (left out of help).
bool defaultIsZero(const Flag& f);

// Help of a command at `path` ("qzcli ad get"), cobra's layout.
std::string help(const Command& c, std::string_view path);
// The usage part of the help alone.
std::string usage(const Command& c, std::string_view path);

// Finds the command a line names: the command, its path and the words that are not command
// words. A word that names no child of the command reached stops the search there and is
// returned as `unknown` (`help` alone takes the words after it, as its topic).
struct Found {
  const Command* cmd = nullptr;
  std::string path;
  std::vector<std::string_view> rest;
  std::optional<std::string_view> unknown;
};
Found find(const Command& root, std::span<const std::string_view> args);
// The first of the words left after the flags when the command takes none (every command but
// `help`): the word an "unknown command" error names.
std::optional<std::string_view> strayWord(const Command& c, std::span<const std::string> words);
// Whether a flag word (as found on the line) takes the next word as its value.
bool consumesNext(const Command& c, std::string_view word);
// Parses flags into ctx (slots already built) and collects the positional words.
Status parseFlags(Ctx& ctx, std::span<const std::string_view> words, std::vector<std::string>* leftover);
// Builds the slots of ctx for its command, with their defaults.
void initSlots(Ctx& ctx);

// The hidden `__complete` entry: candidates for the last word of `words` in the tree below
// `root`, one per line, then ":4".
std::string complete(const Command& root, std::span<const std::string_view> words);
// The scripts of `qzcli completion <shell>`.
extern const std::string_view kBashCompletion, kZshCompletion, kFishCompletion, kPowershellCompletion;

// "unknown command %q for %q" with cobra's "Did you mean this?" list.
std::string unknownCommand(const Command& parent, std::string_view parentPath, std::string_view word);

}  // namespace qz::cli::tree
