/*
 * Implements `wendra-block-list update` through cli::Requested. build gathers the add and delete
 * lists, the tri-state clear flag and a request ID into an UpdateRequest, kDry lets --dry-run
 * print it, and the API layer's Update sends it; human prints the success count. No flag is
 * required, and nothing here forces at least one change.
 */
#include "api/wendra_block_list/wendra_block_list.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::wendra_block_list {

namespace update {

using cli::FlagKind;

// Both lists may be given in the same call; build does not check whether an app appears in both.
constexpr cli::Flag kAddAppList{.name = "add-app-list", .kind = FlagKind::StringSlice,
                                .usage = "Apps to add: iTunes IDs (iOS) or package names (Android)"};
constexpr cli::Flag kDeleteAppList{.name = "delete-app-list", .kind = FlagKind::StringSlice,
                                   .usage = "Apps to delete: iTunes IDs (iOS) or package names (Android)"};
// This flag is read through givenBool, so leaving it out leaves clear_old_app unset, and only an
// explicit true or false is sent.
constexpr cli::Flag kClearOldApp{.name = "clear-old-app", .kind = FlagKind::Bool,
                                 .usage = "Clear the existing list before adding (else the additions merge with it)"};
// An empty value goes to cli::EnsureRequestID, which per the help text substitutes a nanosecond
// timestamp; passing a fixed value lets a retry reuse the same key.
constexpr cli::Flag kRequestID{.name = "request-id",
                               .usage = "Idempotency key (generated from the current time in nanoseconds when omitted)"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool,
                            .usage = "Print the request body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kAddAppList, &kDeleteAppList, &kClearOldApp, &kRequestID, &kDryRun};

constexpr std::string_view kLong = R"(Update the advertiser's Wendra app block list.

Required:
  --advertiser-id     Global flag (also resolves from env/config)

Optional:
  --add-app-list      Apps to add, repeated or comma-separated: iTunes IDs for iOS apps,
                      package names for Android apps
  --delete-app-list   Apps to delete, repeated or comma-separated
  --clear-old-app     Clear the existing list before adding; without it the additions
                      merge with the list. Sent only when given (true or false).
  --request-id        Idempotency key; when empty it is replaced by the current time in
                      nanoseconds (announced on stderr)
  --dry-run           Print the request body and exit

The answer's success_count counts only the apps added; deletions are not counted.

Examples:
  # Add two Android apps
  qzcli wendra-block-list update --add-app-list=com.example.one,com.example.two

  # Replace the whole list with one app
  qzcli wendra-block-list update --clear-old-app --add-app-list=com.example.only)";

// The style is left at its default here, unlike the Marshalled style used by video fix-task
// create.
constexpr cli::DryRunForm kDry{.flag = kDryRun};

// The request ID is resolved inside build, so the request that a dry run prints already carries
// the final key.
api::wendra_block_list::UpdateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .add_app_list = ctx.list(kAddAppList),
      .delete_app_list = ctx.list(kDeleteAppList),
      .clear_old_app = cli::givenBool(ctx, kClearOldApp),
      .request_id = cli::EnsureRequestID(ctx.str(kRequestID)),
  };
}

Status human(const api::wendra_block_list::UpdateRequest&, const api::wendra_block_list::UpdateResponse& resp) {
  // success_count counts only apps added, so a call that only deletes prints success_count=0 even
  // when the deletions took effect.
  gofmt::outf("success_count=%d\n", static_cast<int64_t>(resp.success_count));
  return {};
}

}  // namespace update

// The API's Update function serves directly as the send step, since it takes the UpdateRequest as
// is.
QZ_COMMAND(updateCmd, {
    .use = "update",
    .short_help = "Update the Wendra block list (POST /wendra_block_list/update/)",
    .long_help = update::kLong,
    .flags = update::kFlags,
    .run = cli::Requested<update::build, api::wendra_block_list::Update, update::human, update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::wendra_block_list
