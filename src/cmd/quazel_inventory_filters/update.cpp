/*
 * Defines `quazel-inventory-filters update`, which sets an ad account's brand safety settings.
 * build gathers the session's advertiser ID and four flags into an UpdateRequest. cli::Requested
 * sends that request through api::quazel_inventory_filters::Update, and human prints a fixed
 * confirmation. With --dry-run, the request is printed under the plain banner and nothing is sent.
 */
#include "api/quazel_inventory_filters/quazel_inventory_filters.hpp"
#include "cli/runtime.hpp"
#include "core/io.hpp"

namespace qz::cmd::quazel_inventory_filters {

namespace update {

using cli::FlagKind;

// This Bool flag is required, so the user must state its value. build reads it through
// cli::givenBool rather than a plain string read.
constexpr cli::Flag kCoverAllAdObjectives{
    .name = "cover-all-ad-objectives", .kind = FlagKind::Bool,
    .usage = "true: apply to all ad objectives; false: only Reach, Video Views and Community Interaction",
    .required = true};
constexpr cli::Flag kBrandSafetyType{.name = "brand-safety-type",
                                     .usage = "EXPANDED_INVENTORY / STANDARD_INVENTORY / LIMITED_INVENTORY"};
// A StringSlice flag, read with ctx.list. For example, --category-exclusion-ids=101,102 is meant
// to yield the two IDs 101 and 102.
constexpr cli::Flag kCategoryExclusionIDs{.name = "category-exclusion-ids", .kind = FlagKind::StringSlice,
                                          .usage = "Content category IDs to exclude"};
constexpr cli::Flag kVerticalSensitivityID{.name = "vertical-sensitivity-id",
                                           .usage = "Vertical sensitivity category ID to exclude"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool,
                            .usage = "Print the request body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kCoverAllAdObjectives, &kBrandSafetyType, &kCategoryExclusionIDs,
                                       &kVerticalSensitivityID, &kDryRun};

constexpr std::string_view kLong = R"(Set or update the Brand Safety Hub settings of an ad account.

Required:
  --advertiser-id              Global flag (also resolves from env/config)
  --cover-all-ad-objectives    true: the settings apply to all ad objectives;
                               false: only to Reach, Video Views and Community Interaction.
                               Give --cover-all-ad-objectives=false to send false.

Optional:
  --brand-safety-type          EXPANDED_INVENTORY / STANDARD_INVENTORY / LIMITED_INVENTORY
  --category-exclusion-ids     Content category IDs to exclude, repeated or comma-separated
                               (find them with 'qzcli tool content-exclusion list')
  --vertical-sensitivity-id    Vertical sensitivity category ID to exclude
  --dry-run                    Print the request body and exit

Platform rules (not checked locally):
  - Once cover_all_ad_objectives is true it cannot be set back to false.
  - To update brand safety, give --brand-safety-type, --category-exclusion-ids and
    --vertical-sensitivity-id together.
  - Category and vertical exclusions are valid only with STANDARD_INVENTORY or
    LIMITED_INVENTORY.
  - The settings apply automatically only to future Auvana campaigns, not to regular
    campaigns created through /campaign/create/.

Example:
  qzcli quazel-inventory-filters update --cover-all-ad-objectives=false \
    --brand-safety-type=STANDARD_INVENTORY --category-exclusion-ids=101,102 \
    --vertical-sensitivity-id=201 --dry-run)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .banner = cli::kDryRunPlain};

api::quazel_inventory_filters::UpdateRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  // Each optional flag is copied as read. Nothing here checks that the three exclusion flags come
  // together or that they fit the chosen inventory tier; the help leaves those rules to the
  // platform.
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .cover_all_ad_objectives = cli::givenBool(ctx, kCoverAllAdObjectives),
      .brand_safety_type = ctx.str(kBrandSafetyType),
      .category_exclusion_ids = ctx.list(kCategoryExclusionIDs),
      .vertical_sensitivity_id = ctx.str(kVerticalSensitivityID),
  };
}

// Both arguments are unused: any successful answer prints the same fixed line to stdout, whatever
// the response holds.
Status human(const api::quazel_inventory_filters::UpdateRequest&,
             const api::quazel_inventory_filters::UpdateResponse&) {
  io::outln("OK: brand safety settings updated");
  return {};
}

}  // namespace update

// Registered with advertiser access, which matches the global --advertiser-id that the help lists
// as required.
QZ_COMMAND(updateCmd, {
    .use = "update",
    .short_help = "Set or update Brand Safety Hub settings of an ad account (POST /quazel_inventory_filters/update/)",
    .long_help = update::kLong,
    .flags = update::kFlags,
    .run = cli::Requested<update::build, api::quazel_inventory_filters::Update, update::human, update::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::quazel_inventory_filters
