#include "support/expect.hpp"

#include <regex>

namespace qz::test {

std::string announcedID(const std::string& err, bool atStart) {
  static const std::regex re(
      "auto-generated request_id: ([0-9]{19}) \\(use --request-id=([0-9]{19}) to retry idempotently\\)\n");
  std::smatch m;
  if (!std::regex_search(err, m, re) || m[1] != m[2]) return "";
  if (atStart && m.position(0) != 0) return "";
  return m[1];
}

std::string announcement(const std::string& id) {
  return "auto-generated request_id: " + id + " (use --request-id=" + id + " to retry idempotently)\n";
}

}  // namespace qz::test
