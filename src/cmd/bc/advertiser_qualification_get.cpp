/*
 * Defines bc advertiser qualification-get. call builds the paged request for the Business Center,
 * attaches a verified filter only when --verified was given, and sends the request with
 * GetAdvertiserQualifications. human prints one line per qualification through output::PrintList,
 * or a fixed message when the list is empty, with paging from page_info. cli::Answered binds call
 * and human into the command's run.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"
#include "core/listing.hpp"

namespace qz::cmd::bc {

namespace advertiser_qualification_get {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kVerified{.name = "verified", .kind = FlagKind::Bool, .usage = "Only verified (true) or unverified (false) qualifications; sent only when given"};
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (platform default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-100 (platform default 10)"};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kVerified, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the qualifications of a Business Center that can be reused when creating ad accounts.

A returned qualification_id can stand in the body of 'qzcli bc advertiser create' instead of
new documents.

Required:
  --bc-id       Business Center ID

Optional:
  --verified    true: verified qualifications only; false: unverified only
  --page        Page number (default 1)
  --page-size   Page size 1-100 (default 10)

Example:
  qzcli bc advertiser qualification-get --bc-id=7000000000000000001 --verified)";

Result<core::Answer<api::bc::AdvertiserQualificationGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Page and PageSize are copied from the flags whether or not they were given. The 1-100 range
  // and the defaults of 1 and 10 in the usage text belong to the platform and are not checked
  // here.
  api::bc::AdvertiserQualificationGetRequest req{
      .BcID = ctx.str(kBcID),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // givenBool yields a value only when --verified appears, and then both values become a filter.
  // --verified=false asks for unverified qualifications only, while leaving the flag out sends no
  // filter and lists all of them.
  if (auto verified = cli::givenBool(ctx, kVerified)) req.Filtering = api::bc::AdvertiserQualificationFilter{.verified = verified};
  return api::bc::GetAdvertiserQualifications(s.client, req);
}

Status human(const api::bc::AdvertiserQualificationGetResponse& resp) {
  return output::PrintList(resp.qualifications, "no qualifications under this BC", output::Page(resp.page_info),
                           [](const api::bc::QualificationInfo& q) {
                             // The status is padded to 9 columns. linked_advertiser_count is cast
                             // to int64_t before it is formatted with %d.
                             gofmt::outf("%s  %-9s  %s  region=%s  owner=%s  linked=%d  %s\n", q.qualification_id, q.status,
                                         q.company_name, q.region_code, q.owner_advertiser_id,
                                         int64_t(q.linked_advertiser_count), q.company_name);
                           });
}

}  // namespace advertiser_qualification_get

QZ_COMMAND(advertiserQualificationGetCmd, {
    .use = "qualification-get",
    .short_help = "Get reusable qualifications in a BC (GET /bc/advertiser/qualification/get/)",
    .long_help = advertiser_qualification_get::kLong,
    .flags = advertiser_qualification_get::kFlags,
    .run = cli::Answered<advertiser_qualification_get::call, advertiser_qualification_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
