#include "core/download.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "core/client.hpp"
#include "core/fsutil.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/json.hpp"
#include "core/md5.hpp"
#include "core/output.hpp"

namespace qz::download {

namespace {

Error prefixed(std::string_view prefix, Error e) { return prefix.empty() ? e : wrap(prefix, e); }

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

Status writeStdout(std::string_view bytes) {
  io::out(bytes);
  if (auto e = io::stdoutError()) return std::unexpected(std::move(*e));
  return {};
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
  auto digest = md5::Digest::start();
  if (!digest) return {};
  digest->update(bytes);
  return digest->hex();
}

Result<std::string> fileMD5(const std::string& path, std::string_view openPrefix, std::string_view readPrefix) {
  Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) return fail(prefixed(openPrefix, fsutil::pathError("open", path, errno)));
  QZ_TRY_ASSIGN(auto digest, md5::Digest::start());
  char buf[64 * 1024];
  for (;;) {
    ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(prefixed(readPrefix, fsutil::pathError("read", path, errno)));
    }
    if (n == 0) break;
    digest.update(std::string_view(buf, static_cast<size_t>(n)));
  }
  return digest.hex();
}

Result<Downloaded> Parse(std::string_view body, std::string_view contentType, std::string_view endpointPath,
                         OnJSONSuccess onSuccess) {
  Downloaded r;
  r.content_type.assign(contentType);
  r.raw.assign(body);
  if (contentType.find("application/json") == std::string_view::npos) {
    r.is_file = true;
    r.file.assign(body);
    return r;
  }
  auto env = core::decodeEnvelope(body);
  if (!env) return fail("decode JSON envelope: " + env.error().text() + " body=" + core::cutBody(body, 300));
  if (env->code != 0) return fail(Error::fromApi(ApiError{env->code, env->message, env->request_id}));
  if (onSuccess == OnJSONSuccess::Refuse)
    return fail("unexpected JSON success envelope from " + std::string(endpointPath));
  r.data = std::move(env->data);
  return r;
}

Status writeFileAtomic(const std::string& path, std::string_view bytes, mode_t mode) {
  struct stat st{};
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return fail(fsutil::pathError("open", path, EISDIR));

  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  // Hidden, beside the target (so the rename stays on one file system), and short enough
  // for any name the target itself may have.
  std::string tmp = dir + "/." + base.substr(0, 200) + ".tmp-XXXXXX";

  const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return fail(fsutil::pathError("open", path, errno));
  const char* op = nullptr;  // the step that failed
  int err = 0;
  auto check = [&](bool ok, const char* step) {
    if (!ok && !op) {
      op = step;
      err = errno;
    }
  };
  check(fsutil::writeAll(fd, bytes), "write");
  check(op || ::fchmod(fd, mode) == 0, "chmod");
  check(op || ::fsync(fd) == 0, "sync");
  check(::close(fd) == 0, "close");
  check(op || ::rename(tmp.c_str(), path.c_str()) == 0, "rename");
  if (op) {
    ::unlink(tmp.c_str());
    return fail(fsutil::pathError(op, path, err));
  }
  return {};
}

Status writeRequiredOut(const std::string& out, const Downloaded& r, std::string_view humanLine) {
  if (out == "-") {
    if (auto st = writeStdout(r.file); !st) return failWrap("write stdout", st.error());
    return {};
  }
  if (auto st = writeFileAtomic(out, r.file, 0644); !st) return failWrap("write " + out, st.error());
  if (output::IsHuman()) {
    io::errln(humanLine);
    return {};
  }
  json::Node summary = json::Node::object();
  summary.members.emplace_back("bytes", json::Node::fromInt(static_cast<int64_t>(r.file.size())));
  summary.members.emplace_back("content_type", json::Node::fromString(r.content_type));
  summary.members.emplace_back("path", json::Node::fromString(out));
  return output::PrintJSON(summary);
}

Status writeOptionalOut(const std::string& out, std::string_view bytes) {
  if (out.empty()) return writeStdout(bytes);
  QZ_TRY(writeFileAtomic(out, bytes, 0644));
  gofmt::errf("wrote %d bytes to %s\n", static_cast<long long>(bytes.size()), out);
  return {};
}

}  // namespace qz::download
