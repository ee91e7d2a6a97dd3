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

std::string redactURL(std::string_view url) {
  const size_t scheme = url.find("://");
  if (scheme != std::string_view::npos) {
    const size_t start = scheme + 3;
    const std::string_view authority = url.substr(start, url.find_first_of("/?#", start) - start);
    const size_t at = authority.rfind('@');
    const size_t colon = at == std::string_view::npos ? at : authority.substr(0, at).find(':');
    if (colon != std::string_view::npos) {
      std::string out(url.substr(0, start));
      out.append(unescape(authority.substr(0, colon), false)).append(":***");
      out.append(url.substr(start + at));
      return maskURLSecrets(out);
    }
  }
  return maskURLSecrets(url);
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

std::string quotedURL(std::string_view url) { return gofmt::quote(redactURL(url)); }

Error parseError(std::string_view url, std::string_view why) {
  return Error(std::string("parse ").append(quotedURL(url)).append(": ").append(why));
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
  if (const size_t n = schemeNameLength(rest); n > 0 && n < rest.size() && rest[n] == ':') start = n + 1;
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
  }
  p.head = rest.substr(0, pathAt);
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
// escaped again, with upper-case hex. Its escapes are valid (checkEscapes).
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

Status checkEscapes(std::string_view url, const URLParts& p) {
  if (const std::string_view bad = p.opaque ? std::string_view() : badEscape(p.path); !bad.empty())
    return fail(parseError(url.substr(0, url.find('#')), "invalid URL escape " + gofmt::quote(bad)));
  if (const std::string_view bad = badEscape(p.fragment); !bad.empty())
    return fail(parseError(url, "invalid URL escape " + gofmt::quote(bad)));
  return {};
}

}  // namespace

Status checkEscapes(std::string_view url) { return checkEscapes(url, splitURL(url)); }

Result<std::string> readAddress(std::string_view url) {
  if (std::ranges::any_of(url, [](unsigned char c) { return c < 0x20 || c == 0x7f; })) return std::string(url);
  const URLParts p = splitURL(url);
  QZ_TRY(checkEscapes(url, p));
  std::string out(p.head);
  out.append(p.opaque ? std::string(p.path) : goEscaped(p.path, Part::Path));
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
  return e;
}

std::string hostPort(std::string_view host, std::string_view port) {
  std::string out;
  if (host.find(':') != std::string_view::npos) out.append("[").append(host).append("]");
  else out.append(host);
  return out.append(":").append(port);
}

namespace {

struct UrlDeleter {
  const curl::Api* api;
  void operator()(CURLU* u) const { api->url_cleanup(u); }
};

}  // namespace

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

// The flags of libcurl's own following, with any scheme read so that the caller can name an
// address it will not fetch.
constexpr unsigned kLocationFlags = CURLU_URLENCODE | CURLU_ALLOW_SPACE | CURLU_NON_SUPPORT_SCHEME;

Error unparsable(const curl::Api& api, CURLUcode rc) {
  return Error(std::string("The redirect target URL could not be parsed: ") + api.url_strerror(rc));
}

Result<std::string> urlOf(const curl::Api& api, CURLU* u) {
  char* resolved = nullptr;
  if (CURLUcode rc = api.url_get(u, CURLUPART_URL, &resolved, 0); rc != CURLUE_OK) return fail(unparsable(api, rc));
  std::string out(resolved);
  api.free(resolved);
  return out;
}

}  // namespace

Result<std::string> resolveLocation(const curl::Api& api, std::string_view base, std::string_view location) {
  base = base.substr(0, base.find('#'));
  if (location.starts_with('#')) return std::string(base).append(location);
  if (const size_t n = schemeNameLength(location); n > 0 && n < location.size() && location[n] == ':' &&
                                                   !location.substr(n + 1).starts_with("//")) {
    std::string scheme = lowerASCII(location.substr(0, n));
    if (scheme != "http" && scheme != "https") return scheme.append(location.substr(n));
  }
  std::unique_ptr<CURLU, UrlDeleter> u(api.url(), UrlDeleter{&api});
  if (!u) return fail("out of memory");
  const std::string from(base), to(location);
  if (CURLUcode rc = api.url_set(u.get(), CURLUPART_URL, from.c_str(), CURLU_NON_SUPPORT_SCHEME); rc != CURLUE_OK)
    return fail(unparsable(api, rc));
  if (CURLUcode rc = api.url_set(u.get(), CURLUPART_URL, to.c_str(), kLocationFlags); rc != CURLUE_OK)
    return fail(unparsable(api, rc));
  return urlOf(api, u.get());
}

}  // namespace qz::core
