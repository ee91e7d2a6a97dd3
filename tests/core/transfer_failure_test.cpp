// A transfer that fails on its way is worded alike whichever kind of transfer it was (an API
// request, an upload, a download address): the method and the address, then the fault in the
// one text it has, with no time or count that varies from run to run.
#include <httplib.h>

#include <sys/socket.h>

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/client.hpp"
#include "core/fetch.hpp"
#include "core/fsutil.hpp"
#include "support/raw_server.hpp"
#include "support/runner.hpp"
#include "support/transport.hpp"

namespace QZ_TU {

using namespace qz::test;
using qz::core::Client;

template <class T>
std::string outcome(const qz::Result<T>& r) {
  return r ? "<success>" : r.error().text();
}

// Each fault against the three kinds of transfer. Where a timer ends the transfer, the time
// limits are short: the request's and the upload's own limits (overall, connection) end with
// the dial's, so that they end a connection never made; the download's dial limit ends before
// its overall one; a TLS handshake's limit ends long before either (a twentieth of them), and
// the upload's stall watch after them, so that a slow run (the sanitizer build under load)
// still meets the timer that must end it first. Where the fault ends it, they are the real
// limits, so that a slow run still meets the fault first.
TEST(TransferFailure, EachFaultHasOneTextForEveryTransfer) {
  TempDir dir;
  const TestCA ca(dir.path(), "qzcli test CA");
  const TestCA proxyCA(dir.path(), "proxy CA");
  const TestCA otherCA(dir.path(), "another CA");
  // A proxy whose TLS is all that is reached.
  const TlsServer untrustedProxy(proxyCA, [](const httplib::Request&, httplib::Response&) {});
  const std::string proxyURL = "https://127.0.0.1:" + std::to_string(untrustedProxy.port());
  RawServer mute([](int fd) { readUntil(fd, "never sent"); });  // takes the connection, never answers
  const std::string muteAt = "127.0.0.1:" + std::to_string(mute.port());
  // The client's first TLS record (its hello), read whole: a close then leaves nothing unread,
  // and ends the connection as a close, not a reset.
  auto firstBytes = [](int fd) {
    unsigned char head[5];
    std::string hello;
    if (::recv(fd, head, sizeof head, MSG_WAITALL) == sizeof head) hello.resize(size_t{head[3]} << 8 | head[4]);
    if (!hello.empty()) (void)::recv(fd, hello.data(), hello.size(), MSG_WAITALL);
  };
  RawServer closing([&](int fd) { firstBytes(fd); });  // closes once the handshake starts
  const std::string closingAt = "127.0.0.1:" + std::to_string(closing.port());
  RawServer resetting([&](int fd) {
    firstBytes(fd);
    resetConnection(fd);
  });
  const std::string resettingAt = "127.0.0.1:" + std::to_string(resetting.port());
  RawServer resetAfterRequest([&](int fd) {  // a TLS server that takes the request, then resets
    TlsSession tls(ca, fd);
    tls.readRequest();
    resetConnection(fd);
  });
  const std::string resetAfterRequestAt = "127.0.0.1:" + std::to_string(resetAfterRequest.port());
  RawServer http2Text([&](int fd) {  // a TLS server that agreed on no HTTP/2, answering as libcurl writes HTTP/2's head
    TlsSession tls(ca, fd);
    tls.readRequest();
    tls.write("HTTP/2 200 \r\ncontent-length: 2\r\n\r\n{}");
  });
  const std::string http2TextAt = "127.0.0.1:" + std::to_string(http2Text.port());
  // Servers that take the whole request, answer `bytes`, then close, reset or fall silent.
  enum class Then { Close, Reset, Silence };
  std::vector<std::unique_ptr<RawServer>> answering;
  auto answers = [&](std::string bytes, Then then) {
    answering.push_back(std::make_unique<RawServer>([bytes, then](int fd) {
      readRequest(fd);
      sendAll(fd, bytes);
      if (then == Then::Reset) resetConnection(fd);
      if (then == Then::Silence) readUntil(fd, "never sent");
    }));
    return "http://127.0.0.1:" + std::to_string(answering.back()->port());
  };
  const std::string interim = "HTTP/1.1 100 Continue\r\n\r\n";
  std::string interims;
  for (int i = 0; i < 6; ++i) interims += interim;
  // An https address answered by a plain HTTP server, which answers the client's hello as a
  // request it cannot read; by a server that is not HTTP either.
  RawServer plain([&](int fd) {
    firstBytes(fd);
    sendAll(fd, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  });
  const std::string plainAt = "127.0.0.1:" + std::to_string(plain.port());
  const TunnelProxy plainTunnel(TunnelProxy::Kind::Connect, plain.port());
  const std::string plainTunnelURL = "http://127.0.0.1:" + std::to_string(plainTunnel.port());
  const TlsTunnelProxy plainTlsTunnel(ca, plain.port());  // an https proxy whose tunnels lead to it
  // A server whose certificate comes from an authority the program does not trust, reached
  // directly, through an http proxy's tunnel and through an https proxy's.
  const TlsServer untrustedHost(otherCA, [](const httplib::Request&, httplib::Response&) {});
  const std::string untrustedHostAt = "127.0.0.1:" + std::to_string(untrustedHost.port());
  const TunnelProxy untrustedTunnel(TunnelProxy::Kind::Connect, untrustedHost.port());
  const TlsTunnelProxy untrustedTlsTunnel(ca, untrustedHost.port());
  RawServer ssh([&](int fd) {
    firstBytes(fd);
    sendAll(fd, "SSH-2.0-x\r\n");
  });
  const std::string sshAt = "127.0.0.1:" + std::to_string(ssh.port());
  // TLS servers that answer the client's hello with an alert (a fatal one unless told): its
  // description `code`.
  std::vector<std::unique_ptr<RawServer>> alerting;
  auto alertsHello = [&](unsigned char code, char level = 2) {
    alerting.push_back(std::make_unique<RawServer>([&firstBytes, code, level](int fd) {
      firstBytes(fd);
      const char alert[] = {0x15, 0x03, 0x01, 0x00, 0x02, level, static_cast<char>(code)};
      sendAll(fd, std::string_view(alert, sizeof alert));
    }));
    return "127.0.0.1:" + std::to_string(alerting.back()->port());
  };
  const std::string handshakeFailureAt = alertsHello(40);
  // TLS servers that send the client an alert (`times` over), then `then` with it at once,
  // then close: as their first words, right after their handshake (then taking the request),
  // or after the request and what `head` holds of an answer.
  auto alertsAfter = [&](TlsSession::Version version, int level, int code, std::optional<std::string> head = {},
                         std::string then = "", int times = 1) {
    alerting.push_back(std::make_unique<RawServer>([&ca, version, level, code, head, then, times](int fd) {
      TlsSession tls(ca, fd, version);
      if (head) {
        tls.readRequest();
        tls.write(*head);
      }
      if (head) cork(fd, true);
      for (int i = 0; i < times; ++i) tls.sendAlert(level, code);
      if (!head) tls.readRequest();
      tls.write(then);
      cork(fd, false);
    }));
    return "https://127.0.0.1:" + std::to_string(alerting.back()->port());
  };
  const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}";
  // A TLS server that takes the request, then sends a record the client cannot open.
  RawServer unopenable([&](int fd) {
    TlsSession tls(ca, fd);
    tls.readRequest();
    tls.sendUnopenable();
  });
  const std::string unopenableAt = "127.0.0.1:" + std::to_string(unopenable.port());
  // A TLS server that takes the request, then ends the connection with an alert.
  RawServer alertAfterRequest([&](int fd) {
    TlsSession tls(ca, fd);
    tls.readRequest();
    tls.failOnBadRecord();
  });
  const std::string alertAfterRequestAt = "127.0.0.1:" + std::to_string(alertAfterRequest.port());
  const SilentPort unconnectable;
  const std::string unconnectableAt = "127.0.0.1:" + std::to_string(unconnectable.port());
  const std::string refusedAt = "127.0.0.1:" + std::to_string(closedPort());

  const std::string awaiting = "context deadline exceeded (Client.Timeout exceeded while awaiting headers)";
  const std::string untrusted = "proxyconnect tcp: SSL certificate problem: unable to get local issuer certificate";
  const std::string handshake = "net/http: TLS handshake timeout";
  const std::string reset = "read: connection reset by peer";
  const std::string broken = "net/http: HTTP/1.x transport connection broken: ";
  const std::string stalled = "transfer stalled: no data moved for 3 seconds";
  const std::string notTLS = "tls: first record does not look like a TLS handshake";
  const std::string unknownAuthority = "SSL certificate problem: unable to get local issuer certificate";
  const std::string canceled = "remote error: tls: user canceled";
  const std::string noRenegotiation = "remote error: tls: no renegotiation";
  const std::string httpToHttps = "http: server gave HTTP response to HTTPS client";
  struct Row {
    const char* fault;
    std::string origin;
    std::map<std::string, std::string> env;
    std::string reason;
    std::string uploadReason;  // where an upload's differs
    std::string fetchReason;   // where a download's differs
    bool timed = false;        // a timer ends it
  };
  const Row rows[] = {
      {"refused", "http://" + refusedAt, {}, "dial tcp " + refusedAt + ": connect: connection refused"},
      {"no such host", "http://no-such-host.invalid", {}, "dial tcp: lookup no-such-host.invalid: no such host"},
      {"no answer", "http://" + muteAt, {}, awaiting, stalled, "", true},
      {"never connected", "http://" + unconnectableAt, {}, awaiting, "", "dial tcp " + unconnectableAt + ": i/o timeout",
       true},
      {"TLS never answered", "https://" + muteAt, {}, handshake, "", "", true},
      {"https proxy's TLS never answered, https address",
       "https://api.quazel.test",
       {{"HTTPS_PROXY", "https://" + muteAt}},
       "proxyconnect tcp: " + handshake,
       "",
       "",
       true},
      {"https proxy's TLS never answered, http address",
       "http://api.quazel.test",
       {{"HTTP_PROXY", "https://" + muteAt}},
       "proxyconnect tcp: " + handshake,
       "",
       "",
       true},
      {"TLS handshake closed", "https://" + closingAt, {}, "EOF"},
      {"https proxy's TLS handshake closed", "http://api.quazel.test", {{"HTTP_PROXY", "https://" + closingAt}},
       "proxyconnect tcp: EOF"},
      {"TLS handshake reset", "https://" + resettingAt, {}, reset},
      {"TLS reset after the request", "https://" + resetAfterRequestAt, {{"SSL_CERT_FILE", ca.caFile()}}, reset},
      {"https proxy not trusted, https address",
       "https://api.quazel.test",
       {{"HTTPS_PROXY", proxyURL}, {"SSL_CERT_FILE", otherCA.caFile()}},
       untrusted},
      {"https proxy not trusted, http address",
       "http://api.quazel.test",
       {{"HTTP_PROXY", proxyURL}, {"SSL_CERT_FILE", otherCA.caFile()}},
       untrusted},
      // An answer is one once its head has ended; until then it is awaited.
      {"a head cut after its status line", answers("HTTP/1.1 200 OK\r\n", Then::Close), {}, broken + "unexpected EOF"},
      {"a head cut in a field", answers("HTTP/1.1 200 OK\r\nContent-Ty", Then::Close), {}, broken + "unexpected EOF"},
      {"a 1xx head, then a close", answers(interim, Then::Close), {}, broken + "unexpected EOF"},
      {"a 1xx head, then a reset", answers(interim, Then::Reset), {}, broken + reset},
      {"part of a head, then silence", answers("HTTP/1.1 200 OK\r\nContent-Ty", Then::Silence), {}, awaiting, stalled,
       "", true},
      {"a 1xx head, then silence", answers(interim, Then::Silence), {}, awaiting, stalled, "", true},
      // A head read as Go's reader reads it.
      {"a folded first field", answers("HTTP/1.1 200 OK\r\n\tX: y\r\nContent-Length: 2\r\n\r\n{}", Then::Close), {},
       broken + "malformed MIME header initial line: \tX: y"},
      {"a signed length", answers("HTTP/1.1 200 OK\r\nContent-Length: +2\r\n\r\n{}", Then::Close), {},
       broken + "bad Content-Length \"+2\""},
      {"two lengths", answers("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}", Then::Close),
       {}, broken + "http: message cannot contain multiple Content-Length headers; got [\"2\" \"3\"]"},
      {"a transfer coding other than chunked",
       answers("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n{}", Then::Close), {},
       broken + "unsupported transfer encoding: \"gzip\""},
      {"too many 1xx heads", answers(interims + "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}", Then::Close), {},
       broken + "net/http: too many 1xx informational responses"},
      {"a line of a CR alone", answers("HTTP/1.1 200 OK\r\n\r\r\nContent-Length: 2\r\n\r\n{}", Then::Close), {},
       broken + "malformed MIME header: missing colon: \"\\r\""},
      {"a folded transfer coding",
       answers("HTTP/1.1 200 OK\r\nTransfer-Encoding:\r\n chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", Then::Close), {},
       broken + "unsupported folded header \"Transfer-Encoding\""},
      {"HTTP/2 over HTTP/1.1", answers("HTTP/2 200 OK\r\nContent-Length: 2\r\n\r\n{}", Then::Close), {},
       broken + "malformed HTTP version \"HTTP/2\""},
      {"HTTP/2's head over TLS that agreed on HTTP/1.1", "https://" + http2TextAt, {{"SSL_CERT_FILE", ca.caFile()}},
       broken + "malformed HTTP version \"HTTP/2\""},
      {"plain HTTP server at an https address", "https://" + plainAt, {}, httpToHttps},
      {"plain HTTP server through a tunnel", "https://api.quazel.test", {{"HTTPS_PROXY", plainTunnelURL}}, httpToHttps},
      {"plain HTTP server through an https proxy's tunnel",
       "https://api.quazel.test",
       {{"HTTPS_PROXY", plainTlsTunnel.url()}, {"SSL_CERT_FILE", ca.caFile()}},
       httpToHttps},
      {"plain HTTP server as an https proxy", "http://api.quazel.test", {{"HTTP_PROXY", "https://" + plainAt}},
       "proxyconnect tcp: " + notTLS},
      {"not an HTTP server at an https address", "https://" + sshAt, {}, notTLS},
      {"TLS hello refused", "https://" + handshakeFailureAt, {}, "remote error: tls: handshake failure"},
      {"TLS hello refused for its name", "https://" + alertsHello(112), {}, "remote error: tls: unrecognized name"},
      {"TLS hello refused with an alert of no name", "https://" + alertsHello(200), {}, "remote error: tls: alert(200)"},
      // The server's alert names the cause, though libcurl reads this one as its own
      // verification failing.
      {"TLS hello refused for an expired certificate", "https://" + alertsHello(45), {},
       "remote error: tls: expired certificate"},
      // A warning before the server has chosen a version, or under TLS 1.2, is dropped; under
      // TLS 1.3 any alert but close_notify ends the connection, whatever its level.
      {"TLS hello answered with a warning user_canceled", "https://" + alertsHello(90, 1), {}, "EOF"},
      {"TLS 1.3 user_canceled before the request", alertsAfter(TlsSession::Version::Tls13, 1, 90),
       {{"SSL_CERT_FILE", ca.caFile()}}, canceled},
      {"TLS 1.2 warning user_canceled before the request", alertsAfter(TlsSession::Version::Tls12, 1, 90),
       {{"SSL_CERT_FILE", ca.caFile()}}, "EOF"},
      {"TLS 1.2 fatal user_canceled before the request", alertsAfter(TlsSession::Version::Tls12, 2, 90),
       {{"SSL_CERT_FILE", ca.caFile()}}, canceled},
      {"TLS 1.3 user_canceled before an answer that follows it",
       alertsAfter(TlsSession::Version::Tls13, 1, 90, "", answer), {{"SSL_CERT_FILE", ca.caFile()}},
       canceled},
      {"TLS 1.3 user_canceled in the answer's head",
       alertsAfter(TlsSession::Version::Tls13, 1, 90, "HTTP/1.1 200 OK\r\n"),
       {{"SSL_CERT_FILE", ca.caFile()}},
       broken + canceled},
      {"https proxy refuses the TLS hello, https address",
       "https://api.quazel.test",
       {{"HTTPS_PROXY", "https://" + handshakeFailureAt}},
       "proxyconnect tcp: remote error: tls: handshake failure"},
      {"https proxy refuses the TLS hello, http address",
       "http://api.quazel.test",
       {{"HTTP_PROXY", "https://" + handshakeFailureAt}},
       "proxyconnect tcp: remote error: tls: handshake failure"},
      {"TLS alert after the request",
       "https://" + alertAfterRequestAt,
       {{"SSL_CERT_FILE", ca.caFile()}},
       "remote error: tls: bad record MAC"},
      // A close_notify of either level is the connection's end, in the handshake too.
      {"TLS hello answered with a fatal close_notify", "https://" + alertsHello(0), {}, "EOF"},
      {"TLS hello answered with a warning close_notify", "https://" + alertsHello(0, 1), {}, "EOF"},
      {"https proxy's TLS hello answered with a fatal close_notify", "http://api.quazel.test",
       {{"HTTP_PROXY", "https://" + alertsHello(0)}}, "proxyconnect tcp: EOF"},
      // A warning that OpenSSL fails on though Go's TLS drops it, named as the alert it is.
      {"TLS hello answered with a warning no_renegotiation", "https://" + alertsHello(100, 1), {}, noRenegotiation},
      {"TLS 1.2 warning no_renegotiation before the request", alertsAfter(TlsSession::Version::Tls12, 1, 100),
       {{"SSL_CERT_FILE", ca.caFile()}}, noRenegotiation},
      {"TLS 1.2 warning no_renegotiation in the answer's head",
       alertsAfter(TlsSession::Version::Tls12, 1, 100, "HTTP/1.1 200 OK\r\n"), {{"SSL_CERT_FILE", ca.caFile()}},
       broken + noRenegotiation},
      {"TLS 1.2 warnings, one after another", alertsAfter(TlsSession::Version::Tls12, 1, 90, {}, answer, 5),
       {{"SSL_CERT_FILE", ca.caFile()}}, "tls: too many ignored records"},
      {"a record the client cannot open", "https://" + unopenableAt, {{"SSL_CERT_FILE", ca.caFile()}},
       "local error: tls: bad record MAC"},
      // A certificate refused names its cause however the host is reached.
      {"certificate of an unknown authority", "https://" + untrustedHostAt, {{"SSL_CERT_FILE", ca.caFile()}},
       unknownAuthority},
      {"certificate of an unknown authority through an http proxy's tunnel", "https://api.quazel.test",
       {{"HTTPS_PROXY", "http://127.0.0.1:" + std::to_string(untrustedTunnel.port())}, {"SSL_CERT_FILE", ca.caFile()}},
       unknownAuthority},
      {"certificate of an unknown authority through an https proxy's tunnel", "https://api.quazel.test",
       {{"HTTPS_PROXY", untrustedTlsTunnel.url()}, {"SSL_CERT_FILE", ca.caFile()}}, unknownAuthority},
  };
  for (const Row& row : rows) {
    const ScopedEnvironment env(row.env);
    Client client(row.origin + "/open_api/v1.3", "t");
    // Where a timer ends it: the handshake's limit a twentieth of the others, the upload's stall
    // watch after them; where the fault does: the real limits.
    client.setTimeouts(row.timed ? qz::core::Timeouts{.total_ms = 2000,
                                                      .connect_ms = 2000,
                                                      .stall_s = 3,
                                                      .dial_ms = 2000,
                                                      .handshake_ms = 100}
                                 : qz::core::Timeouts{.total_ms = 30000,
                                                      .connect_ms = 30000,
                                                      .stall_s = 30,
                                                      .dial_ms = 30000,
                                                      .handshake_ms = 10000});
    const qz::core::Timeouts fetchLimits = row.timed ? qz::core::Timeouts{.total_ms = 3000, .dial_ms = 2000, .handshake_ms = 100}
                                                     : qz::core::Timeouts{.total_ms = 60000, .dial_ms = 30000, .handshake_ms = 10000};
    // The three at once: a row lasts as long as its slowest.
    auto get = std::async(std::launch::async, [&] { return outcome(client.Get("/ad/get/", {})); });
    auto upload = std::async(std::launch::async, [&] {
      return outcome(client.PostMultipart("/file/image/ad/upload/", {{"advertiser_id", "1"}}, {}));
    });
    auto fetch = std::async(std::launch::async, [&] {
      return outcome(qz::core::Fetch(row.origin + "/r.csv", [](std::string_view) { return qz::Status{}; },
                                     fetchLimits));
    });
    EXPECT_EQ(get.get(), "Get \"" + row.origin + "/open_api/v1.3/ad/get/\": " + row.reason) << row.fault;
    EXPECT_EQ(upload.get(), "Post \"" + row.origin + "/open_api/v1.3/file/image/ad/upload/\": " +
                                (row.uploadReason.empty() ? row.reason : row.uploadReason))
        << row.fault;
    EXPECT_EQ(fetch.get(), "Get \"" + row.origin + "/r.csv\": " + (row.fetchReason.empty() ? row.reason : row.fetchReason))
        << row.fault;
  }
}

// An alert that ends the answer's body is the body's failure: its words with no address, as
// every failure of a body, for a body of known length cut short and for one that only the
// connection's close ends. Under TLS 1.3 any alert but close_notify counts, whatever its level;
// under TLS 1.2 a warning is dropped. A body of known length read whole is the answer, whatever
// follows it.
TEST(TransferFailure, AnAlertInTheBodyIsTheBodysFailure) {
  TempDir dir;
  const TestCA ca(dir.path(), "qzcli test CA");
  const ScopedEnvironment env({{"SSL_CERT_FILE", ca.caFile()}});
  const std::string whole = R"({"code":0,"message":"OK","request_id":"r1","data":{}})";
  const std::string cut = R"({"code":0,)";
  using Version = TlsSession::Version;
  constexpr int kBadRecord = -1;   // the server fails on a record that does not decrypt
  constexpr int kUnopenable = -2;  // the server sends a record the client cannot open
  struct Row {
    const char* fault;
    Version version;
    std::string length;  // the answer's Content-Length, none when empty
    std::string body;    // what the server sends of it before the alert
    int level, code;     // the alert's
    std::string reason;  // "" for an answer taken
  };
  const std::string canceled = "remote error: tls: user canceled";
  const Row rows[] = {
      {"a bad record in a body of known length", Version::Any, "100", cut, 2, kBadRecord,
       "remote error: tls: bad record MAC"},
      {"TLS 1.3 user_canceled in a body of known length", Version::Tls13, "100", cut, 1, 90, canceled},
      {"TLS 1.3 user_canceled ending a body that only a close ends", Version::Tls13, "", whole, 1, 90, canceled},
      {"TLS 1.3 fatal user_canceled ending a body that only a close ends", Version::Tls13, "", whole, 2, 90, canceled},
      {"TLS 1.2 warning user_canceled ending a body that only a close ends", Version::Tls12, "", whole, 1, 90, ""},
      {"TLS 1.2 fatal user_canceled ending a body that only a close ends", Version::Tls12, "", whole, 2, 90, canceled},
      {"TLS 1.3 user_canceled after a body of known length read whole", Version::Tls13,
       std::to_string(whole.size()), whole, 1, 90, ""},
      {"TLS 1.2 warning no_renegotiation in a body of known length", Version::Tls12, "100", cut, 1, 100,
       "remote error: tls: no renegotiation"},
      {"a record the client cannot open in a body of known length", Version::Any, "100", cut, 0, kUnopenable,
       "local error: tls: bad record MAC"},
      {"TLS 1.2 fatal close_notify in a body of known length", Version::Tls12, "100", cut, 2, 0, "unexpected EOF"},
      {"TLS 1.2 fatal close_notify ending a body that only a close ends", Version::Tls12, "", whole, 2, 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fault);
    RawServer server([&](int fd) {
      TlsSession tls(ca, fd, row.version);
      tls.readRequest();
      std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
      if (!row.length.empty()) head += "Content-Length: " + row.length + "\r\n";
      tls.write(head + "\r\n" + row.body);
      if (row.code == kBadRecord) tls.failOnBadRecord();
      else if (row.code == kUnopenable) tls.sendUnopenable();
      else tls.sendAlert(row.level, row.code);
    });
    const std::string origin = "https://127.0.0.1:" + std::to_string(server.port());
    const std::string want = row.reason.empty() ? "<success>" : row.reason;
    Client client(origin + "/open_api/v1.3", "t");
    EXPECT_EQ(outcome(client.Get("/ad/get/", {})), want);
    EXPECT_EQ(outcome(client.PostMultipart("/file/image/ad/upload/", {{"advertiser_id", "1"}}, {})), want);
    std::string fetched;
    EXPECT_EQ(outcome(qz::core::Fetch(origin + "/r.csv", [&](std::string_view chunk) {
                fetched.append(chunk);
                return qz::Status{};
              })),
              want);
    EXPECT_EQ(fetched, row.body);
  }
}

// The server's close_notify, of either level, is the connection's end as Go's TLS reads it,
// whatever OpenSSL makes of a fatal one: before the answer "EOF", in its head a broken
// connection, in a body of known length "unexpected EOF", and the end of a body that only the
// close ends (the answer taken, the file saved). Through the built program: `ad get` and a
// download address.
TEST(TransferFailure, ACloseNotifyIsTheConnectionsEnd) {
  ApiEnv env;
  const TestCA ca(env.dir().path(), "qzcli test CA");
  const std::string whole = R"({"code":0,"message":"OK","request_id":"r1","data":{}})";
  using Version = TlsSession::Version;
  struct Row {
    const char* where;
    Version version;
    int level;
    std::string sent;    // what the server answers before its close_notify; none: it comes before the request
    std::string reason;  // "" for an answer taken
    bool inBody = false; // a failure of the body, which names no address
  };
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
  const std::string broken = "net/http: HTTP/1.x transport connection broken: unexpected EOF";
  const Row rows[] = {
      {"TLS 1.2 fatal, before the answer", Version::Tls12, 2, "", "EOF"},
      {"TLS 1.2 warning, before the answer", Version::Tls12, 1, "", "EOF"},
      {"TLS 1.3 fatal, before the answer", Version::Tls13, 2, "", "EOF"},
      {"TLS 1.2 fatal, in the head", Version::Tls12, 2, "HTTP/1.1 200 OK\r\n", broken},
      {"TLS 1.3 warning, in the head", Version::Tls13, 1, "HTTP/1.1 200 OK\r\n", broken},
      {"TLS 1.2 fatal, in a body of known length", Version::Tls12, 2, head + "Content-Length: 100\r\n\r\n{", "unexpected EOF",
       true},
      {"TLS 1.3 fatal, in a body of known length", Version::Tls13, 2, head + "Content-Length: 100\r\n\r\n{", "unexpected EOF",
       true},
      {"TLS 1.2 fatal, ending a body that only the close ends", Version::Tls12, 2, head + "\r\n" + whole, ""},
      {"TLS 1.2 warning, ending a body that only the close ends", Version::Tls12, 1, head + "\r\n" + whole, ""},
      {"TLS 1.3 fatal, ending a body that only the close ends", Version::Tls13, 2, head + "\r\n" + whole, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.where);
    RawServer server([&](int fd) {
      TlsSession tls(ca, fd, row.version);
      if (!row.sent.empty()) {
        tls.readRequest();
        tls.write(row.sent);
      }
      tls.sendAlert(row.level, 0);
      if (row.sent.empty()) tls.readRequest();
    });
    const std::string at = "https://127.0.0.1:" + std::to_string(server.port());
    const RunResult got = env.run({"ad", "get"}, "", {{"QUAZEL_BASE_URL", at}, {"SSL_CERT_FILE", ca.caFile()}});
    const std::string out = env.dir().file("r.csv", "old");
    const RunResult fetched = fetchInto(env, at + "/r.csv", out, {{"SSL_CERT_FILE", ca.caFile()}});
    if (row.reason.empty()) {
      EXPECT_EQ(got.out, "{}\n");
      EXPECT_EQ(got.err, "");
      EXPECT_EQ(fetched.err, "fetched " + std::to_string(whole.size()) + " bytes from download_url to " + out + "\n");
      EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), whole);
    } else {
      auto quoted = [&](const std::string& url) { return row.inBody ? "" : "Get \"" + url + "\": "; };
      EXPECT_EQ(got.err, "Error: " + quoted(at + "/ad/get/?advertiser_id=" + kTestAdvertiser) + row.reason + "\n");
      EXPECT_EQ(fetched.err, "Error: " + quoted(at + "/r.csv") + row.reason + "\n");
      EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), "old");
    }
    EXPECT_EQ(got.status, row.reason.empty() ? 0 : 1);
    EXPECT_EQ(fetched.status, row.reason.empty() ? 0 : 1);
  }
}

// A TLS stream ends a body only at a record's boundary, as Go's TLS reads it: one that ends
// (with no close_notify) inside a record's header, after the header alone, or inside the
// record's body cuts the answer short, "unexpected EOF", whether it is the host's TLS, reached
// directly or through an http proxy's tunnel, or an https proxy's own. Here the whole answer,
// a body that only the close ends, comes in whole records first: an end at the boundary after
// them is the answer. Through the built program too: `ad get` prints nothing, a download
// address keeps the old file. Before the answer, such an end is "unexpected EOF" too (where a
// close at a boundary is "EOF"), in its head a broken connection.
TEST(TransferFailure, ATlsStreamEndsABodyOnlyAtARecordBoundary) {
  ApiEnv env;
  const TestCA ca(env.dir().path(), "qzcli test CA");
  const std::string whole = R"({"code":0,"message":"OK","request_id":"r1","data":{}})";
  using Version = TlsSession::Version;
  enum class Route { Direct, Tunnel, HttpsProxy };
  struct End {
    const char* where;
    size_t keep;  // how much of a record after the answer the server sends before it closes
  };
  const End ends[] = {{"at the boundary", 0}, {"inside a header", 3}, {"after a header", 5}, {"inside a record", 25}};
  for (const Version version : {Version::Tls12, Version::Tls13}) {
    for (const Route route : {Route::Direct, Route::Tunnel, Route::HttpsProxy}) {
      for (const End& end : ends) {
        SCOPED_TRACE(std::string(version == Version::Tls12 ? "TLS 1.2" : "TLS 1.3") + " route " +
                     std::to_string(static_cast<int>(route)) + ", the stream ending " + end.where);
        RawServer server([&](int fd) { TlsSession(ca, fd, version).answerUntilClose(whole, end.keep); });
        const TunnelProxy tunnel(TunnelProxy::Kind::Connect, server.port());
        const std::string at = "127.0.0.1:" + std::to_string(server.port());
        std::map<std::string, std::string> vars = {{"SSL_CERT_FILE", ca.caFile()}};
        std::string origin = "https://" + at;
        if (route == Route::Tunnel) {
          origin = "https://api.quazel.test";
          vars["HTTPS_PROXY"] = "http://127.0.0.1:" + std::to_string(tunnel.port());
        } else if (route == Route::HttpsProxy) {
          origin = "http://api.quazel.test";
          vars["HTTP_PROXY"] = "https://" + at;
        }
        const std::string want = end.keep > 0 ? "unexpected EOF" : "<success>";
        std::string fetched;
        {
          const ScopedEnvironment scoped(vars);
          Client client(origin + "/open_api/v1.3", "t");
          EXPECT_EQ(outcome(client.Get("/ad/get/", {})), want);
          EXPECT_EQ(outcome(client.PostMultipart("/file/image/ad/upload/", {{"advertiser_id", "1"}}, {})), want);
          EXPECT_EQ(outcome(qz::core::Fetch(origin + "/r.csv", [&](std::string_view chunk) {
                      fetched.append(chunk);
                      return qz::Status{};
                    })),
                    want);
        }
        EXPECT_EQ(fetched, whole);
        if (route != Route::Direct) continue;
        const RunResult got = env.run({"ad", "get"}, "", {{"QUAZEL_BASE_URL", origin}, {"SSL_CERT_FILE", ca.caFile()}});
        const std::string out = env.dir().file("r.csv", "old");
        const RunResult saved = fetchInto(env, origin + "/r.csv", out, {{"SSL_CERT_FILE", ca.caFile()}});
        if (end.keep > 0) {
          EXPECT_EQ(got.out, "");
          EXPECT_EQ(got.err, "Error: unexpected EOF\n");
          EXPECT_EQ(saved.err, "Error: unexpected EOF\n");
          EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), "old");
        } else {
          EXPECT_EQ(got.out, "{}\n");
          EXPECT_EQ(saved.err, "fetched " + std::to_string(whole.size()) + " bytes from download_url to " + out + "\n");
          EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), whole);
        }
        EXPECT_EQ(got.status, end.keep > 0 ? 1 : 0);
        EXPECT_EQ(saved.status, end.keep > 0 ? 1 : 0);
      }
    }
  }
  // Before the answer, and in its head, such an end is a stream cut short too.
  const ScopedEnvironment trusted({{"SSL_CERT_FILE", ca.caFile()}});
  for (const std::string sent : {"", "HTTP/1.1 200 OK\r\n"}) {
    SCOPED_TRACE(sent);
    RawServer server([&](int fd) {
      TlsSession tls(ca, fd, Version::Tls13);
      tls.readRequest();
      if (!sent.empty()) tls.write(sent);
      tls.sendCut(std::string(64, '\n'), 25);
    });
    const std::string origin = "https://127.0.0.1:" + std::to_string(server.port());
    const std::string reason = std::string(sent.empty() ? "" : "net/http: HTTP/1.x transport connection broken: ") + "unexpected EOF";
    Client client(origin + "/open_api/v1.3", "t");
    EXPECT_EQ(outcome(client.Get("/ad/get/", {})), "Get \"" + origin + "/open_api/v1.3/ad/get/\": " + reason);
    EXPECT_EQ(outcome(qz::core::Fetch(origin + "/r.csv", [](std::string_view) { return qz::Status{}; })),
              "Get \"" + origin + "/r.csv\": " + reason);
  }
}

// The built program's own limits: a TLS handshake that is never answered ends after 10 seconds
// in its own words, for a request and a download address alike, long before the overall limits
// (30 and 300 seconds) would end it. A run still going after 20 seconds is killed.
TEST(TransferFailure, TheProgramHasGosHandshakeLimit) {
  ApiEnv env;
  RawServer mute([](int fd) { readUntil(fd, "never sent"); });
  const std::string at = "https://127.0.0.1:" + std::to_string(mute.port());
  const std::string out = env.dir().file("r.csv", "old");
  auto get = std::async(std::launch::async, [&] {
    auto vars = env.env();
    vars["QUAZEL_BASE_URL"] = at;
    return runBinary({"ad", "get"}, vars, "", killAfter(std::chrono::seconds(20)));
  });
  const RunResult fetched = fetchInto(env, at + "/r.csv", out);
  const RunResult got = get.get();
  EXPECT_EQ(got.err, "Error: Get \"" + at + "/ad/get/?advertiser_id=" + kTestAdvertiser +
                         "\": net/http: TLS handshake timeout\n");
  EXPECT_EQ(fetched.err, "Error: Get \"" + at + "/r.csv\": net/http: TLS handshake timeout\n");
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(fetched.status, 1);
}

}  // namespace QZ_TU
