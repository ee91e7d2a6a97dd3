/*
 * Deletes a saved playable creative (`playable delete`). build pairs the session's advertiser with
 * --playable-id, api::playable::Delete sends the request through the Requested template, and human
 * prints the deleted id; --dry-run prints the body instead.
 */
#include "api/playable/playable.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::playable {

namespace delete_ {

// Per the help, only saved creatives can be deleted, and afterwards they still appear under get
// --operation-status=DELETED.
constexpr cli::Flag kPlayableID{.name = "playable-id", .usage = "Playable creative ID (required)", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the JSON body that would be sent and exit, without calling the API"};
constexpr const cli::Flag* kFlags[] = {&kPlayableID, &kDryRun};

constexpr std::string_view kLong = R"(Delete a saved playable creative. Only saved creatives can be deleted.

A deleted creative gets the operation status DELETED and is still listed by
'qzcli playable get --operation-status=DELETED'.

Example:
  qzcli playable delete --playable-id=<PLAYABLE_ID>)";

// Unlike the pixel commands' dry-run forms, this one selects DryRunStyle::Marshalled.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Marshalled};

api::playable::DeleteRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {.advertiser_id = s.settings.AdvertiserID, .playable_id = ctx.str(kPlayableID)};
}

// Prints playable_id from the response, not from the request, so the line shows the id the
// platform returned.
Status human(const api::playable::DeleteRequest&, const api::playable::DeleteResponse& r) {
  gofmt::outf("deleted playable_id=%s\n", r.playable_id);
  return {};
}

}  // namespace delete_

QZ_COMMAND(deleteCmd, {
    .use = "delete",
    .short_help = "Delete a playable creative (POST /playable/delete/)",
    .long_help = delete_::kLong,
    .flags = delete_::kFlags,
    .run = cli::Requested<delete_::build, api::playable::Delete, delete_::human, delete_::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::playable
