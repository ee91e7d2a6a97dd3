#include "api/search_ad/search_ad.hpp"
#include "cli/runtime.hpp"
#include "cmd/search_ad/search_ad.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::search_ad {

namespace negative_keyword_delete {

constexpr cli::Flag kKeywordIDs{.name = "keyword-id", .kind = cli::FlagKind::StringSlice, .usage = "Keyword IDs (repeatable or comma-separated, required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kObjectType, &kObjectID, &kKeywordIDs, &kDryRun};

constexpr std::string_view kLong = R"(Delete negative keywords by keyword id (at most 1000 ids).

Required:
  --object-type   CAMPAIGN or ADGROUP
  --object-id     Campaign ID or ad group ID
  --keyword-id    Keyword IDs (repeatable or comma-separated)

Note: All-or-nothing — if any keyword_id does not exist, the whole request errors.

Example:
  qzcli search-ad negative-keyword delete --object-type=CAMPAIGN --object-id=123 --keyword-id=456,789)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  api::search_ad::NegativeKeywordDeleteRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .object_type = ctx.str(kObjectType),
      .object_id = ctx.str(kObjectID),
      .keyword_ids = ctx.list(kKeywordIDs),
  };
  if (ctx.boolean(kDryRun)) {
    io::errln(cli::kDryRunBody);
    return output::PrintJSON(req);
  }

  QZ_TRY_ASSIGN(auto raw, api::search_ad::DeleteNegativeKeywords(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(raw);
  gofmt::errf("deleted %d keyword(s) from %s %s\n", req.keyword_ids.size(), req.object_type, req.object_id);
  return {};
}

}  // namespace negative_keyword_delete

QZ_COMMAND(negativeKeywordDeleteCmd, {
    .use = "delete",
    .short_help = "Delete negative keywords (POST /search_ad/negative_keyword/delete/)",
    .long_help = negative_keyword_delete::kLong,
    .flags = negative_keyword_delete::kFlags,
    .run = negative_keyword_delete::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::search_ad
