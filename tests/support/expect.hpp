// Texts and small parsers that many command tests share.
#pragma once

#include <string>

namespace qz::test {

inline const std::string kDisableNote =
    "operation_status defaulted to DISABLE for safety (use --operation-status=ENABLE to launch)\n";
inline const std::string kBodyBanner = "DRY RUN: not calling Quazel. Body that would be sent:\n";
inline const std::string kAdvertiserRequired =
    "advertiser_id is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run `qzcli auth set "
    "--advertiser-id=...`";
inline const std::string kAdvertiserGuard = "Error: " + kAdvertiserRequired + "\n";
// The flags every command's help lists last.
inline const std::string kGlobalFlagsHelp =
    "Global Flags:\n"
    "      --advertiser-id string   Advertiser ID (overrides env / config)\n"
    "      --base-url string        API base URL (overrides env / config)\n"
    "      --human                  Human-readable output (default is JSON)\n"
    "      --token string           Access token (overrides env / config)\n";

// The error a command prints when no access token is configured, naming the advertiser in
// the command that fetches one.
std::string tokenMissing(const std::string& advertiser);

// The request id announced on stderr ("" when the announcement is missing or malformed);
// with atStart, the announcement must open stderr.
std::string announcedID(const std::string& err, bool atStart = false);
// The announcement for a generated id.
std::string announcement(const std::string& id);

}  // namespace qz::test
