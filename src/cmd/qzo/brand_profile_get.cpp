/*
 * Implements "qzo brand-profile get", which lists the brand profiles of a creator-marketplace
 * account. call reads the account ID, an optional ID list and the paging flags into a
 * QcmBrandProfileGetRequest and sends it through GetQcmBrandProfile. human prints one line per
 * profile under a footer that uses the Total paging style.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::qzo {

namespace brand_profile_get {

// When this slice is empty, the help text says every profile is listed; the list is forwarded as
// is.
constexpr cli::Flag kBrandProfileIDs{.name = "brand-profile-ids", .kind = cli::FlagKind::StringSlice,
                                     .usage = "Brand Profile IDs (max 20)"};
constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = cli::FlagKind::Int, .usage = "Page size 1-100 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kAccountID, &kBrandProfileIDs, &kPage, &kPageSize};

constexpr std::string_view kLong = R"(List the Brand Profiles of a QZO Creator Marketplace account.

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)

Optional:
  --brand-profile-ids    Brand Profile IDs, at most 20 (none lists all)
  --page                 Page number (default 1)
  --page-size            Page size 1-100 (default 10)

Example:
  qzcli qzo brand-profile get --qzo-qcm-account-id=123 --page-size=20)";

// The account comes from the shared kAccountID flag, not from session settings.
Result<core::Answer<api::qzo::QcmBrandProfileGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::qzo::QcmBrandProfileGetRequest req{.QZOQCMAccountID = ctx.str(kAccountID),
                                          .BrandProfileIDs = ctx.list(kBrandProfileIDs),
                                          .Page = ctx.integer(kPage),
                                          .PageSize = ctx.integer(kPageSize)};
  return api::qzo::GetQcmBrandProfile(s.client, req);
}

// The industry column uses IndustryName() rather than the raw brand_industry_id field, unlike the
// create command's output. Paging::Total selects the footer variant used by the other qzo list
// commands.
Status human(const api::qzo::QcmBrandProfileGetResponse& r) {
  return output::PrintList(r.brands, "no brand profiles found", output::Page(r.page_info, output::Paging::Total),
                           [](const api::qzo::QcmBrandProfile& b) {
                             gofmt::outf("%s  %s  industry=%s  site=%s\n", b.brand_profile_id, b.brand_name,
                                         b.IndustryName(), b.brand_website);
                           });
}

}  // namespace brand_profile_get

// Client access, like the other qzo commands in this document.
QZ_COMMAND(qcmBrandProfileGetCmd, {
    .use = "get",
    .short_help = "List Brand Profiles (GET /qzo/qcm/brand/profile/get/)",
    .long_help = brand_profile_get::kLong,
    .flags = brand_profile_get::kFlags,
    .run = cli::Answered<brand_profile_get::call, brand_profile_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
