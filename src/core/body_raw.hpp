// Override flags laid over a body whose values travel as JSON texts: only the top level is
// decoded, everything below it is kept as it came.
#pragma once

#include <string>
#include <string_view>

#include "core/body.hpp"
#include "core/error.hpp"

namespace qz::body {

// Decodes the body as an object of JSON texts (empty body or null: {}; "body is not a JSON
// object: %w"), the last of duplicate keys counting, sets each non-empty override, and encodes
// the object with its keys in byte order and each value compacted with <, > and & escaped.
// Unlike MergeBodyOverrides, nested objects keep their key order and their strings their
// escapes.
Result<std::string> MergeRawOverrides(std::string_view body, const Overrides& overrides);

}  // namespace qz::body
