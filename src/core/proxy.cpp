#include "core/proxy.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <tuple>

#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/json.hpp"
#include "core/url.hpp"

namespace qz::core::proxy {

namespace {

// An IP address: 4 bytes for IPv4 (an IPv4-mapped IPv6 address among them), else 16.
struct Address {
  int family = 0;  // 4 or 6
  unsigned char bytes[16] = {};
};

std::optional<Address> parseIP(std::string_view text) {
  if (text.empty() || text.size() >= INET6_ADDRSTRLEN) return std::nullopt;
  char s[INET6_ADDRSTRLEN];
  std::memcpy(s, text.data(), text.size());
  s[text.size()] = '\0';
  Address a;
  if (::inet_pton(AF_INET, s, a.bytes) == 1) {
    a.family = 4;
    return a;
  }
  if (::inet_pton(AF_INET6, s, a.bytes) != 1) return std::nullopt;
  static constexpr unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  a.family = std::memcmp(a.bytes, kMapped, sizeof kMapped) == 0 ? 4 : 6;
  if (a.family == 4) std::memmove(a.bytes, a.bytes + 12, 4);
  return a;
}

// Whether the first `bits` bits of two addresses of one family agree.
bool samePrefix(const Address& a, const Address& b, int bits) {
  if (a.family != b.family) return false;
  const int whole = bits / 8, rest = bits % 8;
  if (std::memcmp(a.bytes, b.bytes, static_cast<size_t>(whole)) != 0) return false;
  const unsigned mask = (0xffu << (8 - rest)) & 0xffu;
  return rest == 0 || (a.bytes[whole] & mask) == (b.bytes[whole] & mask);
}

}  // namespace

bool isLoopback(std::string_view host) {
  if (host == "localhost") return true;
  const auto ip = parseIP(host);
  if (!ip) return false;
  if (ip->family == 4) return ip->bytes[0] == 127;
  static constexpr unsigned char kLoopback6[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  return std::memcmp(ip->bytes, kLoopback6, sizeof kLoopback6) == 0;
}

namespace {

// The length of the "scheme://" a proxy setting starts with (a letter, then letters, digits,
// '+', '-' or '.'), 0 when it starts with none: such a setting is read as "http://" followed
// by all of it, as Go reads it, whatever "://" comes later.
size_t schemeLength(std::string_view value) {
  const size_t name = schemeNameLength(value);
  return name > 0 && value.substr(name).starts_with("://") ? name + 3 : 0;
}

// The authority of a proxy setting: after its "scheme://" (or all of it, read after
// "http://"), up to the first '/', '?' or '#'. Its user information is its part before its
// last '@'; an '@' after it is the path's, the query's or the fragment's.
std::string_view authorityOf(std::string_view value) {
  const std::string_view rest = value.substr(schemeLength(value));
  return rest.substr(0, rest.find_first_of("/?#"));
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
  // The settings the requests' proxies come from.
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY"}) {
    const std::string value = io::getenvNonEmpty(name);
    if (value.empty()) continue;
    // Masked as any address is: what lies between the first ':' after its "scheme://" and its
    // last '@' (see maskedRange), so that no part of a password shows wherever its ':', '@',
    // '/', '?' and '#' fall.
    const std::string masked = shownPiece(value, value);
    if (masked == value) continue;
    for (size_t at = out.find(value); at != std::string::npos; at = out.find(value, at + masked.size()))
      out.replace(at, value.size(), masked);
  }
  return redactURLs(out);
}

namespace {

std::string_view trimmed(std::string_view s) {
  constexpr std::string_view kBlank = " \t\r\n\v\f";
  const size_t first = s.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

// "host:port" split as Go's net.SplitHostPort splits it (brackets around a host holding
// colons); nothing when it is no such pair.
std::optional<std::pair<std::string_view, std::string_view>> splitHostPort(std::string_view s) {
  const size_t colon = s.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view host;
  if (s.starts_with('[')) {
    const size_t close = s.find(']');
    if (close == std::string_view::npos || close + 1 != colon) return std::nullopt;
    host = s.substr(1, close - 1);
  } else {
    host = s.substr(0, colon);
    if (host.find(':') != std::string_view::npos) return std::nullopt;
  }
  const std::string_view port = s.substr(colon + 1);
  if (host.find_first_of("[]") != std::string_view::npos || port.find_first_of("[]") != std::string_view::npos)
    return std::nullopt;
  return std::pair{host, port};
}

// An address block "IP/BITS", BITS a decimal number (leading zeros allowed: "/0024" is /24) of
// at most the address's bits; an IPv4-mapped block of at least 96 bits is the IPv4 block it
// maps.
std::optional<std::pair<Address, int>> parseCIDR(std::string_view s) {
  const size_t slash = s.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view bitsText = s.substr(slash + 1);
  const bool written6 = s.substr(0, slash).find(':') != std::string_view::npos;
  auto ip = parseIP(s.substr(0, slash));
  if (!ip || bitsText.empty()) return std::nullopt;
  const int most = written6 ? 128 : 32;
  int bits = 0;
  for (char c : bitsText) {
    if (!asciiDigit(c)) return std::nullopt;
    bits = bits * 10 + (c - '0');
    if (bits > most) return std::nullopt;
  }
  if (written6 && ip->family == 4) {
    if (bits >= 96) return std::pair{*ip, bits - 96};
    // Shorter, the block reaches past the mapped range: an IPv6 block, which holds no IPv4 host.
    Address v6;
    v6.family = 6;
    v6.bytes[10] = v6.bytes[11] = 0xff;
    std::memcpy(v6.bytes + 12, ip->bytes, 4);
    return std::pair{v6, bits};
  }
  return std::pair{*ip, bits};
}

// Whether NO_PROXY's list excepts the host (lower case) at the port.
bool excepted(std::string_view list, const std::string& host, std::string_view port) {
  const auto ip = parseIP(host);
  while (!list.empty()) {
    const size_t comma = list.find(',');
    const std::string entry = lowerASCII(trimmed(list.substr(0, comma)));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    if (entry.empty()) continue;
    if (entry == "*") return true;
    if (const auto block = parseCIDR(entry)) {
      if (ip && samePrefix(*ip, block->first, block->second)) return true;
      continue;
    }
    std::string_view name = entry, entryPort;
    if (const auto split = splitHostPort(entry)) {
      std::tie(name, entryPort) = *split;
      if (name.empty()) continue;  // ":80" names no host
    }
    const bool portMatches = entryPort.empty() || entryPort == port;
    if (const auto entryIP = parseIP(name)) {
      if (ip && portMatches && samePrefix(*ip, *entryIP, entryIP->family == 4 ? 32 : 128)) return true;
      continue;
    }
    if (name.empty()) continue;
    // A name matches by its text, IP hosts too ("2" and "0.2.2" match 192.0.2.2).
    if (name.starts_with("*.")) name.remove_prefix(1);
    const bool itself = !name.starts_with('.');
    const std::string suffix = itself ? "." + std::string(name) : std::string(name);
    if ((host.ends_with(suffix) || (itself && host == name)) && portMatches) return true;
  }
  return false;
}

bool nameByte(unsigned char c) {
  return c >= 0x80 || std::isalnum(c) || c == '-' || c == '.' || c == '_';
}

// Whether each '%' in s starts an escape of two hex digits.
bool wellEscaped(std::string_view s) {
  for (size_t i = s.find('%'); i != std::string_view::npos; i = s.find('%', i + 1))
    if (i + 2 >= s.size() || json::hexValue(s[i + 1]) < 0 || json::hexValue(s[i + 2]) < 0) return false;
  return true;
}

// Whether user information holds only what Go's URL parser takes there: ASCII letters and
// digits, "-._:~!$&'()*+,;=@" and escapes.
bool validUserinfo(std::string_view info) {
  constexpr std::string_view kMarks = "-._:~!$&'()*+,;=%@";
  return wellEscaped(info) && std::all_of(info.begin(), info.end(), [&](char c) {
           return asciiLetter(c) || asciiDigit(c) || kMarks.find(c) != std::string_view::npos;
         });
}

// A proxy setting read as a URL, after "http://" when it starts with no "scheme://".
Result<Proxy> parseSetting(std::string_view value) {
  auto refused = [&](std::string_view why) {
    // Escaped as Go's %q escapes (on one line, no control byte), between single quotes.
    const std::string quoted = gofmt::quote(redactURL(value));
    return fail(std::string(why).append(" '").append(quoted, 1, quoted.size() - 2).append("'"));
  };
  auto badSyntax = [&] { return refused("Unsupported proxy syntax in"); };
  // A scheme Go keeps (http, https or socks5, in any case) followed by a ':' but no "//" names
  // no host: Go reads the setting as that scheme and an opaque part or a path, never after
  // "http://" as it reads "proxy.example:3128".
  if (const size_t name = schemeNameLength(value);
      name < value.size() && value[name] == ':' && !value.substr(name + 1).starts_with("//")) {
    const std::string kept = lowerASCII(value.substr(0, name));
    if (kept == "http" || kept == "https" || kept == "socks5") return badSyntax();
  }
  Proxy p;
  const size_t lead = schemeLength(value);
  p.scheme = lead == 0 ? "http" : lowerASCII(value.substr(0, lead - 3));
  std::string_view defaultPort;
  if (p.scheme == "http") defaultPort = "80";
  else if (p.scheme == "https") defaultPort = "443";
  else if (p.scheme == "socks5" || p.scheme == "socks5h") defaultPort = "1080";
  else return refused("Unsupported proxy scheme for");
  if (p.scheme == "socks5h") p.scheme = "socks5";
  // What Go's URL parser refuses is refused, never sent: a control byte anywhere, user
  // information beyond its characters, a '%' that starts no escape where escapes are decoded
  // (user information, path and fragment; the query is taken as it stands).
  if (std::any_of(value.begin(), value.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) return badSyntax();
  std::string_view rest = authorityOf(value);
  const std::string_view tail = value.substr(lead + rest.size());  // "/path?query#fragment", used for nothing
  const size_t hash = tail.find('#');
  if (!wellEscaped(tail.substr(0, tail.find_first_of("?#"))) ||
      (hash != std::string_view::npos && !wellEscaped(tail.substr(hash + 1))))
    return badSyntax();
  if (const size_t at = rest.rfind('@'); at != std::string_view::npos) {
    const std::string_view info = rest.substr(0, at);
    if (!validUserinfo(info)) return badSyntax();
    const size_t colon = info.find(':');
    p.user = unescape(info.substr(0, colon), false);
    if (colon != std::string_view::npos) p.password = unescape(info.substr(colon + 1), false);
    // libcurl takes the credentials as C strings: a "%00" would cut them where Go sends all.
    if (p.user->find('\0') != std::string::npos || p.password.find('\0') != std::string::npos) return badSyntax();
    rest.remove_prefix(at + 1);
  }
  // A host that stands where the setting is masked (an '@' after it: a password that held a
  // '/', '?' or '#' unescaped may have run into it) is never named.
  const size_t hostAt = static_cast<size_t>(rest.data() - value.data());
  const auto range = maskedRange(value);
  p.concealed = range && hostAt >= range->first && hostAt < range->second;
  std::string_view host = rest, port;
  if (rest.starts_with('[')) {
    const size_t close = rest.find(']');
    if (close == std::string_view::npos) return badSyntax();
    host = rest.substr(1, close - 1);
    const std::string_view tail = rest.substr(close + 1);
    if (!tail.empty() && !tail.starts_with(':')) return badSyntax();
    port = tail.empty() ? tail : tail.substr(1);
    if (!parseIP(host) || host.find(':') == std::string_view::npos) return badSyntax();
  } else {
    if (const size_t colon = rest.rfind(':'); colon != std::string_view::npos) {
      host = rest.substr(0, colon);
      port = rest.substr(colon + 1);
    }
    if (!std::all_of(host.begin(), host.end(), [](char c) { return nameByte(static_cast<unsigned char>(c)); }))
      return badSyntax();
  }
  if (port.empty()) port = defaultPort;
  long number = 0;
  for (char c : port) number = c >= '0' && c <= '9' && number <= 65535 ? number * 10 + (c - '0') : 65536;
  if (host.empty() || number < 1 || number > 65535) return badSyntax();
  p.host.assign(host);
  p.port.assign(port);
  return p;
}

}  // namespace

std::string Proxy::shownAddress() const { return concealed ? "***" : hostPort(host, port); }

bool Proxy::loginUsable() const {
  auto fits = [](const std::string& s) { return !s.empty() && s.size() <= 255; };
  return user && fits(*user) && fits(password);
}

std::optional<std::string> refusedLogin(const Proxy& proxy, const Endpoint& to, CURLcode rc, long proxyError) {
  // Only such a login makes libcurl find a user name too long (see apply).
  if (proxy.scheme != "socks5" || proxy.loginUsable() || rc != CURLE_PROXY || proxyError != CURLPX_LONG_USER)
    return std::nullopt;
  return "socks connect tcp " + proxy.shownAddress() + "->" + to.shownAddress() +
         ": invalid username/password";
}

Result<std::optional<Proxy>> forURL(std::string_view url, const Environment& env) {
  const std::string scheme = schemeOf(url);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  const bool https = scheme == "https";
  std::string setting = env(https ? "HTTPS_PROXY" : "HTTP_PROXY");
  if (setting.empty()) setting = env(https ? "https_proxy" : "http_proxy");
  if (setting.empty()) return std::nullopt;
  // In a CGI program a request's "Proxy:" header arrives as HTTP_PROXY.
  if (!https && !env("REQUEST_METHOD").empty())
    return fail("refusing to use HTTP_PROXY value in CGI environment; see golang.org/s/cgihttpproxy");
  const Endpoint to = endpointOf(url);
  if (isLoopback(to.host)) return std::nullopt;
  std::string noProxy = env("NO_PROXY");
  if (noProxy.empty()) noProxy = env("no_proxy");
  if (excepted(noProxy, lowerASCII(trimmed(to.host)), to.port)) return std::nullopt;
  QZ_TRY_ASSIGN(Proxy p, parseSetting(setting));
  return p;
}

void apply(const curl::Api& api, CURL* handle, const std::optional<Proxy>& proxy) {
  // The exceptions were applied here: libcurl is to apply none of its own.
  api.easy_setopt(handle, CURLOPT_NOPROXY, "");
  if (!proxy) {
    api.easy_setopt(handle, CURLOPT_PROXY, "");
    return;
  }
  // socks5h: the proxy resolves the target's name, as Go's SOCKS dialer has it.
  const std::string address =
      (proxy->scheme == "socks5" ? std::string("socks5h") : proxy->scheme) + "://" + hostPort(proxy->host, proxy->port);
  api.easy_setopt(handle, CURLOPT_PROXY, address.c_str());
  const bool socks = proxy->scheme == "socks5";
  // A SOCKS5 greeting offers "no authentication", then a login when libcurl has a user name
  // (an empty one too), and GSS-API unless told otherwise: Go's dialer offers no GSS-API.
  if (socks) api.easy_setopt(handle, CURLOPT_SOCKS5_AUTH, static_cast<long>(CURLAUTH_BASIC));
  if (!proxy->user) return;
  // libcurl decodes %XX escapes in the credentials it is given: each '%' of them goes as
  // "%25", so that they arrive as decoded once, as Go sends them.
  auto escaped = [](std::string_view s) {
    std::string out;
    for (char c : s) {
      if (c == '%') out.append("%25");
      else out.push_back(c);
    }
    return out;
  };
  // A login Go's dialer refuses goes as a user name libcurl refuses: libcurl still offers a
  // login, and where the proxy asks for it, finds the name too long (CURLPX_LONG_USER) before
  // it sends any of it; where the proxy asks for none, the transfer goes on without.
  const bool refused = socks && !proxy->loginUsable();
  const std::string user = refused ? std::string(256, 'x') : escaped(*proxy->user);
  const std::string password = refused ? std::string() : escaped(proxy->password);
  api.easy_setopt(handle, CURLOPT_PROXYUSERNAME, user.c_str());
  api.easy_setopt(handle, CURLOPT_PROXYPASSWORD, password.c_str());
}

}  // namespace qz::core::proxy
