// Pipes and FIFOs as the program's input, for tests of files that can be read only once.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace qz::test {

// A pipe that a thread of its own fills with `bytes` and then closes, as a process
// substitution (`<(cat file)`) is, after `delay` when given (`<(sleep 1; cat file)`). The
// program opens it as path(), /dev/fd/N.
class PipeSource {
 public:
  explicit PipeSource(std::string bytes, std::chrono::milliseconds delay = {}) {
    int fds[2] = {-1, -1};
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    read_ = fds[0];
    writer_ = std::thread([w = fds[1], b = std::move(bytes), delay] {
      std::this_thread::sleep_for(delay);
      sigset_t pipeSignal;  // a reader gone turns into EPIPE here, not a signal to the test
      sigemptyset(&pipeSignal);
      sigaddset(&pipeSignal, SIGPIPE);
      pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
      for (size_t done = 0; done < b.size();) {
        const ssize_t n = ::write(w, b.data() + done, b.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
      }
      ::close(w);
    });
  }
  ~PipeSource() {
    if (read_ >= 0) ::close(read_);  // a writer still blocked in write then stops
    if (writer_.joinable()) writer_.join();
  }
  PipeSource(const PipeSource&) = delete;
  PipeSource& operator=(const PipeSource&) = delete;
  std::string path() const { return "/dev/fd/" + std::to_string(read_); }
  // Waits until the writer has written everything and closed its end.
  void written() {
    if (writer_.joinable()) writer_.join();
  }

 private:
  int read_ = -1;
  std::thread writer_;
};

// Runs `body` while a watchdog stands by: when it has not returned after `limit`, the
// watchdog opens `fifo` for writing, over and over, which releases an open() waiting for a
// writer. Returns whether it had to, that is whether `body` blocked on the FIFO.
inline bool blockedOnFifo(const std::string& fifo, const std::function<void()>& body,
                          std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  std::mutex m;
  std::condition_variable cv;
  bool done = false, released = false;
  std::thread watchdog([&] {
    std::unique_lock lock(m);
    if (cv.wait_for(lock, limit, [&] { return done; })) return;
    while (!cv.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; })) {
      const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        released = true;
        ::close(fd);
      }
    }
  });
  body();
  {
    std::lock_guard lock(m);
    done = true;
  }
  cv.notify_all();
  watchdog.join();
  return released;
}

}  // namespace qz::test
