#include "core/receive.hpp"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>

#include "core/gofmt.hpp"
#include "core/url.hpp"

namespace qz::core::receive {

namespace {

// The blanks Go's reader trims from a line and from a field's value.
constexpr std::string_view kSpace = " \t\r\n";

std::string_view trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// A line without its end ("\n" or "\r\n").
std::string_view withoutEnd(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// The code of a status line as libcurl reads it: after the protocol's name and version, blanks
// skipped, at most three digits ("HTTP/1.1  302 Found" is a 302). 0 when it has none.
long statusOf(std::string_view line) {
  if (!line.starts_with("HTTP/")) return 0;
  size_t i = line.find_first_of(" \t");
  if (i == std::string_view::npos) return 0;
  i = line.find_first_not_of(" \t", i);
  if (i == std::string_view::npos) return 0;
  long code = 0;
  for (size_t end = std::min(line.size(), i + 3); i < end && asciiDigit(line[i]); ++i) code = code * 10 + (line[i] - '0');
  return code;
}

// A Content-Length as Go reads it: decimal digits only, below 2^63; nullopt otherwise.
std::optional<int64_t> lengthOf(std::string_view value) {
  if (value.empty() || value.size() > 19 || !std::ranges::all_of(value, asciiDigit)) return std::nullopt;
  uint64_t n = 0;
  for (char c : value) n = n * 10 + static_cast<uint64_t>(c - '0');
  if (n > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
  return static_cast<int64_t>(n);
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

void Answer::startHead(std::string_view statusLine) {
  begun = true;
  headStarts_ = false;
  status = statusOf(statusLine);
  http10_ = statusLine.starts_with("HTTP/1.0");
  complete = false;
  codings = decoding::Chain();
  length = -1;
  location.clear();
  fields_.clear();
}

bool Answer::continuesNothing(std::string_view text) {
  if (!fields_.empty() || !(text.starts_with(' ') || text.starts_with('\t'))) return false;
  headError = "malformed MIME header initial line: " + std::string(text);
  return true;
}

bool Answer::addLine(std::string_view line) {
  const std::string_view text = withoutEnd(line);
  if (continuesNothing(text)) return false;
  // A line that starts with a blank continues the field before it, joined with one blank.
  if (text.starts_with(' ') || text.starts_with('\t')) fields_.back().append(" ").append(trimmed(text));
  else fields_.emplace_back(trimmed(text));
  return true;
}

// The head has ended: its fields read as Go's reader reads a response's, in its order (the
// transfer coding, then the lengths, then the length itself where the status allows a body).
bool Answer::endHead() {
  std::vector<std::string_view> codingsOf, lengths, transfer;
  bool located = false;
  for (const std::string& field : fields_) {
    const size_t colon = field.find(':');
    if (colon == std::string::npos) continue;  // curl refuses such a line before it comes here
    std::string_view name = std::string_view(field).substr(0, colon);
    while (name.ends_with(' ')) name.remove_suffix(1);
    std::string_view value = std::string_view(field).substr(colon + 1);
    value.remove_prefix(std::min(value.size(), value.find_first_not_of(" \t")));
    using gofmt::equalFoldASCII;
    if (equalFoldASCII(name, "Location")) {
      if (!located) location.assign(value);  // the first counts, empty or not
      located = true;
    } else if (equalFoldASCII(name, "Content-Encoding")) {
      codingsOf.push_back(value);
    } else if (equalFoldASCII(name, "Content-Length")) {
      lengths.push_back(value);
    } else if (equalFoldASCII(name, "Transfer-Encoding")) {
      transfer.push_back(value);
    }
  }
  // One transfer coding, chunked, taken from HTTP/1.1 on; it overrides any length.
  bool chunked = false;
  if (!transfer.empty() && !http10_) {
    if (transfer.size() > 1) {
      headError = "too many transfer encodings: " + quotedList(transfer);
      return false;
    }
    if (!gofmt::equalFoldASCII(trimmed(transfer[0]), "chunked")) {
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
  if (status < 200 || status == 204 || status == 304) {
    length = 0;
  } else if (!chunked && !lengths.empty() && !trimmed(lengths[0]).empty()) {
    const auto n = lengthOf(trimmed(lengths[0]));
    if (!n) {
      headError = "bad Content-Length " + gofmt::quote(trimmed(lengths[0]));
      return false;
    }
    length = *n;
  }
  if (status < 200) {  // an interim answer: the next line starts the next head
    if (++interim_ > kMostInterim) {
      headError = "net/http: too many 1xx informational responses";
      return false;
    }
    headStarts_ = true;
    return true;
  }
  for (std::string_view coding : codingsOf) codings.add(coding);
  complete = true;
  if (!stopAtRedirect) return true;
  const Hop hop = hopOf(status, !location.empty(), length, chunked);
  redirected = hop != Hop::Answer;
  keepsBody = hop == Hop::FollowAfterBody;
  return hop != Hop::Follow;
}

size_t header(char* data, size_t size, size_t n, void* arg) {
  auto* h = static_cast<Answer*>(arg);
  const std::string_view line(data, size * n);
  const bool blank = line.find_first_not_of("\r\n") == std::string_view::npos;
  try {
    if (h->headStarts_) {
      if (!blank) h->startHead(line);
      return line.size();
    }
    if (h->complete) return line.size();  // a trailer
    if (blank) return h->endHead() ? line.size() : 0;
    return h->addLine(line) ? line.size() : 0;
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
    h->continuesNothing(withoutEnd(std::string_view(data, size)));
  } catch (const std::bad_alloc&) {
    h->outOfMemory = true;
  }
  return 0;
}

size_t Answer::take(std::string_view piece, decoding::Target& to) {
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
