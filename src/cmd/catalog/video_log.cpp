/*
 * Fetches the processing log of a catalog video upload and prints it. call reads the four flags
 * into a VideoLogRequest and sends it with the session client. cli::Answered pairs call with
 * human, which turns the decoded answer into text. Three flags are required; language is passed on
 * as whatever ctx.str returns for it.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace video_log {

constexpr cli::Flag kFeedLogID{.name = "feed-log-id", .usage = "Feed log ID (required)", .required = true};
constexpr cli::Flag kLanguage{.name = "language", .usage = "Language for messages (default en)"};
// kBcIDRequired and kCatalogIDRequired are not defined here; they are shared with the other
// catalog commands through cmd/catalog/catalog.hpp.
constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired, &kFeedLogID, &kLanguage};

constexpr std::string_view kLong = R"(Check whether a catalog-video upload task succeeded, with its errors and warnings.

Required:
  --bc-id         Business Center ID
  --catalog-id    Catalog ID
  --feed-log-id   Feed log ID returned by /catalog/video/file/

Optional:
  --language      en (default), zh-CN, ja-JP, de, es, fr, hi-IN, id, it, ko, ms, ru, th, tr, vi

Example:
  qzcli catalog video log --bc-id=B --catalog-id=C --feed-log-id=L --human)";

Result<core::Answer<api::catalog::VideoLogResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  const api::catalog::VideoLogRequest req{.BcID = ctx.str(kBcIDRequired),
                                          .CatalogID = ctx.str(kCatalogIDRequired),
                                          .FeedLogID = ctx.str(kFeedLogID),
                                          .Language = ctx.str(kLanguage)};
  return api::catalog::GetVideoLog(s.client, req);
}

Status human(const api::catalog::VideoLogResponse& resp) {
  // Both parts are optional. Without a video_feed_log no summary line is printed, and without
  // Data() no download lines appear, so an empty answer produces no output and still succeeds.
  if (const auto& l = resp.video_feed_log)
    gofmt::outf("status=%s  add=%d  update=%d  delete=%d  error=%d  warn=%d  start=%s  end=%s\n", l->process_status,
                l->add_count, l->update_count, l->delete_count, l->error_count, l->warn_count, l->start_time,
                l->end_time);
  if (const auto* data = resp.Data())
    for (const auto& [name, value] : data->download_path) gofmt::errf("download[%s]=%s\n", name, value);
  return {};
}

}  // namespace video_log

QZ_COMMAND(videoLogCmd, {
    .use = "log",
    .short_help = "Get the catalog video handling log (GET /catalog/video/log/)",
    .long_help = video_log::kLong,
    .flags = video_log::kFlags,
    .run = cli::Answered<video_log::call, video_log::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
