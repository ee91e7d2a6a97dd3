#include "core/upload.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "core/fsutil.hpp"
#include "core/md5.hpp"

namespace qz::core {

namespace {

// Whether a pipe or FIFO has a byte to give, found without taking it: waits until one is
// there (true) or the pipe is at its end with no writer left (false). tee(2) copies what waits
// without taking it. Nothing when the pipe cannot be looked into.
std::optional<bool> pipeHasData(int fd) {
  int scratch[2];
  if (::pipe2(scratch, O_CLOEXEC) != 0) return std::nullopt;
  ssize_t n;
  do n = ::tee(fd, scratch[1], 1, 0);
  while (n < 0 && errno == EINTR);
  ::close(scratch[0]);
  ::close(scratch[1]);
  if (n < 0) return std::nullopt;
  return n > 0;
}

Error prefixed(std::string_view prefix, const Error& e) { return prefix.empty() ? e : wrap(prefix, e); }

// Content that gave no bytes, refused under the flag that upload commands take the file by
// (the form field's name with '-' for '_').
std::unexpected<Error> noData(std::string_view field, const std::string& path) {
  std::string flag(field);
  for (char& ch : flag)
    if (ch == '_') ch = '-';
  return fail("--" + flag + ": " + path + " gave no data (not a regular file; a FIFO with no writer reads as empty)");
}

}  // namespace

std::string uploadFileName(std::string_view path) {
  const auto cut = path.find_last_of("/\\");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

Status LocalFile::open() {
  if (opened_) return {};
  QZ_TRY_ASSIGN(opened_, input::open(path_));
  return {};
}

Result<std::string> LocalFile::md5(std::string_view openPrefix, std::string_view readPrefix) {
  if (auto st = open(); !st) return std::unexpected(prefixed(openPrefix, st.error()));
  if (opened_->regular() || copy_) {  // read where it lies, then from the start again to send it
    const int fd = copy_ ? copy_.get() : opened_->fd.get();
    QZ_TRY_ASSIGN(auto sum, md5::readMD5(fd, path_, readPrefix));
    if (::lseek(fd, 0, SEEK_SET) < 0) return std::unexpected(prefixed(readPrefix, fsutil::pathError("read", path_, errno)));
    return sum;
  }
  std::string sum;
  QZ_TRY(copy([&](const Piece& each) -> Status {
    QZ_TRY_ASSIGN(sum, md5::readMD5(opened_->fd.get(), path_, readPrefix, each));
    return {};
  }));
  return sum;
}

Status LocalFile::copy(const std::function<Status(const Piece&)>& read) {
  const std::string dir = fsutil::temporaryDir();
  QZ_TRY_ASSIGN(const int made, fsutil::unnamedFile(dir));
  input::Fd held(made);
  QZ_TRY(read([&](std::string_view piece) -> Status {
    if (!fsutil::writeAll(held.get(), piece)) return std::unexpected(fsutil::pathError("write", dir, errno));
    return {};
  }));
  if (::lseek(held.get(), 0, SEEK_SET) < 0) return std::unexpected(fsutil::pathError("read", dir, errno));
  copy_ = std::move(held);
  return {};
}

Result<MultipartFile> LocalFile::part(std::string_view field) {
  QZ_TRY(open());
  const int fd = opened_->fd.get();
  // Whether content read once gives anything: a pipe is looked into, anything else is copied
  // to find out. A folder goes as it is, for the transfer to report that it cannot be read.
  if (!opened_->regular() && !S_ISDIR(opened_->mode) && !copy_) {
    const auto hasData = S_ISFIFO(opened_->mode) ? pipeHasData(fd) : std::nullopt;
    if (hasData == false) return noData(field, path_);
    if (!hasData) QZ_TRY(copy([&](const Piece& each) { return input::readPieces(fd, path_, each); }));
  }
  struct stat st{};
  if (copy_ && ::fstat(copy_.get(), &st) == 0 && st.st_size == 0) return noData(field, path_);
  return MultipartFile{std::string(field), uploadFileName(path_), path_, {}, copy_ ? copy_.get() : fd};
}

Result<Data> uploadLocalFile(const Client& c, std::string_view endpoint, FormFields fields,
                             std::string_view fileField, LocalFile& file,
                             const std::optional<UploadSignature>& sign, std::string_view openName) {
  if (sign) {
    std::string signature = sign->given;
    if (signature.empty()) {
      auto digest = file.md5();
      if (!digest) return failWrap("compute MD5 of " + file.path(), digest.error());
      signature = std::move(*digest);
    }
    fields.emplace_back(sign->field, std::move(signature));
  }
  if (auto st = file.open(); !st)
    return failWrap("open " + (openName.empty() ? file.path() : std::string(openName)), st.error());
  QZ_TRY_ASSIGN(auto part, file.part(fileField));
  return c.PostMultipart(endpoint, fields, std::vector<MultipartFile>{std::move(part)});
}

Result<Data> uploadLocalFile(const Client& c, std::string_view endpoint, FormFields fields,
                             std::string_view fileField, const std::string& localPath,
                             const std::optional<UploadSignature>& sign, std::string_view openName) {
  LocalFile file(localPath);
  return uploadLocalFile(c, endpoint, std::move(fields), fileField, file, sign, openName);
}

}  // namespace qz::core
