/*
 * Implements "qzo brand-profile create". build copies five string flags into a
 * QcmBrandProfileCreateRequest. cli::Requested chains build, CreateQcmBrandProfile and human, and
 * kDry configures the dry-run path. kAccountID and kDryRun are shared flag definitions from
 * cmd/qzo/qzo.hpp, so their names and behaviour match the other qzo commands.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace brand_profile_create {

constexpr cli::Flag kBrandName{.name = "brand-name", .usage = "Brand name (max 60 characters)", .required = true};
constexpr cli::Flag kBrandIndustryID{.name = "brand-industry-id", .usage = "Brand industry ID", .required = true};
constexpr cli::Flag kBrandWebsite{.name = "brand-website", .usage = "Brand website (https://...)", .required = true};
constexpr cli::Flag kLogoURL{
    .name = "logo-url", .usage = "Square JPG, PNG or GIF logo, at most 5 MB", .required = true};
// kAccountID and kDryRun are not defined here; they are the shared qzo flags declared in
// cmd/qzo/qzo.hpp.
constexpr const cli::Flag* kFlags[] = {&kAccountID, &kBrandName, &kBrandIndustryID, &kBrandWebsite, &kLogoURL, &kDryRun};

constexpr std::string_view kLong = R"(Create a Brand Profile in a QZO Creator Marketplace account.

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)
  --brand-name           Brand name, at most 60 characters
  --brand-industry-id    Brand industry ID
  --brand-website        Website address beginning with https://
  --logo-url             A square JPG, PNG or GIF logo of at most 5 MB

The name, industry and logo cannot be changed later.

Example:
  qzcli qzo brand-profile create --qzo-qcm-account-id=123 --brand-name=Acme --brand-industry-id=290100 \
    --brand-website=https://acme.example --logo-url=https://acme.example/logo.png)";

// Ties dry-run handling to the shared kDryRun flag, using the Plain output style.
constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};

// The session is unused because every field comes from flags. The industry ID is sent as a string,
// just as it was typed.
api::qzo::QcmBrandProfileCreateRequest build(const cli::Ctx& ctx, const cli::Session&) {
  return {.qzo_qcm_account_id = ctx.str(kAccountID),
          .brand_name = ctx.str(kBrandName),
          .brand_industry_id = ctx.str(kBrandIndustryID),
          .brand_website = ctx.str(kBrandWebsite),
          .logo_url = ctx.str(kLogoURL)};
}

// A short confirmation goes to stderr and the record line to stdout, so scripts reading stdout see
// only the profile data.
Status human(const api::qzo::QcmBrandProfileCreateRequest&, const api::qzo::QcmBrandProfileCreateResponse& r) {
  gofmt::errf("brand profile created: %s\n", r.brand_profile_id);
  gofmt::outf("%s  %s  industry=%s  site=%s\n", r.brand_profile_id, r.brand_name, r.brand_industry_id, r.brand_website);
  return {};
}

}  // namespace brand_profile_create

QZ_COMMAND(qcmBrandProfileCreateCmd, {
    .use = "create",
    .short_help = "Create a Brand Profile (POST /qzo/qcm/brand/profile/create/)",
    .long_help = brand_profile_create::kLong,
    .flags = brand_profile_create::kFlags,
    .run = cli::Requested<brand_profile_create::build, api::qzo::CreateQcmBrandProfile, brand_profile_create::human, brand_profile_create::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
