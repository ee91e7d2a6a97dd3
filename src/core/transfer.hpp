// What every transfer of the program shares, the API client's requests, uploads and download
// addresses alike: how a transfer is set up, and how its failure is worded.
#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/curl_loader.hpp"
#include "core/error.hpp"
#include "core/proxy.hpp"
#include "core/receive.hpp"

namespace qz::core::transfer {

// One request, set up on a handle that is new or reset (so that nothing of an earlier request,
// its proxy's credentials among them, is left on it; connections already open stay cached):
// http and https only, the address as it is sent (its path as given, dot segments and escapes
// kept) with its user information handed apart as the user name and password Go's client sends
// (see loginOf), TLS verified against the authorities the environment names, no redirect
// followed, no signal, the program's choice of proxy, the answer's head read into `answer` (a
// proxy's answer to CONNECT left out) and its body handed to `write`, libcurl's own time
// limits (the whole transfer's; the connection set-up's, TLS and tunnel included). The caller
// adds the method, its headers and its body, then runs it with `perform`.
struct Setup {
  const char* url = nullptr;  // the address as it is sent (readAddress), user information and all
  const std::optional<proxy::Proxy>* via = nullptr;
  char* errbuf = nullptr;  // CURL_ERROR_SIZE bytes
  receive::Answer* answer = nullptr;
  curl_write_callback write = nullptr;
  void* writeData = nullptr;
  long totalMs = 0;    // the whole transfer's time limit; 0 for none
  long connectMs = 0;  // the connection's (a proxy's tunnel and TLS included); 0 for none
  long dialMs = 0;       // the connection to the first hop alone (its name's lookup included)
  long handshakeMs = 0;  // each TLS handshake
};
void setUp(const curl::Api& api, CURL* handle, const Setup& s);

// Which of the program's own limits ended a transfer (libcurl's end it with
// CURLE_OPERATION_TIMEDOUT).
enum class Ended {
  None,
  Dial,            // the first hop was not connected within Setup::dialMs
  Handshake,       // the host's TLS handshake did not end within Setup::handshakeMs
  ProxyHandshake,  // an https proxy's did not
  RedirectBody,    // a redirect's small body did not come at once; its connection is closed
};

// Transfers run one after another, sharing the connections they leave open.
class Multi {
 public:
  explicit Multi(const curl::Api& api) : api_(api), multi_(api.multi_init()) {}
  ~Multi() {
    if (multi_) api_.multi_cleanup(multi_);
  }
  Multi(const Multi&) = delete;
  Multi& operator=(const Multi&) = delete;
  explicit operator bool() const { return multi_ != nullptr; }
  CURLM* get() const { return multi_; }

 private:
  const curl::Api& api_;
  CURLM* multi_;
};

// What the TLS layer of a transfer met, as OpenSSL told it while `perform` ran. Where the stream
// ended (closed, cutInRecord) is the last stream's: that of a kept connection libcurl gave up for
// a fresh one, before any byte of the answer, is forgotten once the fresh one's handshake begins.
struct TlsSeen {
  std::string firstRecord;  // the first 5 bytes (a record's header) the server sent in the last handshake
  // The server's first alert that ends its TLS as Go's TLS reads it (its description); -1 for
  // none. close_notify is a connection's ordinary end; under TLS 1.3 every other alert ends it,
  // whatever its level; under earlier versions, and before the server has chosen one, only a
  // fatal one. Nothing that comes after it is taken of the answer (receive::Answer::cut).
  int alert = -1;
  // The server's close_notify came, of either level: the connection's end, as Go's TLS reads
  // it (OpenSSL fails on a fatal one under TLS 1.2).
  bool closed = false;
  // The last record read was a warning alert that Go's TLS drops and reads on (under TLS 1.2
  // and before the server has chosen a version; any but close_notify): its description, -1 for
  // none. OpenSSL fails on some (no_renegotiation, a fifth in a row).
  int warning = -1;
  // The first fatal alert the client's own TLS sent (its description): it failed there itself.
  // -1 for none.
  int sent = -1;
  // A certificate the client's TLS refused, in libcurl's words ("SSL certificate problem: ..."),
  // kept where libcurl loses them (in a handshake over an https proxy's TLS).
  std::string certificate;
  // The TLS stream that carries HTTP (the host's; an https proxy's own for an http address)
  // ended inside a record or a record's header, with no close_notify, on the connection the
  // transfer ended on: cut short, as Go's TLS reads it (libcurl takes it as the stream's end).
  // A cut of a connection libcurl gave up for a fresh one (a kept connection that died before
  // any byte of the answer, which it retries), or of an https proxy's TLS that the host's
  // stream met at a record's boundary, is none.
  bool cutInRecord = false;
};

struct Outcome {
  CURLcode rc = CURLE_OK;
  Ended ended = Ended::None;
  TlsSeen tls;
  // An allocation of libcurl's failed while the transfer ran: its "out of memory" may be
  // memory's. Where none did, libcurl ran into one of its own limits.
  bool memoryRefused = false;
};
// Runs the transfer set up on `handle` (with `s`) to its end on `multi`, ending it where one
// of the program's limits runs out first: the connection to the first hop (the proxy, else the
// host) not made within s.dialMs, a TLS handshake not ended within s.handshakeMs (each armed
// only where it runs out before libcurl's own limits), and a redirect's small body not come at
// once (see receive::Answer). An alert from the server that ends the connection as Go's TLS
// reads it (see TlsSeen) ends the transfer as failed (CURLE_RECV_ERROR where libcurl would go
// on, or ended well: a body that only the connection's close ends); the server's close_notify
// ends such a body well, whatever its level. A TLS connection that ended inside a record (see
// TlsSeen::cutInRecord) ends no body: a transfer libcurl ended well there was cut short
// (CURLE_PARTIAL_FILE).
Outcome perform(const curl::Api& api, Multi& multi, CURL* handle, const Setup& s);

// `Get "URL": reason`: the method with only its first letter upper case, the address as an
// error quotes it (quotedURL).
Error urlError(std::string_view method, std::string_view url, std::string_view reason);

// A transfer that failed.
struct Failed {
  std::string_view method;  // "GET" or "POST"
  std::string_view url;
  const std::optional<proxy::Proxy>& via;
  const Outcome& done;             // how perform ended it
  const receive::Answer& answer;   // what it took of its answer
  const char* errbuf;
  long stalledFor = 0;  // seconds: an upload's watch ended it when nothing moved for that long
  bool concealedHost = false;  // the host stands where a password may be: never named
};
// The one wording of a failed transfer, in the words of Go's client, from what the program
// knows of it: the proxy it chose, which limit ended it, whether the connection to the first
// hop (the proxy, else the host) was made, whether the way to the host (tunnel, TLS) was then
// open, and whether the answer's head had arrived. A time or a count that varies from run to
// run is never part of it; libcurl's own words stand only where nothing else can name the
// fault (a certificate's cause, a broken answer), a password in them masked.
// - a name not found: "dial tcp: lookup NAME: no such host" (through a proxy, only the
//   proxy's name is looked up here: "proxyconnect tcp: dial tcp: lookup PROXY: no such host");
// - a connection refused: "dial tcp HOST:PORT: connect: connection refused"
//   ("proxyconnect tcp: dial tcp PROXY:PORT: ..." through a proxy); not made within the dial
//   limit: "dial tcp HOST:PORT: i/o timeout" (likewise);
// - a TLS handshake not ended within its limit: "net/http: TLS handshake timeout" (an https
//   proxy's: "proxyconnect tcp: net/http: TLS handshake timeout"); an https proxy's TLS
//   failing otherwise: "proxyconnect tcp: " and the cause;
// - the overall limit (or an upload's connection limit) running out before the answer's
//   head, connected or not: "context deadline exceeded (Client.Timeout exceeded while
//   awaiting headers)"; in the body: "context deadline exceeded (Client.Timeout or context
//   cancellation while reading body)" (the body's failures carry no address); an upload's
//   watch: "transfer stalled: no data moved for N seconds" once the way was open;
// - a connection closed before any answer, or in a TLS handshake: "EOF"; a body cut short:
//   "unexpected EOF"; a connection reset: "read: connection reset by peer" (the receive's
//   error, whatever a later write met); the server's close_notify, of either level, is such a
//   close; a TLS connection that ended inside a record is a stream cut short wherever it ended:
//   "unexpected EOF" (in a head, a broken connection);
// - an answer whose head began but did not end (its last line cut, a 1xx head and no more):
//   "net/http: HTTP/1.x transport connection broken: " and "unexpected EOF", or the receive's
//   error; a head Go's reader refuses (Answer::headError) likewise, with its reason. Until a
//   final head has ended, the answer is awaited: a limit running out then awaits headers.
// - a plain HTTP server's answer to the host's TLS handshake (its first record begins
//   "HTTP/"), directly or through a proxy's tunnel: "http: server gave HTTP response to HTTPS
//   client" (an https proxy's own handshake keeps its words);
// - an alert from the server that ended its TLS (any but close_notify under TLS 1.3, a fatal
//   one otherwise), in a handshake or while the answer is read: "remote error: tls: NAME", the
//   alert as Go names it ("tls: alert(N)" for a code it does not name; certificate_expired is
//   "tls: expired certificate"), a failure of the body once the head has ended, of the head
//   ("net/http: HTTP/1.x transport connection broken: ...") once it has begun. A certificate
//   the client refuses keeps libcurl's words ("SSL certificate problem: ..."), over an https
//   proxy's TLS too. The client's TLS failing on its own: "local error: tls: NAME", the alert it
//   sent (a record that does not open: "bad record MAC"), except where it failed on a warning
//   Go's TLS drops: "remote error: tls: NAME" (no_renegotiation), "tls: too many ignored
//   records" (a run of them). A server's first record that is no TLS handshake's: "tls: first
//   record does not look like a TLS handshake". No text of OpenSSL's is shown: any other is the
//   reason it names ("tls: ..."), the system's error, or the connection's end.
// - a SOCKS5 proxy that asks for a login Go's dialer refuses (see proxy::apply): "socks
//   connect tcp PROXY:PORT->HOST:PORT: invalid username/password".
// - libcurl's own limits, which Go's client does not have, as what they are where libcurl
//   words them as memory that ran out (none of its allocations having failed) or a bad
//   argument: a request head of 1 MiB or more (url.hpp's kRequestTooLarge); a head line of
//   102400 bytes or more, its end counted, a broken connection: "unsupported header line of
//   102400 bytes or more"; a CR in a field's name likewise (receive::Answer); a chunked body's
//   trailer line of 4 KiB or more, a failure of the body in Go's words for its own limit on a
//   trailer: "http: suspiciously long trailer after chunked body".
// A transfer that libcurl ended well but whose answer's head never ended fails here too.
Error failure(const curl::Api& api, CURL* handle, const Failed& f);

}  // namespace qz::core::transfer
