/*
 * Builds the interest-keyword command group: recommend suggests interest keyword IDs from one or
 * more seeds, and info looks up keywords by ID. Each call turns flags into one request tied to the
 * advertiser ID. Each human prints one row per keyword and counts the ones whose status is
 * EFFECTIVE. Both subcommands share effectiveSummary, so they end with the same total/effective
 * line. info builds a per-ID query list in which every entry gets the same language, and it
 * attaches an audience filter only when one is given.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace interest_keyword {

using cli::FlagKind;

// Shared footer written through errf, which keeps the counts apart from the keyword rows.
void effectiveSummary(int64_t total, int64_t effective) {
  gofmt::errf("total=%d  effective=%d (only EFFECTIVE feed interest_keyword_ids)\n", total, effective);
}

namespace recommend {

// The single seed and the seed list are separate flags. Both are always read and sent, as call
// shows.
constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Single seed keyword (--keywords wins when both are given)"};
constexpr cli::Flag kKeywords{.name = "keywords", .kind = FlagKind::StringSlice,
                              .usage = "Up to 10 seed keywords (answer grouped by input_keyword)"};
constexpr cli::Flag kMode{.name = "mode", .usage = "FUZZ_MATCH (default) / SEMANTIC_RECOMMEND"};
constexpr cli::Flag kLanguage{
    .name = "language",
    .usage = "Keyword language: fr/id/it/ja/ms/ar/vi/en/ru/es/th/tr/hi/zh/de/ko (default en)"};
constexpr cli::Flag kLimit{.name = "limit", .kind = FlagKind::Int, .usage = "Number of recommendations 1-50 (default 50)"};
constexpr cli::Flag kAudienceType{.name = "audience-type",
                                  .usage = "GENERAL_INTEREST (default) / PURCHASE_INTENTION (deprecated)"};
constexpr const cli::Flag* kFlags[] = {&kKeyword, &kKeywords, &kMode, &kLanguage, &kLimit, &kAudienceType};

constexpr std::string_view kLong = R"(Recommend "other interest" keyword IDs for one seed or a list of seeds.

Only IDs with status EFFECTIVE belong in targeting_spec.interest_keyword_ids (not in
interest_category_ids, which come from 'tool interest-category list' or 'targeting search'
GENERAL_INTEREST).

Seeds:
  --keyword    a single seed
  --keywords   up to 10 seeds; the answer is grouped by input_keyword (wins over --keyword)

The platform recommends 'qzcli targeting search' with keywords, which returns more sub-types in
one call; this endpoint is the simplest lookup of interest keywords.

Optional:
  --mode            FUZZ_MATCH (default) / SEMANTIC_RECOMMEND
  --language        fr/id/it/ja/ms/ar/vi/en/ru/es/th/tr/hi/zh/de/ko (default en)
  --limit           1-50 (default 50)
  --audience-type   GENERAL_INTEREST (default) / PURCHASE_INTENTION (deprecated)

Examples:
  qzcli tool interest-keyword recommend --keyword=fitness
  qzcli tool interest-keyword recommend --keyword=fitness --mode=SEMANTIC_RECOMMEND --limit=10
  qzcli tool interest-keyword recommend --keywords=yoga,running --language=zh
  qzcli tool interest-keyword recommend --keyword=travel --audience-type=GENERAL_INTEREST)";

// call makes no choice between --keyword and --keywords; it fills both request fields, and unset
// flags pass through as empty values. The limit is forwarded without checking the 1-50 range.
Result<core::Answer<api::tool::InterestKeywordRecommendResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::tool::InterestKeywordRecommendRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .Keyword = ctx.str(kKeyword),
      .Keywords = ctx.list(kKeywords),
      .Mode = ctx.str(kMode),
      .Language = ctx.str(kLanguage),
      .Limit = ctx.integer(kLimit),
      .AudienceType = ctx.str(kAudienceType),
  };
  return api::tool::GetInterestKeywordRecommend(s.client, req);
}

Status human(const api::tool::InterestKeywordRecommendResponse& resp) {
  const auto& list = resp.recommended_keywords;
  int64_t effective = 0;
  for (const auto& k : list) {
    // A prefix appears only on entries that carry an input_keyword. A list of seeds gives "[yoga]
    // id=..." rows, while a single seed usually gives bare rows.
    std::string prefix = k.input_keyword.empty() ? "" : "[" + k.input_keyword + "] ";
    gofmt::outf("%sid=%-12s  %-8s  lang=%s  %s\n", prefix, k.keyword_id, k.status, k.language, k.keyword);
    // The match must be exact. Any other status, including lowercase text, adds nothing to the
    // effective count.
    effective += k.status == "EFFECTIVE";
  }
  effectiveSummary(static_cast<int64_t>(list.size()), effective);
  return {};
}

}  // namespace recommend

namespace info {

constexpr cli::Flag kKeywordIDs{.name = "keyword-ids", .kind = FlagKind::StringSlice,
                                .usage = "Interest keyword IDs (up to 50)", .required = true};
constexpr cli::Flag kLanguage{.name = "language", .usage = "Language of every keyword (16 codes, default en)"};
constexpr cli::Flag kAudienceType{.name = "audience-type", .usage = "GENERAL_INTEREST / PURCHASE_INTENTION"};
constexpr const cli::Flag* kFlags[] = {&kKeywordIDs, &kLanguage, &kAudienceType};

constexpr std::string_view kLong = R"(Look up "other interest" keywords by keyword_id: name and status (EFFECTIVE or
INEFFECTIVE). Use it to confirm that a stored ID is still effective before use.

Every ID shares --language and --audience-type; a language per ID needs a direct API call with
its own keyword_query.

Required:
  --keyword-ids     Up to 50 keyword IDs

Optional:
  --language        fr/id/it/ja/ms/ar/vi/en/ru/es/th/tr/hi/zh/de/ko
  --audience-type   GENERAL_INTEREST / PURCHASE_INTENTION

Examples:
  qzcli tool interest-keyword info --keyword-ids=123
  qzcli tool interest-keyword info --keyword-ids=123,456 --language=zh
  qzcli tool interest-keyword info --keyword-ids=123 --audience-type=GENERAL_INTEREST)";

// Each keyword ID becomes its own query entry paired with the one --language value.
// --keyword-ids=123,456 --language=zh therefore gives {123, zh} and {456, zh}, and an unset
// language pairs every ID with an empty string.
Result<core::Answer<api::tool::InterestKeywordGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::tool::InterestKeywordGetRequest req{.AdvertiserID = s.settings.AdvertiserID};
  for (const auto& id : ctx.list(kKeywordIDs)) req.KeywordQuery.push_back({id, ctx.str(kLanguage)});
  // Filtering is attached only when --audience-type is non-empty. Otherwise the request carries no
  // filter at all, instead of one holding an empty type.
  if (!ctx.str(kAudienceType).empty()) req.Filtering = api::tool::InterestKeywordGetFiltering{ctx.str(kAudienceType)};
  return api::tool::GetInterestKeyword(s.client, req);
}

Status human(const api::tool::InterestKeywordGetResponse& resp) {
  const auto& list = resp.keywords;
  int64_t effective = 0;
  for (const auto& k : list) {
    // The status column is padded to 12 here, wider than in recommend, so the 11-character
    // INEFFECTIVE still lines up with the other rows.
    gofmt::outf("id=%-12s  %-12s  %s\n", k.keyword_id, k.status, k.keyword);
    effective += k.status == "EFFECTIVE";
  }
  effectiveSummary(static_cast<int64_t>(list.size()), effective);
  return {};
}

}  // namespace info

}  // namespace interest_keyword

QZ_COMMAND(interestKeywordRecommendCmd, {
    .use = "recommend",
    .short_help = "Recommend other-interest keywords for a seed (GET /tool/interest_keyword/recommend/)",
    .long_help = interest_keyword::recommend::kLong,
    .flags = interest_keyword::recommend::kFlags,
    .run = cli::Answered<interest_keyword::recommend::call, interest_keyword::recommend::human>,
    .access = cli::Access::Advertiser,
});

QZ_COMMAND(interestKeywordInfoCmd, {
    .use = "info",
    .short_help = "Look up other-interest keyword by ID (GET /tool/interest_keyword/get/)",
    .long_help = interest_keyword::info::kLong,
    .flags = interest_keyword::info::kFlags,
    .run = cli::Answered<interest_keyword::info::call, interest_keyword::info::human>,
    .access = cli::Access::Advertiser,
});

QZ_GROUP(interestKeywordCmd, "interest-keyword", "Interest keyword (other interests) discovery",
         interestKeywordRecommendCmd, interestKeywordInfoCmd);

}  // namespace qz::cmd::tool
