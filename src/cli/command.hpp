// The command tree: constant descriptors for commands and flags, written at compile time in
// each command's file. One table drives parsing, help, `help`, `schema` and completion.
//
//   constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number"};
//   constexpr const cli::Flag* kFlags[] = {&kPage};
//   QZ_COMMAND(getCmd, {.use = "get", .short_help = "...", .long_help = "...",
//                       .flags = kFlags, .run = runGet, .access = cli::Access::Advertiser});
//
// The descriptor written there (cli::Command, with its cli::Flag list) is only read by the
// compiler: QZ_COMMAND packs its texts and flags into one constant object without pointers
// (offsets into one character array), and the node the program walks (cli::Node) keeps only
// what has to be an address: that object, the run function and the list of children. The
// loader then has nothing to relocate in the tables but those few words per command.
//
// A run function reads its flags through Ctx with the descriptor as the key
// (ctx.integer(kPage), ctx.changed(kPage)); the key is made at compile time from the
// descriptor (its name, kind and whether it is a global flag), so the descriptor itself is never
// needed at run time. Reading an undeclared flag is a programming error and aborts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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
  bool global = false;                // one of the four below
};

// The four global flags of the root, accepted anywhere on the line.
inline constexpr Flag kHuman{.name = "human", .kind = FlagKind::Bool, .usage = "Human-readable output (default is JSON)", .global = true};
inline constexpr Flag kToken{.name = "token", .usage = "Access token (overrides env / config)", .global = true};
inline constexpr Flag kAdvertiserID{.name = "advertiser-id", .usage = "Advertiser ID (overrides env / config)", .global = true};
inline constexpr Flag kBaseURL{.name = "base-url", .usage = "API base URL (overrides env / config)", .global = true};
// The root's own flags: those four, in that order.
inline constexpr const Flag* kGlobalFlags[4] = {&kHuman, &kToken, &kAdvertiserID, &kBaseURL};

// The -h/--help flag every command has (shorthand h unless the command declares its own).
inline constexpr Flag kHelp{.name = "help", .kind = FlagKind::Bool, .usage = "help for this command", .shorthand = 'h'};

// Told by the descriptor's mark, not its address: addresses of distinct objects are not
// compile-time constants in every build (the sanitizer build).
constexpr bool isGlobalFlag(const Flag* f) { return f->global; }

// How a run function names a flag it reads: made at compile time from the flag's descriptor.
// A global flag and a command's own flag of the same name are different keys. Sixteen bytes,
// so that a call passes it in two registers (a larger one would be a constant object in memory,
// one more pointer for the loader to relocate at every call site).
class FlagKey {
 public:
  constexpr FlagKey() = default;
  consteval FlagKey(const Flag& f)
      : name_(f.name.data()), size_(static_cast<uint32_t>(f.name.size())), kind_(f.kind), global_(isGlobalFlag(&f)) {}
  // nullptr is the empty key (no flag). A pointer is not tested against null here: the address
  // of a descriptor is not a compile-time constant in every build (the sanitizer build).
  consteval FlagKey(std::nullptr_t) : FlagKey() {}
  consteval FlagKey(const Flag* f) : FlagKey(*f) {}
  // For the runtime, from a flag it found by name.
  static constexpr FlagKey of(std::string_view name, FlagKind kind, bool global) {
    FlagKey k;
    k.name_ = name.data();
    k.size_ = static_cast<uint32_t>(name.size());
    k.kind_ = kind;
    k.global_ = global;
    return k;
  }

  constexpr std::string_view name() const { return {name_, size_}; }
  constexpr FlagKind kind() const { return kind_; }
  constexpr bool global() const { return global_; }
  explicit constexpr operator bool() const { return size_ != 0; }

 private:
  const char* name_ = nullptr;
  uint32_t size_ = 0;
  FlagKind kind_ = FlagKind::String;
  bool global_ = false;
};
static_assert(sizeof(FlagKey) == 16);

class Ctx;
using RunFn = Status (*)(Ctx&);

// Whom a command acts for: the session the runtime opens for it (cli::Open). A command that
// names none acts as the closest group above it that names one (actingAs), as an auth check
// is inherited; every runnable command resolves to one of the real values (a test walks the
// whole tree), so none is taken by default.
enum class Access : uint8_t {
  Unset,       // names none: the group's applies
  Local,       // sends nothing and opens no session (local files, the tree itself)
  Advertiser,  // the marketing token and an advertiser id, both required
  Client,      // the marketing token, required
  UserToken,   // the platform user token of the text flag Command::userToken names
  App,         // no token: the request carries its own credentials (the developer app's, a
               // user's OAuth grant)
};

struct Command;
struct Node;

// A command's children: the nodes of the program's tree, or descriptors (a tree written as
// descriptors alone, which the runtime packs when it first meets it).
class Children {
 public:
  constexpr Children() = default;
  template <size_t N>
  constexpr Children(const Node* const (&nodes)[N]) : nodes_(nodes), size_(N) {}
  template <size_t N>
  constexpr Children(const std::array<const Node*, N>& nodes) : nodes_(nodes.data()), size_(N) {}
  template <size_t N>
  constexpr Children(const Command* const (&specs)[N]) : specs_(specs), size_(N) {}
  constexpr Children(std::span<const Command* const> specs) : specs_(specs.data()), size_(specs.size()) {}

  // The descriptors (empty for a list of nodes).
  constexpr const Command* const* begin() const { return specs_; }
  constexpr const Command* const* end() const { return specs_ ? specs_ + size_ : specs_; }
  constexpr std::span<const Node* const> nodes() const { return {nodes_, nodes_ ? size_ : 0}; }
  constexpr size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }

 private:
  const Node* const* nodes_ = nullptr;
  const Command* const* specs_ = nullptr;
  size_t size_ = 0;
};

// A command's descriptor.
struct Command {
  std::string_view use;
  std::string_view short_help;
  std::string_view long_help;
  std::span<const Flag* const> flags;
  RunFn run = nullptr;
  Children children;
  bool hidden = false;
  Access access = Access::Unset;
  // For Access::UserToken: the command's text flag that carries the user token. Named by the
  // command or, like the access, by a group above it.
  FlagKey userToken = {};
};

// ---- the packed form ---------------------------------------------------------------------
// A command's texts and flags in one constant object without pointers: every text is an
// offset and a length into the character array at its end.

struct PackedText {
  uint32_t at = 0;
  uint32_t size = 0;
};

struct PackedFlag {
  PackedText name, usage, def;
  FlagKind kind = FlagKind::String;
  bool required = false;
  char shorthand = 0;
  bool hidden = false;
  bool global = false;  // one of the global flags, declared by the command itself (the root)
};

struct PackedHead {
  PackedText use, short_help, long_help;
  PackedText userToken;  // the name of Command::userToken
  uint32_t flagCount = 0;
  uint32_t flagsAt = 0;  // byte offsets of the flag records and of the texts from the head
  uint32_t textAt = 0;
  bool hidden = false;
  Access access = Access::Unset;
  FlagKind userTokenKind = FlagKind::String;
};

template <size_t NF, size_t NT>
struct PackedCommand {
  PackedHead head;
  PackedFlag flags[NF == 0 ? 1 : NF];
  char text[NT == 0 ? 1 : NT];
};

namespace pack {

constexpr size_t textSize(const Command& c) {
  size_t n = c.use.size() + c.short_help.size() + c.long_help.size() + c.userToken.name().size();
  for (const Flag* f : c.flags) n += f->name.size() + f->usage.size() + f->def.size();
  return n;
}

// Fills the head (but its offsets), the flag records and the texts of `c`. `global(f)` tells
// whether a flag is one of the global flags (a question the compiler answers by address).
template <class IsGlobal>
constexpr void fill(const Command& c, PackedHead& head, PackedFlag* flags, char* text, IsGlobal&& global) {
  uint32_t at = 0;
  auto put = [&](std::string_view s) {
    PackedText t{at, static_cast<uint32_t>(s.size())};
    for (char ch : s) text[at++] = ch;
    return t;
  };
  head.use = put(c.use);
  head.short_help = put(c.short_help);
  head.long_help = put(c.long_help);
  head.userToken = put(c.userToken.name());
  head.userTokenKind = c.userToken.kind();
  head.flagCount = static_cast<uint32_t>(c.flags.size());
  head.hidden = c.hidden;
  head.access = c.access;
  for (size_t i = 0; i < c.flags.size(); ++i) {
    const Flag& f = *c.flags[i];
    PackedFlag& p = flags[i];
    p.name = put(f.name);
    p.usage = put(f.usage);
    p.def = put(f.def);
    p.kind = f.kind;
    p.required = f.required;
    p.shorthand = f.shorthand;
    p.hidden = f.hidden;
    p.global = global(c.flags[i]);
  }
}

template <size_t NF, size_t NT>
consteval PackedCommand<NF, NT> packed(const Command& c) {
  using P = PackedCommand<NF, NT>;
  P p{};
  fill(c, p.head, p.flags, p.text, [](const Flag* f) { return isGlobalFlag(f); });
  p.head.flagsAt = offsetof(P, flags);
  p.head.textAt = offsetof(P, text);
  return p;
}

template <const Command& C>
struct Packed {
  static constexpr PackedCommand<C.flags.size(), textSize(C)> value = packed<C.flags.size(), textSize(C)>(C);
};

}  // namespace pack

// FNV-1a of a command's name, the first word of its use line.
constexpr uint32_t nameHash(std::string_view use) {
  uint32_t h = 2166136261u;
  for (char ch : use.substr(0, use.find(' '))) {
    h ^= static_cast<unsigned char>(ch);
    h *= 16777619u;
  }
  return h;
}

// A command of the tree the program walks: its packed texts and flags, its run function and
// its children.
struct Node {
  const PackedHead* packed = nullptr;
  RunFn run = nullptr;
  const Node* const* kids = nullptr;
  uint32_t kidCount = 0;
  // nameHash of the command's name: looking a word up among the children reads the packed
  // texts (elsewhere in memory) only of the child whose hash matches.
  uint32_t hash = 0;

  std::string_view use() const { return text(packed->use); }
  std::string_view shortHelp() const { return text(packed->short_help); }
  std::string_view longHelp() const { return text(packed->long_help); }
  bool hidden() const { return packed->hidden; }
  // What the descriptor names itself; actingAs resolves what a command inherits.
  Access access() const { return packed->access; }
  FlagKey userToken() const {
    if (packed->userToken.size == 0) return {};
    return FlagKey::of(text(packed->userToken), packed->userTokenKind, false);
  }
  std::span<const Node* const> children() const { return {kids, kidCount}; }
  size_t flagCount() const { return packed->flagCount; }
  // The i-th flag the command declares, its texts viewing the packed ones.
  Flag flag(size_t i) const {
    const PackedFlag& p = flagRecord(i);
    return Flag{.name = text(p.name), .kind = p.kind, .usage = text(p.usage), .def = text(p.def),
                .required = p.required, .shorthand = p.shorthand, .hidden = p.hidden};
  }
  // Whether it is one of the global flags (the root declares them).
  bool flagIsGlobal(size_t i) const { return flagRecord(i).global; }
  std::string_view flagName(size_t i) const { return text(flagRecord(i).name); }

 private:
  const char* base() const { return reinterpret_cast<const char*>(packed); }
  const PackedFlag& flagRecord(size_t i) const {
    return reinterpret_cast<const PackedFlag*>(base() + packed->flagsAt)[i];
  }
  std::string_view text(PackedText t) const { return {base() + packed->textAt + t.at, t.size}; }
};

// The node of a descriptor written in this translation unit.
template <const Command& C>
consteval Node node() {
  return Node{&pack::Packed<C>::value.head, C.run, C.children.nodes().data(),
              static_cast<uint32_t>(C.children.nodes().size()), nameHash(C.use)};
}

// Whom a command acts for, resolved along its path from the root ("qzcli business get", as
// Ctx::path() holds it): its own access and user-token flag, else those of the closest group
// above it that names them; Access::Unset when none does. Walks the path's words once, with
// no allocation.
struct Acting {
  Access access = Access::Unset;
  FlagKey userToken;
};
Acting actingAs(const Node& root, std::string_view path);

// The node of a descriptor met at run time (a tree written as descriptors alone, or the
// descriptor view of the program's own tree), packed on first use and kept.
const Node& nodeOf(const Command& c);
// The descriptor view of a node and its subtree, built on first use and kept (for tools and
// checks that walk the tree as descriptors).
const Command& descriptorOf(const Node& n);

// The parsed flags of the command that runs.
class Ctx {
 public:
  struct Slot {
    const Flag* flag = nullptr;
    bool global = false;              // the slot of a global flag
    bool help = false;                // the slot of -h/--help
    bool declared = false;            // declared by the command itself
    bool reachable = true;            // false: a global shadowed by a local flag of its name
    bool changed = false;
    std::string text;                 // String
    bool boolean = false;             // Bool
    int64_t integer = 0;              // Int, Int64
    double number = 0;                // Float64
    std::vector<std::string> list;    // StringSlice, StringArray
    std::vector<int64_t> ints;        // IntSlice
    std::vector<double> numbers;      // Float64Slice
  };

  Ctx(const Node& root, const Node& cmd, std::string path) : root_(&root), cmd_(&cmd), path_(std::move(path)) {}

  // The root of the tree the line was matched against.
  const Node& root() const { return *root_; }
  const Node& command() const { return *cmd_; }
  // "qzcli ad get"
  const std::string& path() const { return path_; }
  // Whether the line asked for the human layout (--human) rather than the raw JSON.
  bool human() const;

  const std::string& str(FlagKey f) const;
  bool boolean(FlagKey f) const;
  int64_t integer(FlagKey f) const;
  double number(FlagKey f) const;
  const std::vector<std::string>& list(FlagKey f) const;
  const std::vector<int64_t>& ints(FlagKey f) const;
  const std::vector<double>& numbers(FlagKey f) const;
  // Whether the flag was given on the command line.
  bool changed(FlagKey f) const;
  // The words the line leaves to the command that runs: the topic of `help`, which alone takes any.
  const std::vector<std::string>& words() const { return words_; }

  // A global text flag as the settings resolution sees it. A local flag of the same name wins
  // for its command: a local text flag stands in for the global one, a local flag of any other
  // kind (a list) reads as empty, so the setting comes from the environment or the file.
  std::string global(FlagKey f) const;

  // Parser access.
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  Slot* find(std::string_view name);
  const Slot& slot(FlagKey f) const;
  void setWords(std::vector<std::string> words) { words_ = std::move(words); }
  // The flag values the slots view (texts viewing the packed ones), `n` of them.
  Flag* makeFlags(size_t n) {
    flags_ = std::make_unique<Flag[]>(n);
    return flags_.get();
  }

 private:
  const Node* root_;
  const Node* cmd_;
  std::string path_;
  std::unique_ptr<Flag[]> flags_;
  std::vector<Slot> slots_;
  std::vector<std::string> words_;
};

// The commands the runtime provides to every program: `help [command]` and `completion <shell>`.
extern const Node kHelpCmd;
extern const Node kCompletionCmd;

// The children of a program's root: its top-level groups in their order, then `help` and
// `completion`.
template <size_t N>
constexpr std::array<const Node*, N + 2> RootChildren(const Node* const (&groups)[N]) {
  std::array<const Node*, N + 2> out{};
  for (size_t i = 0; i < N; ++i) out[i] = groups[i];
  out[N] = &kHelpCmd;
  out[N + 1] = &kCompletionCmd;
  return out;
}

// Runs one command line (argv without the program name) against the tree below `root`, whose
// flags are kGlobalFlags and whose children end with RootChildren's two. Returns the exit status.
int Execute(const Node& root, std::span<const std::string_view> args);
int Execute(const Command& root, std::span<const std::string_view> args);

// Matches a command line against the tree below `root` and parses the flags of the command
// reached: the command's own flags, -h/--help and the four global flags, accepted anywhere on
// the line. A word that is not a flag or a flag's value must name a child of the command
// reached, at every level: any other word (also one after "--") fails with
// "unknown command %q for %q" and the path of that command, which is then stored in
// `unknownIn` when given. Only `help` takes words (its topic): they go to `words` when given.
// Other errors carry the flag library's texts ("unknown flag: --foo").
// Execute is this, then help, the pre-run step, the required-flag check and the run function.
Result<Ctx> parseLine(const Node& root, std::span<const std::string_view> args,
                      std::vector<std::string>* words = nullptr, std::string* unknownIn = nullptr);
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
#define QZ_CLI_DECL_(c) extern const ::qz::cli::Node c;
#define QZ_CLI_ADDR_(c) &c,

// A command: its descriptor (a braced cli::Command initializer) and the node made of it.
#define QZ_COMMAND(var, ...)                                       \
  constexpr ::qz::cli::Command QZ_CONCAT(var, _descriptor) __VA_ARGS__; \
  extern const ::qz::cli::Node var = ::qz::cli::node<QZ_CONCAT(var, _descriptor)>()

// Declares the commands and a constant list of their nodes named `list`.
#define QZ_CHILDREN(list, ...)                 \
  QZ_CLI_FOR_EACH(QZ_CLI_DECL_, __VA_ARGS__)   \
  constexpr const ::qz::cli::Node* list[] = {QZ_CLI_FOR_EACH(QZ_CLI_ADDR_, __VA_ARGS__)}

// A group whose commands are still to come is written with no names after its short help.
#define QZ_GROUP(var, use_, short_, ...) QZ_GROUP_ACTING(var, use_, short_, (), __VA_ARGS__)

// A group whose commands act alike: `acting` holds, in parentheses, the descriptor members that
// say whom they act for, taken by every command below that names none of its own.
//
//   QZ_GROUP_ACTING(Cmd, "business", "...",
//                   (.access = cli::Access::UserToken, .userToken = kQzAccessToken), getCmd, ...);
#define QZ_CLI_UNPAREN(...) __VA_ARGS__
#define QZ_GROUP_ACTING(var, use_, short_, acting, ...)                               \
  QZ_CLI_FOR_EACH(QZ_CLI_DECL_, __VA_ARGS__)                                          \
  __VA_OPT__(namespace QZ_CONCAT(var, _children) {                                    \
  constexpr const ::qz::cli::Node* list[] = {QZ_CLI_FOR_EACH(QZ_CLI_ADDR_, __VA_ARGS__)}; \
  })                                                                                  \
  QZ_COMMAND(var, {.use = use_, .short_help = short_ __VA_OPT__(, .children = QZ_CONCAT(var, _children)::list), \
                   QZ_CLI_UNPAREN acting})
