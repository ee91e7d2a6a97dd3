// `qzcli schema`: the command tree as one JSON document or as an outline.
#pragma once

#include <cstdint>
#include <string>

#include "cli/command.hpp"
#include "core/json.hpp"

namespace qz::cmd::schema {

// The tree below `root`, `depth` levels deep (0: no limit; negative: the root alone), with
// the keys path, short, long, flags and subcommands; children in name order, leaving out
// hidden commands and the generated `help` and `completion`.
// The JSON text of that tree, in PrintJSON's layout; BuildSchema is it parsed.
std::string WriteSchema(const cli::Node& root, int64_t depth);
json::Node BuildSchema(const cli::Node& root, int64_t depth);
std::string WriteSchema(const cli::Command& root, int64_t depth);
json::Node BuildSchema(const cli::Command& root, int64_t depth);

// The outline of a built tree: one "label  short help" line per node, short helps in column 37
// (at least two blanks after the label), "—" for an empty short help.
std::string renderHuman(const json::Node& tree);

}  // namespace qz::cmd::schema
