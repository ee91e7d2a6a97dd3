// Small helpers the `auvana` command tests share.
#pragma once

#include <regex>
#include <string>
#include <vector>

namespace qz::test::auvana {

inline const std::string kDisableNote =
    "operation_status defaulted to DISABLE for safety (use --operation-status=ENABLE to launch)\n";
inline const std::string kBanner = "DRY RUN: not calling Quazel. Body that would be sent:\n";
inline const std::string kGuard =
    "Error: advertiser_id is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run `qzcli auth set "
    "--advertiser-id=...`\n";

// The request id announced on stderr ("" when the announcement is missing or malformed).
inline std::string announcedID(const std::string& err) {
  static const std::regex re(
      "auto-generated request_id: ([0-9]{19}) \\(use --request-id=([0-9]{19}) to retry idempotently\\)\n");
  std::smatch m;
  if (!std::regex_search(err, m, re) || m[1] != m[2]) return "";
  return m[1];
}
inline std::string announcement(const std::string& id) {
  return "auto-generated request_id: " + id + " (use --request-id=" + id + " to retry idempotently)\n";
}

// "auvana" + the words of a command + its arguments.
inline std::vector<std::string> cmd(std::vector<std::string> words, const std::vector<std::string>& args = {}) {
  words.insert(words.begin(), "auvana");
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

}  // namespace qz::test::auvana
