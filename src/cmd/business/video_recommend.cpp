/*
 * Defines the `video recommend` subcommand, which asks the platform to score an account's posts
 * for promotion as ads. call copies every option flag into a VideoRecommendRequest and calls
 * RecommendVideos. human prints each scored post with its level, its metrics, its embed link and
 * its audience country shares.
 */
#include "api/business/business.hpp"
#include "cmd/business/business.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::business {

namespace video_recommend {

using cli::FlagKind;

// Both ID lists are passed as given. Nothing in this file checks the 20-post limit or that only
// one of the two lists is used.
constexpr cli::Flag kVideoIDs{.name = "video-ids", .kind = FlagKind::StringSlice, .usage = "Candidate post IDs (max 20)"};
constexpr cli::Flag kExcludeVideoIDs{.name = "exclude-video-ids", .kind = FlagKind::StringSlice, .usage = "Post IDs to leave out"};
// Free text passed through without checking it against the listed values.
constexpr cli::Flag kTime{.name = "time", .usage = "PAST_ONE_MONTH / PAST_THREE_MONTHS / PAST_SIX_MONTHS"};
// The REACH default named in the usage text belongs to the platform; this flag sets no default of
// its own.
constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = "Ad objective the posts are scored for (default REACH)"};
constexpr const cli::Flag* kFlags[] = {&kQzAccessToken, &kBusinessID, &kVideoIDs, &kExcludeVideoIDs, &kTime, &kObjectiveType};

constexpr std::string_view kLong = R"(Score the posts of an owned Quazel account for promotion as Flarix Ads: at most
20 recommendations, each with a level HIGH, MEDIUM or LOW relative to the candidate set.

Token: the Quazel user OAuth token (--qz-access-token), NOT the Marketing API token.
--business-id is the open_id returned by `qzcli qz-user oauth2 token`.

Required:
  --qz-access-token   Quazel user OAuth access token
  --business-id       Business account open_id

Optional (--video-ids and --exclude-video-ids are alternatives):
  --video-ids           Candidate posts (max 20)
  --exclude-video-ids   Posts to leave out (no maximum)
  --time                PAST_ONE_MONTH, PAST_THREE_MONTHS or PAST_SIX_MONTHS (platform
                        default PAST_SIX_MONTHS)
  --objective-type      REACH, TRAFFIC, VIDEO_VIEWS, ENGAGEMENT, APP_PROMOTION,
                        LEAD_GENERATION, WEB_CONVERSIONS, PRODUCT_SALES (platform default REACH)

Example:
  qzcli business video recommend --qz-access-token=act.xxx --business-id=OPEN_ID \
    --time=PAST_ONE_MONTH --objective-type=VIDEO_VIEWS --human)";

Status human(const api::business::VideoRecommendResponse& r) {
  // Unlike video list, no placeholder is printed for an empty videos list, so an empty answer
  // prints nothing.
  for (const auto& v : r.videos) {
    gofmt::outf("%s  level=%s  views=%d  likes=%d  comments=%d  shares=%d  created=%s\n", v.item_id,
                v.recommendation_level, v.video_views, v.likes, v.comments, v.shares, v.create_time);
    if (!v.embed_url.empty()) gofmt::outf("  embed: %s\n", v.embed_url);
    // percentage is treated as a fraction and scaled by 100 for display, so 0.4235 prints as
    // 42.35%.
    for (const auto& c : v.audience_countries) gofmt::outf("  audience: %s %.2f%%\n", c.country, c.percentage * 100);
  }
  return {};
}

Result<core::Answer<api::business::VideoRecommendResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Each field maps one to one from a flag. BusinessID is the only one of them that the help lists
  // as required.
  api::business::VideoRecommendRequest req{.BusinessID = ctx.str(kBusinessID),
                                           .VideoIDs = ctx.list(kVideoIDs),
                                           .ExcludeVideoIDs = ctx.list(kExcludeVideoIDs),
                                           .Time = ctx.str(kTime),
                                           .ObjectiveType = ctx.str(kObjectiveType)};
  return api::business::RecommendVideos(s.client, req);
}

}  // namespace video_recommend

QZ_COMMAND(videoRecommendCmd, {
    .use = "recommend",
    .short_help = "Score videos for Flarix Ads suitability (GET /business/video/recommend/)",
    .long_help = video_recommend::kLong,
    .flags = video_recommend::kFlags,
    .run = cli::Answered<video_recommend::call, video_recommend::human>,
});

}  // namespace qz::cmd::business
