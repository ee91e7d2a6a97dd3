/*
 * Implements `report task download`, which opens a client session, fetches the result of a
 * finished async report task and then branches on the kind of answer. A CSV answer goes straight
 * to stdout or to --out. A JSON answer that carries a download_url is followed into --out, but
 * only with --fetch. Without --out it is shown instead: raw in machine mode, or as key=value lines
 * with --human.
 */
#include "api/report/report.hpp"
#include "cli/runtime.hpp"
#include "core/download.hpp"
#include "core/fetch.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/output.hpp"

namespace qz::cmd::report {

namespace task_download {

constexpr cli::Flag kTaskID{.name = "task-id", .usage = "Async task ID (the task must have reached SUCCESS)", .required = true};
constexpr cli::Flag kOut{.name = "out", .usage = "File to write the report bytes to"};
constexpr cli::Flag kFetch{.name = "fetch", .kind = cli::FlagKind::Bool, .usage = "Follow download_url of a JSON answer and write what it returns to --out"};
constexpr const cli::Flag* kFlags[] = {&kTaskID, &kOut, &kFetch};

constexpr std::string_view kLong = R"(Download the result of an asynchronous report task that reached SUCCESS.

The answer depends on the output format chosen at creation:
  CSV_STRING (default)            the CSV bytes themselves: written to stdout, or to --out
  CSV_DOWNLOAD / XLSX_DOWNLOAD    a JSON answer with a signed download_url, valid for one
                                  hour: printed, or with --out and --fetch followed by this
                                  command and written to --out

Required:
  --task-id         Task ID returned by 'report task create'
  --advertiser-id   Global flag (also resolves from env/config)

Optional:
  --out FILE        Write the report to FILE (mode 0644); an existing FILE is replaced only
                    when the download succeeds
  --fetch           With --out: follow download_url (http/https only)

Examples:
  qzcli report task download --task-id=7123456789 > report.csv
  qzcli report task download --task-id=7123456789 --out=report.xlsx --fetch)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const std::string& out = ctx.str(kOut);
  // The --out path is passed to DownloadTask as well as used below, and any error from this call
  // ends the command before anything is written.
  QZ_TRY_ASSIGN(auto r, api::report::DownloadTask(s.client, {s.settings.AdvertiserID, ctx.str(kTaskID)}, out));
  if (r.IsCSV) return download::writeOptionalOut(out, r.CSV);
  // A JSON answer with no decoded body falls back to empty fields. Under --out that ends in the
  // missing download_url error, and in human mode it prints blank values.
  const api::report::DownloadJSONData data = r.JSON.value_or(api::report::DownloadJSONData{});
  if (!out.empty()) {
    // With --out but without --fetch, the command fails instead of writing the JSON answer into
    // the file.
    if (!ctx.boolean(kFetch)) return fail("output_format is CSV_DOWNLOAD/XLSX_DOWNLOAD: pass --fetch to follow download_url and write to --out");
    if (data.download_url.empty()) return fail("response missing download_url");
    QZ_TRY_ASSIGN(int64_t n, core::FetchToFile(data.download_url, out));
    // The byte count goes to stderr, which keeps stdout free of anything but report data.
    gofmt::errf("fetched %d bytes from download_url to %s\n", n, out);
    return {};
  }
  if (!ctx.human()) return output::PrintRawJSON(r.Raw);
  gofmt::outf("output_format=%s\nfile_name=%s\ndownload_url=%s\n", data.output_format, data.file_name, data.download_url);
  io::errln("tip: pass --out=FILE --fetch to download the file directly");
  return {};
}

}  // namespace task_download

QZ_COMMAND(taskDownloadCmd, {
    .use = "download",
    .short_help = "Download an async report task result (GET /report/task/download/)",
    .long_help = task_download::kLong,
    .flags = task_download::kFlags,
    .run = task_download::run,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::report
