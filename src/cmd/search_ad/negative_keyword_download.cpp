/*
 * Defines `search-ad negative-keyword download`, which fetches one campaign's or ad group's
 * negative keywords as a spreadsheet file. Unlike its sibling commands it has its own run: it
 * opens a session, calls DownloadNegativeKeywords with the --out path, and hands the result to
 * download::writeRequiredOut along with a summary line. The command has no --dry-run flag.
 */
#include "api/search_ad/search_ad.hpp"
#include "cli/runtime.hpp"
#include "cmd/search_ad/search_ad.hpp"
#include "core/download.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::search_ad {

namespace negative_keyword_download {

// Required. '-' selects stdout, and the same path is passed to the API call and to the final
// write.
constexpr cli::Flag kOut{.name = "out", .usage = "Output path; '-' = stdout (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kObjectType, &kObjectID, &kOut};

constexpr std::string_view kLong = R"(Download the negative keyword list of one campaign or ad group as an .xlsx spreadsheet
with the columns keyword, keyword_name and match_type.

Required:
  --object-type   CAMPAIGN or ADGROUP
  --object-id     Campaign ID or ad group ID
  --out           Output path; '-' writes the file's bytes to stdout

An API error answer arrives as a JSON envelope and is reported as the API error.

Example:
  qzcli search-ad negative-keyword download --object-type=CAMPAIGN --object-id=123 --out=negative.xlsx)";

Status run(cli::Ctx& ctx) {
  // The session is opened first, so a failure to open returns before any request is made.
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const std::string& out = ctx.str(kOut);
  // The API call receives out as well as the object flags, and its result r supplies the byte
  // count used in the message below.
  QZ_TRY_ASSIGN(auto r, api::search_ad::DownloadNegativeKeywords(s.client, s.settings.AdvertiserID,
                                                                 ctx.str(kObjectType), ctx.str(kObjectID), out));
  // The summary line is built in advance from the flags, the path and r.bytes, then given together
  // with ctx.human(); writeRequiredOut decides what reaches the user.
  return download::writeRequiredOut(
      out, r, ctx.human(),
      gofmt::sprintf("saved negative keywords for %s %s -> %s (%d bytes)", ctx.str(kObjectType), ctx.str(kObjectID),
                     out, r.bytes));
}

}  // namespace negative_keyword_download

QZ_COMMAND(negativeKeywordDownloadCmd, {
    .use = "download",
    .short_help = "Download negative keywords as xlsx (GET /search_ad/negative_keyword/download/)",
    .long_help = negative_keyword_download::kLong,
    .flags = negative_keyword_download::kFlags,
    .run = negative_keyword_download::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::search_ad
