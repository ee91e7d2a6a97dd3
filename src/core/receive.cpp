#include "core/receive.hpp"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>

#include "core/gofmt.hpp"
#include "core/url.hpp"
#include "core/wire.hpp"

namespace qz::core::receive {

namespace {

// What Go trims from a value it reads as a number or a name (textproto.TrimString): blanks,
// CR and LF.
constexpr std::string_view kSpace = " \t\r\n";
// What Go's reader trims from a head's line: blanks alone (a CR before the line's end stays).
constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view s, std::string_view what = kSpace) {
  const size_t first = s.find_first_not_of(what);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(what) - first + 1);
}

// A line without its end ("\n" or "\r\n").
std::string_view withoutEnd(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// Go's strconv.Atoi, for a status code of three characters: an optional sign, then decimal
// digits (at least one); nullopt for any other text.
std::optional<long> goAtoi(std::string_view s) {
  const bool negative = s.starts_with('-');
  if (negative || s.starts_with('+')) s.remove_prefix(1);
  if (s.empty() || !std::ranges::all_of(s, asciiDigit)) return std::nullopt;
  long n = 0;
  for (char c : s) n = n * 10 + (c - '0');
  return negative ? -n : n;
}

// A status line as Go's reader reads it (net/http's ReadResponse): its protocol up to the
// first space, its code the next word after any spaces, exactly three characters that Atoi
// takes, not negative; the protocol "HTTP/1.0", "HTTP/1.1", or "HTTP/" and one digit, a dot
// and one digit (ParseHTTPVersion: no sign, no second digit). The fault found first, and the
// text it quotes.
struct StatusLine {
  enum class Fault { None, Response, Code, Version } fault = Fault::None;
  std::string_view quoted;  // the line, the code or the protocol
  std::string_view proto;
  long code = 0;
  bool http11 = false;  // HTTP/1.1 or later
};

StatusLine readStatusLine(std::string_view line) {
  using Fault = StatusLine::Fault;
  const size_t space = line.find(' ');
  if (space == std::string_view::npos) return {.fault = Fault::Response, .quoted = line};
  StatusLine s{.proto = line.substr(0, space)};
  std::string_view rest = line.substr(space + 1);
  rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(' ')));
  const std::string_view code = rest.substr(0, rest.find(' '));
  const std::optional<long> n = code.size() == 3 ? goAtoi(code) : std::nullopt;
  if (!n || *n < 0) return {.fault = Fault::Code, .quoted = code};
  s.code = *n;
  const std::string_view v = s.proto;
  if (v.size() != 8 || !v.starts_with("HTTP/") || !asciiDigit(v[5]) || v[6] != '.' || !asciiDigit(v[7])) {
    s.fault = Fault::Version;
    s.quoted = s.proto;
    return s;
  }
  s.http11 = v[5] > '1' || (v[5] == '1' && v[7] >= '1');
  return s;
}

// A field line's name and value as Go's reader splits it: the name up to the first colon, as it
// stands (a name with a blank before its colon is no field Go knows), the value after it with
// the blanks before it skipped. nullopt for a line with no colon.
struct Field {
  std::string_view name, value;
};
std::optional<Field> splitField(std::string_view line) {
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view value = line.substr(colon + 1);
  value.remove_prefix(std::min(value.size(), value.find_first_not_of(" \t")));
  return Field{line.substr(0, colon), value};
}

// The fields whose values the program reads, by name without regard to case.
enum class Known { Other, Location, ContentType, ContentEncoding, ContentLength, TransferEncoding, Upgrade, Connection };
Known knownField(std::string_view name) {
  using gofmt::equalFoldASCII;
  if (equalFoldASCII(name, "Location")) return Known::Location;
  if (equalFoldASCII(name, "Content-Type")) return Known::ContentType;
  if (equalFoldASCII(name, "Upgrade")) return Known::Upgrade;
  if (equalFoldASCII(name, "Connection")) return Known::Connection;
  if (equalFoldASCII(name, "Content-Encoding")) return Known::ContentEncoding;
  if (equalFoldASCII(name, "Content-Length")) return Known::ContentLength;
  if (equalFoldASCII(name, "Transfer-Encoding")) return Known::TransferEncoding;
  return Known::Other;
}

// A Content-Length as Go reads it: decimal digits only, below 2^63; nullopt otherwise.
std::optional<int64_t> lengthOf(std::string_view value) {
  if (value.empty() || value.size() > 19 || !std::ranges::all_of(value, asciiDigit)) return std::nullopt;
  uint64_t n = 0;
  for (char c : value) n = n * 10 + static_cast<uint64_t>(c - '0');
  if (n > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
  return static_cast<int64_t>(n);
}

// Whether one of a field's values lists `token` among its comma-separated words, without
// regard to case (Go's httpguts.HeaderValuesContainsToken).
bool listsToken(const std::vector<std::string_view>& values, std::string_view token) {
  for (std::string_view value : values) {
    for (size_t start = 0; start <= value.size();) {
      const size_t comma = std::min(value.find(',', start), value.size());
      if (gofmt::equalFoldASCII(trimmed(value.substr(start, comma - start), kBlanks), token)) return true;
      start = comma + 1;
    }
  }
  return false;
}

// Values as Go's %q writes a list of texts: ["3" "4"].
std::string quotedList(const std::vector<std::string_view>& values) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i) out.append(i ? " " : "").append(gofmt::quote(values[i]));
  return out.append("]");
}

// How many 1xx heads may come before the final one.
constexpr int kMostInterim = 5;

}  // namespace

bool Answer::startHead(std::string_view statusLine) {
  begun = true;
  headStarts_ = false;
  complete = false;
  codings = decoding::Chain();
  length = -1;
  untilClose = false;
  location.clear();
  contentType.clear();
  fields_.clear();
  foldedCoding_ = foldedLength_ = false;
  using Fault = StatusLine::Fault;
  StatusLine read = readStatusLine(withoutEnd(statusLine));
  // HTTP/2's status line, which libcurl writes itself, names a version Go's HTTP/1 reader does
  // not take: it is one only where the connection agreed on HTTP/2.
  if (read.fault == Fault::Version && overHTTP2()) {
    read.fault = Fault::None;
    read.http11 = true;
    http2_ = true;
  }
  status = read.code;
  http10_ = !read.http11;
  switch (read.fault) {
    case Fault::Response:
      headError = "malformed HTTP response " + gofmt::quote(read.quoted);
      return false;
    case Fault::Code:
      headError = "malformed HTTP status code " + gofmt::quote(read.quoted);
      return false;
    case Fault::Version:
      headError = "malformed HTTP version " + gofmt::quote(read.quoted);
      return false;
    case Fault::None:
      break;
  }
  // Where libcurl read another status of a line Go takes, it would frame the answer otherwise.
  if (curlStatus() != status) {
    headError = "unsupported HTTP version " + gofmt::quote(read.proto);
    return false;
  }
  return true;
}

long Answer::curlStatus() const {
  long code = status;
  if (api_) api_->easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &code);
  return code;
}

bool Answer::overHTTP2() const {
  curl_tlssessioninfo* tls = nullptr;
  // No TLS: libcurl asks for HTTP/2 only in a TLS handshake.
  if (!api_ || api_->easy_getinfo(handle_, CURLINFO_TLS_SSL_PTR, &tls) != CURLE_OK || !tls || !tls->internals)
    return false;
  // A TLS library the program cannot ask: libcurl's word stands.
  if (tls->backend != CURLSSLBACKEND_OPENSSL || !api_->ssl_get0_alpn_selected) return true;
  const unsigned char* agreed = nullptr;
  unsigned size = 0;
  api_->ssl_get0_alpn_selected(static_cast<const SSL*>(tls->internals), &agreed, &size);
  return size == 2 && agreed[0] == 'h' && agreed[1] == '2';
}

bool Answer::continuesNothing(std::string_view text) {
  if (!fields_.empty() || !(text.starts_with(' ') || text.starts_with('\t'))) return false;
  headError = "malformed MIME header initial line: " + std::string(text);
  return true;
}

bool Answer::addLine(std::string_view line) {
  const std::string_view text = withoutEnd(line);
  if (continuesNothing(text)) return false;
  // libcurl ends the head at a line that starts with CR and takes what follows as the body;
  // Go's reader reads it as a field line.
  if (text.starts_with('\r')) {
    headError = text.find(':') == std::string_view::npos ? "malformed MIME header: missing colon: " + gofmt::quote(text)
                                                          : "unsupported header line " + gofmt::quote(text);
    return false;
  }
  // A line that starts with a blank continues the field before it, joined with one blank.
  if (text.starts_with(' ') || text.starts_with('\t')) {
    std::string& field = fields_.back();
    const std::string_view more = trimmed(text, kBlanks);
    if (!trimmed(more).empty()) {  // more than Go trims from a framing field's value
      if (const auto f = splitField(field)) {
        const Known known = knownField(f->name);
        foldedCoding_ = foldedCoding_ || known == Known::TransferEncoding;
        foldedLength_ = foldedLength_ || known == Known::ContentLength;
      }
    }
    field.append(" ").append(more);
  } else {
    fields_.emplace_back(trimmed(text, kBlanks));
  }
  return true;
}

// The head has ended: its fields read as Go's reader reads a response's, in its order (the
// transfer coding, then the lengths, then the length itself where the status allows a body);
// then whether libcurl frames the body as Go does.
bool Answer::endHead() {
  std::vector<std::string_view> codingsOf, lengths, transfer, connection;
  // Of a field read as one value, the first counts, empty or not.
  std::optional<std::string_view> upgrade, type;
  bool located = false;
  for (const std::string& line : fields_) {
    const auto field = splitField(line);
    if (!field) continue;  // curl refuses such a line before it comes here
    switch (knownField(field->name)) {
      case Known::Location:
        if (!located) location.assign(field->value);
        located = true;
        break;
      case Known::ContentType:
        if (!type) type = field->value;
        break;
      case Known::ContentEncoding:
        codingsOf.push_back(field->value);
        break;
      case Known::ContentLength:
        lengths.push_back(field->value);
        break;
      case Known::TransferEncoding:
        transfer.push_back(field->value);
        break;
      case Known::Upgrade:
        if (!upgrade) upgrade = field->value;
        break;
      case Known::Connection:
        connection.push_back(field->value);
        break;
      case Known::Other:
        break;
    }
  }
  // One transfer coding, chunked, taken from HTTP/1.1 on; it overrides any length.
  bool chunked = false;
  if (!transfer.empty() && !http10_) {
    if (transfer.size() > 1) {
      headError = "too many transfer encodings: " + quotedList(transfer);
      return false;
    }
    if (!gofmt::equalFoldASCII(transfer[0], "chunked")) {
      headError = "unsupported transfer encoding: " + gofmt::quote(transfer[0]);
      return false;
    }
    chunked = true;
    lengths.clear();
  }
  for (std::string_view other : lengths) {
    if (trimmed(other) != trimmed(lengths[0])) {
      headError = "http: message cannot contain multiple Content-Length headers; got " + quotedList(lengths);
      return false;
    }
  }
  const bool bodiless = status < 200 || status == 204 || status == 304;
  if (bodiless) {
    length = 0;
  } else if (!chunked && !lengths.empty() && !trimmed(lengths[0]).empty()) {
    const auto n = lengthOf(trimmed(lengths[0]));
    if (!n) {
      headError = "bad Content-Length " + gofmt::quote(trimmed(lengths[0]));
      return false;
    }
    length = *n;
  }
  // libcurl frames the body by a framing field's first line alone: where a later line of it
  // changed what Go reads, the body cannot be read as Go reads it.
  if (!bodiless && (chunked ? foldedCoding_ : foldedLength_ && length >= 0)) {
    headError = std::string("unsupported folded header ") + (chunked ? "\"Transfer-Encoding\"" : "\"Content-Length\"");
    return false;
  }
  if (status < 200 && status != 101) {  // an interim answer: the next line starts the next head
    if (++interim_ > kMostInterim) {
      headError = "net/http: too many 1xx informational responses";
      return false;
    }
    headStarts_ = true;
    return true;
  }
  contentType.assign(type.value_or(""));
  // A 101 is a final answer with no body, whatever its head says (libcurl would read one as a
  // 200's): the transfer ends at its head. Where it switches protocols (it names an Upgrade and
  // its Connection lists "Upgrade"), its body is the rest of the connection as it comes, which
  // libcurl reads so only where no length or chunking frames it. From HTTP/1.1 on, a Connection
  // that lists "close" is dropped before the switch is looked for (Go's shouldClose): such an
  // answer switches nothing.
  if (status == 101) {
    if (!http10_ && listsToken(connection, "close")) connection.clear();
    if (upgrade.value_or("").empty() || !listsToken(connection, "Upgrade")) {
      complete = noBody = true;
      return false;
    }
    if (chunked || !lengths.empty()) {
      headError = std::string("unsupported protocol switch framed by ") +
                  (chunked ? "\"Transfer-Encoding\"" : "\"Content-Length\"");
      return false;
    }
    length = -1;
    complete = untilClose = true;
    return true;
  }
  for (std::string_view coding : codingsOf) codings.add(coding);
  complete = true;
  untilClose = length < 0 && !chunked && !http2_;  // HTTP/2's streams frame their bodies
  if (!stopAtRedirect) return true;
  const Hop hop = hopOf(status, !location.empty(), length, chunked);
  redirected = hop != Hop::Answer;
  keepsBody = hop == Hop::FollowAfterBody;
  return hop != Hop::Follow;
}

bool Answer::nulFollows(std::string_view line) {
  const wire::Read read = wire::last();
  if (read.serial != readSerial_) {
    readSerial_ = read.serial;
    readAt_ = 0;
  }
  if (readAt_ == std::string_view::npos) return false;
  const std::string_view bytes = read.bytes;
  size_t end = readAt_ + line.size();
  if (readAt_ == 0) {  // the read's first line may have begun in a read before it
    const size_t newline = bytes.find('\n');
    end = newline == std::string_view::npos ? newline : newline + 1;
    if (end == std::string_view::npos || !line.ends_with(bytes.substr(0, end))) end = std::string_view::npos;
  } else if (bytes.substr(readAt_, line.size()) != line) {
    end = std::string_view::npos;
  }
  readAt_ = end;
  return end < bytes.size() && bytes[end] == '\0';
}

size_t header(char* data, size_t size, size_t n, void* arg) {
  auto* h = static_cast<Answer*>(arg);
  const std::string_view line(data, size * n);
  const bool blank = line == "\r\n" || line == "\n";  // libcurl ends a head at any line that starts with CR
  if (h->cut) return 0;
  try {
    bool taken;
    if (h->headStarts_) {
      taken = blank || h->startHead(line);
    } else if (h->complete) {
      return line.size();  // a trailer
    } else {
      taken = blank ? h->endHead() : h->addLine(line);
    }
    if (!taken) return 0;
    // Until the head has ended libcurl reads on after this line, in the same piece.
    if (!h->complete && !h->http2_ && h->nulFollows(line)) {
      h->nulLine = true;
      return 0;
    }
    return line.size();
  } catch (const std::bad_alloc&) {
    h->outOfMemory = true;
    return 0;
  }
}

int debug(CURL*, curl_infotype type, char* data, size_t size, void* arg) {
  auto* h = static_cast<Answer*>(arg);
  // A line that starts with a blank right after a status line: curl fails the transfer at it,
  // before the header callback sees it.
  if (type != CURLINFO_HEADER_IN || !h->begun || h->headStarts_ || h->complete || !h->headError.empty()) return 0;
  try {
    const std::string_view line(data, size);
    if (h->continuesNothing(withoutEnd(line))) return 0;
    // curl stores a line that starts a field (not one that continues a field or ends the head) up
    // to its first CR, and fails the transfer where no colon comes before it; Go reads the name up
    // to the colon, CR and all. (curl has refused a line with no colon at all already.)
    const size_t colon = line.find(':');
    const bool startsField = !line.starts_with(' ') && !line.starts_with('\t') && !line.starts_with('\r');
    if (startsField && colon != std::string_view::npos && line.find('\r') < colon)
      h->headError = "unsupported CR in header field name " + gofmt::quote(line.substr(0, colon));
  } catch (const std::bad_alloc&) {
    h->outOfMemory = true;
  }
  return 0;
}

size_t Answer::take(std::string_view piece, decoding::Target& to) {
  if (cut) return 0;
  if (redirected) {
    // A redirect's small body, read only to keep its connection; past what is kept of it,
    // the transfer ends here.
    redirectBody_ += piece.size();
    return redirectBody_ <= static_cast<size_t>(kKeptRedirectBody) ? piece.size() : 0;
  }
  try {
    if (codings.write(piece, to)) return piece.size();
    decodeError = codings.failure();
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  }
  return 0;
}

bool Buffered::fill(size_t (*write)(void*, char*, size_t), void* ctx) {
  constexpr size_t kBuffer = size_t{256} << 10;
  buffer_.resize(kBuffer);
  const size_t n = write(ctx, buffer_.data(), buffer_.size());
  return n == 0 || put(std::string_view(buffer_.data(), n));
}

}  // namespace qz::core::receive
