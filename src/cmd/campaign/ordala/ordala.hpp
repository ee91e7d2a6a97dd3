// The Ordala subtree of the `campaign` group: `campaign ordala ...`.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::campaign {

// The flags the session commands share.
inline constexpr cli::Flag kSessionCampaignID{.name = "campaign-id",
                                              .usage = "Product Ordala Campaign ID (overrides body)"};
inline constexpr cli::Flag kSessionStoreID{.name = "store-id", .usage = "Quazel Shop ID (overrides body)"};

}  // namespace qz::cmd::campaign

// The head of the body commands' long help: where the body comes from, then the title of the
// flag overrides (string literals, so that a help text is one constant).
#define QZ_ORDALA_BODY_HELP_HEAD                      \
  "Body sources (pick one):\n"                        \
  "  --body='{...}'          Inline JSON\n"           \
  "  --body=-                Read JSON from stdin\n"  \
  "  --body-from-file=PATH   Read JSON from a file\n" \
  "\n"                                                \
  "Flag overrides (priority: flag > body):\n"
// The overrides every session command lists first.
#define QZ_ORDALA_SESSION_OVERRIDES_HELP                                          \
  "  --advertiser-id   Global flag, always overrides the body's advertiser_id\n" \
  "  --campaign-id     Product Ordala Campaign ID\n"                             \
  "  --store-id        Quazel Shop ID\n"
