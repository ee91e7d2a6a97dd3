/*
 * Reads the currencies and registration regions of the ad accounts under a Business Center. call
 * sends the single required BC ID. human prints both lists, each under its own key, and adds a
 * note on stderr when both are empty.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::bc {

namespace attribute {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcID};

constexpr std::string_view kLong = R"(Get the currencies and registration regions of the ad accounts under a Business Center.

The values can be passed to the Business Center report filters on account currency and
registered area.

Note: the platform's documentation swaps the descriptions of the two lists, while its answers
put currency codes in "currencies" and country codes in "region_codes". Both lists are passed
through unchanged: read them by key.

Required:
  --bc-id   Business Center ID

Example:
  qzcli bc attribute --bc-id=7000000000000000001)";

Result<core::Answer<api::bc::GetAdvertiserAttributeResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The request is built inline with only BcID set; every other field keeps its default.
  return api::bc::GetAdvertiserAttribute(s.client, {.BcID = ctx.str(kBcID)});
}

Status human(const api::bc::GetAdvertiserAttributeResponse& resp) {
  // Each list is labelled with its response key, matching the help's advice to read them by key
  // rather than by description.
  gofmt::outf("currencies: %v\n", resp.currencies);
  gofmt::outf("region_codes: %v\n", resp.region_codes);
  // The note appears only when both lists are empty; a single empty list prints without comment.
  // The status is success either way.
  if (resp.currencies.empty() && resp.region_codes.empty())
    io::errln("no advertisers visible to this BC, or BC has no ad accounts");
  return {};
}

}  // namespace attribute

QZ_COMMAND(advertiserAttributeCmd, {
    .use = "attribute",
    .short_help = "Get currencies and registration regions for ad accounts under a BC (GET /bc/advertiser/attribute/)",
    .long_help = attribute::kLong,
    .flags = attribute::kFlags,
    .run = cli::Answered<attribute::call, attribute::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
