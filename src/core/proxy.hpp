// Which proxy a request goes through, decided by the program from the environment (the rules
// of Go's http.ProxyFromEnvironment) and handed to libcurl, which reads no variable itself.
#pragma once

#include <curl/curl.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/curl_loader.hpp"
#include "core/error.hpp"
#include "core/url.hpp"

namespace qz::core::proxy {

// Whether a host (without brackets or port) is this machine's own: the name "localhost", or an
// IP literal in 127.0.0.0/8 or ::1 (an IPv4-mapped one too). Any other name, "127.x.example"
// or "localhost.example" among them, is not.
bool isLoopback(std::string_view host);

// A proxy a request goes through.
struct Proxy {
  std::string scheme;  // "http", "https" or "socks5" (the proxy resolves the target's name)
  std::string host;    // without brackets
  std::string port;    // given, else the scheme's: 80, 443, 1080
  std::optional<std::string> user;  // decoded, with the password: the setting has user information
  std::string password;
  // Whether Go's SOCKS dialer logs in with these credentials when the proxy asks for a login: a
  // user name and a password, neither empty nor over 255 bytes (what a SOCKS5 login carries).
  bool loginUsable() const;
  // Its host stands where the setting is masked (between the ':' after the scheme and a later
  // '@'): what the user meant as part of a password may have been read as the host, so an
  // error names it "***".
  bool concealed = false;
  std::string shownHost() const { return concealed ? "***" : host; }
  std::string shownAddress() const;  // "host:port" as an error names it
};

// An environment variable's value, "" when unset.
using Environment = std::function<std::string(std::string_view)>;

// The proxy a request to `url` goes through, or none:
// - HTTPS_PROXY, else https_proxy, for an https URL; HTTP_PROXY, else http_proxy, for an http
//   one (the first set and not empty); no other variable. An http URL with such a setting in a
//   CGI program (REQUEST_METHOD set) fails ("refusing to use HTTP_PROXY value in CGI
//   environment; see golang.org/s/cgihttpproxy").
// - Never for the host localhost or a loopback IP literal, nor for a host NO_PROXY (else
//   no_proxy) excepts: a comma-separated list, case-insensitive, blanks trimmed, of "*" (every
//   host), IP addresses, CIDR blocks, and domain names matching themselves and their
//   subdomains (".domain" and "*.domain" their subdomains only), each with an optional ":port"
//   that the request's port (the scheme's when the URL gives none) must then equal. A name
//   matches by its text, an IP host (without brackets) too: "2" and ".0.2.2" match 192.0.2.2.
// - A setting that does not start with "scheme://" is read as "http://" followed by all of it
//   (a "://" further on is no scheme's): "proxy.example:3128" is http://proxy.example:3128.
//   Its authority runs to the first '/', '?' or '#'; the user information (read only there)
//   is the authority's part before its last '@': "http://u:pw@proxy:3128/p@q" is the proxy
//   proxy:3128 with user u and password pw.
//   Schemes are http, https, socks5 and socks5h; any other, a setting that names no usable
//   host and port (http, https or socks5, in any case, followed by a ':' but no "//" among
//   them: "socks5:u:pw@proxy:1080"), or one Go's URL parser refuses (a control byte anywhere;
//   user information holding more than ASCII letters, digits, "-._:~!$&'()*+,;=@" and
//   escapes; a '%' that starts no escape of two hex digits outside the query) or libcurl could
//   not pass on whole ("%00" in the user information) is used for nothing and fails with the
//   setting between single quotes, its password masked and its bytes escaped as Go's %q
//   escapes them ("\n", "\x1b", "\xff"): "Unsupported proxy scheme for
//   'ftp://user:***@host:3128'", "Unsupported proxy syntax in '...'". The mask covers all from
//   the first ':' after the "scheme://" (or the setting's start) to the setting's last '@', so
//   that no part of a password shows wherever its ':', '@', '/', '?' and '#' fall:
//   'ftp://u/x:***@host', 'https://u:***@host/%zz' for "https://u:P@W/x@host/%zz".
Result<std::optional<Proxy>> forURL(std::string_view url, const Environment& env);

// Hands the choice to a transfer: the proxy and its credentials (sent as they are, with no
// escape decoded a second time), or none at all. A SOCKS5 proxy is greeted as Go's dialer
// greets it: offered "no authentication", and a login too whenever the setting has user
// information. A login Go's dialer refuses (see loginUsable) reaches the proxy in no part: the
// transfer fails where the proxy asks for it, before anything of it is sent (see
// refusedLogin), and goes on where the proxy asks for none.
void apply(const curl::Api& api, CURL* handle, const std::optional<Proxy>& proxy);

// The failure of a transfer to `to` through `proxy` that libcurl ended (with `rc`, and
// `proxyError` its CURLINFO_PROXY_ERROR) where the SOCKS5 proxy asked for a login that Go's
// dialer refuses, in that dialer's words: "socks connect tcp PROXY:PORT->HOST:PORT: invalid
// username/password" (the request's host, and its port or its scheme's); nothing for any other.
std::optional<std::string> refusedLogin(const Proxy& proxy, const Endpoint& to, CURLcode rc, long proxyError);

// An error text of libcurl's as the program shows it: a proxy setting the environment names,
// quoted as it stands there, masked as a refusal masks it, and the password of any
// "scheme://..." URL in it (up to a blank or a quote) shown as "***" after the user name (see
// redactURL).
std::string shownError(std::string_view text);

}  // namespace qz::core::proxy
