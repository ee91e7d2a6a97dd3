#include "core/io.hpp"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

#include <utility>

#include "core/fsutil.hpp"
#include "core/terminal.hpp"

namespace qz::io {

namespace {

Capture* g_capture = nullptr;
std::optional<Error> g_stdoutError;

// Standard output is written in blocks, as stdio writes it: a listing of many lines costs
// a few writes, not one per line. A terminal gets each line as it is ended. Whatever is
// pending goes out before anything is written to standard error (so that the two keep their
// order when they share a file), before standard input is read, when the write error is
// asked for, and at exit.
constexpr size_t kOutBlock = size_t{64} << 10;
std::string g_pending;
int g_terminal = -1;  // unknown until the first write

void writeOut(std::string_view s) {
  if (!g_stdoutError && !fsutil::writeAll(STDOUT_FILENO, s))
    g_stdoutError = Error(std::string("write /dev/stdout: ") + fsutil::errnoText(errno));
}

void flush() {
  if (g_pending.empty()) return;
  writeOut(g_pending);
  g_pending.clear();
}

// The platform's text screened: a human run (g_humanRun) from its first answer on.
bool g_humanRun = false;
bool g_screening = false;
terminal::Screen g_outScreen, g_errScreen;

void errBytes(std::string_view s) {
  if (g_capture) {
    g_capture->err.append(s);
    return;
  }
  flush();
  fsutil::writeAll(STDERR_FILENO, s);
}

struct FlushAtExit {
  ~FlushAtExit() { flush(); }
} g_flushAtExit;

}  // namespace

void out(std::string_view s) { outBytes(g_screening ? g_outScreen.pass(s) : s); }

void outBytes(std::string_view s) {
  if (g_capture) {
    g_capture->out.append(s);
    return;
  }
  if (g_stdoutError) return;
  if (g_pending.size() + s.size() > kOutBlock) {
    flush();
    if (s.size() >= kOutBlock) return writeOut(s);
  }
  if (g_pending.capacity() < kOutBlock) g_pending.reserve(kOutBlock);
  g_pending.append(s);
  if (g_terminal < 0) g_terminal = ::isatty(STDOUT_FILENO) ? 1 : 0;
  if (g_terminal == 1 && s.find('\n') != std::string_view::npos) flush();
}

void err(std::string_view s) { errBytes(g_screening ? g_errScreen.pass(s) : s); }

void screenRun(bool human) { g_humanRun = human; }

void answered() { g_screening = g_humanRun; }

void endScreening() {
  if (g_screening) {
    if (auto held = g_outScreen.finish(); !held.empty()) outBytes(held);
    if (auto held = g_errScreen.finish(); !held.empty()) errBytes(held);
  }
  g_humanRun = g_screening = false;
}

std::optional<Error> stdoutError() {
  flush();
  return g_stdoutError;
}

Result<std::string> readStdin() {
  flush();
  if (g_capture) return std::exchange(g_capture->in, std::string());
  std::string data;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(std::string("read /dev/stdin: ") + fsutil::errnoText(errno));
    }
    if (n == 0) break;
    data.append(buf, static_cast<size_t>(n));
  }
  return data;
}

std::optional<std::string> getenv(std::string_view name) {
  if (g_capture) {
    auto it = g_capture->env.find(std::string(name));
    if (it == g_capture->env.end()) return std::nullopt;
    return it->second;
  }
  const char* v = std::getenv(std::string(name).c_str());
  if (!v) return std::nullopt;
  return std::string(v);
}

std::string getenvNonEmpty(std::string_view name) { return getenv(name).value_or(std::string()); }

void install(Capture* c) { g_capture = c; }
void resetRun() {
  endScreening();
  flush();
  g_stdoutError.reset();
}

}  // namespace qz::io
