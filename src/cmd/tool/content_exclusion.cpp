/*
 * Implements 'tool content-exclusion' with two subcommands. list fetches the exclusion and
 * vertical sensitivity categories for an objective and brand-safety type, and info looks up
 * categories by ID. Each subcommand has its own namespace holding its flags, help, a call that
 * fills a request from the session's advertiser ID and flags, and a human printer. The two
 * printers share regions and printDescription, so a category line and its indented description
 * look the same in both outputs.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace content_exclusion {

using cli::FlagKind;

// Turns supported_regions into a JSON string list and formats it with gofmt::v, giving one token
// for the regions= column.
std::string regions(const api::tool::ContentExclusionCategory& c) {
  return gofmt::v(json::Node::stringList(c.supported_regions));
}
// Prints the description on its own line, indented under the category line; an empty description
// prints nothing.
void printDescription(const api::tool::ContentExclusionCategory& c) {
  if (!c.description.empty()) gofmt::outf("        %s\n", c.description);
}

namespace list {

constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = "REACH / VIDEO_VIEWS / ENGAGEMENT",
                                   .required = true};
// No .def is set; NO_BRAND_SAFETY is only the documented default. STANDARD_INVENTORY or
// LIMITED_INVENTORY is needed for vertical_sensitivity_list to have entries.
constexpr cli::Flag kBrandSafetyType{
    .name = "brand-safety-type",
    .usage = "NO_BRAND_SAFETY (default) / EXPANDED_INVENTORY (whitelist) / STANDARD_INVENTORY / LIMITED_INVENTORY"};
constexpr const cli::Flag* kFlags[] = {&kObjectiveType, &kBrandSafetyType};

constexpr std::string_view kLong = R"(List content exclusion and vertical sensitivity category IDs.

Two lists come back:
  excluded_category_list      always returned, e.g. youth content (200), combat sports (201),
                              violent video games (202), gambling and lotteries (203); the IDs feed
                              the ad group body's content exclusion field
  vertical_sensitivity_list   only with brand_safety_type STANDARD_INVENTORY or LIMITED_INVENTORY
                              and an enrolled account: industry filters such as beauty, food, pets

Required:
  --objective-type      REACH / VIDEO_VIEWS / ENGAGEMENT (RF_REACH is not supported here)

Optional:
  --brand-safety-type   NO_BRAND_SAFETY (default) / EXPANDED_INVENTORY (whitelist) /
                        STANDARD_INVENTORY / LIMITED_INVENTORY

Examples:
  qzcli tool content-exclusion list --objective-type=REACH
  qzcli tool content-exclusion list --objective-type=VIDEO_VIEWS --brand-safety-type=STANDARD_INVENTORY
  qzcli tool content-exclusion list --objective-type=ENGAGEMENT --brand-safety-type=LIMITED_INVENTORY)";

Result<core::Answer<api::tool::ContentExclusionResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::tool::ContentExclusionRequest req{.AdvertiserID = s.settings.AdvertiserID,
                                         .ObjectiveType = ctx.str(kObjectiveType),
                                         .BrandSafetyType = ctx.str(kBrandSafetyType)};
  return api::tool::GetContentExclusion(s.client, req);
}

Status human(const api::tool::ContentExclusionResponse& r) {
  // One lambda prints the entries of both lists, so they share the same column layout.
  auto print = [](const api::tool::ContentExclusionCategory& c) {
    gofmt::outf("  id=%-6s  regions=%s  %s\n", c.category_id, regions(c), c.category_name);
    printDescription(c);
  };
  // Both headers always print, so an empty list still shows under its heading.
  io::outln("=== excluded_category_list (CATEGORY_TYPE_EXCLUSION) ===");
  for (const auto& c : r.excluded_category_list) print(c);
  io::outln("=== vertical_sensitivity_list (CATEGORY_TYPE_VERTICAL) ===");
  // An empty vertical list gets an explanatory line because, per the help text, it is filled only
  // for the two stricter brand-safety types on an enrolled account.
  if (r.vertical_sensitivity_list.empty())
    io::outln("  (empty — needs brand_safety_type=STANDARD_INVENTORY or LIMITED_INVENTORY + whitelist)");
  for (const auto& c : r.vertical_sensitivity_list) print(c);
  // The counts of both lists go through errf, after the listing.
  gofmt::errf("excluded=%d  vertical_sensitivity=%d\n", static_cast<int64_t>(r.excluded_category_list.size()),
              static_cast<int64_t>(r.vertical_sensitivity_list.size()));
  return {};
}

}  // namespace list

namespace info {

// Exclusion and vertical IDs may be mixed in one call, e.g. 200,1001; the answer tells them apart
// by category_type.
constexpr cli::Flag kCategoryIDs{.name = "category-ids", .kind = FlagKind::StringSlice,
                                 .usage = "Category IDs (exclusion and vertical sensitivity may be mixed)",
                                 .required = true};
constexpr const cli::Flag* kFlags[] = {&kCategoryIDs};

constexpr std::string_view kLong = R"(Look up content exclusion / vertical sensitivity categories by ID: name,
description, supported regions and category type. The list command returns two separate arrays;
this one merges them into content_exclusion_list and tells them apart by category_type.

Required:
  --category-ids   Category IDs (both kinds may be mixed)

Examples:
  qzcli tool content-exclusion info --category-ids=200,201
  qzcli tool content-exclusion info --category-ids=1001,1002
  qzcli tool content-exclusion info --category-ids=200,1001)";

Result<core::Answer<api::tool::ContentExclusionInfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::tool::ContentExclusionInfoRequest req{.AdvertiserID = s.settings.AdvertiserID,
                                             .CategoryIDs = ctx.list(kCategoryIDs)};
  return api::tool::GetContentExclusionInfo(s.client, req);
}

Status human(const api::tool::ContentExclusionInfoResponse& resp) {
  const auto& list = resp.content_exclusion_list;
  for (const auto& c : list) {
    // Maps the two known category types to short labels for the %-9s column. Any other value is
    // printed as it came, so unexpected types still show.
    std::string_view kind = c.category_type == "CATEGORY_TYPE_VERTICAL"    ? "VERTICAL"
                            : c.category_type == "CATEGORY_TYPE_EXCLUSION" ? "EXCLUSION"
                                                                           : std::string_view(c.category_type);
    gofmt::outf("id=%-6s  %-9s  regions=%s  %s\n", c.category_id, kind, regions(c), c.category_name);
    printDescription(c);
  }
  // Appends the hint only when no entry came back, giving "total=0 (empty — ...)". Otherwise the
  // line is just, e.g., "total=2".
  gofmt::errf("total=%d%s\n", static_cast<int64_t>(list.size()),
              list.empty() ? " (empty — IDs may not exist or category_type is restricted)" : "");
  return {};
}

}  // namespace info

}  // namespace content_exclusion

// Both subcommands run through cli::Answered, pairing each namespace's call with its human
// printer.
QZ_COMMAND(contentExclusionListCmd, {
    .use = "list",
    .short_help = "List content exclusion + vertical sensitivity category IDs (GET /tool/content_exclusion/get/)",
    .long_help = content_exclusion::list::kLong,
    .flags = content_exclusion::list::kFlags,
    .run = cli::Answered<content_exclusion::list::call, content_exclusion::list::human>,
    .access = cli::Access::Advertiser,
});

QZ_COMMAND(contentExclusionInfoCmd, {
    .use = "info",
    .short_help =
        "Look up content exclusion / vertical sensitivity categories by ID (GET /tool/content_exclusion/info/)",
    .long_help = content_exclusion::info::kLong,
    .flags = content_exclusion::info::kFlags,
    .run = cli::Answered<content_exclusion::info::call, content_exclusion::info::human>,
    .access = cli::Access::Advertiser,
});

// Groups the list and info subcommands under content-exclusion.
QZ_GROUP(contentExclusionCmd, "content-exclusion",
         "Content exclusion + vertical sensitivity categories (GET /tool/content_exclusion/get/)",
         contentExclusionListCmd, contentExclusionInfoCmd);

}  // namespace qz::cmd::tool
