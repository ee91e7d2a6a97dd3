/*
 * Defines the catalog video "file" command, which starts an asynchronous catalog-video upload from
 * a CSV file URL. run passes cli::runBody the body rules, a list of fields taken from flags,
 * UploadCatalogVideoFile, and a callback that prints the task's feed_log_id. Unlike the product
 * and set commands, it builds that field list itself instead of going through a catalog helper.
 */
#include "api/catalog/catalog.hpp"
#include "cli/body_command.hpp"
#include "cmd/catalog/catalog.hpp"

namespace qz::cmd::catalog {

namespace video_file {

// Where the platform documents the CSV layout of a catalog-video upload (named in the help).
#define QZ_CATALOG_VIDEO_CSV_TEMPLATE "the catalog video CSV template in Quazel's catalog documentation"

// Not marked required, because the body may supply file_url; the help names it as required only in
// the merged result.
constexpr cli::Flag kFileURL{.name = "file-url", .usage = "Download URL of the CSV file"};
// The command's own list flag: it fills the body's advertiser_ids and never the settings.
constexpr cli::Flag kAdvertiserID{.name = "advertiser-id", .kind = cli::FlagKind::StringSlice,
                                  .usage = "Ad account IDs to sync videos to (repeat, max 100)"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody,   &cli::kBodyFromFile, &kBcIDOverride, &kCatalogIDOverride,
                                       &kFileURL,     &kAdvertiserID,      &cli::kDryRun};

constexpr std::string_view kLong = R"(Upload catalog videos asynchronously from a CSV file given by its URL.

The CSV layout follows )" QZ_CATALOG_VIDEO_CSV_TEMPLATE R"(.
The endpoint handles one file task at a time: new tasks fail until the previous one
finishes. Poll the status with 'qzcli catalog video log'.

Body sources (pick one, or none when the flags supply every field):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Overrides (priority: flag > body):
  --bc-id           Business Center ID (required)
  --catalog-id      Catalog ID (required)
  --file-url        Download URL of the CSV file (required)
  --advertiser-id   Ad accounts to sync the videos to (repeatable, max 100)

  --dry-run         Print the merged body and exit without calling the API

Example:
  qzcli catalog video file --bc-id=B --catalog-id=C --file-url=https://example.com/videos.csv \
    --advertiser-id=A1 --advertiser-id=A2 --dry-run)";

// The required list is videoFileRequiredFields; the help marks bc_id, catalog_id and file_url as
// required.
constexpr cli::BodyRules kRules{.advertiserIntoBody = false, .required = api::catalog::videoFileRequiredFields};

Status run(cli::Ctx& ctx) {
  // Each entry pairs a body key with a flag value, and per the help a flag wins over the body.
  // advertiser_ids is built as a JSON string list from the repeated --advertiser-id values.
  return cli::runBody(ctx, kRules,
                      {body::text("bc_id", ctx.str(kBcIDOverride)), body::text("catalog_id", ctx.str(kCatalogIDOverride)),
                       body::text("file_url", ctx.str(kFileURL)),
                       {"advertiser_ids", json::Node::stringList(ctx.list(kAdvertiserID))}},
                      api::catalog::UploadCatalogVideoFile, [](const api::catalog::VideoFileSummary& r) {
                        // The note goes to stderr, so only the feed_log_id line reaches stdout;
                        // that ID is what the video log command is polled with.
                        io::errln("video file task started; poll with /catalog/video/log/");
                        gofmt::outf("feed_log_id=%s\n", r.feed_log_id);
                        return Status{};
                      });
}

}  // namespace video_file

QZ_COMMAND(videoFileCmd, {
    .use = "file",
    .short_help = "Upload catalog videos via a CSV file URL (POST /catalog/video/file/)",
    .long_help = video_file::kLong,
    .flags = video_file::kFlags,
    .run = video_file::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
