/*
 * Implements 'tool contextual-tag' with list and info subcommands for the contextual targeting
 * tags an account may use. list filters tags by objective, regions, brand-safety type and rf
 * campaign type, while info looks tags up by ID. Both calls fill a request from the session's
 * advertiser ID and flags. Both human printers hand the tag list to the shared printTags,
 * differing only in the hint shown when the list is empty.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace contextual_tag {

using cli::FlagKind;

// Prints one line per tag, plus an indented description when one is present, then a summary.
// emptyHint is appended only when tags is empty, and it must start with a space to read after the
// counts.
void printTags(const std::vector<api::tool::ContextualTag>& tags, std::string_view emptyHint) {
  int64_t online = 0;
  for (const auto& t : tags) {
    // Region codes and objective types are each rendered as a JSON string list through gofmt::v,
    // so each fits a single column.
    gofmt::outf("id=%-6s  %-9s  %-10s  %-8s  regions=%s  obj=%s  %s\n", t.contextual_tag_id, t.type,
                t.content_lineup_type, t.status, gofmt::v(json::Node::stringList(t.region_codes)),
                gofmt::v(json::Node::stringList(t.objective_types)), t.name);
    if (!t.description.empty()) gofmt::outf("        %s\n", t.description);
    // Counts ONLINE tags, the only ones usable for targeting per the help text; e.g. 4 tags with 3
    // ONLINE give "total=4  online=3".
    online += t.status == "ONLINE";
  }
  gofmt::errf("total=%d  online=%d%s\n", static_cast<int64_t>(tags.size()), online, tags.empty() ? emptyHint : "");
}

namespace list {

// Per the help, only these three objectives carry contextual tags. This differs from
// content_exclusion's list, which takes ENGAGEMENT but not RF_REACH.
constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = "REACH / VIDEO_VIEWS / RF_REACH", .required = true};
constexpr cli::Flag kRegionCodes{.name = "region-codes", .kind = FlagKind::StringSlice,
                                 .usage = "Countries/regions to scope the tags to"};
constexpr cli::Flag kBrandSafetyType{
    .name = "brand-safety-type", .usage = "EXPANDED_INVENTORY / STANDARD_INVENTORY (default) / LIMITED_INVENTORY"};
// Only meaningful with RF_REACH; nothing here checks that pairing, and the value is forwarded as
// given.
constexpr cli::Flag kRfCampaignType{.name = "rf-campaign-type", .usage = "STANDARD / TAMBRY (only with RF_REACH)"};
constexpr const cli::Flag* kFlags[] = {&kObjectiveType, &kRegionCodes, &kBrandSafetyType, &kRfCampaignType};

constexpr std::string_view kLong = R"(List the contextual targeting tags available to the account.

Contextual tags are an enrollment (whitelist) feature: an account that is not enrolled gets an
empty contextual_tag_list without an error; contact your Quazel representative.

Required:
  --objective-type      REACH / VIDEO_VIEWS / RF_REACH (the only objectives with contextual tags)

Optional:
  --region-codes        Countries/regions to scope the tags to
  --brand-safety-type   EXPANDED_INVENTORY / STANDARD_INVENTORY (default) / LIMITED_INVENTORY
  --rf-campaign-type    STANDARD / TAMBRY (only with RF_REACH)

A contextual_tag_id with status ONLINE feeds the ad group body's contextual targeting field.
type is GENERAL or PREMIUM; content_lineup_type is MAX_TAMBRY (any-topic Tambry placement) or
CUSTOM (category-grouped placement).

Examples:
  qzcli tool contextual-tag list --objective-type=REACH
  qzcli tool contextual-tag list --objective-type=RF_REACH --region-codes=US --rf-campaign-type=TAMBRY
  qzcli tool contextual-tag list --objective-type=VIDEO_VIEWS --brand-safety-type=LIMITED_INVENTORY)";

Result<core::Answer<api::tool::ContextualTagResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // All four flag values are forwarded unchanged; region codes arrive as a list via ctx.list.
  api::tool::ContextualTagRequest req{.AdvertiserID = s.settings.AdvertiserID,
                                      .ObjectiveType = ctx.str(kObjectiveType),
                                      .RegionCodes = ctx.list(kRegionCodes),
                                      .BrandSafetyType = ctx.str(kBrandSafetyType),
                                      .RfCampaignType = ctx.str(kRfCampaignType)};
  return api::tool::GetContextualTag(s.client, req);
}

Status human(const api::tool::ContextualTagResponse& resp) {
  // The hint points at the whitelist because an unenrolled account gets an empty list without an
  // error.
  printTags(resp.contextual_tag_list,
            " (empty list often means account is not on the contextual-tag whitelist; contact Quazel rep)");
  return {};
}

}  // namespace list

namespace info {

constexpr cli::Flag kIDs{.name = "contextual-tag-ids", .kind = FlagKind::StringSlice, .usage = "Contextual tag IDs",
                         .required = true};
constexpr const cli::Flag* kFlags[] = {&kIDs};

constexpr std::string_view kLong = R"(Look up contextual tags by ID: name, type, content lineup type, status, description,
supported objective types and region codes.

Contextual tags are an enrollment (whitelist) feature: an account that is not enrolled gets an
empty list without an error.

Required:
  --contextual-tag-ids   Contextual tag IDs

Examples:
  qzcli tool contextual-tag info --contextual-tag-ids=101
  qzcli tool contextual-tag info --contextual-tag-ids=101,102)";

Result<core::Answer<api::tool::ContextualTagInfoResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Only the advertiser ID and the tag IDs are sent; info has no objective or region filters.
  api::tool::ContextualTagInfoRequest req{.AdvertiserID = s.settings.AdvertiserID, .ContextualTagIDs = ctx.list(kIDs)};
  return api::tool::GetContextualTagInfo(s.client, req);
}

Status human(const api::tool::ContextualTagInfoResponse& resp) {
  // Unlike list, an empty answer here may also mean that none of the IDs exist, so the hint names
  // both causes.
  printTags(resp.contextual_tag_list,
            " (empty list often means account is not on the contextual-tag whitelist, or none of the IDs exist)");
  return {};
}

}  // namespace info

}  // namespace contextual_tag

QZ_COMMAND(contextualTagListCmd, {
    .use = "list",
    .short_help = "List contextual targeting tags (GET /tool/contextual_tag/get/)",
    .long_help = contextual_tag::list::kLong,
    .flags = contextual_tag::list::kFlags,
    .run = cli::Answered<contextual_tag::list::call, contextual_tag::list::human>,
    .access = cli::Access::Advertiser,
});

QZ_COMMAND(contextualTagInfoCmd, {
    .use = "info",
    .short_help = "Look up contextual tag details by ID (GET /tool/contextual_tag/info/)",
    .long_help = contextual_tag::info::kLong,
    .flags = contextual_tag::info::kFlags,
    .run = cli::Answered<contextual_tag::info::call, contextual_tag::info::human>,
    .access = cli::Access::Advertiser,
});

// Groups list and info under contextual-tag.
QZ_GROUP(contextualTagCmd, "contextual-tag", "Contextual targeting tags (whitelist; REACH / VIDEO_VIEWS / RF_REACH)",
         contextualTagListCmd, contextualTagInfoCmd);

}  // namespace qz::cmd::tool
