/*
 * Defines crm create, which makes one CRM Event Set named by --name. build forms a CreateRequest
 * from the session's advertiser ID and the name. cli::Requested sends it with api::crm::Create, or
 * follows the dry-run form kDry when --dry-run is given.
 */
#include "api/crm/crm.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::crm {

namespace create {

constexpr cli::Flag kName{.name = "name", .usage = "CRM Event Set name (1-40 chars, unique)", .required = true};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool, .usage = "Print the request body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kName, &kDryRun};

constexpr std::string_view kLong = R"(Create a CRM Event Set in the advertiser account.

Required:
  --advertiser-id   Global flag (also resolves from env/config)
  --name            1-40 characters; the platform trims blanks, requires the trimmed name
                    to be non-empty and rejects duplicate names

Optional:
  --dry-run   Print the request body and exit

Limit: 50 CRM Event Sets per advertiser account.

Example:
  qzcli crm create --name="Store CRM leads")";

// Plain style is chosen for this command's dry-run output, whereas custom-conversion create gives
// its form no style.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

api::crm::CreateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  // Braced positional initialization: the advertiser ID must come first and the name second to
  // match CreateRequest's field order.
  return {s.settings.AdvertiserID, ctx.str(kName)};
}

Status human(const api::crm::CreateRequest&, const api::crm::CreateResponse& r) {
  // The new ID goes to stderr as a notice; stdout gets the ID, name and creation time on one line.
  gofmt::errf("CRM Event Set created: %s\n", r.event_set_id);
  gofmt::outf("%s  %s  created=%s\n", r.event_set_id, r.name, r.create_time);
  return {};
}

}  // namespace create

QZ_COMMAND(createCmd, {
    .use = "create",
    .short_help = "Create a CRM Event Set (POST /crm/create/)",
    .long_help = create::kLong,
    .flags = create::kFlags,
    .run = cli::Requested<create::build, api::crm::Create, create::human, create::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::crm
