// The Legacy Auvana (Novaro) subtree of the `campaign` group: `campaign nvo ...`.
#pragma once

#include "cmd/campaign/campaign.hpp"

namespace qz::cmd::campaign {

extern const cli::Node nvoQuotaCmd;                 // campaign nvo quota
extern const cli::Node nvoQuotaGetCmd;              // campaign nvo quota get
extern const cli::Node nvoCreateCmd;                // campaign nvo create
extern const cli::Node nvoUpdateCmd;                // campaign nvo update
extern const cli::Node nvoMaterialStatusCmd;        // campaign nvo material-status
extern const cli::Node nvoMaterialStatusUpdateCmd;  // campaign nvo material-status update
extern const cli::Node nvoReportCmd;                // campaign nvo report
extern const cli::Node nvoReportGetCmd;             // campaign nvo report get

// The closing line of every help text of the subtree.
#define QZ_NVO_DEPRECATION                                                                       \
  "Deprecated: Legacy Auvana Campaign endpoints are retired after 2026-03-31 (extension to\n"   \
  "2026-06-30 for allow-listed accounts). Use the upgraded Auvana API instead: qzcli auvana ..."

}  // namespace qz::cmd::campaign
