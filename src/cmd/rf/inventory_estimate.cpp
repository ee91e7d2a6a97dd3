/*
 * Implements `rf inventory estimate`. call builds an audience, either decoded from one JSON flag
 * or assembled from the individual targeting flags. It wraps the audience with the schedule,
 * frequency cap, objective and buying flags into one request and sends it to GetInventoryEstimate.
 * cli::Answered pairs call with human, which prints the default estimate, then one line per listed
 * result, then a completion note on stderr. The two audience sources never mix: a non-empty
 * --audience-info replaces every individual audience flag.
 */
#include "api/rf/rf.hpp"
#include "cli/runtime.hpp"
#include "core/decode.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::rf {

namespace inventory_estimate {

using cli::FlagKind;

// Decoded as a whole AudienceInfo, so any field it omits stays default even when the matching
// individual flag is set.
constexpr cli::Flag kAudienceInfo{.name = "audience-info", .usage = "Whole audience_info as one JSON object (the audience flags below are then ignored)"};
constexpr cli::Flag kAudienceIDs{.name = "audience-ids", .kind = FlagKind::StringSlice, .usage = "Custom audience IDs (R&F sub-type)"};
constexpr cli::Flag kExcludedAudienceIDs{.name = "excluded-audience-ids", .kind = FlagKind::StringSlice, .usage = "Excluded custom audience IDs"};
constexpr cli::Flag kAgeGroups{.name = "age-groups", .kind = FlagKind::StringSlice, .usage = "Age groups, e.g. AGE_18_24"};
constexpr cli::Flag kGender{.name = "gender", .usage = "GENDER_MALE / GENDER_FEMALE / GENDER_UNLIMITED"};
constexpr cli::Flag kLanguages{.name = "languages", .kind = FlagKind::StringSlice, .usage = "Language codes"};
constexpr cli::Flag kLocationIDs{.name = "location-ids", .kind = FlagKind::StringSlice, .usage = "Location IDs (a single country or region)"};
constexpr cli::Flag kOperatingSystems{.name = "operating-systems", .kind = FlagKind::StringSlice, .usage = "ANDROID / IOS"};
constexpr cli::Flag kNetworkTypes{.name = "network-types", .kind = FlagKind::StringSlice, .usage = "Network types, e.g. WIFI,4G"};
constexpr cli::Flag kDeviceModelIDs{.name = "device-model-ids", .kind = FlagKind::StringSlice, .usage = "Device model IDs"};
// This is the only integer-list flag, and its values are copied element by element into the
// audience's price range container.
constexpr cli::Flag kDevicePriceRanges{.name = "device-price-ranges", .kind = FlagKind::IntSlice, .usage = "Device price ranges (multiples of 50)"};
constexpr cli::Flag kCarrierIDs{.name = "carrier-ids", .kind = FlagKind::StringSlice, .usage = "Carrier IDs"};
constexpr cli::Flag kInterestCategoryIDs{.name = "interest-category-ids", .kind = FlagKind::StringSlice, .usage = "Interest category IDs"};
constexpr cli::Flag kBrandSafetyType{.name = "brand-safety-type", .usage = "Brand safety type"};
constexpr cli::Flag kContextualTagIDs{.name = "contextual-tag-ids", .kind = FlagKind::StringSlice, .usage = "Contextual tag IDs (allow-listed)"};
// Passed through as text: neither the format nor the 30-day span is checked here.
constexpr cli::Flag kScheduleStartTime{.name = "schedule-start-time", .usage = "YYYY-MM-DD HH:MM:SS UTC (00:00:00 in the target region)", .required = true};
constexpr cli::Flag kScheduleEndTime{.name = "schedule-end-time", .usage = "YYYY-MM-DD HH:MM:SS UTC (23:59:59 in the target region; span of at most 30 days)", .required = true};
// Together with kFrequencySchedule this forms the cap. For example, --frequency=3
// --frequency-schedule=7 asks for at most three impressions per seven days.
constexpr cli::Flag kFrequency{.name = "frequency", .kind = FlagKind::Int, .usage = "Frequency cap: number of impressions", .required = true};
constexpr cli::Flag kFrequencySchedule{.name = "frequency-schedule", .kind = FlagKind::Int, .usage = "Frequency cap: window in days", .required = true};
constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = "Advertising objective (RF_REACH)", .required = true};
constexpr cli::Flag kCPVVideoDuration{.name = "cpv-video-duration", .usage = "SIX_SECONDS / TWO_SECONDS"};
constexpr cli::Flag kFeedType{.name = "feed-type", .usage = "STANDARD_FEED / TOP_FEED"};
constexpr cli::Flag kRFPurchasedType{.name = "rf-purchased-type", .usage = "FIXED_SHOW / FIXED_REACH / FIXED_BUDGET"};
// Budget, impressions and reach are all copied into the request whichever --rf-purchased-type is
// chosen; matching them to the type is not checked here.
constexpr cli::Flag kBudget{.name = "budget", .kind = FlagKind::Float64, .usage = "Budget (FIXED_BUDGET)"};
constexpr cli::Flag kPurchasedImpression{.name = "purchased-impression", .kind = FlagKind::Int, .usage = "Impressions in thousands (FIXED_SHOW)"};
constexpr cli::Flag kPurchasedReach{.name = "purchased-reach", .kind = FlagKind::Int, .usage = "Reach in thousands (FIXED_REACH)"};
constexpr cli::Flag kRFCampaignType{.name = "rf-campaign-type", .usage = "STANDARD / TAMBRY"};

constexpr const cli::Flag* kFlags[] = {
    &kAudienceInfo, &kAudienceIDs, &kExcludedAudienceIDs, &kAgeGroups, &kGender, &kLanguages, &kLocationIDs,
    &kOperatingSystems, &kNetworkTypes, &kDeviceModelIDs, &kDevicePriceRanges, &kCarrierIDs,
    &kInterestCategoryIDs, &kBrandSafetyType, &kContextualTagIDs, &kScheduleStartTime, &kScheduleEndTime,
    &kFrequency, &kFrequencySchedule, &kObjectiveType, &kCPVVideoDuration, &kFeedType, &kRFPurchasedType,
    &kBudget, &kPurchasedImpression, &kPurchasedReach, &kRFCampaignType,
};

constexpr std::string_view kLong = R"(Estimate the Reach & Frequency inventory (impressions, reach, CPM, frequency
distribution, daily cost) of a targeting and schedule.

Required:
  --advertiser-id                Global flag (also resolves from env/config)
  --schedule-start-time          YYYY-MM-DD HH:MM:SS UTC (00:00:00 in the target region)
  --schedule-end-time            YYYY-MM-DD HH:MM:SS UTC (23:59:59 in the target region, <= 30 days)
  --frequency, --frequency-schedule   Frequency cap: impressions per number of days
  --objective-type               RF_REACH
  --location-ids                 (or location_ids inside --audience-info)

Audience: either --audience-info='{"location_ids":["6252001"],"age_groups":["AGE_18_24"]}'
or the individual flags --audience-ids, --excluded-audience-ids, --age-groups, --gender,
--languages, --location-ids, --operating-systems, --network-types, --device-model-ids,
--device-price-ranges, --carrier-ids, --interest-category-ids, --brand-safety-type,
--contextual-tag-ids. With --audience-info the individual flags are ignored.
  - The location must be a single country or region.
  - Custom audiences must be of the Reach & Frequency sub-type.
  - Device price ranges are multiples of 50; contextual tags are allow-listed.

Buying (optional):
  --rf-purchased-type   FIXED_SHOW (--purchased-impression, in thousands),
                        FIXED_REACH (--purchased-reach, in thousands),
                        FIXED_BUDGET (--budget)
  --cpv-video-duration  SIX_SECONDS / TWO_SECONDS
  --feed-type           STANDARD_FEED / TOP_FEED
  --rf-campaign-type    STANDARD / TAMBRY

Example:
  qzcli rf inventory estimate --location-ids=6252001 --objective-type=RF_REACH \
    --schedule-start-time="2025-03-01 05:00:00" --schedule-end-time="2025-03-08 04:59:59" \
    --frequency=3 --frequency-schedule=7 --rf-purchased-type=FIXED_BUDGET --budget=2500)";

// Builds the whole request from flags without validating it, and the .required markers are not
// rechecked here.
Result<core::Answer<api::rf::InventoryEstimateResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::rf::AudienceInfo audience;
  // Any non-empty --audience-info wins, and the else branch is then skipped along with every
  // individual audience flag.
  if (!ctx.str(kAudienceInfo).empty()) {
    // Invalid JSON ends the command with this message before any request is sent.
    QZ_TRY_ASSIGN(audience,
                  json::decodeUser<api::rf::AudienceInfo>(ctx.str(kAudienceInfo), "--audience-info is not valid JSON"));
  } else {
    // Every list and string flag is read even when unset, so absent flags leave empty lists and
    // strings in the audience.
    audience = api::rf::AudienceInfo{
        .audience_ids = ctx.list(kAudienceIDs),
        .excluded_audience_ids = ctx.list(kExcludedAudienceIDs),
        .age_groups = ctx.list(kAgeGroups),
        .gender = ctx.str(kGender),
        .languages = ctx.list(kLanguages),
        .location_ids = ctx.list(kLocationIDs),
        .operating_systems = ctx.list(kOperatingSystems),
        .network_types = ctx.list(kNetworkTypes),
        .device_model_ids = ctx.list(kDeviceModelIDs),
        .device_price_ranges = {ctx.ints(kDevicePriceRanges).begin(), ctx.ints(kDevicePriceRanges).end()},
        .carrier_ids = ctx.list(kCarrierIDs),
        .interest_category_ids = ctx.list(kInterestCategoryIDs),
        .brand_safety_type = ctx.str(kBrandSafetyType),
        .contextual_tag_ids = ctx.list(kContextualTagIDs),
    };
  }
  const api::rf::InventoryEstimateRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .Audience = std::move(audience),
      .ScheduleStartTime = ctx.str(kScheduleStartTime),
      .ScheduleEndTime = ctx.str(kScheduleEndTime),
      .Frequency = ctx.integer(kFrequency),
      .FrequencySchedule = ctx.integer(kFrequencySchedule),
      .ObjectiveType = ctx.str(kObjectiveType),
      .CPVVideoDuration = ctx.str(kCPVVideoDuration),
      .FeedType = ctx.str(kFeedType),
      .RFPurchasedType = ctx.str(kRFPurchasedType),
      .Budget = ctx.number(kBudget),
      .PurchasedImpression = ctx.integer(kPurchasedImpression),
      .PurchasedReach = ctx.integer(kPurchasedReach),
      .RFCampaignType = ctx.str(kRFCampaignType),
  };
  return api::rf::GetInventoryEstimate(s.client, req);
}

Status human(const api::rf::InventoryEstimateResponse& r) {
  // Both the default result and its base_info are optional, and the default line prints only when
  // both exist. Only this line shows max_reach.
  if (r.default_result && r.default_result->base_info) {
    const auto& b = *r.default_result->base_info;
    // %.2f rounds budget, cpm and average frequency to two decimals, while impression, reach and
    // max_reach print from their .value members.
    gofmt::outf("default  budget=%.2f  cpm=%.2f  impression=%d  reach=%d  max_reach=%d  avg_freq=%.2f\n", b.budget,
                b.cpm, b.impression.value, b.reach.value, b.max_reach.value, b.average_frequency);
  }
  for (size_t i = 0; i < r.results.size(); ++i) {
    // Results without base_info are skipped, but i still advances, so result[2] always names the
    // third entry even if an earlier one printed nothing.
    if (!r.results[i].base_info) continue;
    const auto& b = *r.results[i].base_info;
    gofmt::outf("result[%d]  budget=%.2f  cpm=%.2f  impression=%d  reach=%d  avg_freq=%.2f\n", i, b.budget, b.cpm,
                b.impression.value, b.reach.value, b.average_frequency);
  }
  // Goes to stderr, so stdout holds only the estimate lines.
  io::errln("estimate done");
  return {};
}

}  // namespace inventory_estimate

QZ_COMMAND(inventoryEstimateCmd, {
    .use = "estimate",
    .short_help = "Get R&F inventory estimates (GET /rf/inventory/estimate/)",
    .long_help = inventory_estimate::kLong,
    .flags = inventory_estimate::kFlags,
    .run = cli::Answered<inventory_estimate::call, inventory_estimate::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::rf
