/*
 * Implements 'lead get'. call builds the same request shape as 'lead field-get' and sends it
 * through api::lead::Get. human prints the lead's metadata and then each lead_data answer, and
 * cli::Answered pairs the two for the command registered below. Both commands share kFlags and
 * advertiserUnlessLibrary from cmd/lead/lead.hpp.
 */
#include "api/lead/lead.hpp"
#include "cmd/lead/lead.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::lead {

namespace get {

constexpr std::string_view kLong = R"(Retrieve a single lead's data — both the answers (lead_data, dynamic keys)
and its metadata (lead id, campaign, ad group and ad references, create time).

Pair it with 'qzcli lead field-get' to discover the dynamic keys of lead_data.

Required:
  --lead-source     INSTANT_FORM or DIRECT_MESSAGE

Conditional (one of):
  --advertiser-id   Global flag: leads under an ad account (resolved from the flag,
                    QUAZEL_ADVERTISER_ID or config)
  --library-id      Leads under a BC form library

  --page-id         Required when --lead-source=INSTANT_FORM; not supported with DIRECT_MESSAGE

Examples:
  qzcli lead get --lead-source=INSTANT_FORM --advertiser-id=7100000000000000002 --page-id=7000000000000000001
  qzcli lead get --lead-source=DIRECT_MESSAGE --advertiser-id=7100000000000000002)";

Result<core::Answer<api::lead::GetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // In library mode no advertiser is sent, even when one resolves; with neither set, the command
  // fails here.
  QZ_TRY_ASSIGN(std::string advertiserID, advertiserUnlessLibrary(ctx, s));
  return api::lead::Get(s.client, {.LeadSource = ctx.str(kLeadSource),
                                   .AdvertiserID = advertiserID,
                                   .LibraryID = ctx.str(kLibraryID),
                                   .PageID = ctx.str(kPageID)});
}

Status human(const api::lead::GetResponse& resp) {
  if (const auto& m = resp.meta_data) {
    gofmt::outf("lead_id=%s source=%s page_id=%s create_time=%s\n", m->lead_id, m->lead_source, m->page_id,
                m->create_time);
    // Each reference is printed as id/name, e.g. campaign=123/Spring.
    gofmt::outf("  campaign=%s/%s adgroup=%s/%s ad=%s/%s\n", m->campaign_id, m->campaign_name, m->adgroup_id,
                m->adgroup_name, m->ad_id, m->ad_name);
  }
  if (!resp.lead_data.empty()) {
    io::outln("lead_data:");
    for (const auto& [key, value] : resp.lead_data) {
      // Each value is raw JSON and is compacted to a single line. A value that fails to compact
      // ends the rendering with that error, after the lines already printed.
      QZ_TRY_ASSIGN(std::string compact, json::compact(value.bytes, true));
      gofmt::outf("  %s = %s\n", key, compact);
    }
  }
  return {};
}

}  // namespace get

QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "Get an Instant Form lead or a direct message lead (GET /lead/get/)",
    .long_help = get::kLong,
    .flags = kFlags,
    .run = cli::Answered<get::call, get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::lead
