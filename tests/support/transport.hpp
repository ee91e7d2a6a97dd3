// What tests of the HTTP transport share: certificates of a test's own authority, the
// program's environment for a scope, and bodies in the codings of HTTP (support/codings.hpp).
#pragma once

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
  TlsSession(const TestCA& ca, int fd);  // completes the handshake
  ~TlsSession();
  TlsSession(const TlsSession&) = delete;
  TlsSession& operator=(const TlsSession&) = delete;
  bool ok() const { return ssl_ != nullptr; }
  // Reads a request: its head, then as many body bytes as its Content-Length says.
  std::string readRequest();
  // Writes `bytes` to the client.
  void write(std::string_view bytes);
  // Makes the server's TLS fail on a record that does not decrypt, as if the client had sent
  // it: the server sends the client a fatal bad_record_mac alert.
  void failOnBadRecord();
  // Copies bytes both ways between the client and `upstream` (a plain socket, closed after)
  // until either side closes: the TLS end of a tunnel.
  void relay(int upstream);

 private:
  ssl_ctx_st* ctx_ = nullptr;
  ssl_st* ssl_ = nullptr;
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
