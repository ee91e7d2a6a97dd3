// Which requests go through the proxy the environment names, and how a proxy's failures and
// settings show in errors. libcurl reads the proxy settings from the process's environment,
// so these runs are of the built program.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/proxy.hpp"
#include "support/fake_quazel.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
namespace proxy = qz::core::proxy;

// A loopback port where nothing listens.
int closedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), len);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

std::string fileAnswer(const std::string& url) {
  return R"({"code":0,"message":"OK","request_id":"r1","data":{"download_url":")" + url +
         R"(","file_name":"r.csv","output_format":"CSV_DOWNLOAD"}})";
}

TEST(Proxy, OnlyLoopbackHostsAreReachedDirectly) {
  struct Case {
    const char* host;
    bool loopback;
  };
  for (const Case& c : std::vector<Case>{
           {"localhost", true},
           {"127.0.0.1", true},
           {"127.255.3.4", true},
           {"::1", true},
           {"0:0:0:0:0:0:0:1", true},
           {"::ffff:127.0.0.9", true},
           {"127.quazel.test", false},
           {"127.0.0.1.quazel.test", false},
           {"localhost.quazel.test", false},
           {"localhostx", false},
           {"128.0.0.1", false},
           {"::2", false},
           {"[::1]", false},
           {"", false},
       })
    EXPECT_EQ(proxy::isLoopback(c.host), c.loopback) << c.host;
}

// A name that merely starts like a loopback address goes through the proxy, for the API and
// for a download address alike; loopback hosts are reached directly though a proxy is set.
TEST(Proxy, NamesThatOnlyLookLoopbackGoThroughTheProxy) {
  ApiEnv env;
  FakeQuazel proxyServer;  // answers whatever it is asked, as a forward proxy would
  const std::string port = std::to_string(env.server().port());
  std::map<std::string, std::string> vars = env.env();
  vars["http_proxy"] = "http://127.0.0.1:" + std::to_string(proxyServer.port());

  proxyServer.onAny(Reply::ok(R"({"list":[],"page_info":{}})"));
  vars["QUAZEL_BASE_URL"] = "http://127.quazel.test:" + port + "/open_api/v1.3";
  auto r = runBinary({"ad", "get"}, vars);
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(proxyServer.requests().size(), 1u);
  EXPECT_EQ(proxyServer.requests()[0].header("Host"), "127.quazel.test:" + port);

  proxyServer.onAny(Reply::raw(200, "text/csv", "a,b\n"));
  const std::string out = (env.dir().path() / "r.csv").string();
  env.server().on("/report/task/download/",
                  Reply::raw(200, "application/json", fileAnswer("http://localhost.quazel.test:" + port + "/r.csv")));
  vars["QUAZEL_BASE_URL"] = env.server().baseURL();
  r = runBinary({"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"}, vars);
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(proxyServer.requests().size(), 2u);
  EXPECT_EQ(proxyServer.requests()[1].header("Host"), "localhost.quazel.test:" + port);

  env.server().on("/ad/get/", Reply::ok("{}"));
  for (const std::string host : {"127.0.0.1", "localhost"}) {
    vars["QUAZEL_BASE_URL"] = "http://" + host + ":" + port + "/open_api/v1.3";
    r = runBinary({"ad", "get"}, vars);
    EXPECT_EQ(r.status, 0) << host << ": " << r.err;
  }
  EXPECT_EQ(proxyServer.requests().size(), 2u);
}

// A proxy setting curl cannot use is quoted in its error with the password masked, in either
// output mode and for a download address too.
TEST(Proxy, ASettingsPasswordNeverShows) {
  ApiEnv env;
  const std::string api = "https://api.quazel.test:4443/open_api/v1.3";
  const std::string get = "Error: Get \"" + api + "/ad/get/?advertiser_id=" + kTestAdvertiser + "\": ";
  const std::string fetch = "Error: Get \"https://files.quazel.test/r.csv\": ";
  env.server().on("/report/task/download/",
                  Reply::raw(200, "application/json", fileAnswer("https://files.quazel.test/r.csv")));
  const std::string out = (env.dir().path() / "r.csv").string();
  struct Case {
    std::string setting, shown;
  };
  for (const Case& c : std::vector<Case>{
           {"ftp://user:PASSWORD@127.0.0.1:3128", "Unsupported proxy scheme for 'ftp://user:***@127.0.0.1:3128'"},
           {"http://user:PASSWORD@127.0.0.1:99999", "Unsupported proxy syntax in 'http://user:***@127.0.0.1:99999'"},
           {"user:PASSWORD@127.0.0.1:99999", "Unsupported proxy syntax in 'user:***@127.0.0.1:99999'"},
           {"http://user:PA'S S@W/RD@127.0.0.1:99999", "Unsupported proxy syntax in 'http://user:***@127.0.0.1:99999'"},
           {"http://us%40er:PA%3ASS@127.0.0.1:99999", "Unsupported proxy syntax in 'http://us@er:***@127.0.0.1:99999'"},
       }) {
    SCOPED_TRACE(c.setting);
    std::map<std::string, std::string> vars = env.env();
    vars["HTTPS_PROXY"] = c.setting;
    vars["QUAZEL_BASE_URL"] = api;
    for (const std::vector<std::string>& args : {std::vector<std::string>{"ad", "get"}, {"ad", "get", "--human"}}) {
      auto r = runBinary(args, vars);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, get + c.shown + "\n");
    }
    vars["QUAZEL_BASE_URL"] = env.server().baseURL();
    auto r = runBinary({"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"}, vars);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, fetch + c.shown + "\n");
  }
}

// A proxy that cannot be reached is named as the connection that failed, as Go's client words
// it, for requests, uploads and download addresses.
TEST(Proxy, AProxyThatCannotBeReachedIsNamed) {
  ApiEnv env;
  const std::string api = "https://api.quazel.test:4443/open_api/v1.3";
  env.server().on("/report/task/download/",
                  Reply::raw(200, "application/json", fileAnswer("https://files.quazel.test/r.csv")));
  const std::string image = env.dir().file("a.png", "png bytes");
  const std::string out = (env.dir().path() / "r.csv").string();
  const std::string port = std::to_string(closedPort());
  struct Case {
    std::string setting, reason;
  };
  for (const Case& c : std::vector<Case>{
           {"http://user:PASSWORD@127.0.0.1:" + port,
            "proxyconnect tcp: dial tcp 127.0.0.1:" + port + ": connect: connection refused"},
           {"http://proxy.quazel.invalid:3128", "proxyconnect tcp: dial tcp: lookup proxy.quazel.invalid: no such host"},
       }) {
    SCOPED_TRACE(c.setting);
    std::map<std::string, std::string> vars = env.env();
    vars["HTTPS_PROXY"] = c.setting;
    vars["QUAZEL_BASE_URL"] = api;
    auto r = runBinary({"ad", "get"}, vars);
    EXPECT_EQ(r.err, "Error: Get \"" + api + "/ad/get/?advertiser_id=" + kTestAdvertiser + "\": " + c.reason + "\n");
    r = runBinary({"file", "image", "upload", "--image-file", image}, vars);
    EXPECT_EQ(r.err, "Error: Post \"" + api + "/file/image/ad/upload/\": " + c.reason + "\n");
    vars["QUAZEL_BASE_URL"] = env.server().baseURL();
    r = runBinary({"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"}, vars);
    EXPECT_EQ(r.err, "Error: Get \"https://files.quazel.test/r.csv\": " + c.reason + "\n");
    EXPECT_EQ(r.status, 1);
  }
}

}  // namespace QZ_TU
