/*
 * Implements 'offline create'. build turns the flags and the resolved advertiser into an
 * api::offline::CreateRequest. cli::Requested sends it through api::offline::Create unless
 * kSetDryRun is given, and human prints the new set's ID.
 */
#include "api/offline/offline.hpp"
#include "cli/runtime.hpp"
#include "cmd/offline/flags.hpp"
#include "core/io.hpp"

namespace qz::cmd::offline {

namespace create {

constexpr cli::Flag kName{.name = "name", .usage = "Event set name (max 40 chars, unique under the advertiser)", .required = true};
constexpr cli::Flag kDescription{.name = "description", .usage = "Event set description"};
constexpr const cli::Flag* kFlags[] = {&kName, &kDescription, &kAutoTracking, &kSetDryRun};

constexpr std::string_view kLong = R"(Create an Offline Event set: a container for conversions that happen away from the
app or web site, such as in-store purchases.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --name            At most 40 characters, unique under the advertiser

Optional:
  --description     Set description
  --auto-tracking   New campaigns of the advertiser use the set for ad tracking and
                    attribution (at most 10 auto-tracking sets per advertiser)
  --dry-run         Print the request body and exit

Example:
  qzcli offline create --name="Store purchases" --description="POS exports" --auto-tracking)";

// The dry-run check reads this group's own kSetDryRun flag rather than the shared cli::kDryRun
// used by the body commands.
constexpr cli::DryRunForm kDry{.flag = kSetDryRun};

api::offline::CreateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  // Fields are positional, in request order. Auto-tracking comes from givenBool so that, as the
  // flag's usage says, it is sent only when the flag was given.
  return {s.settings.AdvertiserID, ctx.str(kName), ctx.str(kDescription), cli::givenBool(ctx, kAutoTracking)};
}

Status human(const api::offline::CreateRequest&, const api::offline::CreateResponse& resp) {
  io::errln("event set created");
  // The request is ignored; only the event_set_id from the response reaches the output.
  io::outln(resp.event_set_id);
  return {};
}

}  // namespace create

QZ_COMMAND(createCmd, {
    .use = "create",
    .short_help = "Create an Offline Event set (POST /offline/create/)",
    .long_help = create::kLong,
    .flags = create::kFlags,
    .run = cli::Requested<create::build, api::offline::Create, create::human, create::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::offline
