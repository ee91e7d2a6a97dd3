// Flags that many commands of the creator programme share.
#pragma once

#include <string_view>

#include "cli/command.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

// --qzo-qcm-account-id (required): the marketplace account of the brand-side commands.
inline constexpr cli::Flag kAccountID{
    .name = "qzo-qcm-account-id",
    .usage = "QZO Creator Marketplace account ID (from qzcli qzo oauth2 qcm)",
    .required = true};
// --creator-id (required): the creator's open_id from the user OAuth token answer.
inline constexpr cli::Flag kCreatorID{
    .name = "creator-id", .usage = "Creator's open_id (from qzcli qz-user oauth2 token)", .required = true};
// --qzo-invite-link (required): a campaign's invite link, on the creator side.
inline constexpr cli::Flag kInviteLink{
    .name = "qzo-invite-link", .usage = "Campaign invite link received from the brand", .required = true};
// --handle-name (required) of the public-insight commands.
inline constexpr cli::Flag kPublicHandleName{
    .name = "handle-name", .usage = "Exact handle of a creator already in the programme", .required = true};
// --handle-names, --advertiser-ids and --send-notification of campaign create and update.
inline constexpr cli::Flag kCampaignHandleNames{
    .name = "handle-names", .kind = cli::FlagKind::StringSlice, .usage = "Creator handles to invite (max 100)"};
inline constexpr cli::Flag kCampaignAdvertiserIDs{
    .name = "advertiser-ids", .kind = cli::FlagKind::StringSlice, .usage = "Ad account IDs (max 50)"};
inline constexpr cli::Flag kSendNotification{.name = "send-notification", .kind = cli::FlagKind::Bool,
                                         .usage = "Notify the creators (sent only when given)"};
// --dry-run of the typed write commands.
inline constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool,
                               .usage = "Print the request and exit; do not call API"};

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
