/*
 * Defines `search-ad negative-keyword delete`, which builds a NegativeKeywordDeleteRequest from
 * the shared object flags plus a list of keyword IDs and posts it through cli::Requested. build
 * cannot fail, so it returns the request directly rather than a Result. human prints a count taken
 * from that request.
 */
#include "api/search_ad/search_ad.hpp"
#include "cli/runtime.hpp"
#include "cmd/search_ad/search_ad.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::search_ad {

namespace negative_keyword_delete {

// Repeatable or comma-separated. The IDs go into the request as read, with no local limit or
// duplicate check.
constexpr cli::Flag kKeywordIDs{.name = "keyword-id", .kind = cli::FlagKind::StringSlice, .usage = "Keyword IDs (repeatable or comma-separated, required)", .required = true};
// Unlike add, which takes a list of object IDs, this command takes the single shared --object-id.
constexpr const cli::Flag* kFlags[] = {&kObjectType, &kObjectID, &kKeywordIDs, &kDryRun};

constexpr std::string_view kLong = R"(Delete negative keywords by keyword id (at most 1000 ids).

Required:
  --object-type   CAMPAIGN or ADGROUP
  --object-id     Campaign ID or ad group ID
  --keyword-id    Keyword IDs (repeatable or comma-separated)

Note: All-or-nothing — if any keyword_id does not exist, the whole request errors.

Example:
  qzcli search-ad negative-keyword delete --object-type=CAMPAIGN --object-id=123 --keyword-id=456,789)";

constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

// Copies the flags straight into the request. Whether the object type is CAMPAIGN or ADGROUP is
// left to the platform.
api::search_ad::NegativeKeywordDeleteRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .advertiser_id = s.settings.AdvertiserID,
      .object_type = ctx.str(kObjectType),
      .object_id = ctx.str(kObjectID),
      .keyword_ids = ctx.list(kKeywordIDs),
  };
}

// The number printed is how many IDs were sent. The response is not taken, so it is not a count
// confirmed by the platform.
Status human(const api::search_ad::NegativeKeywordDeleteRequest& req) {
  gofmt::errf("deleted %d keyword(s) from %s %s\n", req.keyword_ids.size(), req.object_type, req.object_id);
  return {};
}

}  // namespace negative_keyword_delete

// Same Requested wiring as add, with a build that returns the request itself.
QZ_COMMAND(negativeKeywordDeleteCmd, {
    .use = "delete",
    .short_help = "Delete negative keywords (POST /search_ad/negative_keyword/delete/)",
    .long_help = negative_keyword_delete::kLong,
    .flags = negative_keyword_delete::kFlags,
    .run = cli::Requested<negative_keyword_delete::build, api::search_ad::DeleteNegativeKeywords,
                          negative_keyword_delete::human, negative_keyword_delete::kDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::search_ad
