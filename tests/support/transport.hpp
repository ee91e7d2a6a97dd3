// What tests of the HTTP transport share: certificates of a test's own authority, the
// program's environment for a scope, and bodies in the codings of HTTP (support/codings.hpp).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "core/io.hpp"
#include "support/codings.hpp"
#include "support/raw_server.hpp"

struct ssl_ctx_st;
struct ssl_st;

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace qz::test {

// A certificate authority of the test's own and a server certificate it signed for 127.0.0.1,
// localhost and api.quazel.test, written as PEM files into a folder. Keys are EC P-256, quick to make.
class TestCA {
 public:
  // Makes the authority (named `name`) and its server certificate under `dir`, in a folder of
  // their own named after the authority.
  TestCA(const std::filesystem::path& dir, const std::string& name);

  const std::string& caFile() const { return ca_file_; }      // the authority's certificate
  const std::string& hashDir() const { return hash_dir_; }    // a folder holding it as <hash>.0
  const std::string& certFile() const { return cert_file_; }  // the server certificate
  const std::string& keyFile() const { return key_file_; }    // the server's key

 private:
  std::string ca_file_, hash_dir_, cert_file_, key_file_;
};

// A loopback HTTPS server with the certificate a TestCA made: `answer` answers each GET and POST.
class TlsServer {
 public:
  using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;
  TlsServer(const TestCA& ca, Answer answer);
  ~TlsServer();
  TlsServer(const TlsServer&) = delete;
  TlsServer& operator=(const TlsServer&) = delete;
  int port() const { return port_; }

 private:
  std::unique_ptr<httplib::SSLServer> server_;
  int port_ = 0;
  std::thread thread_;
};

// The server's side of one TLS connection on a socket a RawServer accepted, with the
// certificate a TestCA made: for servers that misbehave after the handshake.
class TlsSession {
 public:
  // The version the server takes: any the client offers, or only TLS 1.2 or TLS 1.3 (each with
  // one AES-128-GCM cipher and no session ticket, so that sendAlert can add to its records).
  enum class Version { Any, Tls12, Tls13 };
  TlsSession(const TestCA& ca, int fd, Version version = Version::Any);  // completes the handshake
  ~TlsSession();
  TlsSession(const TlsSession&) = delete;
  TlsSession& operator=(const TlsSession&) = delete;
  bool ok() const { return ssl_ != nullptr; }
  // Reads a request: its head, then as many body bytes as its Content-Length says.
  std::string readRequest();
  // Writes `bytes` to the client (after an alert, sealed as sendAlert seals it).
  void write(std::string_view bytes);
  // Makes the server's TLS fail on a record that does not decrypt, as if the client had sent
  // it: the server sends the client a fatal bad_record_mac alert.
  void failOnBadRecord();
  // Sends the client an alert (its level, 1 for a warning or 2 for a fatal one, and its
  // description) as the connection's next record, sealed with the server's keys: alerts that
  // OpenSSL's API never sends, such as user_canceled. For a session of a given version only.
  void sendAlert(int level, int description);
  // Sends the client an application data record that no key opens: the client's TLS fails on
  // it as a record whose MAC is bad.
  void sendUnopenable();
  // Sends the client the first `keep` bytes of an application data record holding `content`,
  // sealed as sendAlert seals it: a record cut short (its header alone is 5 bytes). For a
  // session of a given version only.
  void sendCut(std::string_view content, size_t keep);
  // Reads a request and answers it with `body` as a JSON body only the close ends, in two
  // records; then sends the first `cut` bytes of a further record (as sendCut; none for 0): the
  // stream ends inside that record, or at a boundary.
  void answerUntilClose(std::string_view body, size_t cut);
  // Copies bytes both ways between the client and `upstream` (a plain socket, closed after)
  // until either side closes: the TLS end of a tunnel.
  void relay(int upstream);

 private:
  ssl_ctx_st* ctx_ = nullptr;
  ssl_st* ssl_ = nullptr;
  // A record of `type` holding `content`, sealed with the server's keys: the next it sends.
  std::string sealed(int type, std::string_view content);
  void sendSealed(int type, std::string_view content);

  std::string secret_;    // the server's traffic secret (TLS 1.3) or the master secret (TLS 1.2)
  uint64_t written_ = 0;  // application data records sent
  bool sealing_ = false;  // a record sealed here has gone out: OpenSSL's count of them is behind
};

// An https proxy on loopback: its TLS with the server certificate a TestCA made (which must
// outlive it), it answers each CONNECT and joins the client to `port` on 127.0.0.1 whatever it
// asked for. Given a `cut`, once the far end of a tunnel has closed, it sends the first `cut`
// bytes of a record of its own before it closes: its own TLS cut short below a whole inner
// stream (a session of a given `version` only).
class TlsTunnelProxy {
 public:
  TlsTunnelProxy(const TestCA& ca, int port, TlsSession::Version version = TlsSession::Version::Any, size_t cut = 0);
  std::string url() const { return "https://127.0.0.1:" + std::to_string(server_.port()); }

 private:
  RawServer server_;
};

// While it lives, the environment the program reads (io::getenv) is `env` and nothing else.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(std::map<std::string, std::string> env) {
    capture_.env = std::move(env);
    io::install(&capture_);
  }
  ~ScopedEnvironment() { io::install(nullptr); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  io::Capture capture_;
};

}  // namespace qz::test
