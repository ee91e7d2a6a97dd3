// How every transfer takes its answer as curl passes it: the headers read for the status and
// the codings, the body decoded as it arrives (core/decoding) and handed to a target.
#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/curl_loader.hpp"
#include "core/decoding.hpp"

namespace qz::core::receive {

// What a transfer has taken of its answer: what its head says, read line by line as curl
// passes them (HTTP/2's too; a proxy's answer to CONNECT is not passed) and judged as Go's
// reader judges it once the head has ended. A head's first line is its status line: the
// answer's first line, or the first after the empty line that ended a head before it (a 1xx
// other than 101); no other line is one. It is read as Go reads it, and the code must be the
// one libcurl read (HTTP/2's, which libcurl writes as "HTTP/2 NNN ", is taken where the
// connection agreed on h2). A line that starts with a blank continues the field before it
// (the head's first field can continue nothing: the head is refused); a head ends at an empty
// line ("\r\n" or "\n"). Where libcurl would frame the answer otherwise than Go's reader (it
// ends a head at any line that starts with CR, reads a framing field's first line alone), the
// head is refused. Lines after a final answer's head (a chunked body's trailers) are not read.
// The answer also tells why the body stopped when its target did not stop it.
struct Answer {
  long status = 0;          // of the latest head's status line
  bool begun = false;       // a status line has come: a failure from here on breaks an answer
  bool complete = false;    // the head of a final answer (status 101, 200 and above) has ended
  decoding::Chain codings;  // what its Content-Encoding names: the Content-Length is then not the body's length
  int64_t length = -1;      // its Content-Length, -1 when none or the body is chunked
  // Its body is all the connection brings: neither a length, chunks nor an HTTP/2 stream frame it.
  bool untilClose = false;
  // A final answer that has no body though libcurl would read one (a 101 that switches no
  // protocol): the transfer ended at its head, which is the whole answer.
  bool noBody = false;
  // A line of the head starts with NUL where libcurl read it after another line: libcurl would
  // end its reading of that piece there and drop the rest of it unseen, then wait for more. The
  // transfer ends at the line before, refused as libcurl refuses a NUL inside a line.
  bool nulLine = false;
  bool outOfMemory = false;  // memory ran out while the headers or the body came in
  // The connection ended here as Go's TLS reads it (the server's alert, though OpenSSL reads
  // on): nothing that comes after is taken of the answer, which stays as it stood.
  bool cut = false;
  std::string decodeError;   // the body is not what its coding says: why
  // Why Go's reader refuses the head (a status line or a field line it cannot read, lengths
  // that disagree or are no number, a transfer coding it does not take, too many 1xx heads), or
  // why libcurl cannot frame it as Go would: the transfer ends there, nothing of the answer
  // taken.
  std::string headError;
  // Of a redirect (see hopOf), its first Location, trimmed.
  std::string location;
  // Its first Content-Type, as Go's Header.Get reads it ("" when none): libcurl keeps the last.
  std::string contentType;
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

  // The transfer whose answer this is (transfer::setUp tells it): asked what libcurl read of a
  // status line, and which protocol its connection agreed on.
  void readBy(const curl::Api& api, CURL* handle) {
    api_ = &api;
    handle_ = handle;
  }

 private:
  friend size_t header(char*, size_t, size_t, void*);
  friend int debug(CURL*, curl_infotype, char*, size_t, void*);
  bool startHead(std::string_view statusLine);
  bool addLine(std::string_view line);
  bool continuesNothing(std::string_view text);  // a first field line that starts with a blank: refused
  bool endHead();
  long curlStatus() const;  // the code libcurl read of the latest status line
  bool overHTTP2() const;   // the connection agreed on HTTP/2
  // Whether, in the piece libcurl read last (core/wire), the byte after `line` (the line it has
  // just handed over) is a NUL.
  bool nulFollows(std::string_view line);

  const curl::Api* api_ = nullptr;
  CURL* handle_ = nullptr;
  bool headStarts_ = true;  // the next line is a status line
  bool http10_ = false;     // the head's status line names HTTP/1.0 (or below)
  bool http2_ = false;      // the answer comes over HTTP/2, its lines libcurl's own
  // Where the head's lines stand in the piece libcurl read last: that read, and the end of the
  // last line handed over from it (npos where the lines are not that read's).
  uint64_t readSerial_ = 0;
  size_t readAt_ = 0;
  int interim_ = 0;         // 1xx heads read so far
  std::vector<std::string> fields_;  // the head's field lines, continuations joined, trimmed
  // A Transfer-Encoding or Content-Length field went on in a line of more than blanks: libcurl
  // read its first line alone.
  bool foldedCoding_ = false, foldedLength_ = false;
  size_t redirectBody_ = 0;    // bytes of a followed redirect's body thrown away
};
// curl's header callback, over an Answer.
size_t header(char* data, size_t size, size_t n, void* answer);
// curl's debug callback, over an Answer: of what curl tells, only the head's lines matter, to
// name a line curl refuses before the header callback would see it (a first field line that
// starts with a blank; a CR in a field's name, which curl cannot store).
int debug(CURL* handle, curl_infotype type, char* data, size_t size, void* answer);

// A target that takes only bytes as they are: decoded bytes reach it through a buffer.
class Buffered : public decoding::Target {
 public:
  bool fill(size_t (*write)(void*, char*, size_t), void* ctx) final;

 private:
  std::string buffer_;
};

}  // namespace qz::core::receive
