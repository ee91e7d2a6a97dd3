// How every transfer takes its answer as curl passes it: the headers read for the status and
// the codings, the body decoded as it arrives (core/decoding) and handed to a target.
#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/decoding.hpp"

namespace qz::core::receive {

// What a transfer has taken of its answer: what its head says, read line by line as curl
// passes them (HTTP/2's too; a proxy's answer to CONNECT is not passed) and judged as Go's
// reader judges it once the head has ended. A head's first line is its status line: the
// answer's first line, or the first after the empty line that ended a head before it (a 1xx);
// no other line is one. A line that starts with a blank continues the field before it (the
// head's first field can continue nothing: the head is refused). Lines after a final answer's
// head (a chunked body's trailers) are not read. The answer also tells why the body stopped
// when its target did not stop it.
struct Answer {
  long status = 0;          // of the latest head's status line
  bool begun = false;       // a status line has come: a failure from here on breaks an answer
  bool complete = false;    // the head of a final answer (status 200 and above) has ended
  decoding::Chain codings;  // what its Content-Encoding names: the Content-Length is then not the body's length
  int64_t length = -1;      // its Content-Length, -1 when none or the body is chunked
  bool outOfMemory = false;  // memory ran out while the headers or the body came in
  std::string decodeError;   // the body is not what its coding says: why
  // Why Go's reader refuses the head (a line it cannot read, lengths that disagree or are no
  // number, a transfer coding it does not take, too many 1xx heads): the transfer ends there,
  // nothing of the answer taken.
  std::string headError;
  // Of a redirect (see hopOf), its first Location, trimmed.
  std::string location;
  // Set by the caller: an answer that leads on (hopOf) ends the transfer at its head, its
  // body neither waited for nor read, or once its small body is in (taken, neither decoded
  // nor kept, up to kKeptRedirectBody bytes; the transfer may end it early); `redirected`
  // then says so, and `keepsBody` whether its body is being read.
  bool stopAtRedirect = false;
  bool redirected = false;
  bool keepsBody = false;

  // A piece of the body, decoded into `to` (a redirect's thrown away), as curl's write
  // callback takes it: the piece's length, or 0 to stop.
  size_t take(std::string_view piece, decoding::Target& to);

 private:
  friend size_t header(char*, size_t, size_t, void*);
  friend int debug(CURL*, curl_infotype, char*, size_t, void*);
  void startHead(std::string_view statusLine);
  bool addLine(std::string_view line);
  bool continuesNothing(std::string_view text);  // a first field line that starts with a blank: refused
  bool endHead();

  bool headStarts_ = true;  // the next line is a status line
  bool http10_ = false;     // the head's status line names HTTP/1.0
  int interim_ = 0;         // 1xx heads read so far
  std::vector<std::string> fields_;  // the head's field lines, continuations joined, trimmed
  size_t redirectBody_ = 0;    // bytes of a followed redirect's body thrown away
};
// curl's header callback, over an Answer.
size_t header(char* data, size_t size, size_t n, void* answer);
// curl's debug callback, over an Answer: of what curl tells, only the head's lines matter, to
// name a line curl refuses before the header callback would see it (a first field line that
// starts with a blank).
int debug(CURL* handle, curl_infotype type, char* data, size_t size, void* answer);

// A target that takes only bytes as they are: decoded bytes reach it through a buffer.
class Buffered : public decoding::Target {
 public:
  bool fill(size_t (*write)(void*, char*, size_t), void* ctx) final;

 private:
  std::string buffer_;
};

}  // namespace qz::core::receive
