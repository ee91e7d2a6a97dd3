/*
 * Defines `quazel-inventory-filters get`, which reads an ad account's brand safety settings. call
 * takes no flags and fetches the settings by the session's advertiser ID. human flattens the
 * answer into a single line.
 */
#include "api/quazel_inventory_filters/quazel_inventory_filters.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::quazel_inventory_filters {

namespace get {

constexpr std::string_view kLong = R"(Get the Brand Safety Hub settings of an ad account:

  brand_safety_type         The inventory filter tier: EXPANDED_INVENTORY /
                            STANDARD_INVENTORY / LIMITED_INVENTORY
  category_exclusion_ids    Content categories excluded from delivery
  vertical_sensitivity_id   Vertical sensitivity category excluded from delivery
  cover_all_ad_objectives   true: the settings apply to all ad objectives; false: only to
                            Reach, Video Views and Community Interaction

Required:
  --advertiser-id   Global flag (also resolves from env/config)

Example:
  qzcli quazel-inventory-filters get --advertiser-id=123)";

Result<core::Answer<api::quazel_inventory_filters::GetResponse>> call(cli::Ctx&, cli::Session& s) {
  return api::quazel_inventory_filters::Get(s.client, s.settings.AdvertiserID);
}

Status human(const api::quazel_inventory_filters::GetResponse& r) {
  // cover_all_ad_objectives is optional: an absent value prints <unset>, which keeps it distinct
  // from an explicit false.
  std::string cover = "<unset>";
  if (r.cover_all_ad_objectives) cover = *r.cover_all_ad_objectives ? "true" : "false";
  std::string ids;
  // Joins the IDs with commas, adding a separator only before the second and later IDs. For
  // example, "101","102" gives [101,102], and an empty list gives [].
  for (const auto& id : r.category_exclusion_ids) ids += (ids.empty() ? "" : ",") + id;
  gofmt::outf("brand_safety_type=%s  cover_all_ad_objectives=%s  vertical_sensitivity_id=%s  category_exclusion_ids=[%s]\n",
              r.brand_safety_type, cover, r.vertical_sensitivity_id, ids);
  return {};
}

}  // namespace get

// Has no .flags field, because the only input is the global advertiser ID.
QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "Get Brand Safety Hub settings of an ad account (GET /quazel_inventory_filters/get/)",
    .long_help = get::kLong,
    .run = cli::Answered<get::call, get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::quazel_inventory_filters
