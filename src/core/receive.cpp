#include "core/receive.hpp"

#include <algorithm>
#include <new>

#include "core/gofmt.hpp"

namespace qz::core::receive {

size_t header(char* data, size_t size, size_t n, void* arg) {
  auto* h = static_cast<Answer*>(arg);
  const std::string_view line(data, size * n);
  if (line.starts_with("HTTP/")) {
    *h = Answer{};
    const size_t space = line.find(' ');
    for (size_t i = space == std::string_view::npos ? line.size() : space + 1;
         i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
      h->status = h->status * 10 + (line[i] - '0');
  } else if (line.find_first_not_of("\r\n") == std::string_view::npos) {
    h->complete = h->status >= 200;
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
