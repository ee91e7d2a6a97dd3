#include "core/config.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/fsutil.hpp"
#include "core/gofmt.hpp"
#include "core/input.hpp"
#include "core/io.hpp"
#include "core/json.hpp"

#ifndef QZCLI_API_HOST
#define QZCLI_API_HOST "api.quazel.com"
#endif

namespace qz::config {

QZ_JSON_OMITEMPTY(File, access_token, advertiser_id, base_url)

std::string DefaultBaseURL() { return std::string("https://") + QZCLI_API_HOST + "/open_api/v1.3"; }

Result<std::string> Path() {
  std::string base = io::getenvNonEmpty("XDG_CONFIG_HOME");
  if (base.empty()) {
    std::string home = io::getenvNonEmpty("HOME");
    if (home.empty()) return fail("$HOME is not defined");
    base = home + "/.config";
  }
  return base + "/qzcli/credentials.json";
}

namespace {

// The file's text, none when there is no file. It is opened without waiting and read only
// when it is a regular file: a FIFO or a device in its place fails at once ("read PATH: not
// a regular file") instead of blocking every command, and a folder fails as its read does
// ("read PATH: is a directory").
Result<std::optional<std::string>> readIfExists(const std::string& path) {
  QZ_TRY_ASSIGN(auto opened, input::openIfExists(path));
  if (!opened) return std::nullopt;
  if (S_ISDIR(opened->mode)) return std::unexpected(fsutil::pathError("read", path, EISDIR));
  if (!opened->regular()) return fail("read " + path + ": not a regular file");
  std::string data;
  QZ_TRY(input::readPieces(opened->fd.get(), path, [&](std::string_view piece) -> Status {
    data += piece;
    return {};
  }));
  return data;
}

}  // namespace

Result<File> Load() {
  QZ_TRY_ASSIGN(auto path, Path());
  QZ_TRY_ASSIGN(auto data, readIfExists(path));
  if (!data) return File{};  // no file: nothing saved
  File f;
  if (auto st = json::decodeInto(*data, f); !st) return failWrap("parse " + path, st.error());
  return f;
}

Result<std::string> Save(const File& f) {
  QZ_TRY_ASSIGN(auto path, Path());
  QZ_TRY(fsutil::mkdirAll(path.substr(0, path.find_last_of('/')), 0700));
  QZ_TRY(fsutil::writeFileAtomic(path, json::marshalIndent(f), 0600, fsutil::ModeRule::Exact));
  return path;
}

Result<Cleared> Clear() {
  QZ_TRY_ASSIGN(auto path, Path());
  if (::unlink(path.c_str()) != 0) {
    if (errno == ENOENT) return Cleared{path, false};
    return std::unexpected(fsutil::pathError("remove", path, errno));
  }
  return Cleared{path, true};
}

namespace {

void pick(std::string& value, std::string& source, const std::string& flag, std::string_view envName,
          const std::string& fileValue) {
  if (!flag.empty()) {
    value = flag;
    source = "flag";
    return;
  }
  if (auto env = io::getenvNonEmpty(envName); !env.empty()) {
    value = std::move(env);
    source = "env:" + std::string(envName);
    return;
  }
  if (!fileValue.empty()) {
    value = fileValue;
    source = "file";
    return;
  }
  source = "unset";
}

}  // namespace

Result<Resolved> Resolve(const std::string& flagToken, const std::string& flagAdvertiserID,
                         const std::string& flagBaseURL) {
  QZ_TRY_ASSIGN(auto file, Load());
  Resolved r;
  pick(r.AccessToken, r.Source["access_token"], flagToken, "QUAZEL_ACCESS_TOKEN", file.access_token);
  pick(r.AdvertiserID, r.Source["advertiser_id"], flagAdvertiserID, "QUAZEL_ADVERTISER_ID", file.advertiser_id);
  pick(r.BaseURL, r.Source["base_url"], flagBaseURL, "QUAZEL_BASE_URL", file.base_url);
  if (r.BaseURL.empty()) {
    r.BaseURL = DefaultBaseURL();
    r.Source["base_url"] = "default";
  }
  return r;
}

std::string mask(std::string_view secret) {
  if (secret.empty()) return "<unset>";
  if (secret.size() <= 8) return "***";
  // At most 4 bytes at either end, never part of a character: the tail starts after a
  // character the 4-byte cut would split.
  std::string m(gofmt::cutBytes(secret, 4));
  m += "…";
  size_t tail = secret.size() - 4;
  if (const size_t start = gofmt::cutBoundary(secret, tail); start != tail)
    tail = start + gofmt::decodeRune(secret.substr(start)).size;
  m += secret.substr(tail);
  return m;
}

}  // namespace qz::config
