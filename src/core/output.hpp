// The printing routines every command shares.
#pragma once

#include <string>
#include <string_view>

#include "core/error.hpp"
#include "core/json.hpp"

namespace qz::output {

// Writes the text and a newline on stdout; a failed write of stdout is the error.
Status PrintLine(std::string text);
// Re-indents raw JSON bytes with two spaces and adds "\n", in one pass over the bytes
// written in bounded pieces. Invalid or empty input: the indenter's error, nothing written.
Status PrintRawJSON(std::string_view raw);
// A value the program builds: two-space indent, <, > and & left as they are.
Status PrintJSON(const json::Node& value);
template <class T>
Status PrintJSON(const T& record) { return PrintJSON(json::toNode(record)); }

// At most n bytes: else the first n-1 bytes (fewer when that cut would split a character)
// and "…".
std::string Truncate(std::string_view s, size_t n);

}  // namespace qz::output
