#include "core/upload.hpp"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "core/fsutil.hpp"
#include "core/md5.hpp"

namespace qz::core {

namespace {

// Holds the file open for the duration of the upload.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

 private:
  int fd_;
};

}  // namespace

std::string uploadFileName(std::string_view path) {
  const auto cut = path.find_last_of("/\\");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

Result<Data> uploadLocalFile(const Client& c, std::string_view endpoint, FormFields fields,
                             std::string_view fileField, const std::string& localPath,
                             const std::optional<UploadSignature>& sign, std::string_view openName) {
  if (sign) {
    std::string signature = sign->given;
    if (signature.empty()) {
      auto digest = md5::fileMD5(localPath);
      if (!digest) return failWrap("compute MD5 of " + localPath, digest.error());
      signature = std::move(*digest);
    }
    fields.emplace_back(sign->field, std::move(signature));
  }
  const int fd = ::open(localPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return failWrap("open " + (openName.empty() ? localPath : std::string(openName)),
                    fsutil::pathError("open", localPath, errno));
  OpenFile held(fd);
  const std::vector<MultipartFile> files{
      MultipartFile{std::string(fileField), uploadFileName(localPath), localPath, {}}};
  return c.PostMultipart(endpoint, fields, files);
}

}  // namespace qz::core
