// A TLS stream that ends inside a record cuts only the answer it carries: the answer on the
// connection that carried it, read through the stream that carries HTTP. A cut that a kept
// connection met before libcurl gave it up for a fresh one, or that an https proxy's own TLS
// met below a whole inner stream, cuts nothing: Go's transport retries such a request on a
// fresh connection and judges that answer alone, and Go's TLS reads the outer stream's cut at
// an inner record's boundary as the inner stream's end.
#include <httplib.h>

#include <sys/socket.h>

#include <map>
#include <mutex>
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
using Version = TlsSession::Version;

std::string ended(const qz::Result<int64_t>& r) { return r ? "<success>" : r.error().text(); }

std::string versionName(Version v) { return v == Version::Tls12 ? "TLS 1.2" : "TLS 1.3"; }

// The ways to the host a download address takes: directly, through an http proxy's tunnel, a
// SOCKS5 proxy, an https proxy whose own TLS carries an http address, and an https address
// through an https proxy's tunnel (TLS inside TLS).
enum class Route { Direct, Tunnel, Socks, HttpsProxy, TlsInTls };
constexpr Route kRoutes[] = {Route::Direct, Route::Tunnel, Route::Socks, Route::HttpsProxy, Route::TlsInTls};

// A download address's chain over a kept connection: the first request is answered with a
// redirect to /b on a connection kept open, and the request for /b goes out on it.
enum class Kept {
  CutInRecord,   // then it ends inside a record, with no byte of an answer
  CutInHeader,   // inside a record's header
  CutWhileIdle,  // it was cut inside a record while idle, right after the redirect (libcurl finds it open)
  CloseNotify,   // the server's close_notify ends it
  AnswerCut,     // it answers, a report that only the close ends, and then ends inside a record
};
// How the fresh connection libcurl retries on answers: the report whole, ending with close_notify
// or at a record's boundary; reset; or, once the head and part of the report have come, a record
// the client cannot open (its TLS fails there).
enum class Fresh { CloseNotify, Boundary, Reset, UnopenableInBody };

// A server on loopback for such a chain, over TLS of `version`: each request's first line, as
// it came, in `lines`.
class KeptThenFresh {
 public:
  static constexpr std::string_view kHead = "HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nConnection: close\r\n\r\n";
  static constexpr std::string_view kReport = "day,cost\n2026-12-01,1.50\n2026-12-02,2.25\n";

  KeptThenFresh(const TestCA& ca, Version version, Kept kept, Fresh fresh)
      : server_([this, &ca, version, kept, fresh](int fd) { serve(ca, fd, version, kept, fresh); }) {}
  int port() const { return server_.port(); }
  std::vector<std::string> lines() const {
    std::lock_guard lock(mu_);
    return lines_;
  }

 private:
  void serve(const TestCA& ca, int fd, Version version, Kept kept, Fresh fresh) {
    TlsSession tls(ca, fd, version);
    auto request = [&] {
      const std::string got = tls.readRequest();
      std::lock_guard lock(mu_);
      lines_.push_back(got.substr(0, got.find("\r\n")));
    };
    const std::string filler(64, '\n');
    request();
    if (connections_++ == 0) {
      tls.write("HTTP/1.1 302 Found\r\nLocation: /b\r\nContent-Length: 0\r\n\r\n");
      if (kept == Kept::CutWhileIdle) {
        tls.sendCut(filler, 20);
        ::shutdown(fd, SHUT_WR);
        readUntil(fd, "never sent");  // until the client lets the connection go
        return;
      }
      request();
      switch (kept) {
        case Kept::CloseNotify:
          tls.sendAlert(1, 0);
          return;
        case Kept::AnswerCut:
          tls.write(kHead);
          tls.write(kReport);
          break;
        default:
          break;
      }
      tls.sendCut(filler, kept == Kept::CutInHeader ? 3 : 20);
      return;
    }
    if (fresh == Fresh::Reset) {
      resetConnection(fd);
      return;
    }
    tls.write(kHead);
    tls.write(kReport.substr(0, 10));
    if (fresh == Fresh::UnopenableInBody) {
      tls.sendUnopenable();
      return;
    }
    tls.write(kReport.substr(10));
    if (fresh == Fresh::CloseNotify) tls.sendAlert(1, 0);
  }

  mutable std::mutex mu_;
  std::vector<std::string> lines_;
  int connections_ = 0;  // the server's thread alone counts them
  RawServer server_;
};

// A kept connection that ends before any byte of the answer (cut inside a record, inside a
// header or while idle; a close_notify) is given up for a fresh one, whose answer alone counts:
// a whole report is saved; a reset fails in the reset's words, a body the client's TLS fails on
// in that failure's, however the kept connection ended (its close_notify is not the end of the
// fresh one's body). Where the answer on the kept connection is itself cut, the chain fails as
// before.
TEST(RecordCut, AKeptConnectionsEndBeforeARetryCountsNotAgainstTheFreshAnswer) {
  const TempDir dir;
  const TestCA ca(dir.path(), "qzcli test CA");
  const std::string report(KeptThenFresh::kReport);
  struct Row {
    const char* what;
    Kept kept;
    Fresh fresh;
  };
  const Row rows[] = {
      {"cut inside a record, the fresh answer ending with close_notify", Kept::CutInRecord, Fresh::CloseNotify},
      {"cut inside a record, the fresh answer ending at a boundary", Kept::CutInRecord, Fresh::Boundary},
      {"cut inside a header, the fresh answer ending with close_notify", Kept::CutInHeader, Fresh::CloseNotify},
      {"cut inside a header, the fresh answer ending at a boundary", Kept::CutInHeader, Fresh::Boundary},
      {"cut while idle, the fresh answer ending with close_notify", Kept::CutWhileIdle, Fresh::CloseNotify},
      {"cut while idle, the fresh answer ending at a boundary", Kept::CutWhileIdle, Fresh::Boundary},
      {"a close_notify, the fresh answer ending at a boundary", Kept::CloseNotify, Fresh::Boundary},
      {"cut inside a record, the fresh connection reset", Kept::CutInRecord, Fresh::Reset},
      {"a close_notify, the fresh connection reset", Kept::CloseNotify, Fresh::Reset},
      {"cut inside a record, the fresh body failing", Kept::CutInRecord, Fresh::UnopenableInBody},
      {"a close_notify, the fresh body failing", Kept::CloseNotify, Fresh::UnopenableInBody},
      {"the answer on the kept connection cut inside a record", Kept::AnswerCut, Fresh::Boundary},
  };
  for (const Version version : {Version::Tls12, Version::Tls13}) {
    for (const Route route : kRoutes) {
      for (const Row& row : rows) {
        // A reset reaches the client as a reset only directly: a proxy ends its side as a close.
        if (row.fresh == Fresh::Reset && route != Route::Direct) continue;
        SCOPED_TRACE(versionName(version) + ", route " + std::to_string(static_cast<int>(route)) + ": " + row.what);
        const KeptThenFresh server(ca, version, row.kept, row.fresh);
        const TunnelProxy tunnel(TunnelProxy::Kind::Connect, server.port());
        const TunnelProxy socks(TunnelProxy::Kind::Socks5, server.port());
        const TlsTunnelProxy tlsProxy(ca, server.port());
        std::map<std::string, std::string> vars = {{"SSL_CERT_FILE", ca.caFile()}};
        std::string origin = "https://api.quazel.test";
        switch (route) {
          case Route::Direct:
            origin = "https://127.0.0.1:" + std::to_string(server.port());
            break;
          case Route::Tunnel:
            vars["HTTPS_PROXY"] = "http://127.0.0.1:" + std::to_string(tunnel.port());
            break;
          case Route::Socks:
            vars["HTTPS_PROXY"] = "socks5://127.0.0.1:" + std::to_string(socks.port());
            break;
          case Route::HttpsProxy:
            origin = "http://api.quazel.test";
            vars["HTTP_PROXY"] = "https://127.0.0.1:" + std::to_string(server.port());
            break;
          case Route::TlsInTls:
            vars["HTTPS_PROXY"] = tlsProxy.url();
            break;
        }
        std::string want = "<success>";
        std::string fetched = report;
        if (row.fresh == Fresh::Reset) {
          want = "Get \"" + origin + "/b\": read: connection reset by peer";
          fetched.clear();
        } else if (row.fresh == Fresh::UnopenableInBody) {
          want = "local error: tls: bad record MAC";
          fetched.resize(10);
        }
        if (row.kept == Kept::AnswerCut) want = "unexpected EOF";
        std::string got;
        {
          const ScopedEnvironment scoped(vars);
          EXPECT_EQ(ended(qz::core::Fetch(origin + "/r.csv", [&](std::string_view chunk) {
                      got.append(chunk);
                      return qz::Status{};
                    })),
                    want);
        }
        EXPECT_EQ(got, fetched);
        // The request for /b went out on the kept connection (but after an idle cut, found
        // before it went), and then on a fresh one.
        const std::string target = route == Route::HttpsProxy ? origin : "";
        std::vector<std::string> sent = {"GET " + target + "/r.csv HTTP/1.1", "GET " + target + "/b HTTP/1.1"};
        if (row.kept != Kept::CutWhileIdle && row.kept != Kept::AnswerCut) sent.push_back(sent.back());
        EXPECT_EQ(server.lines(), sent);
      }
    }
  }
}

// The same chains through the built program's download, as a user meets them: the report
// saved whole where only the kept connection was cut, the old file kept where the answer was
// cut or the fresh connection's body failed.
TEST(RecordCut, TheBuiltProgramSavesOnlyTheFreshConnectionsWholeReport) {
  ApiEnv env;
  const TestCA ca(env.dir().path(), "qzcli test CA");
  const std::string report(KeptThenFresh::kReport);
  struct Row {
    const char* what;
    Kept kept;
    Fresh fresh;
    std::string err;  // "" for the report saved
  };
  const Row rows[] = {
      {"the kept connection cut", Kept::CutInRecord, Fresh::CloseNotify, ""},
      {"the answer cut", Kept::AnswerCut, Fresh::CloseNotify, "Error: unexpected EOF\n"},
      {"a close_notify, the fresh body failing", Kept::CloseNotify, Fresh::UnopenableInBody,
       "Error: local error: tls: bad record MAC\n"},
  };
  for (const Version version : {Version::Tls12, Version::Tls13}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(versionName(version) + ": " + row.what);
      const KeptThenFresh server(ca, version, row.kept, row.fresh);
      const std::string out = env.dir().file("r.csv", "old");
      const RunResult saved =
          fetchInto(env, "https://127.0.0.1:" + std::to_string(server.port()) + "/r.csv", out, {{"SSL_CERT_FILE", ca.caFile()}});
      if (row.err.empty()) {
        EXPECT_EQ(saved.err, "fetched " + std::to_string(report.size()) + " bytes from download_url to " + out + "\n");
        EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), report);
      } else {
        EXPECT_EQ(saved.err, row.err);
        EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), "old");
      }
      EXPECT_EQ(saved.status, row.err.empty() ? 0 : 1);
    }
  }
}

// TLS inside TLS: an https address through an https proxy's tunnel. The host's stream carries
// the answer, a body that only the close ends, in whole records and ends at a boundary; then
// the proxy's own TLS ends inside a record's header, after a header alone, or inside a record.
// That cut lies below a whole inner stream: the answer is taken, for the API client, an upload
// and a download address alike. Where the host's own stream is cut inside a record, whatever
// the proxy's TLS then does, the answer is cut short.
TEST(RecordCut, AnHttpsProxysCutBelowAWholeInnerStreamCutsNoAnswer) {
  ApiEnv env;
  const TestCA ca(env.dir().path(), "qzcli test CA");
  const std::string whole = R"({"code":0,"message":"OK","request_id":"r1","data":{}})";
  struct Row {
    const char* what;
    size_t proxyKeeps;  // how much of a record the proxy's TLS sends before its close; 0 for none
    size_t hostKeeps;   // the same, of the host's stream before its end
  };
  const Row rows[] = {
      {"the proxy's TLS cut inside a header", 3, 0},
      {"the proxy's TLS cut after a header", 5, 0},
      {"the proxy's TLS cut inside a record", 25, 0},
      {"the host's stream cut inside a record, the proxy's TLS whole", 0, 25},
      {"the host's stream cut inside a header, the proxy's TLS whole", 0, 3},
      {"both cut inside a record", 25, 25},
  };
  for (const Version version : {Version::Tls12, Version::Tls13}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(versionName(version) + ": " + row.what);
      RawServer host([&](int fd) { TlsSession(ca, fd, version).answerUntilClose(whole, row.hostKeeps); });
      const TlsTunnelProxy proxy(ca, host.port(), version, row.proxyKeeps);
      const std::map<std::string, std::string> vars = {{"SSL_CERT_FILE", ca.caFile()}, {"HTTPS_PROXY", proxy.url()}};
      const std::string origin = "https://api.quazel.test";
      const std::string want = row.hostKeeps > 0 ? "unexpected EOF" : "<success>";
      std::string fetched;
      {
        const ScopedEnvironment scoped(vars);
        Client client(origin + "/open_api/v1.3", "t");
        const auto got = client.Get("/ad/get/", {});
        EXPECT_EQ(got ? "<success>" : got.error().text(), want);
        const auto uploaded = client.PostMultipart("/file/image/ad/upload/", {{"advertiser_id", "1"}}, {});
        EXPECT_EQ(uploaded ? "<success>" : uploaded.error().text(), want);
        EXPECT_EQ(ended(qz::core::Fetch(origin + "/r.csv", [&](std::string_view chunk) {
                    fetched.append(chunk);
                    return qz::Status{};
                  })),
                  want);
      }
      EXPECT_EQ(fetched, whole);
      const std::string out = env.dir().file("r.csv", "old");
      const RunResult saved = fetchInto(env, origin + "/r.csv", out, vars);
      EXPECT_EQ(saved.err, row.hostKeeps > 0 ? "Error: unexpected EOF\n"
                                             : "fetched " + std::to_string(whole.size()) + " bytes from download_url to " + out + "\n");
      EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), row.hostKeeps > 0 ? "old" : whole);
      EXPECT_EQ(saved.status, row.hostKeeps > 0 ? 1 : 0);
    }
  }
}

// The same in the host's handshake, which reads the proxy's TLS as the answer does: where the
// host closes after the client's hello, the proxy's TLS then cut inside a record or a header is
// the end of the host's stream at a boundary, "EOF", as a close of the proxy's at its boundary.
TEST(RecordCut, AnHttpsProxysCutBelowAHandshakeAtABoundaryIsItsEnd) {
  const TempDir dir;
  const TestCA ca(dir.path(), "qzcli test CA");
  RawServer host([](int fd) {  // reads the client's hello whole, then closes
    unsigned char head[5];
    std::string hello;
    if (::recv(fd, head, sizeof head, MSG_WAITALL) == sizeof head) hello.resize(size_t{head[3]} << 8 | head[4]);
    if (!hello.empty()) (void)::recv(fd, hello.data(), hello.size(), MSG_WAITALL);
  });
  const std::string origin = "https://api.quazel.test";
  for (const Version version : {Version::Tls12, Version::Tls13}) {
    for (const size_t keep : {size_t{0}, size_t{3}, size_t{25}}) {
      SCOPED_TRACE(versionName(version) + ", the proxy's TLS ending after " + std::to_string(keep) + " bytes of a record");
      const TlsTunnelProxy proxy(ca, host.port(), version, keep);
      const ScopedEnvironment scoped({{"SSL_CERT_FILE", ca.caFile()}, {"HTTPS_PROXY", proxy.url()}});
      Client client(origin + "/open_api/v1.3", "t");
      const auto got = client.Get("/ad/get/", {});
      EXPECT_EQ(got ? "<success>" : got.error().text(), "Get \"" + origin + "/open_api/v1.3/ad/get/\": EOF");
      EXPECT_EQ(ended(qz::core::Fetch(origin + "/r.csv", [](std::string_view) { return qz::Status{}; })),
                "Get \"" + origin + "/r.csv\": EOF");
    }
  }
}

}  // namespace QZ_TU
