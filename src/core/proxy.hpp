// Which requests go through a proxy, and how a failed connection to one is told.
#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/curl_loader.hpp"

namespace qz::core::proxy {

// Whether a host (without brackets or port) is this machine's own: the name "localhost", or an
// IP literal in 127.0.0.0/8 or ::1 (an IPv4-mapped one too). Any other name, "127.x.example"
// or "localhost.example" among them, is not.
bool isLoopback(std::string_view host);

// The host (without brackets) and port (given, else the scheme's) of an http or https URL.
struct Endpoint {
  std::string host;
  std::string port;
};
Endpoint endpointOf(std::string_view url);

// "host:port", with brackets around an IPv6 host.
std::string hostPort(std::string_view host, std::string_view port);

// Requests go through the proxies the environment names (curl reads them), except to a
// loopback host, which is always reached directly.
void route(const curl::Api& api, CURL* handle, std::string_view host);

// Where a transfer to `to` failed before it reached a proxy it was sent through (the proxy's
// name did not resolve, or its connection failed): the reason in Go's words, such as
// "proxyconnect tcp: dial tcp 127.0.0.1:3999: connect: connection refused". Nothing when the
// failure was not on the way to a proxy.
std::optional<std::string> failure(CURLcode rc, const char* errbuf, long osErrno, const Endpoint& to);

// An error text of libcurl's as the program shows it: the password of a proxy the environment
// names, quoted as it stands there, and of any "scheme://..." URL in it (up to a blank or a
// quote), shows as "***" after the user name (see redactURL).
std::string shownError(std::string_view text);

}  // namespace qz::core::proxy
