#include "core/io.hpp"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

#include <utility>

#include "core/fsutil.hpp"

namespace qz::io {

namespace {

Capture* g_capture = nullptr;
std::optional<Error> g_stdoutError;

}  // namespace

void out(std::string_view s) {
  if (g_capture) {
    g_capture->out.append(s);
    return;
  }
  if (g_stdoutError) return;
  if (!fsutil::writeAll(STDOUT_FILENO, s)) g_stdoutError = Error(std::string("write /dev/stdout: ") + fsutil::errnoText(errno));
}

void err(std::string_view s) {
  if (g_capture) {
    g_capture->err.append(s);
    return;
  }
  fsutil::writeAll(STDERR_FILENO, s);
}

std::optional<Error> stdoutError() { return g_stdoutError; }

Result<std::string> readStdin() {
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
void resetRun() { g_stdoutError.reset(); }

}  // namespace qz::io
