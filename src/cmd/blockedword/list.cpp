/*
 * Lists an ad account's blocked words one page at a time. call sends the session's advertiser ID
 * and the two paging flags through api::blockedword::List. human prints each word's bw_content on
 * its own line, with a page footer built from page_info.
 */
#include "api/blockedword/blockedword.hpp"
#include "cli/runtime.hpp"
#include "cmd/blockedword/blockedword.hpp"
#include "core/io.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::blockedword {

namespace list {

constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
// The page-size limit here is 500, unlike the 50 used by the Business Center list commands;
// nothing in this file checks it.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-500 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kPage, &kPageSize};

constexpr std::string_view kLong = R"(Get the list of blocked words for an ad account.

Required:
  --advertiser-id   Resolved from --advertiser-id / QUAZEL_ADVERTISER_ID / config
Optional:
  --page            Page number, at least 1 (default 1)
  --page-size       Page size 1-500 (default 10)

Example:
  qzcli blockedword list --page-size=100)";

Result<core::Answer<api::blockedword::ListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The paging values are forwarded as read, and the advertiser ID comes from the session rather
  // than from a flag.
  return api::blockedword::List(s.client, s.settings.AdvertiserID, ctx.integer(kPage), ctx.integer(kPageSize));
}

Status human(const api::blockedword::ListResponse& resp) {
  // output::kNoHint is passed where other commands give an empty-list message. Each line holds
  // only the word itself, with no ID or status.
  return output::PrintList(resp.list, output::kNoHint, output::Page(resp.page_info),
                           [&](const auto& w) { io::outln(w.bw_content); });
}

}  // namespace list

QZ_COMMAND(listCmd, {
    .use = "list",
    .short_help = "List blocked words for an ad account (GET /blockedword/list/)",
    .long_help = list::kLong,
    .flags = list::kFlags,
    .run = cli::Answered<list::call, list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::blockedword
