// Defines `recv`, `SSL_read`, `SSL_connect` and `SSL_shutdown` for the whole program; its own
// unit (never batched with others), with the plain declarations of them.
#undef _FORTIFY_SOURCE
#include "core/wire.hpp"

#include <dlfcn.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <atomic>
#include <cstring>

namespace qz::core::wire {

namespace {

thread_local Read t_last;
// The SSL_read and SSL_connect calls under way on this thread (one reads through another where a
// TLS connection runs inside an https proxy's); the outermost reads ended, the latest of them
// that met a cut, and of the latest, its connection and the cut that stood before it.
thread_local int t_reading = 0;
thread_local uint64_t t_streamReads = 0;
thread_local uint64_t t_lastCut = 0;
thread_local const SSL* t_outer = nullptr;
thread_local uint64_t t_cutBefore = 0;

void note(const void* buf, long n) {
  if (n <= 0) return;
  t_last = {std::string_view(static_cast<const char*>(buf), static_cast<size_t>(n)), t_last.serial + 1};
}

// One of OpenSSL's functions: the next definition after this program's (where libssl is linked
// in), else the one of the libssl that libcurl loaded; null where neither is. Looked up once.
template <class Fn>
Fn openssl(std::atomic<Fn>& found, const char* name) {
  Fn fn = found.load(std::memory_order_acquire);
  if (fn) return fn;
  void* p = ::dlsym(RTLD_NEXT, name);
  if (!p) {
    if (void* lib = ::dlopen("libssl.so.3", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD)) p = ::dlsym(lib, name);
  }
  fn = reinterpret_cast<Fn>(p);
  found.store(fn, std::memory_order_release);
  return fn;
}

using SslRead = int (*)(SSL*, void*, int);
std::atomic<SslRead> g_read{nullptr};
std::atomic<int (*)(SSL*)> g_connect{nullptr};
std::atomic<int (*)(SSL*)> g_shutdown{nullptr};
std::atomic<int (*)(const SSL*, int)> g_error{nullptr};
std::atomic<int (*)(const SSL*)> g_pending{nullptr};
std::atomic<const char* (*)(const SSL*)> g_state{nullptr};

// Whether a read that gave nothing met the connection's end inside a record: the connection
// ended (OpenSSL tells it as a system error where its reader cannot tell an end, as libcurl's
// cannot, else as its own; a close_notify is no such end) while OpenSSL held part of a record's
// header, or a whole header and not yet all of its record ("RB": reading the body).
bool endedInsideRecord(SSL* ssl) {
  const auto error = openssl(g_error, "SSL_get_error");
  const auto pending = openssl(g_pending, "SSL_has_pending");
  const auto state = openssl(g_state, "SSL_rstate_string");
  if (!error || !pending || !state) return false;
  if (const int e = error(ssl, 0); e != SSL_ERROR_SYSCALL && e != SSL_ERROR_SSL) return false;
  return pending(ssl) || std::strcmp(state(ssl), "RB") == 0;
}

}  // namespace

Read last() { return t_last; }

uint64_t streamReads() { return t_streamReads; }

uint64_t lastRecordCut() { return t_lastCut; }

}  // namespace qz::core::wire

// A receive as the system's (recvfrom with no address is recv); a look that leaves the bytes
// where they are (MSG_PEEK) is no read.
extern "C" ssize_t recv(int fd, void* buf, size_t n, int flags) {
  const ssize_t got = ::recvfrom(fd, buf, n, flags, nullptr, nullptr);
  if (!(flags & MSG_PEEK)) qz::core::wire::note(buf, got);
  return got;
}

extern "C" int SSL_read(SSL* ssl, void* buf, int num) {
  using namespace qz::core::wire;
  const auto real = openssl(g_read, "SSL_read");
  if (!real) return -1;  // no OpenSSL in this process: no connection of its to read
  const bool outermost = t_reading++ == 0;
  const int got = real(ssl, buf, num);
  --t_reading;
  note(buf, got);
  // A read through this one (an https proxy's, below the stream that carries HTTP) meets no cut
  // of the answer's: what its end does to this stream, this read meets.
  if (!outermost) return got;
  t_outer = ssl;
  t_cutBefore = t_lastCut;
  ++t_streamReads;
  if (got == 0 && num > 0 && endedInsideRecord(ssl)) t_lastCut = t_streamReads;
  return got;
}

// A handshake reads its connection through the one below it, where there is one: those reads
// are the handshake's, below the stream that carries HTTP.
extern "C" int SSL_connect(SSL* ssl) {
  using namespace qz::core::wire;
  const auto real = openssl(g_connect, "SSL_connect");
  if (!real) return -1;
  ++t_reading;
  const int done = real(ssl);
  --t_reading;
  return done;
}

// libcurl closes a TLS connection with a read (for a close_notify that may have come), then a
// shutdown: a cut met by that read is no transfer's. (A cut a transfer's own read met before
// stands: the close's read meets it again.)
extern "C" int SSL_shutdown(SSL* ssl) {
  using namespace qz::core::wire;
  const auto real = openssl(g_shutdown, "SSL_shutdown");
  if (!real) return -1;
  if (t_reading == 0 && t_outer == ssl) t_lastCut = t_cutBefore;
  t_outer = nullptr;
  return real(ssl);
}
