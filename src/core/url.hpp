// Addresses as the program reads, shows and follows them: the small helpers the client, the
// proxy choice and download addresses share, and the resolution of a redirect's Location.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
// What of an address (a URL, a Location, a proxy setting) is never shown, [first, last): from
// after the first ':' past its "scheme://" (or its start, when it starts with none, or with one
// that an empty authority follows) to its last '@'; nothing when no '@' follows such a ':'. A
// password lies inside wherever its ':', '@', '/', '?' and '#' fall, and so does any host or
// port a password may have run into.
std::optional<std::pair<size_t, size_t>> maskedRange(std::string_view address);
// `piece`, a part of `address` (or, when it is not, an address of its own), as an error shows
// it: what of it lies in the address's masked range written "***".
std::string shownPiece(std::string_view address, std::string_view piece);
// A URL as the program shows it anywhere (error texts, `auth show`): its masked range as "***"
// (see maskedRange) and secret query values masked as maskURLSecrets does.
std::string redactURL(std::string_view url);
// A URL as an error quotes it: redacted, then double-quoted with Go's escapes (%q), so that
// the error stays one line and nothing in the address reaches the terminal as a control. With
// `address`, `url` is a part of it (an address cut short, a piece a reason names), masked as a
// part of that address.
std::string quotedURL(std::string_view url);
std::string quotedURL(std::string_view address, std::string_view url);

// The host (without brackets) and port (given, else the scheme's) of an http or https URL.
struct Endpoint {
  std::string host;
  std::string port;
  // The host or port stands in the URL's masked range (a password with a '/', '?' or '#' may
  // have run into it): an error names neither.
  bool concealed = false;
  std::string shownHost() const { return concealed ? "***" : host; }
  std::string shownAddress() const;  // "host:port" as an error names it
};
Endpoint endpointOf(std::string_view url);
// An address of a chain of redirects, as it is sent and as errors name it. Where its masked
// range reaches past the password of its user information (a password's '/', '?' or '#' may
// have cut it into the host, the path or the query), an address a redirect from it leads to
// on the same authority may carry pieces of that password that its own range does not cover:
// such an address is named "scheme://***". No error names a host that stands in the range.
struct NamedAddress {
  std::string sent;
  std::string shown;       // what an error quotes (quotedURL masks it further)
  bool concealed = false;  // no error names its host or port
  bool tainted = false;    // its range reaches past its user information, or it inherits one that did
};
NamedAddress named(std::string sent);
NamedAddress named(std::string sent, const NamedAddress& from);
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

// `parse "URL": why`, the address quoted as quotedURL quotes it: Go's words for an address its
// URL parser refuses. With `address`, `url` is a part of it (see quotedURL).
Error parseError(std::string_view url, std::string_view why);
Error parseError(std::string_view address, std::string_view url, std::string_view why);

// An address cut as Go's URL parser cuts it: the fragment after the first '#'; a scheme name
// before a ':'; the query after the first '?' that follows; "//" and an authority up to the next
// '/' (after a scheme, or with no scheme and no third '/'); then the path, or, after a scheme
// with no '/' next, the opaque rest. What each part holds is the caller's to judge.
struct URLParts {
  std::string_view scheme;     // as given, "" when none
  bool hasAuthority = false;   // a "//" was read as the authority's start
  std::string_view authority;  // after the "//": user information, host and port
  std::string_view path;       // the path, or the opaque rest
  bool opaque = false;
  bool hasQuery = false;     // a '?' was given (perhaps with nothing after it)
  std::string_view query;    // after the '?'
  bool hasFragment = false;  // a '#' was given
  std::string_view fragment;

  // Whether it names a host to send to: a port alone ("http://:8080/x", "http://[]:8080/x")
  // names none.
  bool namesHost() const;
};
URLParts splitURL(std::string_view url);
// Why a request cannot be sent to an address, in the words of Go's transport: `unsupported
// protocol scheme "ftp"` for a scheme other than http and https, "http: no Host in request
// URL" for one that names no host; for user information that decodes to a NUL, which libcurl
// cannot carry, libcurl's "URL using bad/illegal format or missing URL"; for an address
// (addressSent) or a user name or password longer than libcurl takes (8000000 bytes),
// kRequestTooLarge: it would make a request head past libcurl's limit anyway; "" when it can.
std::string unsendable(const URLParts& p);
// libcurl's limit on a request's head (with a body under 64 KiB, which it sends in the same
// piece): 1 MiB. Go's client has none.
inline constexpr std::string_view kRequestTooLarge = "unsupported request head of 1048576 bytes or more";

// The user name and password an address's user information gives, as Go's client sends them
// (Basic authorization).
struct Login {
  std::string user;
  std::string password;
};
// The user information of an address, the authority's part before its last '@' (as Go reads it;
// libcurl would stop at the first), decoded as Go decodes it: the user name up to its first
// ':', the password after it (empty when no ':' follows the name); none without an '@'.
std::optional<Login> loginOf(const URLParts& p);
// `url` (split into `p`) without its user information and its fragment: the address libcurl is
// handed, its login given apart (the fragment is never sent).
std::string addressSent(std::string_view url, const URLParts& p);

// An address read as Go's url.Parse reads it, or refused in its words (`parse "URL": why`, the
// address quoted without its fragment, or whole for a fault in the fragment, masked as
// quotedURL masks, and so is any piece of it a reason quotes): a control byte before the
// fragment ("net/url: invalid control character in URL"), a ':' first ("missing protocol
// scheme"), a ':' in the first segment of a relative path, the authority's host ("missing ']'
// in host", `invalid port ":x" after host`, `invalid character " " in host name`, an escape of
// an ASCII byte) and user information ("net/url: invalid userinfo"), and an escape that two hex
// digits do not follow in the user information, the path (an opaque rest is not read) or the
// fragment (`invalid URL escape "%2 "`). The query is never read.
Result<URLParts> parseURL(std::string_view url);

// An address as it is sent: the scheme and authority as given, the path as Go sends it (as given
// when Go's escaping would keep it, else decoded and escaped again with upper-case hex), the
// query as given but for each space sent as %20 (bytes outside ASCII stay as they are; a '?'
// with nothing after it is kept), and a fragment, never sent, in Go's escaped form (a '#' with
// nothing after it dropped): for the transfer (which leaves the fragment out) and for every
// error that names the address. An address Go's parser refuses is refused (parseURL) before
// anything is sent.
Result<std::string> readAddress(std::string_view url);
// An address read as readAddress reads it, a control byte in its fragment refused too (quoting
// the address whole): the API client's, made of the base URL, which is no address to send in
// part.
Result<std::string> readWholeAddress(std::string_view url);

// Where a redirect leads, as Go's client makes the next address: `location` (a Location
// header's value) read as Go reads an address and resolved against `base`, the address that
// answered with it (RFC 3986, 5.2, with Go's removal of dot segments), then sent by the rule of
// readAddress. A Location Go's parser refuses fails with `failed to parse Location header
// "LOCATION": parse "LOCATION": why`. The result may name no host or another scheme, for the
// caller to refuse as it refuses any address.
Result<std::string> resolveLocation(std::string_view base, std::string_view location);

}  // namespace qz::core
