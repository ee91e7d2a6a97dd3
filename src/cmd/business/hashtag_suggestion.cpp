/*
 * Registers the hashtag suggestion command. call sends the keyword, language and business ID
 * through GetHashtagSuggestions, and human prints one padded line per suggested hashtag.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace hashtag_suggestion {

constexpr cli::Flag kKeyword{.name = "keyword", .usage = "Keyword to get hashtag suggestions for", .required = true};
constexpr cli::Flag kLanguage{.name = "language", .usage = "Language code (platform default en)"};
// Only --keyword is required among this file's own flags; the language code is forwarded without
// being checked against the list in the long help.
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kKeyword, &kLanguage};

constexpr std::string_view kLong = R"(Get up to 10 recommended hashtags for a keyword, exact match first, then by view
count; use them in the caption of `qzcli business video publish`. When the platform has
none, it returns the keyword itself with a view count of 0.

Token: the Quazel user OAuth token (--qz-access-token), NOT the Marketing API token.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id
  --keyword           Keyword

Optional:
  --language          Platform default en. One of: en, ar, bn-IN, ceb-PH, cs-CZ, de-DE,
                      el-GR, es, fi-FI, fil-PH, fr, he-IL, hi-IN, hu-HU, id-ID, it-IT, ja-JP,
                      jv-ID, km-KH, ko-KR, ms-MY, my-MM, nl-NL, pl-PL, pt-BR, ro-RO, ru-RU,
                      sv-SE, th-TH, tr-TR, uk-UA, ur, vi-VN, zh-Hans, zh-Hant-TW

Example:
  qzcli business hashtag suggestion --qz-access-token=act.xxx --business-id=OPEN_ID --keyword=skincare)";

Status human(const api::business::HashtagSuggestionResponse& r) {
  // %-30s left-aligns each name in a 30-character column, so "skincare" gets 22 trailing spaces
  // and the view counts line up; an empty suggestion list prints nothing.
  for (const auto& h : r.suggestions) gofmt::outf("#%-30s  views=%d\n", h.name, h.view_count);
  return {};
}

Result<core::Answer<api::business::HashtagSuggestionResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The three flag values are copied as they are; the session supplies the client.
  api::business::HashtagSuggestionRequest req{
      .BusinessID = ctx.str(kBusinessID), .Keyword = ctx.str(kKeyword), .Language = ctx.str(kLanguage)};
  return api::business::GetHashtagSuggestions(s.client, req);
}

}  // namespace hashtag_suggestion

QZ_COMMAND(hashtagSuggestionCmd, {
    .use = "suggestion",
    .short_help = "Get recommended hashtags for a Quazel account (GET /business/hashtag/suggestion/)",
    .long_help = hashtag_suggestion::kLong,
    .flags = hashtag_suggestion::kFlags,
    .run = cli::Answered<hashtag_suggestion::call, hashtag_suggestion::human>,
});

}  // namespace qz::cmd::business
