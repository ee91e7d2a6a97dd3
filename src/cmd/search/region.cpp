/*
 * Defines the `search region` command, which fetches every location an advertiser's ads can be
 * delivered to and prints them. cli::Answered pairs call with human: call sends the request
 * through the session's client, and human renders the decoded RegionResponse as tab-separated
 * rows.
 */
#include "api/search/search.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::search {

namespace region {

// The language is a free string with no local check.
constexpr cli::Flag kLanguage{
    .name = "language",
    .usage = "Language of region_name (default en): ja, zh, fr, es, ko, vi, hi, it, tr, ru, id, de, ms, ar, th"};
constexpr const cli::Flag* kFlags[] = {&kLanguage};

constexpr std::string_view kLong = R"(List every location the advertiser's ads can be delivered to: countries, provinces,
cities and districts. Each region_id can be used as a location ID of ad group targeting.
Unlike 'qzcli tool region', this lookup takes no objective or placements.

Required:
  --advertiser-id   Global flag (also resolves from env/config)

Optional:
  --language        Language of region_name in the answer: zh, fr, es, ko, vi, en, hi,
                    it, tr, ru, ja, id, de, ms, ar, th. Default en; the platform answers
                    unsupported values in English.

Examples:
  qzcli search region
  qzcli search region --language=ja
  qzcli search region | jq '.region_list[] | select(.region_level == "COUNTRY")')";

// The advertiser comes from session settings and the --language value is passed as given. An
// unsupported code therefore reaches the platform unchanged, and the long help says the platform
// answers in English.
Result<core::Answer<api::search::RegionResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::search::GetRegion(s.client, s.settings.AdvertiserID, ctx.str(kLanguage));
}

// Prints one tab-separated line per region in the column order region_id, country_code,
// region_level, area_type, region_name, so the output can be cut by column. PrintList gets no
// empty-list hint here.
Status human(const api::search::RegionResponse& resp) {
  const auto& list = resp.region_list;
  return output::PrintList(list, output::kNoHint, output::CountFooter{}, [](const auto& r) {
    gofmt::outf("%s\t%s\t%s\t%s\t%s\n", r.region_id, r.country_code, r.region_level, r.area_type, r.region_name);
  });
}

}  // namespace region

// Advertiser access matches call, which reads the advertiser ID from the session settings.
QZ_COMMAND(regionCmd, {
    .use = "region",
    .short_help = "List available targetable locations for an advertiser (GET /search/region/)",
    .long_help = region::kLong,
    .flags = region::kFlags,
    .run = cli::Answered<region::call, region::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::search
