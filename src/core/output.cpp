#include "core/output.hpp"

#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::output {

Status PrintLine(std::string text) {
  text.push_back('\n');
  io::out(text);
  if (auto e = io::stdoutError()) return std::unexpected(std::move(*e));
  return {};
}

Status PrintRawJSON(std::string_view raw) {
  QZ_TRY(json::indentTo(raw, false, [](void*, std::string_view piece) { io::out(piece); }, nullptr));
  return PrintLine({});
}

Status PrintJSON(const json::Node& value) { return PrintLine(json::encode(value, json::Style{false, 2})); }

std::string Truncate(std::string_view s, size_t n) {
  if (s.size() <= n) return std::string(s);
  std::string out(gofmt::cutBytes(s, n == 0 ? 0 : n - 1));
  out += "…";
  return out;
}

}  // namespace qz::output
