/*
 * Builds the `campaign ordala` tree: info, create and update at the top, a session group of five
 * commands, and a creative group holding update.
 */
#include "cmd/campaign/ordala/ordala.hpp"

namespace qz::cmd::campaign {

QZ_GROUP(ordalaSessionCmd, "session", "Manage max delivery / creative boost sessions", ordalaSessionCreateCmd,
         ordalaSessionUpdateCmd, ordalaSessionListCmd, ordalaSessionGetCmd, ordalaSessionDeleteCmd);
QZ_GROUP(ordalaCreativeCmd, "creative", "Manage Ordala creatives", ordalaCreativeUpdateCmd);
QZ_GROUP(ordalaCmd, "ordala", "Manage Ordala Campaigns (Quazel Shop Ads)", ordalaInfoCmd, ordalaCreateCmd,
         ordalaUpdateCmd, ordalaSessionCmd, ordalaCreativeCmd);

}  // namespace qz::cmd::campaign
