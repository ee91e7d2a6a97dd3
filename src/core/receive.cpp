#include "core/receive.hpp"

#include <algorithm>
#include <new>

#include "core/gofmt.hpp"

namespace qz::core::receive {

namespace {

bool redirect(const Answer& a) { return a.status >= 300 && a.status < 400; }

}  // namespace

size_t header(char* data, size_t size, size_t n, void* arg) {
  auto* h = static_cast<Answer*>(arg);
  const std::string_view line(data, size * n);
  if (line.starts_with("HTTP/")) {
    const bool stop = h->stopAtRedirect;
    *h = Answer{};
    h->stopAtRedirect = stop;
    const size_t space = line.find(' ');
    for (size_t i = space == std::string_view::npos ? line.size() : space + 1;
         i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
      h->status = h->status * 10 + (line[i] - '0');
  } else if (line.find_first_not_of("\r\n") == std::string_view::npos) {
    h->complete = h->status >= 200;
    if (h->stopAtRedirect && redirect(*h) && !h->location.empty()) {
      h->redirected = true;
      return 0;
    }
  } else if (constexpr std::string_view kName = "location:"; redirect(*h) && h->location.empty() &&
                                                             line.size() > kName.size() &&
                                                             gofmt::equalFoldASCII(line.substr(0, kName.size()), kName)) {
    constexpr std::string_view kBlank = " \t\r\n\v\f";
    std::string_view value = line.substr(kName.size());
    value.remove_prefix(std::min(value.size(), value.find_first_not_of(kBlank)));
    value = value.substr(0, value.find_first_of("\r\n"));
    value = value.substr(0, value.find_last_not_of(kBlank) + 1);
    try {
      h->location.assign(value);
    } catch (const std::bad_alloc&) {
      h->outOfMemory = true;
      return 0;
    }
  } else if (constexpr std::string_view kName = "content-encoding:";
             !h->complete && line.size() > kName.size() && gofmt::equalFoldASCII(line.substr(0, kName.size()), kName)) {
    try {
      h->codings.add(line.substr(kName.size()));
    } catch (const std::bad_alloc&) {
      h->outOfMemory = true;
      return 0;
    }
  }
  return line.size();
}

size_t Answer::take(std::string_view piece, decoding::Target& to) {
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
