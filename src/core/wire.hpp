// What libcurl last read from the network on this thread, as it read it: the bytes a plain
// connection's receive gave, or those a TLS connection's SSL_read gave out decrypted. libcurl
// reads an answer's head into a buffer of its own and hands over its lines one after another
// before it reads again: while it hands the program a head's lines, this is the piece of the
// answer those lines came from, still in that buffer.
//
// The program sees it by defining `recv` and `SSL_read` itself (exported from the executable,
// so that libcurl's calls resolve to them): each calls the system's or OpenSSL's own and notes
// what it gave. It sees libcurl shake hands on and close a TLS connection by defining
// `SSL_connect` and `SSL_shutdown` likewise.
//
// It also sees where a TLS stream ended. libcurl takes the end of a connection that came with no
// close_notify as the stream's end, wherever it came; Go's TLS takes it so only at a record's
// boundary, and reads an end inside a record (or inside a record's header) as a stream cut short.
// Such a cut belongs to the stream that carries HTTP: where a TLS connection runs inside an https
// proxy's, libcurl reads the inner one (and shakes hands on it), which reads the proxy's through
// its own reads. A cut of the proxy's TLS that the inner stream meets at one of its own records'
// boundaries is the inner stream's end, as Go's TLS reads it; one it meets inside a record, a cut
// of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qz::core::wire {

struct Read {
  std::string_view bytes;  // in the reader's buffer: valid until its next read into it
  uint64_t serial = 0;     // counts this thread's reads; 0 before the first
};
Read last();

// This thread's reads of a stream that carries HTTP (an SSL_read that no other SSL_read or
// SSL_connect runs), counted as each ends.
uint64_t streamReads();

// Of those, the latest that met the stream's end inside a record (the connection ended, without
// close_notify, where OpenSSL held part of a record or of a record's header): its number by
// streamReads' count, 0 for none. A read that closes a connection (see SSL_shutdown) takes back
// its own: the latest before it stands again.
uint64_t lastRecordCut();

}  // namespace qz::core::wire
