/*
 * Defines three `tool targeting` subcommands. search finds geo IDs by keyword, info turns geo,
 * ZIP-code or ISP IDs back into tags, and list returns the ISP tags of countries. Each subcommand
 * builds its request from the session advertiser and its flags, then sends it with the matching
 * api::tool call. Each human printer writes one line per targeting tag. search and info are
 * registered with Access::Client and run requireAdvertiser themselves before building the request;
 * list is registered with Access::Advertiser and has no such call. statusText and printParents are
 * formatting helpers shared by the printers.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace targeting {

using cli::FlagKind;
using api::tool::TargetingTag;

// These three shared usage strings are used only by search's flags. info's flags describe their
// values by referring back to 'tool targeting search' instead.
constexpr std::string_view kPlacementsUsage = "PLACEMENT_QUAZEL / PLACEMENT_WENDRA / PLACEMENT_GLOBAL_APP_BUNDLE";
constexpr std::string_view kObjectivesUsage =
    "REACH / TRAFFIC / VIDEO_VIEWS / LEAD_GENERATION / ENGAGEMENT / APP_PROMOTION / WEB_CONVERSIONS / PRODUCT_SALES";
constexpr std::string_view kBrandSafetyUsage =
    "NO_BRAND_SAFETY (default) / EXPANDED_INVENTORY / STANDARD_INVENTORY / LIMITED_INVENTORY / THIRD_PARTY";

// "?" without status information, else the status and ":<reason>" when there is one.
std::string statusText(const TargetingTag& t) {
  // status_info is optional, so its fields are read only after this check.
  if (!t.status_info) return "?";
  if (t.status_info->reason.empty()) return t.status_info->status;
  return t.status_info->status + ":" + t.status_info->reason;
}

void printParents(const std::vector<TargetingTag>& parents) {
  // An empty list prints nothing, not even the header line, so responses without parents end right
  // after the matches.
  if (parents.empty()) return;
  gofmt::outf("\nparent hierarchy (%d):\n", static_cast<int64_t>(parents.size()));
  // Only entries with geo data print a row, while the header count is parents.size(). %q prints
  // the name quoted, so empty or spaced names stay visible.
  for (const auto& p : parents)
    if (p.geo)
      gofmt::outf("  geo_id=%-15s  type=%-9s  region=%s  parent=%s  name=%q\n", p.geo->geo_id, p.geo->geo_type,
                  p.geo->region_code, p.geo->parent_id, p.name);
}

// These two lookups need the resolved advertiser, and say so in a short message of their own
// (after the token check of the opening).
Status requireAdvertiser(const cli::Session& s) {
  // Only an empty advertiser ID fails. Any other value returns the empty Status, and the caller
  // goes on to build the request.
  if (s.settings.AdvertiserID.empty()) return fail("advertiser_id is required");
  return {};
}

namespace search {

// Objective type, placements, search type and keywords are marked required. Promotion type is
// required only for some objectives according to its usage, and that rule is not checked in this
// file.
constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = kObjectivesUsage, .required = true};
constexpr cli::Flag kPromotionType{
    .name = "promotion-type",
    .usage = "Required unless objective is REACH / VIDEO_VIEWS / ENGAGEMENT (e.g. APP_ANDROID / APP_IOS / WEBSITE / "
             "LEAD_GENERATION)"};
constexpr cli::Flag kPlacements{.name = "placements", .kind = FlagKind::StringSlice, .usage = kPlacementsUsage,
                                .required = true};
constexpr cli::Flag kSearchType{.name = "search-type", .usage = "FUZZY_SEARCH / BATCH_REGION_SEARCH / BATCH_ZIPCODE_SEARCH",
                                .required = true};
// The allowed keyword count depends on search-type: exactly 1 for FUZZY_SEARCH, up to 1000 for the
// batch types. Nothing in this file compares the two flags.
constexpr cli::Flag kKeywords{.name = "keywords", .kind = FlagKind::StringSlice,
                              .usage = "Keywords: exactly 1 for FUZZY_SEARCH, up to 1000 for the batch types",
                              .required = true};
constexpr cli::Flag kGeoTypes{.name = "geo-types", .kind = FlagKind::StringSlice,
                              .usage = "Filter: COUNTRY / PROVINCE / CITY / DISTRICT / DMA / ZIP_CODE"};
// Optional as a flag, although the batch search types need it; that pairing is not checked here.
constexpr cli::Flag kRegionCodes{.name = "region-codes", .kind = FlagKind::StringSlice,
                                 .usage = "Required for the batch types: US / CA / BR / ID / TH / VN"};
constexpr cli::Flag kOperatingSystem{.name = "operating-system", .usage = "ANDROID / IOS"};
constexpr cli::Flag kBrandSafetyType{.name = "brand-safety-type", .usage = kBrandSafetyUsage};
constexpr cli::Flag kBrandSafetyPartner{.name = "brand-safety-partner",
                                        .usage = "IAS / OPEN_SLATE (required with THIRD_PARTY)"};
constexpr const cli::Flag* kFlags[] = {&kObjectiveType, &kPromotionType,   &kPlacements,      &kSearchType,
                                       &kKeywords,      &kGeoTypes,        &kRegionCodes,     &kOperatingSystem,
                                       &kBrandSafetyType, &kBrandSafetyPartner};

constexpr std::string_view kLong = R"(Search GEO targeting IDs (locations and ZIP codes) by keyword.

This search is GEO-only: interest and behavior categories live under 'qzcli targeting search',
interest keywords under 'qzcli tool interest-keyword'. Geo IDs feed targeting_spec.location_ids;
ZIP_CODE-typed IDs feed zipcode_ids.

Search types:
  FUZZY_SEARCH           exactly 1 keyword, up to 100 matches, any region
  BATCH_REGION_SEARCH    up to 1000 keywords, at most 5 results each; --region-codes required
  BATCH_ZIPCODE_SEARCH   up to 1000 exact ZIP codes, at most 1 result each; --region-codes required
Batch search supports only US / CA / BR / ID / TH / VN; ZIP codes of BR, ID, TH and VN need an
allowlist from Quazel.

Required:
  --objective-type         REACH / TRAFFIC / VIDEO_VIEWS / LEAD_GENERATION / ENGAGEMENT /
                           APP_PROMOTION / WEB_CONVERSIONS / PRODUCT_SALES
  --placements             PLACEMENT_QUAZEL / PLACEMENT_WENDRA / PLACEMENT_GLOBAL_APP_BUNDLE
  --search-type            FUZZY_SEARCH / BATCH_REGION_SEARCH / BATCH_ZIPCODE_SEARCH
  --keywords               search keywords
  --promotion-type         unless the objective is REACH, VIDEO_VIEWS or ENGAGEMENT

Optional:
  --geo-types              COUNTRY / PROVINCE / CITY / DISTRICT / DMA / ZIP_CODE
  --region-codes           required for the batch types (US / CA / BR / ID / TH / VN)
  --operating-system       ANDROID / IOS
  --brand-safety-type      NO_BRAND_SAFETY (default) / EXPANDED_INVENTORY / STANDARD_INVENTORY /
                           LIMITED_INVENTORY / THIRD_PARTY
  --brand-safety-partner   IAS / OPEN_SLATE (required with THIRD_PARTY)

Examples:
  qzcli tool targeting search --objective-type=REACH --placements=PLACEMENT_QUAZEL \
    --search-type=FUZZY_SEARCH --keywords=Paris
  qzcli tool targeting search --objective-type=TRAFFIC --promotion-type=WEBSITE --placements=PLACEMENT_QUAZEL \
    --search-type=BATCH_ZIPCODE_SEARCH --keywords=10001,94105 --region-codes=US
  qzcli tool targeting search --objective-type=REACH --placements=PLACEMENT_QUAZEL \
    --search-type=BATCH_REGION_SEARCH --keywords=Texas,Ontario --region-codes=US,CA)";

Result<core::Answer<api::tool::TargetingSearchResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The advertiser check comes first, before any flag is read into the request.
  QZ_TRY(requireAdvertiser(s));
  // Field names are snake_case here to match TargetingSearchRequest, whereas the region and list
  // requests use AdvertiserID-style names.
  api::tool::TargetingSearchRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .objective_type = ctx.str(kObjectiveType),
      .promotion_type = ctx.str(kPromotionType),
      .placements = ctx.list(kPlacements),
      .search_type = ctx.str(kSearchType),
      .keywords = ctx.list(kKeywords),
      .geo_types = ctx.list(kGeoTypes),
      .region_codes = ctx.list(kRegionCodes),
      .operating_system = ctx.str(kOperatingSystem),
      .brand_safety_type = ctx.str(kBrandSafetyType),
      .brand_safety_partner = ctx.str(kBrandSafetyPartner),
  };
  return api::tool::TargetingSearch(s.client, req);
}

Status human(const api::tool::TargetingSearchResponse& r) {
  // The match count covers every tag in the list. Rows print only for tags with geo data, each
  // showing statusText's status and the quoted name and keyword.
  gofmt::outf("matches (%d):\n", static_cast<int64_t>(r.targeting_tag_list.size()));
  for (const auto& t : r.targeting_tag_list)
    if (t.geo)
      gofmt::outf("  geo_id=%-15s  type=%-9s  region=%s  parent=%s  status=%s  name=%q  keyword=%q\n", t.geo->geo_id,
                  t.geo->geo_type, t.geo->region_code, t.geo->parent_id, statusText(t), t.name, t.keyword);
  // The parent chain follows the matches and is skipped when empty.
  printParents(r.parent_tags);
  return {};
}

}  // namespace search

namespace info {

// An empty scene means GEO according to the usage. This flag has no .def, unlike list's scene
// flag, which defaults to ISP.
constexpr cli::Flag kScene{.name = "scene", .usage = "GEO (default when empty) / ISP"};
// targeting-ids is the only required flag, because the ISP scene must be called without the
// GEO-only flags.
constexpr cli::Flag kTargetingIDs{.name = "targeting-ids", .kind = FlagKind::StringSlice,
                                  .usage = "geo_id or zipcode_id (GEO), isp_id (ISP); at most 1000",
                                  .required = true};
constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = "GEO only; the values of 'tool targeting search'"};
constexpr cli::Flag kPromotionType{
    .name = "promotion-type", .usage = "GEO only; required unless objective is REACH / VIDEO_VIEWS / ENGAGEMENT"};
constexpr cli::Flag kPlacements{.name = "placements", .kind = FlagKind::StringSlice,
                                .usage = "GEO only; PLACEMENT_QUAZEL / PLACEMENT_WENDRA / PLACEMENT_GLOBAL_APP_BUNDLE"};
constexpr cli::Flag kOperatingSystem{.name = "operating-system", .usage = "GEO only; ANDROID / IOS"};
constexpr cli::Flag kBrandSafetyType{.name = "brand-safety-type",
                                     .usage = "GEO only; the values of 'tool targeting search'"};
constexpr cli::Flag kBrandSafetyPartner{.name = "brand-safety-partner",
                                        .usage = "IAS / OPEN_SLATE (required with THIRD_PARTY)"};
constexpr const cli::Flag* kFlags[] = {&kScene,           &kTargetingIDs,   &kObjectiveType,   &kPromotionType,
                                       &kPlacements,      &kOperatingSystem, &kBrandSafetyType, &kBrandSafetyPartner};

constexpr std::string_view kLong = R"(Look up targeting tags by ID: the reverse of 'tool targeting search'. Turns geo,
ZIP-code or ISP IDs back into names, types and parent chains.

Scenes:
  GEO (default)   geo_id / zipcode_id; takes the parameter set of 'tool targeting search'
                  (--objective-type and --placements required, --promotion-type unless the
                  objective is REACH / VIDEO_VIEWS / ENGAGEMENT)
  ISP             isp_id; accepts only the advertiser, the scene and the IDs: any other GEO
                  flag fails

At most 1000 IDs per call. The lookup is a POST because a GET with that many IDs would exceed
URL length limits.

Required:
  --targeting-ids          IDs to look up

Optional:
  --scene                  GEO (default) / ISP
  --objective-type, --promotion-type, --placements, --operating-system,
  --brand-safety-type, --brand-safety-partner   (GEO only)

Examples:
  qzcli tool targeting info --targeting-ids=2988507,6252001 --objective-type=REACH \
    --placements=PLACEMENT_QUAZEL
  qzcli tool targeting info --targeting-ids=840100010001 --objective-type=TRAFFIC --promotion-type=WEBSITE \
    --placements=PLACEMENT_QUAZEL
  qzcli tool targeting info --scene=ISP --targeting-ids=11001)";

Result<core::Answer<api::tool::TargetingInfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Same advertiser check as search. All GEO-only flags are still read and sent when --scene=ISP;
  // rejecting them in that scene is not done in this file.
  QZ_TRY(requireAdvertiser(s));
  api::tool::TargetingInfoRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .scene = ctx.str(kScene),
      .targeting_ids = ctx.list(kTargetingIDs),
      .objective_type = ctx.str(kObjectiveType),
      .promotion_type = ctx.str(kPromotionType),
      .placements = ctx.list(kPlacements),
      .operating_system = ctx.str(kOperatingSystem),
      .brand_safety_type = ctx.str(kBrandSafetyType),
      .brand_safety_partner = ctx.str(kBrandSafetyPartner),
  };
  return api::tool::TargetingInfo(s.client, req);
}

Status human(const api::tool::TargetingInfoResponse& r) {
  gofmt::outf("matches (%d):\n", static_cast<int64_t>(r.targeting_tag_list.size()));
  // Each tag prints by the first kind it carries: geo data first, then ISP data. Otherwise it gets
  // a "?" row with its name and targeting_type, so unrecognised tags still appear.
  for (const auto& t : r.targeting_tag_list) {
    if (t.geo)
      gofmt::outf("  GEO  geo_id=%-15s  type=%-9s  region=%s  parent=%s  name=%q\n", t.geo->geo_id, t.geo->geo_type,
                  t.geo->region_code, t.geo->parent_id, t.name);
    else if (t.isp)
      gofmt::outf("  ISP  isp_id=%-10s  region=%s  location_id=%s  name=%q\n", t.isp->isp_id, t.isp->region_code,
                  t.isp->location_id, t.name);
    else
      gofmt::outf("  ?    name=%q  type=%s\n", t.name, t.targeting_type);
  }
  // The parent chain printing is shared with search's printer.
  printParents(r.parent_tags);
  return {};
}

}  // namespace info

namespace list {

constexpr cli::Flag kLocationIDs{
    .name = "location-ids", .kind = FlagKind::StringSlice,
    .usage = "COUNTRY-level geo_ids, at most 1000 ('tool region --level-range=TO_COUNTRY' finds them)",
    .required = true};
// The ISP default means a plain list call without --scene still sends a scene value.
constexpr cli::Flag kScene{.name = "scene", .usage = "Only ISP is supported", .def = "ISP"};
constexpr const cli::Flag* kFlags[] = {&kLocationIDs, &kScene};

constexpr std::string_view kLong = R"(List the ISP (internet service provider) targeting tags of countries.

Pair it with 'qzcli tool region --level-range=TO_COUNTRY' to find the COUNTRY-level location_ids.
The isp_id of an ENABLED tag feeds the ad group body's isp_ids (audience-size estimation takes
it too). GEO lookups belong to 'tool targeting search' and 'tool targeting info'.

Required:
  --location-ids   COUNTRY-level geo_ids (at most 1000)

Optional:
  --scene          ISP (default; the only scene this endpoint supports)

Examples:
  qzcli tool targeting list --location-ids=6252001
  qzcli tool targeting list --location-ids=1861060 --human
  qzcli tool targeting list --location-ids=6252001,1861060)";

Result<core::Answer<api::tool::TargetingListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // There is no requireAdvertiser call here; this command is registered with Access::Advertiser.
  api::tool::TargetingListRequest req{.AdvertiserID = s.settings.AdvertiserID,
                                      .LocationIDs = ctx.list(kLocationIDs),
                                      .Scene = ctx.str(kScene)};
  return api::tool::TargetingList(s.client, req);
}

Status human(const api::tool::TargetingListResponse& resp) {
  const auto& tags = resp.targeting_tag_list;
  int64_t enabled = 0;
  for (const auto& t : tags) {
    // A tag without ISP data falls back to a default-constructed IspInfo, so it still prints a row
    // using that struct's default id, region and location fields.
    const api::tool::IspInfo isp = t.isp.value_or(api::tool::IspInfo{});
    // status is empty when there is no status_info. reason becomes " reason=X" only for a
    // non-empty reason, so each row ends either with the name alone or with the name plus that
    // suffix.
    const std::string status = t.status_info ? t.status_info->status : "";
    const std::string reason =
        t.status_info && !t.status_info->reason.empty() ? " reason=" + t.status_info->reason : "";
    gofmt::outf("isp_id=%-10s  region=%s  location=%-8s  %-9s  %s%s\n", isp.isp_id, isp.region_code, isp.location_id,
                status, t.name, reason);
    // The bool adds 1 only for an exact "ENABLED" status. For example, tags that are ENABLED,
    // DISABLED and ENABLED give enabled=2.
    enabled += status == "ENABLED";
  }
  // The summary goes through errf, apart from the outf rows, and reports the full tag count next
  // to the enabled count.
  gofmt::errf("total=%d  enabled=%d (only ENABLED can target)\n", static_cast<int64_t>(tags.size()), enabled);
  return {};
}

}  // namespace list

}  // namespace targeting

// search and info use Access::Client and check the advertiser inside call; list below uses
// Access::Advertiser.
QZ_COMMAND(targetingSearchCmd, {
    .use = "search",
    .short_help = "Search GEO targeting IDs (POST /tool/targeting/search/)",
    .long_help = targeting::search::kLong,
    .flags = targeting::search::kFlags,
    .run = cli::Answered<targeting::search::call, targeting::search::human>,
    .access = cli::Access::Client,
});

QZ_COMMAND(targetingInfoCmd, {
    .use = "info",
    .short_help = "Look up targeting tags by ID (POST /tool/targeting/info/)",
    .long_help = targeting::info::kLong,
    .flags = targeting::info::kFlags,
    .run = cli::Answered<targeting::info::call, targeting::info::human>,
    .access = cli::Access::Client,
});

QZ_COMMAND(targetingListCmd, {
    .use = "list",
    .short_help = "List ISP targeting tags by COUNTRY-level location_id (GET /tool/targeting/list/)",
    .long_help = targeting::list::kLong,
    .flags = targeting::list::kFlags,
    .run = cli::Answered<targeting::list::call, targeting::list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::tool
