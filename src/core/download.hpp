// Upload signatures, raw download parsing and the one file writer.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

#include "core/error.hpp"

namespace qz::download {

// MD5 of a whole file as 32 lower-case hex digits. Errors of opening/reading unchanged
// ("open PATH: no such file or directory"), or wrapped with the given prefixes
// (openPrefix "open file" gives "open file: %w").
Result<std::string> fileMD5(const std::string& path, std::string_view openPrefix = {},
                            std::string_view readPrefix = {});
// MD5 of bytes as 32 lower-case hex digits (empty when libcrypto cannot be loaded).
std::string md5Hex(std::string_view bytes);

// What to do with a code-0 JSON envelope on a download endpoint.
enum class OnJSONSuccess {
  Refuse,  // "unexpected JSON success envelope from <path>"
  Accept,  // success without file bytes; `data` kept
};

struct Downloaded {
  bool is_file = false;      // the body is the file itself
  std::string content_type;
  std::string file;          // the file's bytes when is_file
  std::string raw;           // the body as received
  std::string data;          // the envelope's raw `data` on an accepted code-0 answer
};

// A content type without "application/json" (case-sensitive) means the body is the file;
// otherwise the envelope: "decode JSON envelope: %w body=%s" (cut to 300 bytes + "..."),
// non-zero code -> API error, code 0 -> per `onSuccess`.
Result<Downloaded> Parse(std::string_view body, std::string_view contentType, std::string_view endpointPath,
                      OnJSONSuccess onSuccess);

// Writes a file atomically: a temporary file in the same folder, then rename. The target is
// never left partial and an existing file survives a failed write.
Status writeFileAtomic(const std::string& path, std::string_view bytes, mode_t mode);

// The two download conventions:
// required --out: "-" writes the bytes alone to stdout ("write stdout: %w"); else the file
// (0644, "write PATH: %w") and a JSON object {"bytes","content_type","path"} on stdout, or
// in human mode `humanLine` and a newline on stderr.
Status writeRequiredOut(const std::string& out, const Downloaded& r, std::string_view humanLine);
// optional --out: empty writes the bytes to stdout; else the file (0644) and
// "wrote %d bytes to %s" on stderr.
Status writeOptionalOut(const std::string& out, std::string_view bytes);

}  // namespace qz::download
