/*
 * Deletes one Pixel Event (`pixel event delete`). build pairs the session's advertiser with
 * --event-id, api::pixel::DeleteEvent sends the request, and human prints a fixed confirmation;
 * --dry-run stops after build.
 */
#include "api/pixel/pixel.hpp"
#include "cli/runtime.hpp"
#include "core/io.hpp"

namespace qz::cmd::pixel {

namespace event_delete {

constexpr cli::Flag kEventID{.name = "event-id", .usage = "Pixel event ID to delete", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the request and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kEventID, &kDryRun};

constexpr std::string_view kLong = R"(Delete a pixel event (POST /pixel/event/delete/).

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)
  --event-id        Pixel event ID (see the events of 'qzcli pixel list')

Optional:
  --dry-run         Print the request and exit without calling the API

Note: events bound to ad groups cannot be deleted; the API will reject the call.

Example:
  qzcli pixel event delete --event-id=456)";

constexpr cli::DryRunForm kDry{.flag = kDryRun};

// Both fields are plain strings; the event id is passed on without any format check.
api::pixel::EventDeleteRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {.advertiser_id = s.settings.AdvertiserID, .event_id = ctx.str(kEventID)};
}

// Uses neither the request nor the response: a successful call is all it reports, through errln.
Status human(const api::pixel::EventDeleteRequest&, const api::pixel::EventDeleteResponse&) {
  io::errln("pixel event deleted");
  return {};
}

}  // namespace event_delete

// Registered as "delete" inside the event group.
QZ_COMMAND(eventDeleteCmd, {
    .use = "delete",
    .short_help = "Delete a pixel event (POST /pixel/event/delete/)",
    .long_help = event_delete::kLong,
    .flags = event_delete::kFlags,
    .run = cli::Requested<event_delete::build, api::pixel::DeleteEvent, event_delete::human, event_delete::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::pixel
