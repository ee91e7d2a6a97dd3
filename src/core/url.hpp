// Addresses as the program reads, shows and follows them: the small helpers the client, the
// proxy choice and download addresses share, and the resolution of a redirect's Location.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/curl_loader.hpp"
#include "core/error.hpp"

namespace qz::core {

// The hex digits of a percent escape as Go writes them.
inline constexpr char kUpperHex[] = "0123456789ABCDEF";
inline bool asciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool asciiDigit(char c) { return c >= '0' && c <= '9'; }
// The length of the scheme name an address starts with (a letter, then letters, digits, '+',
// '-' or '.'), 0 when it starts with none; whether a ':' follows is the caller's to see.
size_t schemeNameLength(std::string_view url);

// ASCII letters in lower case, every other byte as it is.
std::string lowerASCII(std::string_view s);
// The scheme of an address, lower-cased ("" when it has none).
std::string schemeOf(std::string_view url);
// Decodes %XX escapes (hex of either case) and, with plusIsSpace, "+" as a space (query
// texts; without it, a URL's user information). Lenient: a bad escape is kept as it is.
std::string unescape(std::string_view s, bool plusIsSpace = true);

// Replaces the values of secret query parameters in a URL with their mask. Error texts that
// carry a request URL also show a password in it as "***".
std::string maskURLSecrets(std::string_view url);
// A URL as the program shows it anywhere (error texts, `auth show`): a password in the user
// information becomes "***" after the unescaped user name (user, host and path stay), and
// secret query values are masked as maskURLSecrets does.
std::string redactURL(std::string_view url);
// A URL as an error quotes it: redacted, then double-quoted with Go's escapes (%q), so that
// the error stays one line and nothing in the address reaches the terminal as a control.
std::string quotedURL(std::string_view url);

// The host (without brackets) and port (given, else the scheme's) of an http or https URL.
struct Endpoint {
  std::string host;
  std::string port;
};
Endpoint endpointOf(std::string_view url);
// "host:port", with brackets around an IPv6 host.
std::string hostPort(std::string_view host, std::string_view port);

// What an answer to a download address leads to, by the rules of Go's client: only a 301, 302,
// 303, 307 or 308 with a Location is followed; any other answer, a 3xx among them, is the
// answer. A followed redirect's body is read first, so that its connection can carry the next
// request, when it can end within 2 KiB (as much as Go reads of it): its length declared at
// 2 KiB or less, or chunked (read until its last chunk, or until 2 KiB have come); a larger
// one, or one that only the connection's close ends, is left unread and its connection closed.
enum class Hop { Answer, Follow, FollowAfterBody };
Hop hopOf(long status, bool hasLocation, int64_t declaredLength, bool chunked);
inline constexpr int64_t kKeptRedirectBody = 2048;

// Where a redirect leads: `location` (a Location header's value) resolved against `base`, the
// address that answered with it, as libcurl follows a redirect (spaces and bytes outside ASCII
// percent-encoded; any scheme with "//" is read, for the caller to judge); the fragment of
// `base` takes no part (RFC 3986, 5.2), so that "?y" from /x#f leads to /x?y. A Location that is
// only a fragment leads to `base` itself (its own fragment replaced); one with a scheme other
// than http and https and no "//" after it is an address of that scheme, returned as it is
// with its scheme in lower case (for the caller to refuse). A Location that cannot be read
// fails with "The redirect target URL could not be parsed: <the parser's reason>".
Result<std::string> resolveLocation(const curl::Api& api, std::string_view base, std::string_view location);

// `parse "URL": why`, the address quoted as quotedURL quotes it: Go's words for an address its
// URL parser refuses.
Error parseError(std::string_view url, std::string_view why);

// An address cut as Go's URL parser cuts it: the fragment after the first '#'; a scheme name
// before a ':'; the query after the first '?' that follows; "//" and an authority up to the next
// '/' (after a scheme, or with no scheme and no third '/'); then the path, or, after a scheme
// with no '/' next, the opaque rest. What each part holds is the caller's to judge.
struct URLParts {
  std::string_view head;  // the scheme and its ':', "//" and the authority, as given
  std::string_view path;  // the path, or the opaque rest
  bool opaque = false;
  bool hasQuery = false;     // a '?' was given (perhaps with nothing after it)
  std::string_view query;    // after the '?'
  bool hasFragment = false;  // a '#' was given
  std::string_view fragment;
};
URLParts splitURL(std::string_view url);

// The escapes Go's URL parser refuses: a '%' in the path (an opaque rest is not read) or in the
// fragment that two hex digits do not follow fails with `parse "URL": invalid URL escape "%2 "`
// (the three bytes from the '%', fewer at the end of the part). An error in the path quotes the
// address without its fragment, one in the fragment the whole address, as Go does; the query is
// never read.
Status checkEscapes(std::string_view url);

// A download address as it is sent: the path as Go sends it (as given when Go's escaping would
// keep it, else decoded and escaped again with upper-case hex), the query as given but for each
// space sent as %20 (bytes outside ASCII stay as they are; a '?' with nothing after it is kept),
// and a fragment, never sent, in Go's escaped form (a '#' with nothing after it dropped): for the
// transfer (which leaves the fragment out) and for every error that names the address. A bad
// escape is refused (checkEscapes) before anything is sent. An address with a control character
// is left as it is, for the transfer to refuse in its own words.
Result<std::string> readAddress(std::string_view url);

}  // namespace qz::core
