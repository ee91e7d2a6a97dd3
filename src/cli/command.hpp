// The command tree: constant descriptors for commands and flags, defined at compile time in
// each command's file. One table drives parsing, help, `help`, `schema` and completion.
//
//   constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number"};
//   constexpr const cli::Flag* kFlags[] = {&kPage};
//   extern const cli::Command getCmd{.use = "get", .short_help = "...", .long_help = "...",
//                                    .flags = kFlags, .run = runGet};
//
// A run function reads its flags through Ctx with the descriptor as the key
// (ctx.integer(kPage), ctx.changed(kPage)); reading an undeclared flag is a programming error
// and aborts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.hpp"

namespace qz::cli {

enum class FlagKind : uint8_t {
  String,       // "string"
  Bool,         // "bool"
  Int,          // "int"
  Int64,        // "int64"
  Float64,      // "float64"
  StringSlice,  // "stringSlice": repeated flags and comma-separated values
  IntSlice,     // "intSlice"
  Float64Slice, // "float64Slice"
  StringArray,  // "stringArray": repeated flags, each value taken whole (JSON objects)
};
std::string_view typeName(FlagKind k);

struct Flag {
  std::string_view name;              // long name without dashes
  FlagKind kind = FlagKind::String;
  std::string_view usage;
  std::string_view def = {};          // default as text; empty means the zero value
  bool required = false;
  char shorthand = 0;
  bool hidden = false;
};

class Ctx;
using RunFn = Status (*)(Ctx&);

// Whom a command acts for: the session the runtime opens for it (cli::Open).
enum class Access : uint8_t {
  None,        // no session, or one the run function opens for itself
  Advertiser,  // the marketing token and an advertiser id, both required
  Client,      // the marketing token, required
  AnyToken,    // the marketing token when one resolves, else none
  UserToken,   // the platform user token of the command's own --qz-access-token flag
  App,         // the developer app's credentials: no token at all
};

struct Command {
  std::string_view use;
  std::string_view short_help;
  std::string_view long_help;
  std::span<const Flag* const> flags;
  RunFn run = nullptr;
  std::span<const Command* const> children;
  bool hidden = false;
  Access access = Access::None;
};

// The four global flags of the root, accepted anywhere on the line.
extern const Flag kHuman;
extern const Flag kToken;
extern const Flag kAdvertiserID;
extern const Flag kBaseURL;
// The root's own flags: those four, in that order.
extern const Flag* const kGlobalFlags[4];

// The parsed flags of the command that runs.
class Ctx {
 public:
  struct Slot {
    const Flag* flag = nullptr;
    bool changed = false;
    std::string text;                 // String
    bool boolean = false;             // Bool
    int64_t integer = 0;              // Int, Int64
    double number = 0;                // Float64
    std::vector<std::string> list;    // StringSlice, StringArray
    std::vector<int64_t> ints;        // IntSlice
    std::vector<double> numbers;      // Float64Slice
  };

  Ctx(const Command& root, const Command& cmd, std::string path) : root_(&root), cmd_(&cmd), path_(std::move(path)) {}

  // The root of the tree the line was matched against.
  const Command& root() const { return *root_; }
  const Command& command() const { return *cmd_; }
  // "qzcli ad get"
  const std::string& path() const { return path_; }
  // Whether the line asked for the human layout (--human) rather than the raw JSON.
  bool human() const;

  const std::string& str(const Flag& f) const;
  bool boolean(const Flag& f) const;
  int64_t integer(const Flag& f) const;
  double number(const Flag& f) const;
  const std::vector<std::string>& list(const Flag& f) const;
  const std::vector<int64_t>& ints(const Flag& f) const;
  const std::vector<double>& numbers(const Flag& f) const;
  // Whether the flag was given on the command line.
  bool changed(const Flag& f) const;

  // A global text flag as the settings resolution sees it. A local flag of the same name wins
  // for its command: a local text flag stands in for the global one, a local flag of any other
  // kind (a list) reads as empty, so the setting comes from the environment or the file.
  std::string global(const Flag& f) const;

  // Parser access.
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  Slot* find(std::string_view name);
  const Slot& slot(const Flag& f) const;

 private:
  const Command* root_;
  const Command* cmd_;
  std::string path_;
  std::vector<Slot> slots_;
};

// The commands the runtime provides to every program: `help [command]` and `completion <shell>`.
extern const Command kHelpCmd;
extern const Command kCompletionCmd;

// The children of a program's root: its top-level groups in their order, then `help` and
// `completion`.
template <size_t N>
constexpr std::array<const Command*, N + 2> RootChildren(const Command* const (&groups)[N]) {
  std::array<const Command*, N + 2> out{};
  for (size_t i = 0; i < N; ++i) out[i] = groups[i];
  out[N] = &kHelpCmd;
  out[N + 1] = &kCompletionCmd;
  return out;
}

// Runs one command line (argv without the program name) against the tree below `root`, whose
// flags are kGlobalFlags and whose children end with RootChildren's two. Returns the exit status.
int Execute(const Command& root, std::span<const std::string_view> args);

// The -h/--help flag every command has (shorthand h unless the command declares its own).
extern const Flag kHelp;

// Matches a command line against the tree below `root` and parses the flags of the command
// reached: the command's own flags, -h/--help and the four global flags, accepted anywhere on
// the line. A word that is not a flag or a flag's value must name a child of the command
// reached, at every level: any other word (also one after "--") fails with
// "unknown command %q for %q" and the path of that command, which is then stored in
// `unknownIn` when given. Only `help` takes words (its topic): they go to `words` when given.
// Other errors carry the flag library's texts ("unknown flag: --foo").
// Execute is this, then help, the pre-run step, the required-flag check and the run function.
Result<Ctx> parseLine(const Command& root, std::span<const std::string_view> args,
                      std::vector<std::string>* words = nullptr, std::string* unknownIn = nullptr);

}  // namespace qz::cli

// ---- group nodes ------------------------------------------------------------------------
// A group node, its children declared and listed in one place: adding a command to a group
// is its own file plus one more name here.
//
//   QZ_GROUP(acoCmd, "aco", "Manage Smart Creative materials", acoGetCmd, acoCreateCmd);
#define QZ_CLI_PARENS ()
#define QZ_CLI_EXPAND(...) QZ_CLI_EXPAND3(QZ_CLI_EXPAND3(QZ_CLI_EXPAND3(QZ_CLI_EXPAND3(__VA_ARGS__))))
#define QZ_CLI_EXPAND3(...) QZ_CLI_EXPAND2(QZ_CLI_EXPAND2(QZ_CLI_EXPAND2(QZ_CLI_EXPAND2(__VA_ARGS__))))
#define QZ_CLI_EXPAND2(...) QZ_CLI_EXPAND1(QZ_CLI_EXPAND1(QZ_CLI_EXPAND1(QZ_CLI_EXPAND1(__VA_ARGS__))))
#define QZ_CLI_EXPAND1(...) __VA_ARGS__
#define QZ_CLI_FOR_EACH(macro, ...) __VA_OPT__(QZ_CLI_EXPAND(QZ_CLI_FE_HELPER(macro, __VA_ARGS__)))
#define QZ_CLI_FE_HELPER(macro, a1, ...) macro(a1) __VA_OPT__(QZ_CLI_FE_AGAIN QZ_CLI_PARENS(macro, __VA_ARGS__))
#define QZ_CLI_FE_AGAIN() QZ_CLI_FE_HELPER
#define QZ_CLI_DECL_(c) extern const ::qz::cli::Command c;
#define QZ_CLI_ADDR_(c) &c,

// Declares the commands and a constant list of them named `list`.
#define QZ_CHILDREN(list, ...)                 \
  QZ_CLI_FOR_EACH(QZ_CLI_DECL_, __VA_ARGS__)   \
  constexpr const ::qz::cli::Command* list[] = {QZ_CLI_FOR_EACH(QZ_CLI_ADDR_, __VA_ARGS__)}

// A group whose commands are still to come is written with no names after its short help.
#define QZ_GROUP(var, use_, short_, ...)                                              \
  QZ_CLI_FOR_EACH(QZ_CLI_DECL_, __VA_ARGS__)                                          \
  __VA_OPT__(namespace QZ_CONCAT(var, _children) {                                    \
  constexpr const ::qz::cli::Command* list[] = {QZ_CLI_FOR_EACH(QZ_CLI_ADDR_, __VA_ARGS__)}; \
  })                                                                                  \
  extern const ::qz::cli::Command var{                                                \
      .use = use_, .short_help = short_ __VA_OPT__(, .children = QZ_CONCAT(var, _children)::list)}
