// The credentials file and the resolution of the three settings.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "core/error.hpp"

namespace qz::config {

// The default base URL: HTTPS, the build's API host, the fixed API path.
std::string DefaultBaseURL();

struct File {
  std::string access_token;
  std::string advertiser_id;
  std::string base_url;
};

struct Resolved {
  std::string AccessToken;
  std::string AdvertiserID;
  std::string BaseURL;
  // access_token / advertiser_id / base_url -> "flag", "env:NAME", "file", "default", "unset"
  std::map<std::string, std::string> Source;
};

// $XDG_CONFIG_HOME/qzcli/credentials.json, else $HOME/.config/qzcli/credentials.json.
Result<std::string> Path();
// A missing file is an empty File; bad content gives "parse %s: %w".
Result<File> Load();
// Writes atomically (temporary file + rename), file 0600 in a 0700 folder. Returns the path.
Result<std::string> Save(const File& f);
struct Cleared {
  std::string path;
  bool removed = false;
};
Result<Cleared> Clear();

// Flag values (empty when not given), then environment, file, default.
Result<Resolved> Resolve(const std::string& flagToken, const std::string& flagAdvertiserID,
                         const std::string& flagBaseURL);

// The mask of `auth show`: "" -> "<unset>", up to 8 bytes -> "***", else first 4 + "…" + last 4
// (bytes; a character split by either cut is left out whole).
std::string mask(std::string_view secret);

}  // namespace qz::config
