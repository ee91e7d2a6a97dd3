#include "core/receive.hpp"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>

#include "core/gofmt.hpp"
#include "core/url.hpp"

namespace qz::core::receive {

namespace {

constexpr std::string_view kBlank = " \t\r\n\v\f";

// The value of a header line named `name` (lower case, with its colon), without the blanks
// around it; nullopt for a line of another name.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view name) {
  if (line.size() < name.size() || !gofmt::equalFoldASCII(line.substr(0, name.size()), name)) return std::nullopt;
  std::string_view value = line.substr(name.size());
  value.remove_prefix(std::min(value.size(), value.find_first_not_of(kBlank)));
  value = value.substr(0, value.find_first_of("\r\n"));
  return value.substr(0, value.find_last_not_of(kBlank) + 1);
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

// A declared length as a number; anything that is not all digits is none (-1), and a length
// too large to hold is larger than any body kept.
int64_t lengthOf(std::string_view value) {
  if (value.empty() || !std::ranges::all_of(value, asciiDigit)) return -1;
  if (value.size() > 18) return INT64_MAX;
  int64_t n = 0;
  for (char c : value) n = n * 10 + (c - '0');
  return n;
}

}  // namespace

size_t header(char* data, size_t size, size_t n, void* arg) {
  auto* h = static_cast<Answer*>(arg);
  const std::string_view line(data, size * n);
  const bool blank = line.find_first_not_of("\r\n") == std::string_view::npos;
  if (h->headStarts_) {
    if (blank) return line.size();
    const bool stop = h->stopAtRedirect;
    *h = Answer{};
    h->stopAtRedirect = stop;
    h->headStarts_ = false;
    h->status = statusOf(line);
    return line.size();
  }
  if (h->complete) return line.size();  // a trailer
  try {
    if (blank) {
      if (h->status < 200) {  // an interim answer: the next line starts the next head
        h->headStarts_ = true;
        return line.size();
      }
      h->complete = true;
      if (!h->stopAtRedirect) return line.size();
      const Hop hop = hopOf(h->status, !h->location.empty(), h->chunked_ ? -1 : h->length);
      h->redirected = hop != Hop::Answer;
      h->keepsBody = hop == Hop::FollowAfterBody;
      return hop == Hop::Follow ? 0 : line.size();
    }
    if (auto v = valueOf(line, "location:")) {
      if (h->location.empty()) h->location.assign(*v);
    } else if (valueOf(line, "content-encoding:")) {
      h->codings.add(line.substr(std::string_view("content-encoding:").size()));
    } else if (auto v = valueOf(line, "content-length:")) {
      if (h->length < 0) h->length = lengthOf(*v);
    } else if (valueOf(line, "transfer-encoding:")) {
      h->chunked_ = true;
    }
  } catch (const std::bad_alloc&) {
    h->outOfMemory = true;
    return 0;
  }
  return line.size();
}

size_t Answer::take(std::string_view piece, decoding::Target& to) {
  if (redirected) return piece.size();  // a redirect's small body, read only to keep its connection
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
