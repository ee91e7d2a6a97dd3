#include "core/proxy.hpp"

#include <arpa/inet.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/client.hpp"
#include "core/fsutil.hpp"

namespace qz::core::proxy {

bool isLoopback(std::string_view host) {
  if (host == "localhost") return true;
  if (host.empty() || host.size() >= INET6_ADDRSTRLEN) return false;
  char text[INET6_ADDRSTRLEN];
  std::memcpy(text, host.data(), host.size());
  text[host.size()] = '\0';
  unsigned char a[16];
  if (::inet_pton(AF_INET, text, a) == 1) return a[0] == 127;
  if (::inet_pton(AF_INET6, text, a) != 1) return false;
  static constexpr unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  if (std::memcmp(a, kMapped, sizeof kMapped) == 0) return a[12] == 127;
  static constexpr unsigned char kLoopback6[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  return std::memcmp(a, kLoopback6, sizeof kLoopback6) == 0;
}

Endpoint endpointOf(std::string_view url) {
  Endpoint e;
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return e;
  const bool https = url.substr(0, colon).size() == 5 && (url[4] == 's' || url[4] == 'S');
  std::string_view authority = url.substr(colon + 1);
  if (authority.starts_with("//")) authority.remove_prefix(2);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority, port;
  if (authority.starts_with('[')) {
    const size_t close = authority.find(']');
    host = authority.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    if (close != std::string_view::npos && authority.substr(close + 1).starts_with(':')) port = authority.substr(close + 2);
  } else if (const size_t c = authority.rfind(':'); c != std::string_view::npos) {
    host = authority.substr(0, c);
    port = authority.substr(c + 1);
  }
  e.host.assign(host);
  e.port = port.empty() ? (https ? "443" : "80") : std::string(port);
  return e;
}

std::string hostPort(std::string_view host, std::string_view port) {
  std::string out;
  if (host.find(':') != std::string_view::npos) out.append("[").append(host).append("]");
  else out.append(host);
  return out.append(":").append(port);
}

void route(const curl::Api& api, CURL* handle, std::string_view host) {
  if (isLoopback(host)) api.easy_setopt(handle, CURLOPT_PROXY, "");
}

namespace {

// The text between `before` and `after` in `text`, when `text` holds them in that order.
std::optional<std::string_view> between(std::string_view text, std::string_view before, std::string_view after) {
  const size_t start = text.find(before);
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start + before.size());
  const size_t end = after.empty() ? text.size() : text.find(after);
  if (end == std::string_view::npos) return std::nullopt;
  return text.substr(0, end);
}

// A proxy setting with its password masked: everything between the user name and the last
// '@' (a proxy names no path, so an '@' or '/' there is the password's), with or without a
// scheme; the setting as it is when it holds no password.
std::string maskedSetting(std::string_view value) {
  const size_t sep = value.find("://");
  const size_t start = sep == std::string_view::npos ? 0 : sep + 3;
  const size_t at = value.rfind('@');
  if (at == std::string_view::npos || at < start) return std::string(value);
  const size_t colon = value.find(':', start);
  if (colon == std::string_view::npos || colon > at) return std::string(value);
  return std::string(value.substr(0, colon + 1)).append("***").append(value.substr(at));
}

// Each "scheme://..." in a text, up to a blank or a quote, as redactURL shows it.
std::string redactURLs(std::string_view text) {
  std::string out;
  size_t done = 0;
  for (size_t sep = text.find("://"); sep != std::string_view::npos; sep = text.find("://", sep + 3)) {
    size_t start = sep;
    while (start > done && (std::isalnum(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '+' ||
                            text[start - 1] == '-' || text[start - 1] == '.'))
      --start;
    if (start == sep) continue;  // no scheme before it
    size_t end = text.find_first_of(" \t\r\n'\"<>`", sep + 3);
    if (end == std::string_view::npos) end = text.size();
    out.append(text.substr(done, start - done)).append(redactURL(text.substr(start, end - start)));
    done = end;
    sep = end - 3;
  }
  return out.append(text.substr(done));
}

}  // namespace

std::string shownError(std::string_view text) {
  std::string out(text);
  // The settings curl reads for http and https requests, from the process's own environment.
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    const std::string masked = maskedSetting(value);
    if (masked == value) continue;
    for (size_t at = out.find(value); at != std::string::npos; at = out.find(value, at + masked.size()))
      out.replace(at, std::strlen(value), masked);
  }
  return redactURLs(out);
}

std::optional<std::string> failure(CURLcode rc, const char* errbuf, long osErrno, const Endpoint& to) {
  const std::string_view text = errbuf ? std::string_view(errbuf) : std::string_view();
  if (rc == CURLE_COULDNT_RESOLVE_PROXY) {
    const auto host = between(text, "Could not resolve proxy: ", "");
    if (!host) return std::nullopt;
    return "proxyconnect tcp: dial tcp: lookup " + std::string(*host) + ": no such host";
  }
  if (rc != CURLE_COULDNT_CONNECT || osErrno == 0) return std::nullopt;
  // curl names the host and port it dialled ("Failed to connect to HOST port PORT after ..."):
  // the proxy's, when the request went through one.
  const auto dialled = between(text, "Failed to connect to ", " after ");
  if (!dialled) return std::nullopt;
  const size_t sep = dialled->rfind(" port ");
  if (sep == std::string_view::npos) return std::nullopt;
  const std::string_view host = dialled->substr(0, sep), port = dialled->substr(sep + 6);
  if (host == to.host && port == to.port) return std::nullopt;
  return "proxyconnect tcp: dial tcp " + hostPort(host, port) +
         ": connect: " + fsutil::errnoText(static_cast<int>(osErrno));
}

}  // namespace qz::core::proxy
