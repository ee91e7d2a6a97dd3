/*
 * Changes the name or description of a custom conversion. build puts the advertiser ID,
 * --custom-conversion-id, --name and --description into an UpdateRequest and passes its Validate
 * result through QZ_TRY. cli::Requested joins build, api::custom_conversion::Update, human and the
 * kDry form.
 */
#include "api/custom_conversion/custom_conversion.hpp"
#include "cli/runtime.hpp"
#include "cmd/custom_conversion/flags.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::custom_conversion {

namespace update {

// Optional. An empty name is still copied into the request; the usage says the field is sent only
// when not empty.
constexpr cli::Flag kName{.name = "name", .usage = "New name (sent when not empty)"};
constexpr cli::Flag kDescription{.name = "description", .usage = "New description (sent when not empty)"};
constexpr const cli::Flag* kFlags[] = {&kCustomConversionID, &kName, &kDescription, &kDryRun};

constexpr std::string_view kLong = R"(Update a Custom Conversion's name or description.

Required:
  --advertiser-id          Global flag (also resolves from env/config)
  --custom-conversion-id   The Custom Conversion to change

Optional (give at least one):
  --name          New name; the naming rules of 'custom-conversion create' apply
  --description   New description (0-500 characters)
  --dry-run       Print the request body and exit

Response data is an empty object on success; the call returns code=0.

Example:
  qzcli custom-conversion update --custom-conversion-id=7000000000000000001 --name=HighValueOrdersV2)";

constexpr cli::DryRunForm kDry{.flag = kDryRun};

Result<api::custom_conversion::UpdateRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::custom_conversion::UpdateRequest req{s.settings.AdvertiserID, ctx.str(kCustomConversionID), ctx.str(kName),
                                            ctx.str(kDescription)};
  // Whether a call with neither --name nor --description is refused rests on Validate, because
  // build itself adds no such check.
  QZ_TRY(req.Validate());
  return req;
}

// The confirmation takes the ID from the request because the update answer carries no data, and it
// goes out through errf.
Status human(const api::custom_conversion::UpdateRequest& req, const api::custom_conversion::UpdateResponse&) {
  gofmt::errf("custom_conversion updated: %s\n", req.custom_conversion_id);
  return {};
}

}  // namespace update

QZ_COMMAND(updateCmd, {
    .use = "update",
    .short_help = "Update a Custom Conversion's name or description (POST /custom_conversion/update/)",
    .long_help = update::kLong,
    .flags = update::kFlags,
    .run = cli::Requested<update::build, api::custom_conversion::Update, update::human, update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::custom_conversion
