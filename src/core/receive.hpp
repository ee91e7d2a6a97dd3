// How every transfer takes its answer as curl passes it: the headers read for the status and
// the codings, the body decoded as it arrives (core/decoding) and handed to a target.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/decoding.hpp"

namespace qz::core::receive {

// What a transfer has taken of its answer: what the headers say, line by line as curl passes
// them (HTTP/2's too, each block closed by a blank line; a proxy's answer to CONNECT is not
// passed; after a redirect, the next answer's), and why the body stopped when its target did
// not stop it.
struct Answer {
  long status = 0;          // of the latest status line
  bool complete = false;    // the headers of a final answer (status 200 and above) are all in
  decoding::Chain codings;  // what its Content-Encoding names: the Content-Length is then not the body's length
  bool outOfMemory = false;  // memory ran out while the headers or the body came in
  std::string decodeError;   // the body is not what its coding says: why
  // Of a redirect (a status from 300 to 399), its first Location with a value, trimmed.
  std::string location;
  // Set by the caller: the head of a redirect with a Location ends the transfer (as a failed
  // header write), its body neither waited for nor read; `redirected` then says so.
  bool stopAtRedirect = false;
  bool redirected = false;

  // A piece of the body, decoded into `to`, as curl's write callback takes it: the piece's
  // length, or 0 to stop.
  size_t take(std::string_view piece, decoding::Target& to);
};
// curl's header callback, over an Answer.
size_t header(char* data, size_t size, size_t n, void* answer);

// A target that takes only bytes as they are: decoded bytes reach it through a buffer.
class Buffered : public decoding::Target {
 public:
  bool fill(size_t (*write)(void*, char*, size_t), void* ctx) final;

 private:
  std::string buffer_;
};

}  // namespace qz::core::receive
