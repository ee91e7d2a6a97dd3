// Process-wide standard streams, environment and clock, behind one seam so that the
// in-process test runner can capture output and inject input and environment.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/error.hpp"

namespace qz::io {

// Writes to standard output / standard error. Standard output is written in blocks (line by
// line on a terminal) and always before anything goes to standard error. A failed stdout
// write is remembered (see stdoutError, which writes what is pending first) so that the entry
// can end the run with status 1.
void out(std::string_view s);
void err(std::string_view s);
// Convenience: text followed by "\n".
inline void outln(std::string_view s) { out(s); out("\n"); }
inline void errln(std::string_view s) { err(s); err("\n"); }

// File content for standard output (a download written to stdout): written as the bytes it
// is, never screened.
void outBytes(std::string_view s);

// Screening of the platform's text. A run in human mode is marked before its command runs;
// from the first answer of the platform on (answered()), everything written to standard
// output and standard error, outBytes aside, goes through terminal::Screen, so that no
// control character or malformed UTF-8 of an answer reaches the terminal as it is. Ending
// the run's screening writes what the screens held back. JSON runs are never screened, and
// neither is what a run writes before its first answer (help, dry runs).
void screenRun(bool human);
void endScreening();
void answered();

// The first stdout write error of this run, if any ("write /dev/stdout: ...").
std::optional<Error> stdoutError();

// All of standard input, read to its end.
Result<std::string> readStdin();

// Environment lookup; an unset variable gives nullopt.
std::optional<std::string> getenv(std::string_view name);
// Environment lookup where an empty value counts as unset.
std::string getenvNonEmpty(std::string_view name);

// Test seam: while a Capture is installed, out/err go to its buffers, stdin reads its
// text, and getenv sees only its env map. Not thread-safe; one run at a time.
struct Capture {
  std::string out, err, in;
  std::map<std::string, std::string> env;
};
void install(Capture* c);  // nullptr restores the real process streams
// Clears per-run state (the remembered stdout error).
void resetRun();

}  // namespace qz::io
