// File-system helpers whose errors read like the platform's ("open PATH: no such file or
// directory").
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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
// The same, with a file that does not exist read as no text (and no error made for it).
Result<std::optional<std::string>> readFileIfExists(const std::string& path);
// Creates a folder and its missing parents with the given mode.
Status mkdirAll(const std::string& path, unsigned mode);
// The folder for temporary files: $TMPDIR, else /tmp.
std::string temporaryDir();
// A file in `dir` that has no name (a named one removed at once where the file system has no
// unnamed files), open for reading and writing, so that nothing is left behind whatever ends
// the program: "open DIR: <reason>".
Result<int> unnamedFile(const std::string& dir);

// The one writer of the files the program writes (credentials, downloads, exports). A
// regular file, or a new one, is replaced atomically: a temporary file in the same folder,
// then rename, so the target is never left partial and an existing file survives a failed
// write. A new file gets `mode` less the umask, a replaced one keeps its own mode. A signal
// that ends the process during the write removes the temporary file first, then ends the
// process as it would have. A file-size limit (ulimit -f) does not end the process: the write fails with
// "file too large". A folder that takes no temporary file, holding a target that may be
// written, has the target written in place, and only once the whole content is in hand
// (streamed content waits in an unnamed file in $TMPDIR, else /tmp, else memory), and once
// room for all of it is reserved in the target, so that a failed transfer or a content beyond
// the size limit, the disk or the quota leaves the old file whole ("write PATH: no space left
// on device"); a failure while the target is being rewritten says so ("write PATH: <reason>
// (written in place, the file may be incomplete)"), and a signal that ends the process waits
// from the target's cut to the end of its copy, so that it leaves the file wholly old or new. A symbolic link is followed and the file it leads to replaced,
// the link kept. An existing target that is not a regular file (a FIFO, a terminal,
// /dev/null, a link to /proc/self/fd/1) is opened and written directly. Errors name the path
// as given ("open PATH: is a directory", "write PATH: no space left on device"), or the
// folder when the temporary file failed ("open DIR: permission denied").
//
// ModeRule::Exact gives the file exactly `mode` whether new or replaced (the credentials:
// a secret is never left readable by others, whatever the umask or the file had).
enum class ModeRule { Create, Exact };
Status writeFileAtomic(const std::string& path, std::string_view bytes, unsigned mode,
                       ModeRule rule = ModeRule::Create);
// The writer's steps: create, write the content, then commit; a file never committed is
// removed with its object and the target stays as it was.
class AtomicFile {
 public:
  // How the content comes. Streamed: piece by piece, through fd() or append(), then
  // commit(). Whole: at once, to commit(bytes), which writes a target rewritten in place
  // straight from them (fd() is then -1 until commit).
  enum class Content { Streamed, Whole };
  static Result<AtomicFile> create(const std::string& path, unsigned mode, ModeRule rule = ModeRule::Create,
                                   Content content = Content::Streamed);
  AtomicFile(AtomicFile&& other) noexcept;
  AtomicFile& operator=(AtomicFile&&) = delete;
  ~AtomicFile();

  int fd() const { return fd_; }
  // Writes a piece of the content ("write PATH: %w"-free: errno tells why it failed) and
  // starts writing it back to the disk, so that the sync of commit finds little left to do.
  bool append(std::string_view bytes);
  // A failed write of the content: "write PATH: <reason>". When the content waits in the
  // folder of temporary files for a target rewritten in place, a full disk or quota there
  // names that folder ("write /tmp: no space left on device"): it is the place that is full.
  Error writeError(int errnum) const;
  // Mode, sync, close and rename over the target (or the target rewritten in place).
  Status commit();
  // The whole content, then commit ("write PATH: <reason>" when the write fails).
  Status commit(std::string_view bytes);

 private:
  AtomicFile() = default;
  void abandon();
  Status commitInPlace(std::string_view bytes);
  std::string path_, target_, dir_, tmp_;
  std::string holding_;  // the folder where streamed content waits for an in-place rewrite
  int fd_ = -1;
  int targetFd_ = -1;  // a target rewritten in place at commit, from fd_ or commit's bytes
  int slot_ = -1;  // in the table of temporary files removed on a signal
  int64_t written_ = 0, flushed_ = 0;  // bytes appended, and handed to write-back
  unsigned mode_ = 0;
  bool setMode_ = false;
  bool direct_ = false;  // no temporary file beside the target: nothing to rename or remove
};

// The same with the content streamed by `fill` into the open file descriptor (a long
// download); an error of `fill` is returned as it is and leaves the target as it was.
Status writeFileAtomicWith(const std::string& path, unsigned mode, const std::function<Status(int fd)>& fill,
                           ModeRule rule = ModeRule::Create);

}  // namespace qz::fsutil
