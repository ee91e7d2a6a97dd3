// A transfer that fails on its way is worded alike whichever kind of transfer it was (an API
// request, an upload, a download address): the method and the address, then the fault in the
// one text it has, with no time or count that varies from run to run.
#include <httplib.h>

#include <chrono>
#include <future>
#include <map>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/client.hpp"
#include "core/fetch.hpp"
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

// Each fault against the three kinds of transfer, with short time limits: the request's and
// the download's whole time, the upload's connection time and its stall limit.
TEST(TransferFailure, EachFaultHasOneTextForEveryTransfer) {
  TempDir dir;
  const TestCA proxyCA(dir.path(), "proxy CA");
  const TestCA otherCA(dir.path(), "another CA");
  // A proxy whose TLS is all that is reached.
  const TlsServer untrustedProxy(proxyCA, [](const httplib::Request&, httplib::Response&) {});
  const std::string proxyURL = "https://127.0.0.1:" + std::to_string(untrustedProxy.port());
  RawServer mute([](int fd) { readUntil(fd, "never sent"); });  // takes the connection, never answers
  const std::string muteAt = "127.0.0.1:" + std::to_string(mute.port());
  const SilentPort unconnectable;
  const std::string unconnectableAt = "127.0.0.1:" + std::to_string(unconnectable.port());
  const std::string refusedAt = "127.0.0.1:" + std::to_string(closedPort());

  const std::string awaiting = "context deadline exceeded (Client.Timeout exceeded while awaiting headers)";
  const std::string untrusted = "proxyconnect tcp: SSL certificate problem: unable to get local issuer certificate";
  struct Row {
    const char* fault;
    std::string origin;
    std::map<std::string, std::string> env;
    std::string reason;
    std::string uploadReason;  // where an upload's differs
  };
  const Row rows[] = {
      {"refused", "http://" + refusedAt, {}, "dial tcp " + refusedAt + ": connect: connection refused", ""},
      {"no such host", "http://no-such-host.invalid", {}, "dial tcp: lookup no-such-host.invalid: no such host", ""},
      {"no answer", "http://" + muteAt, {}, awaiting, "transfer stalled: no data moved for 1 seconds"},
      {"never connected", "http://" + unconnectableAt, {}, "dial tcp " + unconnectableAt + ": i/o timeout", ""},
      {"TLS never answered", "https://" + muteAt, {}, awaiting, ""},
      {"https proxy not trusted, https address",
       "https://api.quazel.test",
       {{"HTTPS_PROXY", proxyURL}, {"SSL_CERT_FILE", otherCA.caFile()}},
       untrusted,
       ""},
      {"https proxy not trusted, http address",
       "http://api.quazel.test",
       {{"HTTP_PROXY", proxyURL}, {"SSL_CERT_FILE", otherCA.caFile()}},
       untrusted,
       ""},
  };
  for (const Row& row : rows) {
    const ScopedEnvironment env(row.env);
    Client client(row.origin + "/open_api/v1.3", "t");
    client.setTimeouts({.total_ms = 500, .connect_ms = 500, .stall_s = 1});
    // The three at once: a row lasts as long as its slowest.
    auto get = std::async(std::launch::async, [&] { return outcome(client.Get("/ad/get/", {})); });
    auto upload = std::async(std::launch::async, [&] {
      return outcome(client.PostMultipart("/file/image/ad/upload/", {{"advertiser_id", "1"}}, {}));
    });
    auto fetch = std::async(std::launch::async, [&] {
      return outcome(qz::core::Fetch(row.origin + "/r.csv", [](std::string_view) { return qz::Status{}; }, 500));
    });
    EXPECT_EQ(get.get(), "Get \"" + row.origin + "/open_api/v1.3/ad/get/\": " + row.reason) << row.fault;
    EXPECT_EQ(upload.get(), "Post \"" + row.origin + "/open_api/v1.3/file/image/ad/upload/\": " +
                                (row.uploadReason.empty() ? row.reason : row.uploadReason))
        << row.fault;
    EXPECT_EQ(fetch.get(), "Get \"" + row.origin + "/r.csv\": " + row.reason) << row.fault;
  }
}

}  // namespace QZ_TU
