/*
 * Defines the command that asks for Flarix Ads recommendations over the video posts of a creator
 * marketplace account. call builds the request inline from the five flags and sends it with
 * GetRecommend, adding no advertiser id from the session. human prints one line per video with its
 * item id, recommendation level, creator and embed URL, or a hint when nothing came back. The
 * video-ids and exclude-video-ids lists are both passed as read, with no check between them.
 */
#include "api/flarix_ad/flarix_ad.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::flarix_ad {

namespace recommend {

// This is the only flag marked required; the others may be left unset.
constexpr cli::Flag kQCMAccountID{.name = "qcm-account-id", .usage = "QZO Creator Marketplace account ID (required)",
                                  .required = true};
constexpr cli::Flag kVideoIDs{.name = "video-ids", .kind = cli::FlagKind::StringSlice,
                              .usage = "Only analyze these video post IDs (comma-separated, max 100)"};
constexpr cli::Flag kExcludeVideoIDs{.name = "exclude-video-ids", .kind = cli::FlagKind::StringSlice,
                                     .usage = "Skip these video post IDs (comma-separated, max 100)"};
// Time and objective type are free strings here; the values listed in kLong are not checked
// locally.
constexpr cli::Flag kTime{.name = "time", .usage = "Publish window: PAST_ONE_MONTH / PAST_THREE_MONTHS / PAST_SIX_MONTHS"};
constexpr cli::Flag kObjectiveType{.name = "objective-type", .usage = "Advertising objective enum (REACH / TRAFFIC / ...)"};
constexpr const cli::Flag* kFlags[] = {&kQCMAccountID, &kVideoIDs, &kExcludeVideoIDs, &kTime, &kObjectiveType};

constexpr std::string_view kLong = R"(Retrieve Flarix Ads recommendations for up to 100 video posts of a Quazel One (QZO)
Creator Marketplace account. Each returned video carries a recommendation_level
(HIGH / MEDIUM / LOW); its item_id can be passed to /ad/create/ as quazel_item_id to
create a Flarix Ad.

The access token must be one authorized by a QZO Creator Marketplace account, not an
ordinary advertiser token; give it through the usual chain (--token, QUAZEL_ACCESS_TOKEN,
'qzcli auth set').

Required:
  --qcm-account-id      QZO Creator Marketplace account ID
Optional:
  --video-ids           Only analyze these video posts (comma-separated, max 100)
  --exclude-video-ids   Skip these video posts (comma-separated, max 100)
                        Pass either --video-ids OR --exclude-video-ids, not both.
                        Without either, all videos of the past year are analyzed.
  --time                Publish window: PAST_ONE_MONTH / PAST_THREE_MONTHS / PAST_SIX_MONTHS
                        (ignored when --video-ids is set; may be combined with --exclude-video-ids)
  --objective-type      Advertising objective the videos are scored for: REACH / TRAFFIC /
                        VIDEO_VIEWS / ENGAGEMENT / APP_PROMOTION / LEAD_GENERATION /
                        WEB_CONVERSIONS / PRODUCT_SALES

Examples:
  qzcli flarix-ad recommend --qcm-account-id=Q
  qzcli flarix-ad recommend --qcm-account-id=Q --video-ids=V1,V2 --objective-type=VIDEO_VIEWS
  qzcli flarix-ad recommend --qcm-account-id=Q --exclude-video-ids=V3 --time=PAST_THREE_MONTHS)";

// Unlike the file commands, no session settings are read; only the session's client is used.
Result<core::Answer<api::flarix_ad::RecommendResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::flarix_ad::GetRecommend(s.client, {
                                                    .QCMAccountID = ctx.str(kQCMAccountID),
                                                    .VideoIDs = ctx.list(kVideoIDs),
                                                    .ExcludeVideoIDs = ctx.list(kExcludeVideoIDs),
                                                    .Time = ctx.str(kTime),
                                                    .ObjectiveType = ctx.str(kObjectiveType),
                                                });
}

Status human(const api::flarix_ad::RecommendResponse& resp) {
  const auto& videos = resp.videos;
  if (videos.empty()) {
    // An empty list is not an error: the hint goes through io::errln and the command returns
    // success.
    io::errln("no recommendations returned (QZO account needs ≥10 videos in the past year for meaningful results)");
    return {};
  }
  for (const auto& v : videos) {
    // %-6s left-aligns the level in six columns, the length of MEDIUM, so lines with HIGH and LOW
    // keep the creator column aligned.
    gofmt::outf("%s  %-6s  @%s  posted=%s  %s\n", v.item_id, v.recommendation_level, v.CreatorName(), v.create_time,
                v.embed_url);
  }
  return {};
}

}  // namespace recommend

// Registered with Client access, like video search, rather than Advertiser access.
QZ_COMMAND(recommendCmd, {
    .use = "recommend",
    .short_help = "Get Flarix Ads video recommendations for a QZO account (GET /flarix_ad/recommend/)",
    .long_help = recommend::kLong,
    .flags = recommend::kFlags,
    .run = cli::Answered<recommend::call, recommend::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::flarix_ad
