// Shell completion: the scripts of `qzcli completion <shell>` and the hidden `__complete` entry
// they call. Protocol: `qzcli __complete <words typed so far> <partial word>` prints one
// candidate per line, then a last line ":<directive>": 4 when the shell must not fall back to
// file names, 0 when it should (the value of a flag, unless the flag has fixed values).
#include <algorithm>

#include "cli/tree.hpp"

namespace qz::cli::tree {

namespace {

// Completes a partly typed command line by walking the command tree the way the parser matches
// words, then offering child command names, long flag names or a flag's fixed values. complete
// takes the words after the program name, the last being the word under the cursor, and returns
// the sorted candidates one per line, then a last line ":<directive>". The directive is
// kNoFileNames except on a flag's value, where kFileNames lets the shell offer file names. The
// four scripts below are the shell side: each one calls `__complete` and reads that output.
constexpr int kFileNames = 0;
constexpr int kNoFileNames = 4;

// The fixed values a flag's value can take: a boolean's, when written as --name=value.
std::span<const std::string_view> fixedValues(const Flag& f) {
  // Static storage, so the returned span stays valid after the call. Only Bool has fixed values:
  // after `--name=`, any other kind leaves the value to file names.
  static constexpr std::string_view kBool[] = {"true", "false"};
  if (f.kind == FlagKind::Bool) return kBool;
  return {};
}

}  // namespace

// Example: words {"ad", "g"} gives typed {"ad"} and partial "g". Empty words leave partial empty
// and cmd at the root, so every available child of the root is offered.
std::string complete(const Node& root, std::span<const std::string_view> words) {
  std::string_view partial;
  std::span<const std::string_view> typed;
  if (!words.empty()) {
    partial = words.back();
    typed = words.first(words.size() - 1);
  }
  const Node* cmd = &root;
  bool stopped = false, wantsValue = false, dashes = false;
  // Flags never move cmd. After the first word that names no child, stopped stays set: later words
  // are ignored and no command names are offered.
  for (size_t i = 0; i < typed.size(); ++i) {
    std::string_view s = typed[i];
    if (s == "--") {
      dashes = true;
      break;
    }
    if (s.size() > 1 && s[0] == '-') {
      // If the flag's value is not typed yet, the partial word is that value, so the flag's value
      // is what gets completed.
      if (consumesNext(*cmd, s)) {
        if (i + 1 < typed.size()) ++i;
        else wantsValue = true;
      }
      continue;
    }
    // Empty words are skipped, so an empty argument does not set stopped.
    if (stopped || s.empty()) continue;
    if (const Node* c = child(*cmd, s)) cmd = c;
    else stopped = true;
  }

  std::vector<std::string> out;
  int directive = kNoFileNames;
  const size_t eq = partial.find('=');
  if (wantsValue) {
    directive = kFileNames;
  } else if (dashes) {
    // nothing after "--"
  } else if (partial.starts_with("--") && eq != std::string_view::npos) {
    // --name=value: the flag's fixed values, or file names
    const std::string_view head = partial.substr(0, eq + 1);
    // Example: partial "--human=t" gives head "--human=" and the name "human". As a Bool it yields
    // "--human=true", which starts with the partial and is kept, and "--human=false", which is
    // dropped. An unknown flag gets no candidates and file names.
    auto f = lookup(*cmd, partial.substr(2, eq - 2));
    auto values = f ? fixedValues(f->flag) : std::span<const std::string_view>{};
    if (values.empty()) directive = kFileNames;
    for (std::string_view v : values) {
      std::string candidate = std::string(head) + std::string(v);
      if (candidate.starts_with(partial)) out.push_back(std::move(candidate));
    }
  } else if (partial.starts_with("-")) {
    // Only the long form is offered, hidden flags left out. A partial "-" matches every flag
    // eachFlag yields.
    eachFlag(*cmd, [&](const FlagRef& f) {
      std::string candidate = "--" + std::string(f.flag.name);
      if (!f.flag.hidden && candidate.starts_with(partial)) out.push_back(std::move(candidate));
    });
  } else if (!stopped) {
    for (const Node* c : cmd->children()) {
      // help is offered even when available is false for it.
      if (!available(*c) && c != &kHelpCmd) continue;
      if (name(*c).starts_with(partial)) out.emplace_back(name(*c));
    }
  }
  // Sorted, so the shells get one stable order whatever the order of the tree.
  std::sort(out.begin(), out.end());
  std::string text;
  for (const auto& line : out) text += line + "\n";
  text += ":" + std::to_string(directive) + "\n";
  return text;
}

// bash splits `--name=value` at the '=', so the loop joins the pieces back into the one word qzcli
// expects. Because bash replaces only the text after the '=', that prefix is cut from each
// candidate. Directive 4 with no candidate turns off the `-o default` file-name fallback.
extern const std::string_view kBashCompletion = R"sh(# bash completion for qzcli                                -*- shell-script -*-
#
# Asks qzcli itself for the candidates: `qzcli __complete <words> <current word>` prints one
# candidate per line and a last line ":<directive>" (4: no file-name completion; otherwise
# bash completes file names when there is no candidate).

_qzcli_complete() {
    local out line directive=0 prefix=''
    local -a typed=()
    local i word
    COMPREPLY=()
    # bash splits --name=value at the '='; qzcli reads it as one word.
    for ((i = 1; i <= COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if (( ${#typed[@]} > 0 )) && [[ ${typed[-1]} == -* && ( $word == '=' || ${typed[-1]} == *= ) ]]; then
            typed[-1]+=$word
        else
            typed+=("$word")
        fi
    done
    # bash replaces only the part after the '='
    [[ ${typed[-1]} == -*=* ]] && prefix=${typed[-1]%%=*}=
    out=$("${COMP_WORDS[0]}" __complete "${typed[@]}" 2>/dev/null) || return 0
    while IFS='' read -r line; do
        case "$line" in
            :*) directive=${line#:} ;;
            '') ;;
            *) COMPREPLY+=("${line#"$prefix"}") ;;
        esac
    done <<< "$out"
    if (( (directive & 4) != 0 && ${#COMPREPLY[@]} == 0 )); then
        compopt +o default 2>/dev/null
    fi
    return 0
}

complete -o default -F _qzcli_complete qzcli
)sh";

// zsh adds the candidates unchanged. With none and bit 4 clear, compset drops a `--name=` prefix
// before _files completes the value.
extern const std::string_view kZshCompletion = R"sh(#compdef qzcli
# zsh completion for qzcli
#
# Asks qzcli itself for the candidates: `qzcli __complete <words> <current word>` prints one
# candidate per line and a last line ":<directive>" (4: no file-name completion; otherwise
# zsh completes file names when there is no candidate).

_qzcli() {
    local -a typed candidates
    local out line directive=0
    typed=("${(@)words[2,CURRENT]}")
    out=$("${words[1]}" __complete "${typed[@]}" 2>/dev/null) || return 1
    for line in "${(@f)out}"; do
        case "$line" in
            :*) directive=${line#:} ;;
            '') ;;
            *) candidates+=("$line") ;;
        esac
    done
    if (( ${#candidates} > 0 )); then
        compadd -- "${candidates[@]}"
        return 0
    fi
    if (( (directive & 4) == 0 )); then
        # the value of --name=value
        [[ $PREFIX == -*=* ]] && compset -P '*='
        _files
        return
    fi
    return 1
}

if [ "$funcstack[1]" = "_qzcli" ]; then
    _qzcli "$@"
else
    compdef _qzcli qzcli
fi
)sh";

// fish has file completion turned off for qzcli (`-f`). With no candidate and bit 4 clear, the
// function completes paths itself and puts the `--name=` prefix back on each one.
extern const std::string_view kFishCompletion = R"sh(# fish completion for qzcli
#
# Asks qzcli itself for the candidates: `qzcli __complete <words> <current word>` prints one
# candidate per line and a last line ":<directive>" (4: no file-name completion; otherwise
# file names are offered when there is no candidate).

function __qzcli_complete
    set -l typed (commandline -opc)
    set -l prog $typed[1]
    set -e typed[1]
    set -l current (commandline -ct)
    set -l directive 0
    set -l found 0
    for line in ($prog __complete $typed "$current" 2>/dev/null)
        switch $line
            case ':*'
                set directive (string sub -s 2 -- $line)
            case '*'
                set found 1
                echo $line
        end
    end
    if test $found -eq 0; and test (math "bitand($directive, 4)") -eq 0
        # the value of --name=value
        set -l prefix (string match -r -- '^-[^=]*=' $current)
        set -l value (string replace -r -- '^-[^=]*=' '' $current)
        for path in (__fish_complete_path $value)
            echo "$prefix$path"
        end
    end
end

complete -c qzcli -e
complete -c qzcli -f -a '(__qzcli_complete)'
)sh";

// PowerShell leaves out an empty current word, so the script passes one explicitly. It is '' under
// 7.3 or later with non-legacy argument passing and '""' otherwise, so the partial is always the
// last word. This script never reads the directive.
extern const std::string_view kPowershellCompletion = R"(# powershell completion for qzcli
#
# Asks qzcli itself for the candidates: `qzcli __complete <words> <current word>` prints one
# candidate per line and a last line ":<directive>".

Register-ArgumentCompleter -Native -CommandName 'qzcli' -ScriptBlock {
    param($WordToComplete, $CommandAst, $CursorPosition)
    $prog = $CommandAst.CommandElements[0].Extent.Text
    $typed = @()
    foreach ($element in ($CommandAst.CommandElements | Select-Object -Skip 1)) {
        if ($element.Extent.StartOffset -ge $CursorPosition) { break }
        $typed += $element.Extent.Text
    }
    if ($WordToComplete -eq '') {
        if ($PSVersionTable.PSVersion -ge [version]'7.3' -and $PSNativeCommandArgumentPassing -ne 'Legacy') {
            $typed += ''
        } else {
            $typed += '""'
        }
    }
    $out = & $prog __complete @typed 2>$null
    foreach ($line in $out) {
        if ($line -eq '' -or $line.StartsWith(':')) { continue }
        [System.Management.Automation.CompletionResult]::new($line, $line, 'ParameterValue', $line)
    }
}
)";

}  // namespace qz::cli::tree
