// Uploads of a local file by multipart form: the signature (given, or the file's MD5), one
// file part named after the last element of the path, then PostMultipart. The file is
// streamed from disk by the client, never held in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/client.hpp"
#include "core/error.hpp"

namespace qz::core {

// The signature of an upload: the form field that carries it and the user's value (empty:
// the MD5 of the file is computed).
struct UploadSignature {
  std::string field;
  std::string given;
};

// The last element of a path: the text after the last '/' or '\'.
std::string uploadFileName(std::string_view path);

// Sends `fields` and the file at `localPath` as the part `fileField` to `endpoint`.
// With a signature: "compute MD5 of %s: %w" when the digest fails; then the file must open
// for reading ("open %s: %w", naming `openName` when given, else the path). Both fail before
// anything is sent. The wrapped error is the system's own, which names the path, so the path
// is never lost: "open /x/a.csv: open /x/a.csv: no such file or directory", or with openName
// "file", "open file: open /x/a.csv: no such file or directory".
// Uploads whose signature is worked out before a dry run (so that the dry run shows it) pass
// no signature here and carry it in `fields`, which are all sent as they are:
//   uploadLocalFile(c, "/x/upload/", {{"id", id}, {"file_signature", sig}}, "file", path,
//                   std::nullopt, "file");
Result<Data> uploadLocalFile(const Client& c, std::string_view endpoint, FormFields fields,
                             std::string_view fileField, const std::string& localPath,
                             const std::optional<UploadSignature>& sign, std::string_view openName = {});

}  // namespace qz::core
