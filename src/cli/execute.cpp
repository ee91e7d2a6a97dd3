// Runs one command line: finds the command, parses its flags, answers -h/--help and groups
// with their help, runs the pre-run step, checks required flags and runs the command. The
// `help` and `completion` commands that every root lists after its groups live here.
#include <algorithm>
#include <new>

#include "cli/command.hpp"
#include "cli/tree.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/output.hpp"

namespace qz::cli {

namespace {

// A list of words as [`a` `b`]: each back-quoted when it holds no back quote or control
// character, else double-quoted with escapes.
std::string topicList(const std::vector<std::string>& words) {
  // Example: words {"ads", "a b"} give [`ads` `a b`]; a word holding a newline is written through
  // gofmt::q instead.
  std::string out = "[";
  for (size_t i = 0; i < words.size(); ++i) {
    if (i) out += " ";
    const std::string& w = words[i];
    bool plain = std::none_of(w.begin(), w.end(), [](char ch) {
      auto u = static_cast<unsigned char>(ch);
      // Control bytes other than tab, DEL and the back quote itself each force the double-quoted
      // form.
      return (u < ' ' && u != '\t') || u == '`' || u == 0x7f;
    });
    out += plain ? "`" + w + "`" : gofmt::q(w);
  }
  return out + "]";
}

// The help command looks up the words after it from the root. An unknown or leftover word prints
// an error line and the root's usage to stderr, yet the run still succeeds.
Status runHelp(Ctx& ctx) {
  const Node& root = ctx.root();
  std::vector<std::string_view> words(ctx.words().begin(), ctx.words().end());
  auto found = tree::find(root, words);
  if (found.unknown || !found.rest.empty()) {
    io::err("Unknown help topic " + topicList(ctx.words()) + "\n");
    io::err(tree::usage(root, tree::name(root)));
    return {};
  }
  // A found topic prints that command's full help to stdout, under the path tree::find reports.
  io::out(tree::help(*found.cmd, found.path));
  return {};
}

// This is the one flag every shell command declares; the run functions below never read its value.
constexpr Flag kNoDescriptions{.name = "no-descriptions", .kind = FlagKind::Bool, .usage = "disable completion descriptions"};
constexpr const Flag* kCompletionFlags[] = {&kNoDescriptions};

// Each shell command writes its fixed completion script to stdout and returns success; finish
// still turns a failed write into an error.
Status runBash(Ctx&) { io::out(tree::kBashCompletion); return {}; }
Status runZsh(Ctx&) { io::out(tree::kZshCompletion); return {}; }
Status runFish(Ctx&) { io::out(tree::kFishCompletion); return {}; }
Status runPowershell(Ctx&) { io::out(tree::kPowershellCompletion); return {}; }

QZ_COMMAND(kBashCmd, {
    .use = "bash",
    .short_help = "Generate the autocompletion script for bash",
    .long_help = R"(Generate the autocompletion script for the bash shell.

This script depends on the 'bash-completion' package.
If it is not installed already, you can install it via your OS's package manager.

To load completions in your current shell session:

	source <(qzcli completion bash)

To load completions for every new session, execute once:

#### Linux:

	qzcli completion bash > /etc/bash_completion.d/qzcli

#### macOS:

	qzcli completion bash > $(brew --prefix)/etc/bash_completion.d/qzcli

You will need to start a new shell for this setup to take effect.
)",
    .flags = kCompletionFlags,
    .run = runBash,
});

QZ_COMMAND(kZshCmd, {
    .use = "zsh",
    .short_help = "Generate the autocompletion script for zsh",
    .long_help = R"(Generate the autocompletion script for the zsh shell.

If shell completion is not already enabled in your environment you will need
to enable it.  You can execute the following once:

	echo "autoload -U compinit; compinit" >> ~/.zshrc

To load completions in your current shell session:

	source <(qzcli completion zsh)

To load completions for every new session, execute once:

#### Linux:

	qzcli completion zsh > "${fpath[1]}/_qzcli"

#### macOS:

	qzcli completion zsh > $(brew --prefix)/share/zsh/site-functions/_qzcli

You will need to start a new shell for this setup to take effect.
)",
    .flags = kCompletionFlags,
    .run = runZsh,
});

QZ_COMMAND(kFishCmd, {
    .use = "fish",
    .short_help = "Generate the autocompletion script for fish",
    .long_help = R"(Generate the autocompletion script for the fish shell.

To load completions in your current shell session:

	qzcli completion fish | source

To load completions for every new session, execute once:

	qzcli completion fish > ~/.config/fish/completions/qzcli.fish

You will need to start a new shell for this setup to take effect.
)",
    .flags = kCompletionFlags,
    .run = runFish,
});

QZ_COMMAND(kPowershellCmd, {
    .use = "powershell",
    .short_help = "Generate the autocompletion script for powershell",
    .long_help = R"(Generate the autocompletion script for powershell.

To load completions in your current shell session:

	qzcli completion powershell | Out-String | Invoke-Expression

To load completions for every new session, add the output of the above command
to your powershell profile.
)",
    .flags = kCompletionFlags,
    .run = runPowershell,
});

// These are the completion command's children, in declared order; help output sorts them by name.
constexpr const Node* kShells[] = {&kBashCmd, &kZshCmd, &kFishCmd, &kPowershellCmd};

}  // namespace

// available() excludes this command, but usage still lists it among Available Commands.
QZ_COMMAND(kHelpCmd, {
    .use = "help [command]",
    .short_help = "Help about any command",
    .long_help = "Help provides help for any command in the application.\n"
                 "Simply type qzcli help [path to command] for full details.",
    .run = runHelp,
    .access = Access::Local,
});

// It has no run function, so invoking completion alone prints its help, because run treats a node
// without run as a help request.
QZ_COMMAND(kCompletionCmd, {
    .use = "completion",
    .short_help = "Generate the autocompletion script for the specified shell",
    .long_help = "Generate the autocompletion script for qzcli for the specified shell.\n"
                 "See each sub-command's help for details on how to use the generated script.\n",
    .children = kShells,
    .access = Access::Local,
});

// Tells by address whether a node is one of the six commands defined here: help, completion and
// its four shells.
bool tree::generated(const Node& c) {
  if (&c == &kHelpCmd || &c == &kCompletionCmd) return true;
  return std::find(std::begin(kShells), std::end(kShells), &c) != std::end(kShells);
}

bool tree::generated(const Command& c) { return generated(nodeOf(c)); }

namespace {

// Writes "Error: <text>" to stderr and returns exit status 1, so callers can return its result
// directly.
int printError(std::string_view text) {
  std::string line = "Error: ";
  line.append(text).append("\n");
  io::err(line);
  return 1;
}

// The end of a run that wrote to standard output: a failed write fails the run.
int finish() {
  // A pending stdout error turns an otherwise successful run into exit status 1.
  if (auto e = io::stdoutError()) return printError(e->text());
  return 0;
}

// The required-flag check: every flag marked required and not given, in name order.
Status checkRequired(const Ctx& ctx) {
  // The names are sorted and deduplicated so each missing flag appears once. Example: missing
  // {"token", "body", "token"} gives: required flag(s) "body", "token" not set.
  std::vector<std::string_view> missing;
  for (const auto& s : ctx.slots())
    if (s.flag->required && !s.changed) missing.push_back(s.flag->name);
  if (missing.empty()) return {};
  std::sort(missing.begin(), missing.end());
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  std::string m = "required flag(s) \"";
  for (size_t i = 0; i < missing.size(); ++i) {
    if (i) m += "\", \"";
    m.append(missing[i]);
  }
  m += "\" not set";
  return fail(std::move(m));
}

// The first help slot decides, by its boolean value, so a help slot set to false counts as not
// asking for help.
bool helpRequested(const Ctx& ctx) {
  for (const auto& s : ctx.slots())
    if (s.help) return s.boolean;
  return false;
}

int run(const Node& root, std::span<const std::string_view> args) {
  io::resetRun();

  // Completion requests bypass flag parsing: the rest of the line goes to tree::complete and its
  // answer to stdout. Both spellings are handled the same here.
  if (!args.empty() && (args[0] == "__complete" || args[0] == "__completeNoDesc")) {
    io::out(tree::complete(root, args.subspan(1)));
    return finish();
  }

  std::vector<std::string> words;
  std::string unknownIn;
  auto parsed = parseLine(root, args, &words, &unknownIn);
  if (!parsed) {
    printError(parsed.error().text());
    // When parsing fills unknownIn, it names the command shown in the --help hint.
    if (!unknownIn.empty()) io::err("Run '" + unknownIn + " --help' for usage.\n");
    return 1;
  }
  Ctx& ctx = *parsed;
  const Node& cmd = ctx.command();

  // Help is handled before the required-flag check, so -h works even when required flags are
  // missing. A node without run also prints its help and exits 0.
  if (helpRequested(ctx) || !cmd.run) {
    io::out(tree::help(cmd, ctx.path()));
    return finish();
  }

  if (auto st = checkRequired(ctx); !st) return printError(st.error().text());
  // The positional words reach the context only once the command is about to run.
  ctx.setWords(std::move(words));
  // Screening covers only the command's own run; its argument is whether human mode is on.
  io::screenRun(ctx.human());
  auto st = cmd.run(ctx);
  io::endScreening();  // the error line is not screened: error texts escape what they quote of an answer
  if (!st) return printError(st.error().text());
  return finish();
}

}  // namespace

// The descriptor form runs through its packed node, so both overloads share one path.
int Execute(const Command& root, std::span<const std::string_view> args) { return Execute(nodeOf(root), args); }

int Execute(const Node& root, std::span<const std::string_view> args) {
  // Memory that runs out anywhere ends the run with one error line; what failed to be made
  // is given back on the way here, so the line can be written.
  try {
    return run(root, args);
  } catch (const std::bad_alloc&) {
    // Screening is ended here too, since the throw may leave run between screenRun and
    // endScreening.
    io::endScreening();
    io::err("Error: out of memory\n");
    return 1;
  }
}

}  // namespace qz::cli
