// Uploads stream the file from disk: they are not bounded by the overall time-out of ordinary
// requests (only by a stall limit), and the program never holds the file in memory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/client.hpp"
#include "core/upload.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace std::chrono_literals;

// The fake server reads the body at 512 KiB/s, so the 1 MiB upload lasts about two seconds, four
// times the 500 ms total time-out, and must still succeed. The same client then sends an ordinary
// GET with a 1.5 s delay, which must fail, so the time-out is shown to be in force.
TEST(UploadStreaming, SlowUploadOutlastsTheOverallTimeOutWhileBytesMove) {
  FakeQuazel server;
  Reply slow = Reply::ok(R"({"file_id":"tmp-1"})");
  // Worked number: 1 << 20 bytes at 524,288 bytes per second take 2 s, well past total_ms = 500.
  slow.read_rate = 512 * 1024;  // bytes per second: about two seconds for the file below
  server.on("/file/temporarily/upload/", slow);
  TempDir dir;
  const std::string content(1 << 20, 'q');
  const std::string path = dir.file("big.bin", content);

  qz::core::Client client(server.baseURL(), kTestToken);
  // Only total_ms is small; connect_ms and stall_s are generous, so a failure here could only come
  // from the overall time-out.
  client.setTimeouts({.total_ms = 500, .connect_ms = 5000, .stall_s = 30});

  const auto t0 = std::chrono::steady_clock::now();
  auto r = qz::core::uploadLocalFile(client, "/file/temporarily/upload/", {{"advertiser_id", kTestAdvertiser}}, "file",
                                     path, qz::core::UploadSignature{"signature", "sig"});
  const auto took = std::chrono::steady_clock::now() - t0;
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_EQ(*r, R"({"file_id":"tmp-1"})");
  // The 1.5 s floor proves the read really was slow: a fast server would let the upload pass
  // within 500 ms and show nothing about the time-out.
  EXPECT_GT(took, 1500ms) << "the fake server did not read slowly; the test proves nothing";
  auto req = server.only();
  ASSERT_NE(req.part("file"), nullptr);
  // The whole 1 MiB must arrive byte for byte in the "file" part, so streaming may not drop or
  // reorder data.
  EXPECT_EQ(req.part("file")->content, content);

  // The same time-out does end an ordinary request that takes as long.
  Reply late = Reply::ok("{}");
  // 1500 ms is three times total_ms = 500, so this GET must end in an error result.
  late.delay = 1500ms;
  server.on("/file/name/check/", late);
  auto g = client.Get("/file/name/check/", {});
  EXPECT_FALSE(g);
}

// A minimal HTTP endpoint that reads one request, discards its body and answers with an
// envelope; the fake platform would keep a 200 MB body in this test process.
class DiscardingServer {
 public:
  // Binds to port 0 on loopback so the kernel picks a free port. If bind or listen fails, it
  // returns early with port_ left at 0 and no thread, which the test catches with ASSERT_GT(port,
  // 0).
  explicit DiscardingServer(std::string data) : data_(std::move(data)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 1) != 0) return;
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    // getsockname reads back the port the kernel chose. The serving thread starts only after port_
    // is set.
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serveOne(); });
  }
  // The listening socket is shut down and closed before the join, so a serveOne still blocked in
  // accept, with no client ever connecting, can return and the join can finish.
  ~DiscardingServer() {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    if (thread_.joinable()) thread_.join();
  }
  int port() const { return port_; }
  // Both values are atomics because the serving thread writes them while the test thread reads
  // them. contentLength() stays -1 when no Content-Length header was seen.
  uint64_t bodyBytes() const { return body_; }
  int64_t contentLength() const { return contentLength_; }

 private:
  // Serves one connection. It keeps only the header bytes, counts the body bytes in 64 KiB reads
  // without storing them, and then writes one fixed JSON envelope. The test process therefore
  // stays small, whatever the upload size.
  void serveOne() {
    int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) return;
    std::string head;
    char buf[1 << 16];
    size_t end = std::string::npos;
    while (end == std::string::npos) {
      ssize_t n = ::read(c, buf, sizeof buf);
      // On EOF or a read error before the blank line, no reply is sent and the connection is just
      // closed.
      if (n <= 0) break;
      head.append(buf, static_cast<size_t>(n));
      end = head.find("\r\n\r\n");
    }
    if (end != std::string::npos) {
      // Only the header block is lowercased, so header names match in any case. The leading "\r\n"
      // in the search makes it match the start of a header line, not text inside the request line.
      std::string lower = head.substr(0, end);
      for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      const auto at = lower.find("\r\ncontent-length:");
      // 17 is the length of "\r\ncontent-length:", so the substring starts right after the colon;
      // stoll skips the leading space.
      if (at != std::string::npos) contentLength_ = std::stoll(lower.substr(at + 17));
      // Body bytes read along with the headers count toward the total. Example: 300 bytes read
      // with end = 200 gives 300 - 204 = 96 body bytes already in hand.
      uint64_t got = head.size() - (end + 4);
      // The loop runs only when a length was announced, and it stops early on EOF. A short body
      // therefore leaves body_ below contentLength_, which the test's equality check catches.
      while (contentLength_ >= 0 && got < static_cast<uint64_t>(contentLength_)) {
        ssize_t n = ::read(c, buf, sizeof buf);
        if (n <= 0) break;
        got += static_cast<uint64_t>(n);
      }
      body_ = got;
      const std::string body = R"({"code":0,"message":"OK","request_id":"r","data":)" + data_ + "}";
      // An exact Content-Length and "Connection: close" let the client find the end of the reply.
      const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
      (void)!::write(c, reply.data(), reply.size());
    }
    ::close(c);
  }

  // data_ is spliced in verbatim as the envelope's "data" value.
  std::string data_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<uint64_t> body_{0};
  std::atomic<int64_t> contentLength_{-1};
};

// Runs the real binary as a child process, so that wait4 can report the child's own peak RSS apart
// from the test process. The child uploads a 200 MiB sparse file to DiscardingServer, and its peak
// must stay under 64 MiB.
TEST(UploadStreaming, LargeUploadIsNotHeldInMemory) {
#ifdef QZCLI_SANITIZE
  GTEST_SKIP() << "AddressSanitizer alone holds ~90 MB: the memory bound is measured on the normal build";
#endif
  // 200L << 20 = 209,715,200 bytes.
  constexpr off_t kSize = 200L << 20;
  TempDir dir;
  const std::string big = (dir.path() / "big.mp4").string();
  {
    const int fd = ::open(big.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, kSize), 0);  // sparse: cheap to make and to read
    ::close(fd);
  }
  DiscardingServer server(R"([{"video_id":"v-big"}])");
  // A port of 0 means the server failed to bind or listen.
  ASSERT_GT(server.port(), 0);

  const std::string out = (dir.path() / "out.txt").string(), err = (dir.path() / "err.txt").string();
  // The child sees only these variables. HOME and XDG_CONFIG_HOME both point at the temporary
  // folder, and the base URL points at the local server.
  std::vector<std::string> env = {
      "QUAZEL_ACCESS_TOKEN=" + std::string(kTestToken), "QUAZEL_ADVERTISER_ID=" + std::string(kTestAdvertiser),
      "QUAZEL_BASE_URL=http://127.0.0.1:" + std::to_string(server.port()) + "/open_api/v1.3",
      "XDG_CONFIG_HOME=" + dir.path().string(), "HOME=" + dir.path().string()};
  std::vector<std::string> args = {QZCLI_BINARY, "file", "video", "upload", "--video-file", big};
  // argv and envp point into the strings held by args and env, which must outlive posix_spawn.
  // Both arrays end in nullptr, as exec requires.
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  // posix_spawn returns its error number instead of setting errno, hence strerror(rc).
  const int rc = ::posix_spawn(&pid, QZCLI_BINARY, &fa, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  ASSERT_EQ(rc, 0) << std::strerror(rc);
  int status = 0;
  rusage usage{};
  // wait4 is retried when a signal interrupts it (EINTR); it fills usage with the child's resource
  // use, including ru_maxrss.
  while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }

  auto slurp = [](const std::string& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << slurp(err);
  EXPECT_NE(slurp(out).find("\"video_id\": \"v-big\""), std::string::npos) << slurp(out);
  EXPECT_GT(server.contentLength(), kSize);  // the length is announced, the form is not buffered
  // The server must have received every byte the header announced.
  EXPECT_EQ(server.bodyBytes(), static_cast<uint64_t>(server.contentLength()));
  const long peakKB = usage.ru_maxrss;
  // 64L * 1024 KB is 64 MiB, under a third of the 200 MiB file, so the file cannot have been held
  // whole in memory.
  EXPECT_LT(peakKB, 64L * 1024) << "peak RSS " << peakKB << " KB for a " << (kSize >> 20) << " MB upload";
}

}  // namespace QZ_TU
