// How every transfer takes its answer as curl passes it: the headers read for the status and
// the codings, the body decoded as it arrives (core/decoding) and handed to a target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/decoding.hpp"

namespace qz::core::receive {

// What a transfer has taken of its answer: what its head says, read line by line as curl
// passes them (HTTP/2's too; a proxy's answer to CONNECT is not passed). A head's first line is
// its status line: the answer's first line, or the first after the empty line that ended a
// head before it (a 1xx); no other line is one. What a line of a head set, a later line of
// that head never resets. Lines after a final answer's head (a chunked body's trailers) are
// not read. The answer also tells why the body stopped when its target did not stop it.
struct Answer {
  long status = 0;          // of the latest head's status line
  bool complete = false;    // the head of a final answer (status 200 and above) is all in
  decoding::Chain codings;  // what its Content-Encoding names: the Content-Length is then not the body's length
  int64_t length = -1;      // its first Content-Length, -1 when none or the body is chunked
  bool outOfMemory = false;  // memory ran out while the headers or the body came in
  std::string decodeError;   // the body is not what its coding says: why
  // Of a redirect (see hopOf), its first Location with a value, trimmed.
  std::string location;
  // Set by the caller: an answer that leads on (hopOf) ends the transfer at its head, its
  // body neither waited for nor read, or once its small body is in (taken, neither decoded
  // nor kept; the transfer may end it early); `redirected` then says so, and `keepsBody`
  // whether its body is being read.
  bool stopAtRedirect = false;
  bool redirected = false;
  bool keepsBody = false;

  // A piece of the body, decoded into `to` (a redirect's thrown away), as curl's write
  // callback takes it: the piece's length, or 0 to stop.
  size_t take(std::string_view piece, decoding::Target& to);

 private:
  friend size_t header(char*, size_t, size_t, void*);
  bool headStarts_ = true;  // the next line is a status line
  bool chunked_ = false;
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
