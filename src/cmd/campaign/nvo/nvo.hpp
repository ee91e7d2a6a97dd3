// The Legacy Auvana (Novaro) subtree of the `campaign` group: `campaign nvo ...`.
#pragma once

#include "cli/command.hpp"

namespace qz::cmd::campaign {

// The closing line of every help text of the subtree.
#define QZ_NVO_DEPRECATION                                                                       \
  "Deprecated: Legacy Auvana Campaign endpoints are retired after 2026-03-31 (extension to\n"   \
  "2026-06-30 for allow-listed accounts). Use the upgraded Auvana API instead: qzcli auvana ..."

}  // namespace qz::cmd::campaign
