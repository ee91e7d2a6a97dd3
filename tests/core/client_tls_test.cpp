// Certificate authorities named by the environment (SSL_CERT_FILE, SSL_CERT_DIR, or
// CURL_CA_BUNDLE where neither is set) are trusted by every kind of request, read at each
// request, with verification always on.
#include <httplib.h>

#include <map>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "core/client.hpp"
#include "core/fetch.hpp"
#include "support/raw_server.hpp"
#include "support/runner.hpp"
#include "support/transport.hpp"

namespace qz::core {
namespace QZ_TU {

constexpr std::string_view kData = R"({"ok":true})";
const std::string kEnvelope = R"({"code":0,"message":"OK","request_id":"r-1","data":)" + std::string(kData) + "}";

// A loopback HTTPS server with a certificate of the test's own authority: every GET and POST
// is answered with kEnvelope.
class TlsServer : public test::TlsServer {
 public:
  explicit TlsServer(const test::TestCA& ca)
      : test::TlsServer(ca, [](const httplib::Request&, httplib::Response& res) { res.set_content(kEnvelope, "application/json"); }) {}
  std::string baseURL() const { return "https://127.0.0.1:" + std::to_string(port()) + "/open_api/v1.3"; }
};

TEST(ClientTLS, TrustsTheAuthoritiesTheEnvironmentNames) {
  test::TempDir dir;
  const test::TestCA ca(dir.path(), "qzcli test CA");
  const test::TestCA other(dir.path(), "another CA");
  TlsServer server(ca);
  const std::string base = server.baseURL();
  Client client(base, "tok");
  const std::string file = dir.file("a.bin", "file bytes");
  const std::string kUntrusted = ": SSL certificate problem: unable to get local issuer certificate";

  struct Case {
    std::map<std::string, std::string> env;
    bool trusted;
  };
  // In this order, in one process: each request reads the environment anew.
  const Case cases[] = {
      {{}, false},
      {{{"SSL_CERT_FILE", ca.caFile()}}, true},
      {{{"SSL_CERT_DIR", ca.hashDir()}}, true},
      {{{"CURL_CA_BUNDLE", ca.caFile()}}, true},
      {{}, false},
      // Verification stays on: another authority does not vouch for this server.
      {{{"SSL_CERT_FILE", other.caFile()}}, false},
      {{{"SSL_CERT_DIR", other.hashDir()}}, false},
      {{{"CURL_CA_BUNDLE", other.caFile()}}, false},
      // curl's variable counts only where neither of the others is set; those two add up.
      {{{"SSL_CERT_FILE", other.caFile()}, {"CURL_CA_BUNDLE", ca.caFile()}}, false},
      {{{"SSL_CERT_DIR", other.hashDir()}, {"CURL_CA_BUNDLE", ca.caFile()}}, false},
      {{{"SSL_CERT_FILE", other.caFile()}, {"SSL_CERT_DIR", ca.hashDir()}}, true},
      {{{"SSL_CERT_FILE", ""}, {"SSL_CERT_DIR", ""}, {"CURL_CA_BUNDLE", ca.caFile()}}, true},
  };
  for (const auto& c : cases) {
    std::string label;
    for (const auto& [k, v] : c.env) label += k + "=" + v + " ";
    const test::ScopedEnvironment env(c.env);

    auto get = client.Get("/x/", {});
    auto upload = client.PostMultipart("/u/", {{"a", "1"}}, {{"file", "a.bin", file, ""}});
    std::string fetched;
    auto fetch = Fetch(base + "/f", [&](std::string_view chunk) -> Status {
      fetched.append(chunk);
      return {};
    });
    if (c.trusted) {
      EXPECT_EQ(get ? *get : get.error().text(), kData) << label;
      EXPECT_EQ(upload ? *upload : upload.error().text(), kData) << label;
      EXPECT_EQ(fetch ? std::to_string(*fetch) : fetch.error().text(), std::to_string(kEnvelope.size())) << label;
      EXPECT_EQ(fetched, kEnvelope) << label;
    } else {
      EXPECT_EQ(get ? *get : get.error().text(), "Get \"" + base + "/x/\"" + kUntrusted) << label;
      EXPECT_EQ(upload ? *upload : upload.error().text(), "Post \"" + base + "/u/\"" + kUntrusted) << label;
      EXPECT_EQ(fetch ? std::to_string(*fetch) : fetch.error().text(), "Get \"" + base + "/f\"" + kUntrusted) << label;
    }
  }
}

// Through an HTTP proxy, an https address is reached by a tunnel the proxy opens to the name
// asked for (CONNECT), and the server at its end is verified as any other: for requests,
// uploads and download addresses alike.
TEST(ClientTLS, AnHTTPProxyTunnelsToTheNameAskedFor) {
  test::TempDir dir;
  const test::TestCA ca(dir.path(), "qzcli test CA");
  TlsServer server(ca);
  test::TunnelProxy tunnel(test::TunnelProxy::Kind::Connect, server.port());
  const std::string at = "api.quazel.test:" + std::to_string(server.port());
  const std::string base = "https://" + at + "/open_api/v1.3";
  const test::ScopedEnvironment env(
      {{"SSL_CERT_FILE", ca.caFile()}, {"HTTPS_PROXY", "http://127.0.0.1:" + std::to_string(tunnel.port())}});
  Client client(base, "tok");
  const std::string file = dir.file("a.bin", "file bytes");
  auto get = client.Get("/x/", {});
  EXPECT_EQ(get ? *get : get.error().text(), kData);
  auto upload = client.PostMultipart("/u/", {{"a", "1"}}, {{"file", "a.bin", file, ""}});
  EXPECT_EQ(upload ? *upload : upload.error().text(), kData);
  auto fetch = Fetch(base + "/f", [](std::string_view) -> Status { return {}; });
  EXPECT_EQ(fetch ? std::to_string(*fetch) : fetch.error().text(), std::to_string(kEnvelope.size()));
  EXPECT_EQ(tunnel.asked(), std::vector<std::string>(3, at));
}

}  // namespace QZ_TU
}  // namespace qz::core
