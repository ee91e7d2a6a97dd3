#include "core/transfer.hpp"

#include <openssl/ssl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/fsutil.hpp"
#include "core/io.hpp"
#include "core/terminal.hpp"
#include "core/url.hpp"
#include "core/wire.hpp"

namespace qz::core::transfer {

namespace {

using Clock = std::chrono::steady_clock;

// How long a redirect's small body may take after its head: it comes with the head, or in the
// moment after, or the connection is not worth keeping.
constexpr auto kRedirectBodyWait = std::chrono::milliseconds(100);

// The TLS handshake under way on this thread's transfer, while `perform` drives it: when it
// started. OpenSSL tells of each handshake's start and end (a TLS 1.3 session ticket's too,
// which ends as it starts).
thread_local std::optional<Clock::time_point>* t_handshakeSince = nullptr;

// What the TLS layer of this thread's transfer meets, while `perform` drives it: the
// connection whose handshake began last (the host's, or an https proxy's: each has its own),
// and what the failure's wording needs (TlsSeen).
struct TlsWatch {
  const curl::Api* api = nullptr;
  receive::Answer* answer = nullptr;  // the transfer's, cut where the server's alert ends the connection
  // The reads of streams that carry HTTP (wire::streamReads) before the transfer, or before the
  // latest handshake in it: a stream's cut met before then is no cut of the stream that carries
  // the answer (one of a connection libcurl gave up for a fresh one, or of an earlier transfer).
  uint64_t streamsFrom = 0;
  const SSL* handshake = nullptr;
  bool sealed13 = false;  // the record being read is a TLS 1.3 one
  TlsSeen seen;
};
thread_local TlsWatch* t_tls = nullptr;

void onTlsEvent(const SSL* ssl, int where, int ret) {
  if (std::optional<Clock::time_point>* since = t_handshakeSince) {
    if ((where & SSL_CB_HANDSHAKE_START) && !*since) *since = Clock::now();
    if (where & SSL_CB_HANDSHAKE_DONE) since->reset();
  }
  TlsWatch* tls = t_tls;
  if (!tls) return;
  // A handshake begins a stream: how an earlier one ended (a kept connection libcurl gave up for
  // a fresh one, before any byte of the answer) is none of this one's.
  if (where & SSL_CB_HANDSHAKE_START) {
    tls->handshake = ssl;
    tls->seen.firstRecord.clear();
    tls->seen.closed = false;
    tls->streamsFrom = wire::streamReads();
  }
  // A handshake that stops on a failure: where the server's certificate was refused, why, in
  // the words libcurl gives it (which it loses when the alert telling the server so goes out
  // over an https proxy's TLS).
  const curl::Api* api = tls->api;
  if ((where & SSL_CB_EXIT) && ret <= 0 && tls->seen.certificate.empty() && api->ssl_get_verify_result &&
      api->x509_verify_cert_error_string) {
    if (const long result = api->ssl_get_verify_result(ssl); result != X509_V_OK)
      tls->seen.certificate = std::string("SSL certificate problem: ") + api->x509_verify_cert_error_string(result);
  }
}

// What the server sends, as it is read and before anything acts on it, and the alert the
// client sends where its TLS fails: the first record's header of a handshake (a record read by
// another connection, an https proxy's that carries the handshake, is not this handshake's);
// the first alert that ends the connection as Go's TLS reads it (TlsSeen::alert; OpenSSL passes
// over a TLS 1.3 user_canceled), which cuts the answer there; a close_notify; a warning Go
// drops. A record is TLS 1.3's once the server has chosen that version: sealed, its content's
// type inside.
void onTlsRecord(int written, int, int type, const void* bytes, size_t size, SSL* ssl, void*) {
  TlsWatch* tls = t_tls;
  if (!tls) return;
  const auto* b = static_cast<const unsigned char*>(bytes);
  TlsSeen& seen = tls->seen;
  const bool alert = type == SSL3_RT_ALERT && size == 2;
  if (written) {
    if (alert && b[0] == SSL3_AL_FATAL && seen.sent < 0) seen.sent = b[1];
    return;
  }
  if (type == SSL3_RT_HEADER) {  // a record begins
    tls->sealed13 = false;
    seen.warning = -1;
  }
  if (type == SSL3_RT_INNER_CONTENT_TYPE) tls->sealed13 = true;
  if (alert && b[1] == SSL_AD_CLOSE_NOTIFY) {
    seen.closed = true;
  } else if (alert && (tls->sealed13 || b[0] == SSL3_AL_FATAL)) {
    if (seen.alert < 0) seen.alert = b[1];
    if (tls->answer) tls->answer->cut = true;
  } else if (alert && b[0] == SSL3_AL_WARNING) {
    seen.warning = b[1];
  }
  if (type != SSL3_RT_HEADER || ssl != tls->handshake || !seen.firstRecord.empty()) return;
  seen.firstRecord.assign(static_cast<const char*>(bytes), std::min<size_t>(size, 5));
}

// Each TLS context libcurl makes, the host's or an https proxy's, tells its handshakes, the
// alerts it receives and the records it reads.
CURLcode onTlsContext(CURL*, void* ctx, void* data) {
  const auto* api = static_cast<const curl::Api*>(data);
  api->ssl_ctx_set_info_callback(static_cast<SSL_CTX*>(ctx), onTlsEvent);
  if (api->ssl_ctx_set_msg_callback) api->ssl_ctx_set_msg_callback(static_cast<SSL_CTX*>(ctx), onTlsRecord);
  return CURLE_OK;
}

// A TLS alert as Go names it (crypto/tls): "tls: " and its name, "tls: alert(N)" for a code
// Go does not name.
std::string alertText(int code) {
  static constexpr std::pair<int, std::string_view> kNames[] = {
      {0, "close notify"},
      {10, "unexpected message"},
      {20, "bad record MAC"},
      {21, "decryption failed"},
      {22, "record overflow"},
      {30, "decompression failure"},
      {40, "handshake failure"},
      {42, "bad certificate"},
      {43, "unsupported certificate"},
      {44, "revoked certificate"},
      {45, "expired certificate"},
      {46, "unknown certificate"},
      {47, "illegal parameter"},
      {48, "unknown certificate authority"},
      {49, "access denied"},
      {50, "error decoding message"},
      {51, "error decrypting message"},
      {60, "export restriction"},
      {70, "protocol version not supported"},
      {71, "insufficient security level"},
      {80, "internal error"},
      {86, "inappropriate fallback"},
      {90, "user canceled"},
      {100, "no renegotiation"},
      {109, "missing extension"},
      {110, "unsupported extension"},
      {111, "certificate unobtainable"},
      {112, "unrecognized name"},
      {113, "bad certificate status response"},
      {114, "bad certificate hash value"},
      {115, "unknown PSK identity"},
      {116, "certificate required"},
      {120, "no application protocol"},
  };
  for (const auto& [c, name] : kNames)
    if (c == code) return "tls: " + std::string(name);
  return "tls: alert(" + std::to_string(code) + ")";
}

// The system's error whose text (strerror's) `text` is, 0 for none.
int errnoNamed(std::string_view text) {
  for (int e = 1; e < 256; ++e)
    if (text == std::strerror(e)) return e;
  return 0;
}

// The errno of a failed receive, as libcurl's socket layer words it ("Recv failure: " and the
// system's text for it), 0 for any other text. A later write on the same connection (a TLS
// close) leaves its own errno in CURLINFO_OS_ERRNO: the receive's is the fault.
int receiveErrno(std::string_view errbuf) {
  constexpr std::string_view kRecv = "Recv failure: ";
  return errbuf.starts_with(kRecv) ? errnoNamed(errbuf.substr(kRecv.size())) : 0;
}

// Whether a record's header is one a TLS handshake may begin with, as Go's TLS judges the
// first record it reads: an alert's or a handshake's, of a version below 16.0.
bool beginsHandshake(std::string_view header) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(header[i]); };
  return header.size() < 3 || ((byte(0) == SSL3_RT_ALERT || byte(0) == SSL3_RT_HANDSHAKE) && byte(1) < 0x10);
}

// How the TLS of a transfer ended, as the record callback saw it, in the words of Go's TLS
// (libcurl's for a refused certificate); "" where it saw no such end. The server's
// close_notify is the connection's end: "EOF", or "unexpected EOF" once the answer has begun;
// an end inside a record is "unexpected EOF" wherever it came.
std::string tlsEnd(const TlsSeen& tls, bool answerBegun) {
  if (tls.alert >= 0) return "remote error: " + alertText(tls.alert);
  if (tls.closed) return answerBegun ? "unexpected EOF" : "EOF";
  if (tls.cutInRecord) return "unexpected EOF";
  if (!beginsHandshake(tls.firstRecord)) return "tls: first record does not look like a TLS handshake";
  if (!tls.certificate.empty()) return tls.certificate;
  if (tls.sent < 0) return "";
  // OpenSSL failed on a warning that Go's TLS drops: on a run of them, or on this one.
  if (tls.warning >= 0)
    return tls.sent == SSL_AD_UNEXPECTED_MESSAGE ? "tls: too many ignored records" : "remote error: " + alertText(tls.warning);
  return "local error: " + alertText(tls.sent);
}

// libcurl's words for a failure OpenSSL met ("OpenSSL SSL_read: ...", "OpenSSL/3...:
// error:CODE:SSL routines::REASON", "SSL_write() error: ...") in the program's own, where the
// record callback saw nothing that names it: the reason OpenSSL gives ("tls: " and its text; a
// server's alert by its name), the connection's end ("EOF"), or the system's error ("read: "
// or "write: " and its text). Any other text stays as it is.
std::string withoutOpenSSL(std::string text) {
  const std::string_view t = text;
  constexpr std::string_view kMarks[] = {"OpenSSL", "SSL routines", "SSL_"};
  if (std::none_of(std::begin(kMarks), std::end(kMarks), [&](std::string_view m) { return t.find(m) != t.npos; }))
    return text;
  if (const size_t at = t.find("error:"); at != t.npos) {
    // The code, the library, the function (empty), then the reason.
    std::string_view reason = t.substr(at);
    for (int i = 0; i < 4 && !reason.empty(); ++i) {
      const size_t colon = reason.find(':');
      reason.remove_prefix(colon == reason.npos ? reason.size() : colon + 1);
    }
    reason = reason.substr(0, reason.find(", errno "));
    // OpenSSL names the server's alerts it has no text for by their number past 1000.
    constexpr std::string_view kNumbered = "reason(";
    if (reason.starts_with(kNumbered) && reason.ends_with(')')) {
      const int code = std::atoi(std::string(reason.substr(kNumbered.size())).c_str());
      if (code >= 1000) return "remote error: " + alertText(code - 1000);
    }
    if (!reason.empty()) return "tls: " + std::string(reason);
  }
  if (t.find("SSL_ERROR_SYSCALL") != t.npos || t.find("SSL_ERROR_ZERO_RETURN") != t.npos) return "EOF";
  for (int e = 1; e < 256; ++e)
    if (t.find(std::strerror(e)) != t.npos)
      return (t.find("SSL_write") != t.npos ? "write: " : "read: ") + fsutil::errnoText(e);
  return "tls: internal error";
}

}  // namespace

void setUp(const curl::Api& api, CURL* h, const Setup& s) {
  // The user information goes apart from the address, as Go reads it: libcurl would end it at
  // its first '@'. libcurl sends the user name and password as they are given.
  const URLParts parts = splitURL(s.url);
  api.easy_setopt(h, CURLOPT_URL, addressSent(s.url, parts).c_str());
  if (const auto login = loginOf(parts)) {
    api.easy_setopt(h, CURLOPT_USERNAME, login->user.c_str());
    api.easy_setopt(h, CURLOPT_PASSWORD, login->password.c_str());
  }
  api.easy_setopt(h, CURLOPT_PATH_AS_IS, 1L);  // the path as Go sends it, its dot segments too
  api.easy_setopt(h, CURLOPT_ERRORBUFFER, s.errbuf);
  s.errbuf[0] = '\0';
  api.easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  api.easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  api.easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  // Some firewalls in front of storage refuse a request that names no client.
  api.easy_setopt(h, CURLOPT_USERAGENT, "qzcli");
  api.easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  api.easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  // The certificate authorities the environment names, for the host and an HTTPS proxy alike:
  // SSL_CERT_FILE (a bundle) and SSL_CERT_DIR (hashed folders), or CURL_CA_BUNDLE where neither
  // is set. Verification stays on whatever they name.
  const std::string file = io::getenvNonEmpty("SSL_CERT_FILE");
  const std::string dir = io::getenvNonEmpty("SSL_CERT_DIR");
  const std::string bundle = file.empty() && dir.empty() ? io::getenvNonEmpty("CURL_CA_BUNDLE") : file;
  if (!bundle.empty()) {
    api.easy_setopt(h, CURLOPT_CAINFO, bundle.c_str());
    api.easy_setopt(h, CURLOPT_PROXY_CAINFO, bundle.c_str());
  }
  if (!dir.empty()) {
    api.easy_setopt(h, CURLOPT_CAPATH, dir.c_str());
    api.easy_setopt(h, CURLOPT_PROXY_CAPATH, dir.c_str());
  }
  // Accept-Encoding names the codings libcurl knows; the body comes as it was sent, for the
  // program to decode (core/decoding).
  api.easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
  api.easy_setopt(h, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  api.easy_setopt(h, CURLOPT_HEADERFUNCTION, receive::header);
  api.easy_setopt(h, CURLOPT_HEADERDATA, s.answer);
  s.answer->readBy(api, h);
  api.easy_setopt(h, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  // A head line curl refuses reaches only its debug callback, which runs only when verbose.
  api.easy_setopt(h, CURLOPT_DEBUGFUNCTION, receive::debug);
  api.easy_setopt(h, CURLOPT_DEBUGDATA, s.answer);
  api.easy_setopt(h, CURLOPT_VERBOSE, 1L);
  api.easy_setopt(h, CURLOPT_WRITEFUNCTION, s.write);
  api.easy_setopt(h, CURLOPT_WRITEDATA, s.writeData);
  api.easy_setopt(h, CURLOPT_BUFFERSIZE, 256L * 1024);  // fewer, larger reads of big answers
  if (s.totalMs > 0) api.easy_setopt(h, CURLOPT_TIMEOUT_MS, s.totalMs);
  if (s.connectMs > 0) api.easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, s.connectMs);
  if (api.ssl_ctx_set_info_callback) {
    api.easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, onTlsContext);
    api.easy_setopt(h, CURLOPT_SSL_CTX_DATA, const_cast<curl::Api*>(&api));
  }
  proxy::apply(api, h, *s.via);
}

Outcome perform(const curl::Api& api, Multi& multi, CURL* h, const Setup& s) {
  std::optional<Clock::time_point> handshakeSince;
  TlsWatch tls{.api = &api, .answer = s.answer, .streamsFrom = wire::streamReads()};
  t_handshakeSince = &handshakeSince;
  t_tls = &tls;
  struct Unwatch {
    ~Unwatch() {
      t_handshakeSince = nullptr;
      t_tls = nullptr;
    }
  } unwatch;

  const auto start = Clock::now();
  auto after = [&](long ms) { return start + std::chrono::milliseconds(ms); };
  // The program's limits are armed only where they run out before libcurl's own, which end
  // the transfer in their own words.
  constexpr auto kNever = Clock::time_point::max();
  auto curlEnds = kNever;
  if (s.totalMs > 0) curlEnds = after(s.totalMs);
  if (s.connectMs > 0) curlEnds = std::min(curlEnds, after(s.connectMs));
  auto dialEnds = s.dialMs > 0 && after(s.dialMs) < curlEnds ? after(s.dialMs) : kNever;
  const bool httpsProxy = *s.via && (*s.via)->scheme == "https";
  std::optional<Clock::time_point> redirectedAt;

  const uint64_t refusedBefore = curl::refusedAllocations();
  if (api.multi_add_handle(multi.get(), h) != CURLM_OK) return {.rc = CURLE_OUT_OF_MEMORY, .memoryRefused = true};
  // A transfer that stops without libcurl's word of its end has failed.
  Outcome out{.rc = CURLE_FAILED_INIT};
  for (;;) {
    int running = 0;
    if (api.multi_perform(multi.get(), &running) != CURLM_OK) break;
    bool done = false;
    int left = 0;
    while (CURLMsg* m = api.multi_info_read(multi.get(), &left)) {
      if (m->msg == CURLMSG_DONE && m->easy_handle == h) {
        out.rc = m->data.result;
        done = true;
      }
    }
    if (done || running == 0) break;
    // The server's alert has failed the connection, as it fails Go's, whatever libcurl goes on
    // to make of it.
    if (tls.seen.alert >= 0) {
      out.rc = CURLE_RECV_ERROR;
      break;
    }

    const auto now = Clock::now();
    auto next = kNever;
    auto ended = [&](Clock::time_point ends) {
      next = std::min(next, ends);
      return now >= ends;
    };
    if (dialEnds != kNever) {
      char* ip = nullptr;
      api.easy_getinfo(h, CURLINFO_PRIMARY_IP, &ip);  // set once the first hop is connected
      if (ip && *ip) {
        dialEnds = kNever;
      } else if (ended(dialEnds)) {
        out = {CURLE_OPERATION_TIMEDOUT, Ended::Dial};
        break;
      }
    }
    if (handshakeSince && s.handshakeMs > 0) {
      const auto ends = *handshakeSince + std::chrono::milliseconds(s.handshakeMs);
      if (ends < curlEnds && ended(ends)) {
        // An https proxy's handshake comes first: the host's, over its tunnel, only once the
        // tunnel is answered; for an http address, the proxy's is the only one.
        long tunnel = 0;
        api.easy_getinfo(h, CURLINFO_HTTP_CONNECTCODE, &tunnel);
        const bool proxys = httpsProxy && (tunnel == 0 || schemeOf(s.url) != "https");
        out = {CURLE_OPERATION_TIMEDOUT, proxys ? Ended::ProxyHandshake : Ended::Handshake};
        break;
      }
    }
    if (s.answer && s.answer->keepsBody) {
      if (!redirectedAt) redirectedAt = now;
      if (ended(*redirectedAt + kRedirectBodyWait)) {
        out = {CURLE_OK, Ended::RedirectBody};
        break;
      }
    }
    long waitMs = 1000;
    if (next != kNever)
      waitMs = std::clamp<long>(std::chrono::ceil<std::chrono::milliseconds>(next - now).count(), 1, 1000);
    api.multi_poll(multi.get(), nullptr, 0, static_cast<int>(waitMs), nullptr);
  }
  // A transfer removed before its end closes its connection; an ended one leaves it cached.
  api.multi_remove_handle(multi.get(), h);
  // An alert came before the end libcurl saw as good (a body that only the connection's close
  // ends), or before what it refused to take after the alert: that end is the alert's failure.
  if ((out.rc == CURLE_OK || out.rc == CURLE_WRITE_ERROR) && tls.seen.alert >= 0) out.rc = CURLE_RECV_ERROR;
  // The server's close_notify ends a body that only the connection's close ends, though
  // OpenSSL fails on a fatal one.
  const receive::Answer* answer = s.answer;
  if (out.rc == CURLE_RECV_ERROR && tls.seen.closed && tls.seen.alert < 0 && answer && answer->complete &&
      answer->untilClose)
    out.rc = CURLE_OK;
  // A TLS stream that ended inside a record ended no body, though libcurl took its end as one:
  // the stream that carried this answer, met on the connection that carried it.
  if (wire::lastRecordCut() > tls.streamsFrom) {
    tls.seen.cutInRecord = true;
    if (out.rc == CURLE_OK && out.ended == Ended::None && answer && answer->untilClose) out.rc = CURLE_PARTIAL_FILE;
  }
  out.memoryRefused = curl::refusedAllocations() != refusedBefore;
  out.tls = std::move(tls.seen);
  return out;
}

Error urlError(std::string_view method, std::string_view url, std::string_view reason) {
  std::string m(method.substr(0, 1));
  m.append(lowerASCII(method.substr(1))).append(" ").append(quotedURL(url)).append(": ").append(reason);
  return Error(std::move(m));
}

Error failure(const curl::Api& api, CURL* h, const Failed& f) {
  const CURLcode rc = f.done.rc;
  const TlsSeen& tls = f.done.tls;
  auto withURL = [&](std::string_view reason) { return urlError(f.method, f.url, reason); };
  std::string detail = withoutOpenSSL(proxy::shownError(f.errbuf[0] ? std::string_view(f.errbuf) : api.easy_strerror(rc)));
  Endpoint target = endpointOf(f.url);
  target.concealed = target.concealed || f.concealedHost;
  const proxy::Proxy* via = f.via ? &*f.via : nullptr;
  // libcurl's words name the host they met: never one that stands where a password may be.
  auto conceal = [&](const std::string& host) {
    if (host.empty()) return;
    for (size_t at = detail.find(host); at != std::string::npos; at = detail.find(host, at + 3))
      detail.replace(at, host.size(), "***");
  };
  if (via && via->concealed) conceal(via->host);
  if (target.concealed) conceal(target.host);
  // The first hop: the proxy, else the host; through a proxy, its failures are named as such.
  const std::string prefix = via ? "proxyconnect tcp: " : "";
  const std::string dial = prefix + "dial tcp " + (via ? via->shownAddress() : target.shownAddress());

  long osErrno = 0, connectCode = 0, connects = 0;
  char* ip = nullptr;
  curl_off_t ready = 0;
  api.easy_getinfo(h, CURLINFO_OS_ERRNO, &osErrno);
  api.easy_getinfo(h, CURLINFO_HTTP_CONNECTCODE, &connectCode);
  api.easy_getinfo(h, CURLINFO_PRIMARY_IP, &ip);
  api.easy_getinfo(h, CURLINFO_CONNECT_TIME_T, &ready);  // set once the way to the host is open
  api.easy_getinfo(h, CURLINFO_NUM_CONNECTS, &connects);  // 0 on a kept connection
  const bool reached = ip && *ip;  // the connection to the first hop was made
  const bool timedOut = f.stalledFor > 0 || rc == CURLE_OPERATION_TIMEDOUT;
  const std::string errnoText = osErrno ? fsutil::errnoText(static_cast<int>(osErrno)) : std::string();
  // A head that began (a status line came) and did not end breaks the answer.
  const bool headBegun = f.answer.begun;
  const bool headEnded = f.answer.complete;
  // What the receiving side met: a reset (or another error of the receive), or, in a TLS
  // handshake, the connection's end.
  const int recvErrno = receiveErrno(f.errbuf);
  std::string cause = detail;
  if (recvErrno) cause = "read: " + fsutil::errnoText(recvErrno);
  // How the TLS ended, in a handshake or in the receive, names the fault, whatever libcurl made
  // of it (an expired certificate's alert is a failed verification to libcurl, a TLS 1.3
  // user_canceled a connection closed, a fatal close_notify an error of OpenSSL's, a
  // certificate refused over an https proxy's TLS a connection closed). The answer stays as it
  // stood then: nothing after an alert is taken of it.
  const std::string ended = tlsEnd(tls, headBegun);
  if (!ended.empty()) cause = ended;
  constexpr std::string_view kBroken = "net/http: HTTP/1.x transport connection broken: ";
  if (f.answer.nulLine) return withURL("Nul byte in header");  // as libcurl words a NUL inside a line
  if (!f.answer.headError.empty()) return withURL(std::string(kBroken).append(terminal::safe(f.answer.headError)));
  // libcurl's own limits, which Go's client does not have, named as what they are: libcurl
  // words some as memory that ran out, where none of its allocations failed.
  if (!f.done.memoryRefused) {
    if (rc == CURLE_OUT_OF_MEMORY && !f.errbuf[0]) {
      curl_off_t answering = 0;  // set once a byte of the answer has been read
      api.easy_getinfo(h, CURLINFO_STARTTRANSFER_TIME_T, &answering);
      if (answering == 0) return withURL(kRequestTooLarge);
      if (!headEnded) return withURL(std::string(kBroken).append("unsupported header line of 102400 bytes or more"));
    }
    // A chunked body's trailer line of 4 KiB or more: a body's failure, in Go's words for its
    // own limit on a trailer.
    if (rc == CURLE_RECV_ERROR && std::string_view(f.errbuf) == "Out of memory in chunked-encoding")
      return Error("http: suspiciously long trailer after chunked body");
  }

  switch (f.done.ended) {
    case Ended::Dial:
      return withURL(dial + ": i/o timeout");
    case Ended::Handshake:
      return withURL("net/http: TLS handshake timeout");
    case Ended::ProxyHandshake:
      return withURL("proxyconnect tcp: net/http: TLS handshake timeout");
    case Ended::None:
    case Ended::RedirectBody:
      break;
  }
  // Through a proxy the only name looked up here is the proxy's.
  if (rc == CURLE_COULDNT_RESOLVE_PROXY || rc == CURLE_COULDNT_RESOLVE_HOST)
    return withURL(prefix + "dial tcp: lookup " + (via ? via->shownHost() : target.shownHost()) + ": no such host");
  if (!reached && !timedOut && rc == CURLE_COULDNT_CONNECT)
    return withURL(dial + ": " + (osErrno ? "connect: " + errnoText : std::string(api.easy_strerror(rc))));
  if (via) {
    long proxyError = 0;
    api.easy_getinfo(h, CURLINFO_PROXY_ERROR, &proxyError);
    if (const auto refused = proxy::refusedLogin(*via, target, rc, proxyError)) return withURL(*refused);
  }
  // An https proxy's own TLS: before the way was open, and before a tunnel was answered, on a
  // connection of this transfer's own (a kept one tells neither, its way long open).
  if (via && via->scheme == "https" && reached && connects > 0 && ready == 0 && connectCode == 0 && !timedOut)
    return withURL(prefix + cause);
  // The host's handshake (past any proxy) was answered by a plain HTTP server.
  if (rc == CURLE_SSL_CONNECT_ERROR && tls.firstRecord == "HTTP/")
    return withURL("http: server gave HTTP response to HTTPS client");
  if (timedOut) {
    if (ready == 0) return withURL("context deadline exceeded (Client.Timeout exceeded while awaiting headers)");
    if (f.stalledFor > 0)
      return withURL("transfer stalled: no data moved for " + std::to_string(f.stalledFor) + " seconds");
    if (headEnded) return Error("context deadline exceeded (Client.Timeout or context cancellation while reading body)");
    return withURL("context deadline exceeded (Client.Timeout exceeded while awaiting headers)");
  }
  const bool readingBody = headEnded;
  if (!ended.empty()) {
    if (headBegun && !headEnded) return withURL(std::string(kBroken).append(cause));
    return readingBody ? Error(cause) : withURL(cause);
  }
  if (headBegun && !headEnded) {
    switch (rc) {
      case CURLE_OK:
      case CURLE_GOT_NOTHING:
      case CURLE_PARTIAL_FILE:
        return withURL(std::string(kBroken).append("unexpected EOF"));
      case CURLE_RECV_ERROR:
        if (recvErrno) return withURL(std::string(kBroken).append(cause));
        break;
      default:
        break;
    }
  }
  switch (rc) {
    case CURLE_GOT_NOTHING:
      return withURL("EOF");
    case CURLE_PARTIAL_FILE:
      return Error("unexpected EOF");
    case CURLE_RECV_ERROR: {
      const std::string reason = recvErrno ? cause : osErrno ? "read: " + errnoText : detail;
      return readingBody ? Error(reason) : withURL(reason);
    }
    case CURLE_SEND_ERROR:
      return withURL(osErrno ? "write: " + errnoText : detail);
    default:
      return withURL(cause);
  }
}

}  // namespace qz::core::transfer
