// Shell completion: the scripts of `qzcli completion <shell>` and the hidden `__complete` entry
// they call. Protocol: `qzcli __complete <words typed so far> <partial word>` prints one
// candidate per line, then a last line ":<directive>" (4: do not fall back to file names).
#include <algorithm>

#include "cli/tree.hpp"

namespace qz::cli::tree {

std::string complete(std::span<const std::string_view> words) {
  std::string_view partial;
  std::span<const std::string_view> typed;
  if (!words.empty()) {
    partial = words.back();
    typed = words.first(words.size() - 1);
  }
  const Command* cmd = &Root();
  bool stopped = false, wantsValue = false, dashes = false;
  for (size_t i = 0; i < typed.size(); ++i) {
    std::string_view s = typed[i];
    if (s == "--") {
      dashes = true;
      break;
    }
    if (s.size() > 1 && s[0] == '-') {
      if (consumesNext(*cmd, s)) {
        if (i + 1 < typed.size()) ++i;
        else wantsValue = true;
      }
      continue;
    }
    if (stopped || s.empty()) continue;
    if (const Command* c = child(*cmd, s)) cmd = c;
    else stopped = true;
  }

  std::vector<std::string> out;
  if (!wantsValue && !dashes) {
    if (partial.starts_with("-")) {
      eachFlag(*cmd, [&](const Flag& f) {
        std::string candidate = "--" + std::string(f.name);
        if (!f.hidden && candidate.starts_with(partial)) out.push_back(std::move(candidate));
      });
    } else if (!stopped) {
      for (const Command* c : children(*cmd)) {
        if (!available(*c) && c != &kHelpCmd) continue;
        if (name(*c).starts_with(partial)) out.emplace_back(name(*c));
      }
    }
  }
  std::sort(out.begin(), out.end());
  std::string text;
  for (const auto& line : out) text += line + "\n";
  text += ":4\n";
  return text;
}

extern const std::string_view kBashCompletion = R"(# bash completion for qzcli                                -*- shell-script -*-
#
# Asks qzcli itself for the candidates: `qzcli __complete <words> <current word>` prints one
# candidate per line and a last line ":<directive>" (4: no file-name completion).

_qzcli_complete() {
    local out line directive=0
    COMPREPLY=()
    out=$("${COMP_WORDS[0]}" __complete "${COMP_WORDS[@]:1:COMP_CWORD}" 2>/dev/null) || return 0
    while IFS='' read -r line; do
        case "$line" in
            :*) directive=${line#:} ;;
            '') ;;
            *) COMPREPLY+=("$line") ;;
        esac
    done <<< "$out"
    if (( (directive & 4) != 0 && ${#COMPREPLY[@]} == 0 )); then
        compopt +o default 2>/dev/null
    fi
    return 0
}

complete -o default -F _qzcli_complete qzcli
)";

extern const std::string_view kZshCompletion = R"(#compdef qzcli
# zsh completion for qzcli
#
# Asks qzcli itself for the candidates: `qzcli __complete <words> <current word>` prints one
# candidate per line and a last line ":<directive>" (4: no file-name completion).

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
        _files
    fi
    return 1
}

if [ "$funcstack[1]" = "_qzcli" ]; then
    _qzcli "$@"
else
    compdef _qzcli qzcli
fi
)";

extern const std::string_view kFishCompletion = R"(# fish completion for qzcli
#
# Asks qzcli itself for the candidates: `qzcli __complete <words> <current word>` prints one
# candidate per line and a last line ":<directive>".

function __qzcli_complete
    set -l typed (commandline -opc)
    set -l prog $typed[1]
    set -e typed[1]
    set -l current (commandline -ct)
    for line in ($prog __complete $typed "$current" 2>/dev/null)
        switch $line
            case ':*'
                continue
            case '*'
                echo $line
        end
    end
end

complete -c qzcli -e
complete -c qzcli -f -a '(__qzcli_complete)'
)";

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
