// Uploads of a local file by multipart form: the signature (given, or the file's MD5), one
// file part named after the last element of the path, then PostMultipart. The file is
// streamed from disk by the client, never held in memory.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/client.hpp"
#include "core/error.hpp"
#include "core/input.hpp"

namespace qz::core {

// The signature of an upload: the form field that carries it and the user's value (empty:
// the MD5 of the file is computed).
struct UploadSignature {
  std::string field;
  std::string given;
};

// The last element of a path: the text after the last '/' or '\'.
std::string uploadFileName(std::string_view path);

// A local file to upload. It is opened without waiting, so that a FIFO with no writer never
// blocks a command (it reads as empty), and read as often as it can be:
// - a regular file is read where it lies, for its MD5 and again to send it;
// - anything else (a pipe, a process substitution, a FIFO, a device) gives its bytes once.
//   When its MD5 is needed they are copied, in that same pass, into an unlinked temporary
//   file ($TMPDIR, else /tmp) and sent from there. With the signature known, a pipe is
//   streamed as its bytes come, once a first one is there; a device, which cannot be looked
//   into without taking its bytes, is copied first all the same.
class LocalFile {
 public:
  explicit LocalFile(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }

  // Opens the file unless it is open: "open PATH: <reason>".
  Status open();
  // The MD5 of the content as 32 lower-case hex digits, the file opened first when it is not.
  // Errors of opening and reading as they are ("open PATH: no such file or directory"), or
  // wrapped in the prefixes when given (openPrefix "open file" gives "open file: %w"); those
  // of the temporary copy as they are ("write /tmp: no space left on device").
  Result<std::string> md5(std::string_view openPrefix = {}, std::string_view readPrefix = {});
  // The part that sends the content as the form field `field`, the file opened first when it
  // is not. Content that is not a regular file and gives no bytes is refused rather than sent
  // empty, naming the flag that upload commands take the file by (the field's name with '-'
  // for '_'): "--image-file: /x/fifo gave no data (not a regular file; a FIFO with no writer
  // reads as empty)". That is known only once it has been read: a pipe is waited on until its
  // first byte or its end (its writer gone), so a writer that closes it late or at once is
  // refused the same; a device is copied (errors as md5's). An empty regular file is sent as
  // it is.
  Result<MultipartFile> part(std::string_view field);

 private:
  using Piece = std::function<Status(std::string_view)>;
  // Makes the temporary copy from what `read` hands to the piece writer it is given.
  Status copy(const std::function<Status(const Piece&)>& read);

  std::string path_;
  std::optional<input::Opened> opened_;
  input::Fd copy_;  // the temporary copy of content that can be read once, when made
};

// Sends `fields` and `file` as the part `fileField` to `endpoint`.
// With a signature: "compute MD5 of %s: %w" when the digest fails; then the file must open
// for reading ("open %s: %w", naming `openName` when given, else the path). Both fail before
// anything is sent. The wrapped error is the system's own, which names the path, so the path
// is never lost: "open /x/a.csv: open /x/a.csv: no such file or directory", or with openName
// "file", "open file: open /x/a.csv: no such file or directory".
// Uploads whose signature is worked out before a dry run (so that the dry run shows it) pass
// no signature here and carry it in `fields`, which are all sent as they are, and pass the
// LocalFile they took the MD5 of, so that its content is read once:
//   uploadLocalFile(c, "/x/upload/", {{"id", id}, {"file_signature", sig}}, "file", file,
//                   std::nullopt, "file");
Result<Data> uploadLocalFile(const Client& c, std::string_view endpoint, FormFields fields,
                             std::string_view fileField, LocalFile& file,
                             const std::optional<UploadSignature>& sign, std::string_view openName = {});
// The same for the file at `localPath`.
Result<Data> uploadLocalFile(const Client& c, std::string_view endpoint, FormFields fields,
                             std::string_view fileField, const std::string& localPath,
                             const std::optional<UploadSignature>& sign, std::string_view openName = {});

}  // namespace qz::core
