/*
 * Builds the expected token-missing error and the request-id announcement, and extracts an
 * announced id from captured stderr.
 */
#include "support/expect.hpp"

#include <regex>

namespace qz::test {

// The advertiser is spliced into the --account-id line; the rest of the text is fixed and must
// match the program's output exactly.
std::string tokenMissing(const std::string& advertiser) {
  return "Error: QZCLI_TOKEN_MISSING: Quazel access token not configured.\n"
         "\n"
         "qzcli does NOT obtain tokens itself — it consumes tokens issued by Orvane (orvcli).\n"
         "Bridge protocol:\n"
         "\n"
         "  1. Run orvcli to fetch a token for this ad account:\n"
         "\n"
         "       orvcli project account-token \\\n"
         "         --customer-project-id=<CUSTOMER_PROJECT_ID> \\\n"
         "         --account-id=" + advertiser + "\n"
         "\n"
         "     If <CUSTOMER_PROJECT_ID> is unknown, list projects first:\n"
         "       orvcli project list\n"
         "\n"
         "  2. Extract .access_token from orvcli's stdout JSON, then either pass per-call:\n"
         "\n"
         "       qzcli --token=<TOKEN> ... (your original qzcli command)\n"
         "\n"
         "     or persist it for this session/host:\n"
         "\n"
         "       qzcli auth set --token=<TOKEN>\n"
         "\n"
         "  3. Re-run the original qzcli command.\n"
         "\n"
         "(orvcli also writes ~/.orvcli/ad_tokens.json with the same data; you may read\n"
         " that file directly instead of parsing orvcli's stdout.)\n";
}

std::string announcedID(const std::string& err, bool atStart) {
  // Static, so the pattern is compiled once; both groups demand exactly 19 digits, and the line
  // must end in a newline.
  static const std::regex re(
      "auto-generated request_id: ([0-9]{19}) \\(use --request-id=([0-9]{19}) to retry idempotently\\)\n");
  std::smatch m;
  // The id in the text and the one in the retry flag must be identical; otherwise the announcement
  // counts as malformed and yields "".
  if (!std::regex_search(err, m, re) || m[1] != m[2]) return "";
  // position(0) is the match's offset in err; only 0 means stderr opens with the announcement.
  if (atStart && m.position(0) != 0) return "";
  return m[1];
}

std::string announcement(const std::string& id) {
  // Must match announcedID's pattern byte for byte, so an id built here parses back.
  return "auto-generated request_id: " + id + " (use --request-id=" + id + " to retry idempotently)\n";
}

}  // namespace qz::test
