// Raw downloads: telling a file from the platform's envelope, and writing the file out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/client.hpp"
#include "core/error.hpp"

namespace qz::download {

// What to do with a code-0 JSON envelope on a download endpoint.
enum class OnJSONSuccess {
  Refuse,  // "unexpected JSON success envelope from <path>"
  Accept,  // success without file bytes; `data` kept
};

// How a failed write of the file reads.
enum class WriteError {
  Own,      // the writer's own error ("write PATH: no space left on device", "open DIR: ...")
  Wrapped,  // "write PATH: %w" around it, unless it already starts with "write PATH: "
};

// How a file is written: its mode, the verb of the "wrote %d bytes to %s" line, and how a
// failed write reads.
struct OutFile {
  unsigned mode = 0644;
  std::string_view verb = "wrote";
  WriteError error = WriteError::Own;
};

struct Downloaded {
  bool is_file = false;  // the answer is the file itself
  std::string content_type;
  std::string raw;      // the body as received (the file's bytes when is_file), unless written
  std::string data;     // the envelope's raw `data` on an accepted code-0 answer
  bool written = false;  // the file went straight to the file asked for, as it arrived
  int64_t bytes = 0;     // the file's size, written or held
};

// The answer of a download endpoint (Client::GetRaw). A content type without
// "application/json" (in any case) means the body is the file, but only with a status
// of 200-299: any other status (a redirect, which is never followed, a 404 page) fails
// with "download: http %d: %s" and the body cut to 300 bytes + "...", so that nothing is
// written. Otherwise the envelope: "decode JSON envelope: %w body=%s" (the same cut),
// non-zero code -> API error, code 0 -> per `onSuccess`. The body is moved, never copied.
Result<Downloaded> Parse(core::RawResponse answer, std::string_view endpointPath, OnJSONSuccess onSuccess);

// GET of a download endpoint and Parse of its answer. With a file named in `out` (neither
// "" nor "-"), a file answer streams into it as it arrives, through the atomic writer, and
// comes back `written`: a transfer cut part-way leaves the old file and no temporary file.
// An envelope is held in memory as without `out`.
Result<Downloaded> Get(const core::Client& c, std::string_view path, const core::Query& q, OnJSONSuccess onSuccess,
                       const std::string& out = "", const OutFile& how = {.error = WriteError::Wrapped});

// The two download conventions:
// required --out: "-" writes the bytes alone to stdout ("write stdout: %w"); else the file
// (0644, "write PATH: %w", through fsutil's atomic writer) and a JSON object
// {"bytes","content_type","path"} on stdout, or when `human` (the caller's output mode)
// `humanLine` and a newline on stderr.
Status writeRequiredOut(const std::string& out, const Downloaded& r, bool human, std::string_view humanLine);
// optional --out: empty writes the bytes to stdout; else the file (0644) and
// "wrote %d bytes to %s" on stderr. `how` varies the file's mode, the verb of that line and
// whether a failed write reads "write PATH: %w" (exports written from an envelope's field).
Status writeOptionalOut(const std::string& out, std::string_view bytes, const OutFile& how = {});
// The same for a download's file, which may already be written.
Status writeOptionalOut(const std::string& out, const Downloaded& r, const OutFile& how = {});
// The file alone, without the line on stderr.
Status writeOutFile(const std::string& out, std::string_view bytes, const OutFile& how = {});

}  // namespace qz::download
