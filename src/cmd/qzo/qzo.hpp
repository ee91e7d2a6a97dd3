// Flags that many commands of the creator programme share.
#pragma once

#include <string_view>

#include "cli/command.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

// --qzo-qcm-account-id (required): the marketplace account of the brand-side commands.
extern const cli::Flag kAccountID;
// --creator-id (required): the creator's open_id from the user OAuth token answer.
extern const cli::Flag kCreatorID;
// --qzo-invite-link (required): a campaign's invite link, on the creator side.
extern const cli::Flag kInviteLink;
// --handle-name (required) of the public-insight commands.
extern const cli::Flag kPublicHandleName;
// --handle-names, --advertiser-ids and --send-notification of campaign create and update.
extern const cli::Flag kCampaignHandleNames;
extern const cli::Flag kCampaignAdvertiserIDs;
extern const cli::Flag kSendNotification;
// --dry-run of the typed write commands.
extern const cli::Flag kDryRun;

// The one-line layout of an anchor (create and list).
void printAnchorLine(std::string_view id, std::string_view name, std::string_view status, std::string_view type,
                     std::string_view subType, std::string_view country);

// The answer lines of campaign create and update.
template <class R>
void printCampaignResult(const R& r) {
  gofmt::outf("%s  %s  type=%s  invite=%s\n", r.campaign_id, r.campaign_name, r.campaign_type, r.invite_link);
  if (!r.failed_handle_names.empty()) gofmt::errf("failed handles: %v\n", r.failed_handle_names);
}

}  // namespace qz::cmd::qzo
