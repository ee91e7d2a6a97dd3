/*
 * Assembles the `campaign nvo` tree: quota get, create, update, material-status update and report
 * get. The single-command groups quota, material-status and report are nested beneath nvo.
 */
#include "cmd/campaign/nvo/nvo.hpp"

namespace qz::cmd::campaign {

QZ_GROUP(nvoQuotaCmd, "quota", "Legacy Auvana Campaign quota", nvoQuotaGetCmd);
QZ_GROUP(nvoMaterialStatusCmd, "material-status", "Manage creative status in Legacy Auvana Campaigns",
         nvoMaterialStatusUpdateCmd);
QZ_GROUP(nvoReportCmd, "report", "Legacy Auvana creative-level report", nvoReportGetCmd);
QZ_GROUP(nvoCmd, "nvo", "Legacy Auvana Campaign operations (deprecated post-2026-03-31)",
         nvoQuotaCmd, nvoCreateCmd, nvoUpdateCmd, nvoMaterialStatusCmd, nvoReportCmd);

}  // namespace qz::cmd::campaign
