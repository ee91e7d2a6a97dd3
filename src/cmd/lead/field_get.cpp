/*
 * Implements 'lead field-get'. call works out whose leads to read and passes the three lead flags
 * unchanged to api::lead::GetFields. human renders the answer as text, and cli::Answered joins the
 * two for the command registered at the bottom. The flags and advertiserUnlessLibrary come from
 * cmd/lead/lead.hpp, which this command shares with 'lead get'.
 */
#include "api/lead/lead.hpp"
#include "cmd/lead/lead.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::lead {

namespace field_get {

constexpr std::string_view kLong = R"(Retrieve the field names of an Instant Form or direct message leads.

The endpoint returns the question keys defined in the form (or collected by the linked
Business Account's direct messages). The returned fields are the keys to look up in the
lead_data of /lead/get/ ('qzcli lead get').

Required:
  --lead-source     INSTANT_FORM or DIRECT_MESSAGE

Conditional (one of):
  --advertiser-id   Global flag: leads under an ad account (resolved from the flag,
                    QUAZEL_ADVERTISER_ID or config)
  --library-id      Leads under a BC form library (find it with /page/library/get/)

  --page-id         Required when --lead-source=INSTANT_FORM; not supported with
                    DIRECT_MESSAGE (find page ids with /page/get/ and business type LEAD_GEN)

Examples:
  qzcli lead field-get --lead-source=INSTANT_FORM --advertiser-id=7100000000000000002 --page-id=7000000000000000001
  qzcli lead field-get --lead-source=DIRECT_MESSAGE --advertiser-id=7100000000000000002
  qzcli lead field-get --lead-source=INSTANT_FORM --library-id=7200000000000000003 --page-id=7000000000000000001)";

Result<core::Answer<api::lead::FieldGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Fails before any request when neither an advertiser nor --library-id is set. With
  // --library-id=7200000000000000003 and an advertiser from config, advertiserID comes back empty,
  // so only LibraryID is sent.
  QZ_TRY_ASSIGN(std::string advertiserID, advertiserUnlessLibrary(ctx, s));
  return api::lead::GetFields(s.client, {.LeadSource = ctx.str(kLeadSource),
                                         .AdvertiserID = advertiserID,
                                         .LibraryID = ctx.str(kLibraryID),
                                         .PageID = ctx.str(kPageID)});
}

Status human(const api::lead::FieldGetResponse& resp) {
  std::string fields;
  // The ", " separator goes only between items: {"name","email"} gives "name, email", and no
  // fields leaves the line as "fields: ".
  for (const std::string& f : resp.fields) fields += (fields.empty() ? "" : ", ") + f;
  gofmt::outf("fields: %s\n", fields);
  // The meta lines appear only when meta_data is present, and page_url gets its own line only when
  // it is non-empty.
  if (const auto& m = resp.meta_data) {
    gofmt::outf("meta: page_id=%s page_name=%q create_time=%s\n", m->page_id, m->page_name, m->create_time);
    if (!m->page_url.empty()) gofmt::outf("page_url: %s\n", m->page_url);
  }
  return {};
}

}  // namespace field_get

QZ_COMMAND(fieldGetCmd, {
    .use = "field-get",
    .short_help = "Get fields of an Instant Form or direct message leads (GET /lead/field/get/)",
    .long_help = field_get::kLong,
    .flags = kFlags,
    .run = cli::Answered<field_get::call, field_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::lead
