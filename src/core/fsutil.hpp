// File-system helpers whose errors read like the platform's ("open PATH: no such file or
// directory").
#pragma once

#include <string>
#include <string_view>

#include "core/error.hpp"

namespace qz::fsutil {

// "<op> <path>: <reason>", the reason as the C library states it with a lower-case start.
Error pathError(std::string_view op, std::string_view path, int errnum);
// The whole file.
Result<std::string> readFile(const std::string& path);
// Creates a folder and its missing parents with the given mode.
Status mkdirAll(const std::string& path, unsigned mode);

}  // namespace qz::fsutil
