#include "core/url.hpp"

#include <algorithm>
#include <memory>

#include "core/config.hpp"
#include "core/gofmt.hpp"
#include "core/json.hpp"

namespace qz::core {

namespace {

bool isSecretKey(std::string_view k) {
  return k == "secret" || k == "app_secret" || k == "client_secret" || k == "access_token" || k == "auth_code" ||
         k == "code" || k == "refresh_token";
}

}  // namespace

size_t schemeNameLength(std::string_view url) {
  if (url.empty() || !asciiLetter(url[0])) return 0;
  size_t i = 1;
  while (i < url.size() && (asciiLetter(url[i]) || asciiDigit(url[i]) || url[i] == '+' || url[i] == '-' || url[i] == '.'))
    ++i;
  return i;
}

std::string lowerASCII(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

std::string schemeOf(std::string_view url) {
  const size_t colon = url.find(':');
  return colon == std::string_view::npos ? "" : lowerASCII(url.substr(0, colon));
}

std::string unescape(std::string_view s, bool plusIsSpace) {
  using json::hexValue;
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+' && plusIsSpace) {
      out.push_back(' ');
    } else if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2])));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

std::string maskURLSecrets(std::string_view url) {
  size_t qpos = url.find('?');
  if (qpos == std::string_view::npos) return std::string(url);
  size_t hash = url.find('#', qpos);
  std::string_view query = url.substr(qpos + 1, hash == std::string_view::npos ? std::string_view::npos : hash - qpos - 1);
  std::string out(url.substr(0, qpos + 1));
  size_t start = 0;
  while (start <= query.size()) {
    size_t amp = query.find('&', start);
    std::string_view pair = query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
    size_t eq = pair.find('=');
    if (eq != std::string_view::npos && isSecretKey(unescape(pair.substr(0, eq)))) {
      out.append(pair.substr(0, eq + 1)).append(config::mask(unescape(pair.substr(eq + 1))));
    } else {
      out.append(pair);
    }
    if (amp == std::string_view::npos) break;
    out.push_back('&');
    start = amp + 1;
  }
  if (hash != std::string_view::npos) out.append(url.substr(hash));
  return out;
}

std::optional<std::pair<size_t, size_t>> maskedRange(std::string_view address) {
  // An empty authority ("scheme:///...") counts as none, so that the "//" before it cannot move
  // the range.
  const size_t name = schemeNameLength(address);
  const std::string_view after = address.substr(name);
  const size_t start = name > 0 && after.starts_with("://") && !after.starts_with(":///") ? name + 3 : 0;
  const size_t at = address.rfind('@');
  if (at == std::string_view::npos || at < start) return std::nullopt;
  const size_t colon = address.find(':', start);
  if (colon == std::string_view::npos || colon > at) return std::nullopt;
  return std::pair{colon + 1, at};
}

std::string shownPiece(std::string_view address, std::string_view piece) {
  const bool inside = piece.data() >= address.data() && piece.data() + piece.size() <= address.data() + address.size();
  if (!inside) address = piece;
  const auto range = maskedRange(address);
  if (!range) return std::string(piece);
  const size_t from = static_cast<size_t>(piece.data() - address.data()), to = from + piece.size();
  if (range->second <= from || range->first >= to) return std::string(piece);
  const size_t first = std::max(range->first, from), last = std::min(range->second, to);
  return std::string(piece.substr(0, first - from)).append("***").append(piece.substr(last - from));
}

std::string redactURL(std::string_view url) { return maskURLSecrets(shownPiece(url, url)); }

std::string quotedURL(std::string_view url) { return quotedURL(url, url); }

std::string quotedURL(std::string_view address, std::string_view url) {
  return gofmt::quote(maskURLSecrets(shownPiece(address, url)));
}

Error parseError(std::string_view url, std::string_view why) { return parseError(url, url, why); }

Error parseError(std::string_view address, std::string_view url, std::string_view why) {
  return Error(std::string("parse ").append(quotedURL(address, url)).append(": ").append(why));
}

std::string unsendable(const URLParts& p) {
  if (const std::string scheme = lowerASCII(p.scheme); scheme != "http" && scheme != "https")
    return "unsupported protocol scheme " + gofmt::quote(scheme);
  if (!p.namesHost()) return "http: no Host in request URL";
  // The user information with its '@', up to the authority's last one.
  const size_t at = p.authority.rfind('@');
  const std::string_view info = p.authority.substr(0, at == std::string_view::npos ? 0 : at + 1);
  // libcurl takes the user name and password as C strings: a "%00" (the only way to a NUL there,
  // a raw one being refused before) would cut them where Go sends all.
  if (info.find("%00") != std::string_view::npos) return "URL using bad/illegal format or missing URL";
  // libcurl takes no text of more than 8000000 bytes: the address it is handed (addressSent), a
  // user name or a password.
  constexpr size_t kMostText = 8000000;
  const size_t sent = p.scheme.size() + 1 + (p.hasAuthority ? 2 + p.authority.size() - info.size() : 0) +
                      p.path.size() + (p.hasQuery ? 1 + p.query.size() : 0);
  if (sent > kMostText) return std::string(kRequestTooLarge);
  if (info.size() > kMostText) {
    const Login login = loginOf(p).value_or(Login{});
    if (login.user.size() > kMostText || login.password.size() > kMostText) return std::string(kRequestTooLarge);
  }
  return {};
}

bool URLParts::namesHost() const {
  if (opaque || !hasAuthority) return false;
  const size_t at = authority.rfind('@');
  std::string_view host = authority.substr(at == std::string_view::npos ? 0 : at + 1);
  if (host.starts_with('[')) return host.size() > 1 && host[1] != ']';
  return !host.substr(0, host.rfind(':')).empty();
}

std::optional<Login> loginOf(const URLParts& p) {
  const size_t at = p.hasAuthority ? p.authority.rfind('@') : std::string_view::npos;
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view info = p.authority.substr(0, at);
  const size_t colon = info.find(':');
  Login login{.user = unescape(info.substr(0, colon), false)};
  if (colon != std::string_view::npos) login.password = unescape(info.substr(colon + 1), false);
  return login;
}

std::string addressSent(std::string_view url, const URLParts& p) {
  const size_t at = p.hasAuthority ? p.authority.rfind('@') : std::string_view::npos;
  std::string out(url.substr(0, p.hasFragment ? static_cast<size_t>(p.fragment.data() - url.data()) - 1 : url.size()));
  if (at != std::string_view::npos) out.erase(static_cast<size_t>(p.authority.data() - url.data()), at + 1);
  return out;
}

URLParts splitURL(std::string_view url) {
  URLParts p;
  std::string_view rest = url;
  if (const size_t hash = url.find('#'); hash != std::string_view::npos) {
    p.hasFragment = true;
    p.fragment = url.substr(hash + 1);
    rest = url.substr(0, hash);
  }
  size_t start = 0;
  if (const size_t n = schemeNameLength(rest); n > 0 && n < rest.size() && rest[n] == ':') {
    p.scheme = rest.substr(0, n);
    start = n + 1;
  }
  if (const size_t q = rest.find('?', start); q != std::string_view::npos) {
    p.hasQuery = true;
    p.query = rest.substr(q + 1);
    rest = rest.substr(0, q);
  }
  const std::string_view after = rest.substr(start);
  size_t pathAt = start;
  if (start > 0 && !after.starts_with('/')) {
    p.opaque = true;
  } else if (after.starts_with("//") && (start > 0 || !after.starts_with("///"))) {
    pathAt = std::min(rest.find('/', start + 2), rest.size());
    p.hasAuthority = true;
    p.authority = rest.substr(start + 2, pathAt - start - 2);
  }
  p.path = rest.substr(pathAt);
  return p;
}

namespace {

// The two parts of an address whose escapes Go reads and writes again.
enum class Part { Path, Fragment };

// Whether Go writes the byte `c` escaped in a path or a fragment.
bool goEscapes(unsigned char c, Part part) {
  if (asciiLetter(static_cast<char>(c)) || asciiDigit(static_cast<char>(c))) return false;
  switch (c) {
    case '-':
    case '_':
    case '.':
    case '~':
      return false;
    case '$':
    case '&':
    case '+':
    case ',':
    case '/':
    case ':':
    case ';':
    case '=':
    case '?':
    case '@':
      return part == Part::Path && c == '?';
    case '!':
    case '(':
    case ')':
    case '*':
      return part == Part::Path;
    default:
      return true;
  }
}

// A path or fragment as Go writes it: as given when it holds nothing Go would escape (escapes
// aside, and the sub-delimiters, '[' and ']' that Go leaves as they are), else decoded and
// escaped again, with upper-case hex. Its escapes are valid (parseURL).
std::string goEscaped(std::string_view s, Part part) {
  constexpr std::string_view kKept = "!$&'()*+,;=:@[]%";
  auto kept = [&](unsigned char c) {
    return kKept.find(static_cast<char>(c)) != std::string_view::npos || !goEscapes(c, part);
  };
  if (std::ranges::all_of(s, kept)) return std::string(s);
  std::string out;
  for (unsigned char c : unescape(s, false)) {
    if (goEscapes(c, part)) out.append({'%', kUpperHex[c >> 4], kUpperHex[c & 15]});
    else out.push_back(static_cast<char>(c));
  }
  return out;
}

// The first bad escape in `s`: a '%' and the (at most) two bytes after it that are not two hex
// digits; empty when there is none.
std::string_view badEscape(std::string_view s) {
  using json::hexValue;
  for (size_t i = s.find('%'); i != std::string_view::npos; i = s.find('%', i + 3))
    if (i + 2 >= s.size() || hexValue(s[i + 1]) < 0 || hexValue(s[i + 2]) < 0) return s.substr(i, 3);
  return {};
}

}  // namespace

namespace {

// Whether Go's parser refuses the byte `c` (ASCII) unescaped in a host name.
bool badInHost(unsigned char c) {
  if (asciiLetter(static_cast<char>(c)) || asciiDigit(static_cast<char>(c))) return false;
  return std::string_view("-_.~!$&'()*+,;=:[]<>\"").find(static_cast<char>(c)) == std::string_view::npos;
}

// The reason Go's parser refuses a host (or an IPv6 zone, which may escape more) in its
// escapes and bytes: an escape of an ASCII byte but "%25" (in a zone, of a byte a host may not
// hold but a blank), a byte a host may not hold; "" when it takes it.
std::string hostFault(std::string_view address, std::string_view host, bool zone) {
  using json::hexValue;
  for (size_t i = 0; i < host.size(); ++i) {
    const auto c = static_cast<unsigned char>(host[i]);
    if (c == '%') {
      const std::string_view escape = host.substr(i, 3);
      const bool hex = escape.size() == 3 && hexValue(escape[1]) >= 0 && hexValue(escape[2]) >= 0;
      const auto value = hex ? static_cast<unsigned char>(hexValue(escape[1]) * 16 + hexValue(escape[2])) : 0;
      const bool refused = zone ? value >= 0x80 || (value != ' ' && badInHost(value)) : value < 0x80;
      if (!hex || (escape != "%25" && refused)) return "invalid URL escape " + gofmt::quote(shownPiece(address, escape));
      i += 2;
    } else if (c < 0x80 && badInHost(c)) {
      return "invalid character " + gofmt::quote(shownPiece(address, host.substr(i, 1))) + " in host name";
    }
  }
  return {};
}

// Whether a port after a host is as Go takes it: none, or ':' and digits.
bool validOptionalPort(std::string_view port) {
  return port.empty() || (port.starts_with(':') && std::ranges::all_of(port.substr(1), asciiDigit));
}

// The reason Go's parser refuses an authority's host and port; "" when it takes them.
std::string hostPortFault(std::string_view address, std::string_view host) {
  auto badPort = [&](std::string_view port) {
    return "invalid port " + gofmt::quote(shownPiece(address, port)) + " after host";
  };
  if (host.starts_with('[')) {
    const size_t close = host.rfind(']');
    if (close == std::string_view::npos) return "missing ']' in host";
    if (!validOptionalPort(host.substr(close + 1))) return badPort(host.substr(close + 1));
    if (const size_t zone = host.substr(0, close).find("%25"); zone != std::string_view::npos) {
      std::string fault = hostFault(address, host.substr(0, zone), false);
      if (fault.empty()) fault = hostFault(address, host.substr(zone, close - zone), true);
      if (fault.empty()) fault = hostFault(address, host.substr(close), false);
      return fault;
    }
  } else if (const size_t colon = host.rfind(':'); colon != std::string_view::npos) {
    if (!validOptionalPort(host.substr(colon))) return badPort(host.substr(colon));
  }
  return hostFault(address, host, false);
}

// Whether user information holds only what Go's parser takes there.
bool validUserinfo(std::string_view info) {
  return std::ranges::all_of(info, [](char c) {
    return asciiLetter(c) || asciiDigit(c) || std::string_view("-._:~!$&'()*+,;=%@").find(c) != std::string_view::npos;
  });
}

std::string badEscapeReason(std::string_view address, std::string_view bad) {
  return "invalid URL escape " + gofmt::quote(shownPiece(address, bad));
}

// Whether a byte is one Go's parser refuses anywhere before the fragment.
bool controlByte(unsigned char c) { return c < 0x20 || c == 0x7f; }

// An address in the form it is sent (see readAddress), as Go writes it from its parts: the
// scheme in lower case, "//" and the authority when it has one (`withAuthority`: a scheme and a
// path with no "//" between them, as in "http:/x", have none) and either it or the path is not
// empty (with no scheme, when it is not empty), the path (escaped) or the opaque rest, the
// query, the fragment (escaped).
std::string sentForm(const URLParts& p, std::string_view scheme, bool withAuthority, std::string_view authority,
                     std::string_view path) {
  std::string out;
  if (!scheme.empty()) out.assign(lowerASCII(scheme)).push_back(':');
  if (!p.opaque && withAuthority && (!authority.empty() || (!scheme.empty() && !path.empty())))
    out.append("//").append(authority);
  out.append(p.opaque ? std::string(path) : goEscaped(path, Part::Path));
  if (p.hasQuery) {
    out.push_back('?');
    for (char c : p.query) {
      if (c == ' ') out.append("%20");
      else out.push_back(c);
    }
  }
  if (!p.fragment.empty()) out.append("#").append(goEscaped(p.fragment, Part::Fragment));
  return out;
}

}  // namespace

Result<URLParts> parseURL(std::string_view url) {
  const std::string_view before = url.substr(0, url.find('#'));
  auto refused = [&](std::string_view why) { return fail(parseError(url, before, why)); };
  if (std::ranges::any_of(before, [](char c) { return controlByte(static_cast<unsigned char>(c)); }))
    return refused("net/url: invalid control character in URL");
  if (before.starts_with(':')) return refused("missing protocol scheme");
  const URLParts p = splitURL(url);
  if (p.scheme.empty() && !p.hasAuthority && !p.path.starts_with('/') &&
      p.path.substr(0, p.path.find('/')).find(':') != std::string_view::npos)
    return refused("first path segment in URL cannot contain colon");
  if (p.hasAuthority) {
    const size_t at = p.authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? p.authority : p.authority.substr(at + 1);
    if (std::string fault = hostPortFault(url, host); !fault.empty()) return refused(fault);
    if (at != std::string_view::npos) {
      const std::string_view info = p.authority.substr(0, at);
      if (!validUserinfo(info)) return refused("net/url: invalid userinfo");
      const size_t colon = info.find(':');
      for (std::string_view part : {info.substr(0, colon), colon == std::string_view::npos ? std::string_view() : info.substr(colon + 1)})
        if (const std::string_view bad = badEscape(part); !bad.empty()) return refused(badEscapeReason(url, bad));
    }
  }
  if (const std::string_view bad = p.opaque ? std::string_view() : badEscape(p.path); !bad.empty())
    return refused(badEscapeReason(url, bad));
  if (const std::string_view bad = badEscape(p.fragment); !bad.empty())
    return fail(parseError(url, badEscapeReason(url, bad)));
  return p;
}

Result<std::string> readAddress(std::string_view url) {
  QZ_TRY_ASSIGN(const URLParts p, parseURL(url));
  return sentForm(p, p.scheme, p.hasAuthority, p.authority, p.path);
}

Result<std::string> readWholeAddress(std::string_view url) {
  QZ_TRY_ASSIGN(std::string sent, readAddress(url));
  // Go's parser takes a control byte in the fragment; such an address is not sent in part.
  if (std::ranges::any_of(url, [](char c) { return controlByte(static_cast<unsigned char>(c)); }))
    return fail(parseError(url, "net/url: invalid control character in URL"));
  return sent;
}

Endpoint endpointOf(std::string_view url) {
  Endpoint e;
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return e;
  const bool https = schemeOf(url) == "https";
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
  if (const auto range = maskedRange(url)) {
    const size_t at = static_cast<size_t>(authority.data() - url.data());
    e.concealed = at < range->second && at + authority.size() > range->first;
  }
  return e;
}

NamedAddress named(std::string sent) {
  const URLParts p = splitURL(sent);
  const auto range = maskedRange(sent);
  const size_t at = p.hasAuthority ? p.authority.rfind('@') : std::string_view::npos;
  const bool tainted =
      range && (at == std::string_view::npos || range->second != static_cast<size_t>(p.authority.data() - sent.data()) + at);
  const bool concealed = endpointOf(sent).concealed;
  return {.sent = sent, .shown = sent, .concealed = concealed, .tainted = tainted};
}

NamedAddress named(std::string sent, const NamedAddress& from) {
  // Resolved against `from` (its scheme and authority kept), it may hold what `from` masked. An
  // empty authority is none: resolved against an address that has none, an address gets one.
  const URLParts to = splitURL(sent), base = splitURL(from.sent);
  if (!from.tainted || lowerASCII(to.scheme) != lowerASCII(base.scheme) || to.authority != base.authority)
    return named(std::move(sent));
  std::string shown = lowerASCII(to.scheme).append(to.scheme.empty() ? "***" : "://***");
  return {.sent = std::move(sent), .shown = std::move(shown), .concealed = true, .tainted = true};
}

std::string Endpoint::shownAddress() const { return concealed ? "***" : hostPort(host, port); }

std::string hostPort(std::string_view host, std::string_view port) {
  std::string out;
  if (host.find(':') != std::string_view::npos) out.append("[").append(host).append("]");
  else out.append(host);
  return out.append(":").append(port);
}

Hop hopOf(long status, bool hasLocation, int64_t declaredLength, bool chunked) {
  if (!hasLocation) return Hop::Answer;
  switch (status) {
    case 301:
    case 302:
    case 303:
    case 307:
    case 308:
      return chunked || (declaredLength >= 0 && declaredLength <= kKeptRedirectBody) ? Hop::FollowAfterBody : Hop::Follow;
    default:
      return Hop::Answer;
  }
}

namespace {

// A path with its dot segments resolved as Go resolves a reference's path against its base's
// (both escaped): the reference alone when it starts with '/', else after the base's last '/';
// "." and ".." segments removed; "" stays "".
std::string resolvePath(std::string_view base, std::string_view ref) {
  std::string full;
  if (ref.empty()) full.assign(base);
  else if (ref[0] != '/') full.assign(base.substr(0, base.rfind('/') + 1)).append(ref);
  else full.assign(ref);
  if (full.empty()) return full;
  std::string dst = "/";
  bool first = true;
  std::string_view rest = full, elem;
  for (bool found = true; found;) {
    const size_t slash = rest.find('/');
    found = slash != std::string_view::npos;
    elem = rest.substr(0, slash);
    rest = found ? rest.substr(slash + 1) : std::string_view();
    if (elem == ".") {
      first = false;
    } else if (elem == "..") {
      const size_t index = std::string_view(dst).substr(1).rfind('/');
      dst.resize(index == std::string_view::npos ? 1 : index + 1);
      first = index == std::string_view::npos;
    } else {
      if (!first) dst.push_back('/');
      dst.append(elem);
      first = false;
    }
  }
  if (elem == "." || elem == "..") dst.push_back('/');
  if (dst.size() > 1 && dst[1] == '/') dst.erase(0, 1);
  return dst;
}

}  // namespace

Result<std::string> resolveLocation(std::string_view base, std::string_view location) {
  auto ref = parseURL(location);
  if (!ref)
    return fail("failed to parse Location header " + quotedURL(location) + ": " + std::string(ref.error().text()));
  QZ_TRY_ASSIGN(const URLParts from, parseURL(base));
  URLParts to = *ref;
  // A reference with a scheme or an authority of its own names its address whole.
  const std::string_view scheme = ref->scheme.empty() ? from.scheme : ref->scheme;
  if (!ref->scheme.empty() || !ref->authority.empty())
    return sentForm(to, scheme, ref->hasAuthority, ref->authority,
                    ref->opaque ? ref->path : resolvePath(goEscaped(ref->path, Part::Path), ""));
  // Otherwise it is resolved against the base: its host (an empty one written "//" before a path,
  // as Go writes it), and its query when it gives no path and no query (and its fragment when it
  // gives none either).
  if (ref->path.empty() && !ref->hasQuery) {
    to.hasQuery = from.hasQuery;
    to.query = from.query;
    if (ref->fragment.empty()) to.fragment = from.fragment;
  }
  const std::string basePath = from.opaque ? std::string() : goEscaped(from.path, Part::Path);
  return sentForm(to, scheme, true, from.authority, resolvePath(basePath, goEscaped(ref->path, Part::Path)));
}

}  // namespace qz::core
