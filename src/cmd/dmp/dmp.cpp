/*
 * Builds the `dmp` command tree with QZ_GROUP. file, rule and lookalike are nested under
 * custom-audience, and the top-level dmp group holds apply, custom-audience, delete, share and the
 * saved-audience create command. Each child is named by a command object defined in the dmp
 * sources.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::dmp {

QZ_GROUP(customAudienceFileCmd, "file", "Customer-file audience helpers (upload data file)", customAudienceFileUploadCmd);
QZ_GROUP(customAudienceRuleCmd, "rule", "Rule-based audiences (engagement / pixel / app / lead-gen / etc.)",
         customAudienceRuleCreateCmd);
QZ_GROUP(customAudienceLookalikeCmd, "lookalike", "Lookalike audience operations (create / refresh)",
         customAudienceLookalikeCreateCmd, customAudienceLookalikeUpdateCmd);
QZ_GROUP(customAudienceCmd, "custom-audience", "Manage custom audiences (DMP /dmp/custom_audience/*)",
         customAudienceCreateCmd, customAudienceUpdateCmd, customAudienceListCmd, customAudienceGetCmd,
         customAudienceFileCmd, customAudienceRuleCmd, customAudienceLookalikeCmd);
QZ_GROUP(applyCmd, "apply", "Apply audience to / disconnect from ad groups, or view apply log",
         customAudienceApplyDoCmd, customAudienceApplyLogCmd);
QZ_GROUP(shareCmd, "share", "Share / cancel-share / view share log of custom audiences", customAudienceShareStartCmd,
         customAudienceShareCancelCmd, customAudienceShareLogCmd);
// The saved-audience create command is mounted directly under dmp, matching its `dmp create` help
// example. delete is also a direct child of dmp rather than of custom-audience.
QZ_GROUP(Cmd, "dmp", "Quazel Marketing API: dmp", applyCmd, customAudienceCmd, customAudienceDeleteCmd, shareCmd,
         savedAudienceCreateCmd);

}  // namespace qz::cmd::dmp
