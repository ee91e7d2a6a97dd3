// A server may answer an upload before it has read the body (to refuse a token or a size) and
// then read no more of it. That answer is read and reported as any answer is, over HTTP/1.1
// and HTTP/2; a server that neither reads nor answers still ends the upload as stalled.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/client.hpp"
#include "support/runner.hpp"
#include "support/transport.hpp"

extern char** environ;

namespace qz::core {
namespace QZ_TU {

constexpr std::string_view kRefusal = R"({"code":40105,"message":"token refused","request_id":"r-9"})";
const std::string kRefused = R"(quazel api error: code=40105 message="token refused" request_id=r-9)";
constexpr std::string_view kAccepted = R"({"code":0,"message":"OK","request_id":"r-1","data":{"image_id":"i-1"}})";
const std::string kAcceptedData = R"(data {"image_id":"i-1"})";
constexpr const char* kPath = "/file/image/ad/upload/";

// An HTTP/1.1 server on 127.0.0.1 that reads the headers of one request, writes `answer` at
// once (nothing: a server that has stalled) and then reads nothing more, holding the
// connection open while it lives. Its small receive buffer lets a request body fill the
// connection soon.
class SilentReader {
 public:
  explicit SilentReader(std::string answer) : answer_(std::move(answer)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int small = 4096;
    ::setsockopt(listen_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(listen_, 4) != 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      ADD_FAILURE() << "cannot listen on 127.0.0.1";
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~SilentReader() {
    ::shutdown(listen_, SHUT_RDWR);  // ends an accept still waiting
    thread_.join();
    ::close(listen_);
    if (conn_ >= 0) ::close(conn_);
  }
  std::string baseURL() const { return "http://127.0.0.1:" + std::to_string(port_) + "/open_api/v1.3"; }

 private:
  void serve() {
    conn_ = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (conn_ < 0) return;
    std::string head;
    char c;
    while (!head.ends_with("\r\n\r\n") && ::recv(conn_, &c, 1, 0) == 1) head.push_back(c);
    if (!answer_.empty()) ::send(conn_, answer_.data(), answer_.size(), MSG_NOSIGNAL);
  }

  std::string answer_;
  int listen_ = -1, conn_ = -1, port_ = 0;
  std::thread thread_;
};

// An HTTP/1.1 answer: status line, headers, body.
std::string http1(std::string_view status, std::vector<std::string> headers, std::string_view body) {
  std::string out = "HTTP/1.1 " + std::string(status) + "\r\n";
  for (const auto& h : headers) out += h + "\r\n";
  return out + "\r\n" + std::string(body);
}

std::string withLength(std::string_view status, std::string_view body, std::vector<std::string> headers = {}) {
  headers.push_back("Content-Type: application/json");
  headers.push_back("Content-Length: " + std::to_string(body.size()));
  return http1(status, headers, body);
}

// `body` as one chunk and the last one.
std::string chunked(std::string_view body) {
  char size[32];
  std::snprintf(size, sizeof size, "%zx\r\n", body.size());
  return size + std::string(body) + "\r\n0\r\n\r\n";
}

// The HTTP/2 server of support/h2_early_answer.py (TLS with the certificate `ca` signed),
// answering in `mode` with `body`; stopped when this goes.
class H2Server {
 public:
  H2Server(const test::TestCA& ca, const std::string& mode, std::string_view body) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "pipe";
      return;
    }
    std::vector<std::string> args = {"/usr/bin/python3", QZ_TEST_SUPPORT_DIR "/h2_early_answer.py",
                                     ca.certFile(), ca.keyFile(), mode, std::string(body)};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // The server prints its port once it listens.
    std::string line;
    pollfd p{out[0], POLLIN, 0};
    char c;
    while (pid_ > 0 && !line.ends_with("\n") && ::poll(&p, 1, 10000) == 1 && ::read(out[0], &c, 1) == 1) line.push_back(c);
    ::close(out[0]);
    port_ = std::atoi(line.c_str());
    if (port_ <= 0) ADD_FAILURE() << "the HTTP/2 server did not start (python3 with h2 is set up by scripts/setup)";
  }
  ~H2Server() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  std::string baseURL() const { return "https://127.0.0.1:" + std::to_string(port_) + "/open_api/v1.3"; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

class EarlyAnswer : public ::testing::Test {
 protected:
  // A multipart upload of a 16 MB file, far more than a connection holds unread and than an
  // HTTP/2 stream's first window. An upload that stops moving for `stallSeconds` has stalled:
  // long enough for a slow server to answer, unless the test waits for the stall.
  std::string upload(const std::string& baseURL, long stallSeconds = 10) {
    Client client(baseURL, "tok");
    client.setTimeouts({.total_ms = 300, .connect_ms = 10000, .stall_s = stallSeconds});
    auto r = client.PostMultipart(kPath, {{"advertiser_id", "7"}}, {{"image_file", "pic.png", file_, ""}});
    return r ? "data " + *r : r.error().text();
  }
  std::string stalled(const std::string& baseURL) const {
    return "Post \"" + baseURL + kPath + "\": transfer stalled: no data moved for 1 seconds";
  }

  test::TempDir dir_;
  std::string file_ = [this] {
    const std::string path = dir_.file("pic.png", "");
    if (::truncate(path.c_str(), 16 << 20) != 0) ADD_FAILURE() << "truncate " << path;
    return path;
  }();
};

TEST_F(EarlyAnswer, OverHTTP1) {
  struct Case {
    std::string name, answer, want;
  };
  const Case cases[] = {
      {"Content-Length", withLength("200 OK", kRefusal), kRefused},
      {"success", withLength("200 OK", kAccepted), kAcceptedData},
      {"chunked", http1("200 OK", {"Content-Type: application/json", "Transfer-Encoding: chunked"}, chunked(kRefusal)),
       kRefused},
      {"gzip", withLength("200 OK", test::gzip(kRefusal), {"Content-Encoding: gzip"}), kRefused},
      {"error status", withLength("413 Request Entity Too Large", kRefusal), kRefused},
  };
  for (const auto& c : cases) {
    SilentReader server(c.answer);
    EXPECT_EQ(upload(server.baseURL()), c.want) << c.name;
  }
  // A server that reads nothing and answers nothing.
  SilentReader server("");
  EXPECT_EQ(upload(server.baseURL(), 1), stalled(server.baseURL()));
}

TEST_F(EarlyAnswer, OverHTTP2) {
  const test::TestCA ca(dir_.path(), "early answer CA");
  const test::ScopedEnvironment env({{"SSL_CERT_FILE", ca.caFile()}});
  struct Case {
    std::string mode;
    std::string_view body;
    std::string want;
  };
  const Case cases[] = {
      {"length", kRefusal, kRefused},
      {"length", kAccepted, kAcceptedData},
      {"no-length", kRefusal, kRefused},
  };
  for (const auto& c : cases) {
    H2Server server(ca, c.mode, c.body);
    EXPECT_EQ(upload(server.baseURL()), c.want) << c.mode;
  }
  H2Server server(ca, "silent", "");
  EXPECT_EQ(upload(server.baseURL(), 1), stalled(server.baseURL()));
}

}  // namespace QZ_TU
}  // namespace qz::core
