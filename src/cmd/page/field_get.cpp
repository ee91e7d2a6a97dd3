/*
 * Fetches the form schema of one instant form page and shows its metadata and fields. call sends
 * the advertiser ID and --page-id. human writes the metadata line to stdout when it is present and
 * dumps the raw fields JSON to stderr, so stdout carries at most one line.
 */
#include "api/page/page.hpp"
#include "cmd/page/page.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::page {

namespace field_get {

constexpr cli::Flag kPageID{.name = "page-id", .usage = "Instant Form page ID (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kPageID};

constexpr std::string_view kLong = R"(Return the form schema (fields and metadata) for an Instant Form / lead form.

Required:
  --advertiser-id   Global flag; resolved from flag/env/config
  --page-id         Instant Form page ID (use 'qzcli page get --business-type=LEAD_GEN' to discover)

Example:
  qzcli page field get --page-id=7000000000000000001)";

Result<core::Answer<api::page::FieldGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::page::GetField(s.client, {.AdvertiserID = s.settings.AdvertiserID, .PageID = ctx.str(kPageID)});
}

Status human(const api::page::FieldGetResponse& resp) {
  // The if-with-initializer skips the line when meta_data is absent instead of dereferencing it.
  if (const auto& m = resp.meta_data)
    gofmt::outf("page_id=%s name=%q url=%s created=%s\n", m->page_id, m->page_name, m->page_url, m->create_time);
  if (!resp.fields.empty()) {
    // The fields are not decoded here. Their raw bytes are echoed under a header, and nothing is
    // printed when they are empty.
    io::errln("fields (raw JSON):");
    io::errln(resp.fields.bytes);
  }
  return {};
}

}  // namespace field_get

QZ_COMMAND(fieldGetCmd, {
    .use = "get",
    .short_help = "Get the fields of an Instant Form (GET /page/field/get/)",
    .long_help = field_get::kLong,
    .flags = field_get::kFlags,
    .run = cli::Answered<field_get::call, field_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::page
