/*
 * Lists the form libraries visible to the caller, one page at a time. call sends only the page
 * number and size, with no advertiser ID. human prints one line per library with its advertiser
 * and creation time, plus a paging footer from page_info.
 */
#include "api/page/page.hpp"
#include "cmd/page/page.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::page {

namespace library_get {

// Declared here with a usage that gives no upper bound, while kPage is the same flag that get
// lists.
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the form libraries that the caller has access to.

A form library is a BC-level container for leads. Migrating the leads of an ad account to a
Business Center ('qzcli page library transfer') creates one automatically.

Optional:
  --page        Page number (default 1)
  --page-size   Page size (default 10)

Example:
  qzcli page library get --page-size=50)";

Result<core::Answer<api::page::LibraryGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // There is no advertiser field, which fits the Client access level set below.
  return api::page::GetLibrary(s.client, {.Page = ctx.integer(kPage), .PageSize = ctx.integer(kPageSize)});
}

Status human(const api::page::LibraryGetResponse& resp) {
  return output::PrintList(resp.list, "no form libraries accessible to this token", output::Page(resp.page_info),
                           [](const api::page::Library& l) {
                             // %-30s pads the truncated name to a fixed width, so the advertiser
                             // column lines up across rows.
                             gofmt::outf("%s  %-30s  advertiser=%s  created=%s\n", l.library_id,
                                         output::Truncate(l.library_name, 30), l.advertiser_id, l.create_time);
                           });
}

}  // namespace library_get

QZ_COMMAND(libraryGetCmd, {
    .use = "get",
    .short_help = "List BC form libraries (GET /page/library/get/)",
    .long_help = library_get::kLong,
    .flags = library_get::kFlags,
    .run = cli::Answered<library_get::call, library_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::page
