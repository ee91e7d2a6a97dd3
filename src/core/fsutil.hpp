// File-system helpers whose errors read like the platform's ("open PATH: no such file or
// directory").
#pragma once

#include <string>
#include <string_view>

#include "core/error.hpp"

namespace qz::fsutil {

// An OS error number in the platform's words: the C library's text with a lower-case start
// ("connection refused", "no such file or directory").
std::string errnoText(int errnum);
// "<op> <path>: <reason>" with errnoText as the reason.
Error pathError(std::string_view op, std::string_view path, int errnum);
// Writes all bytes to a file descriptor, retrying short and interrupted writes; errno tells
// why it failed.
bool writeAll(int fd, std::string_view bytes);
// The whole file.
Result<std::string> readFile(const std::string& path);
// Creates a folder and its missing parents with the given mode.
Status mkdirAll(const std::string& path, unsigned mode);

}  // namespace qz::fsutil
