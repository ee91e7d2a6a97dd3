/*
 * Defines bc advertiser unionpay-info submit. build copies the flags into the submission request
 * and falls back to the session's advertiser when --advertiser-id is empty. cli::Requested sends
 * the request with SubmitAdvertiserUnionpayInfo or, under --dry-run, prints it in plain style.
 * human writes only a note to stderr, because per the help text the outcome is read later from
 * /advertiser/info/.
 */
#include "api/bc/bc.hpp"
#include "cli/runtime.hpp"
#include "core/io.hpp"

namespace qz::cmd::bc {

namespace advertiser_unionpay_submit {

using cli::FlagKind;

constexpr cli::Flag kBcID{.name = "bc-id", .usage = "Business Center ID", .required = true};
constexpr cli::Flag kAdvertiserID{.name = "advertiser-id", .usage = "Ad account ID (default: QUAZEL_ADVERTISER_ID, then the credentials file)"};
constexpr cli::Flag kRepresentativeName{.name = "representative-name", .usage = "Legal representative's name", .required = true};
// An empty value goes into the request unchanged. Per the help text, ID_CARD is the platform's
// default.
constexpr cli::Flag kDocumentType{.name = "representative-document-type", .usage = "ID_CARD (default) / PASSPORT / HK_MACAO_EXIT_ENTRY_PERMIT / TAIWAN_MAINLAND_TRAVEL_PERMIT / HK_MACAO_MAINLAND_TRAVEL_PERMIT"};
constexpr cli::Flag kRepresentativeID{.name = "representative-id", .usage = "Legal representative's document number", .required = true};
// The 12-19 digit length is stated for the user only; build copies the string as given.
constexpr cli::Flag kUnionpayAccount{.name = "unionpay-account", .usage = "UnionPay account number (12-19 digits)", .required = true};
// The 11-digit length is stated for the user only; build copies the string as given.
constexpr cli::Flag kPhone{.name = "representative-phone-number", .usage = "Phone number bound to the UnionPay account (11 digits)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kBcID, &kAdvertiserID, &kRepresentativeName, &kDocumentType,
                                       &kRepresentativeID, &kUnionpayAccount, &kPhone, &cli::kDryRun};

constexpr std::string_view kLong = R"(Submit UnionPay verification for the business license of an ad account.

The caller must be an administrator of the Business Center. After submitting, wait about 20
seconds and read the account's status with the advertiser information endpoint
(/advertiser/info/). While the account is under review only the first submission counts.

Required:
  --bc-id                          Business Center ID
  --representative-name            Legal representative's name
  --representative-id              Legal representative's document number
  --unionpay-account               UnionPay account number (12-19 digits)
  --representative-phone-number    Phone number of the account (11 digits)

Optional:
  --advertiser-id                  Ad account (this command's own flag; default QUAZEL_ADVERTISER_ID,
                                   then the credentials file)
  --representative-document-type   ID_CARD (the platform's default), PASSPORT,
                                   HK_MACAO_EXIT_ENTRY_PERMIT, TAIWAN_MAINLAND_TRAVEL_PERMIT,
                                   HK_MACAO_MAINLAND_TRAVEL_PERMIT

Use --dry-run to print the body and exit without calling the API.

Example:
  qzcli bc advertiser unionpay-info submit --bc-id=7000000000000000001 --advertiser-id=7100000000000000002 \
    --representative-name="Li Lei" --representative-id=110101199001010000 \
    --unionpay-account=6222000000000000000 --representative-phone-number=13800000000)";

constexpr cli::DryRunForm kDry{.flag = cli::kDryRun, .style = cli::DryRunStyle::Plain};

// The session is read only for the advertiser fallback, and every other field is a flag value
// copied verbatim. For example, with no --advertiser-id and settings holding 7100000000000000002,
// advertiser_id becomes 7100000000000000002.
api::bc::AdvertiserUnionpaySubmitRequest build(const cli::Ctx& ctx, const cli::Session& s) {
  return {
      .bc_id = ctx.str(kBcID),
      .advertiser_id = ctx.str(kAdvertiserID).empty() ? s.settings.AdvertiserID : ctx.str(kAdvertiserID),
      .representative_name = ctx.str(kRepresentativeName),
      .representative_document_type = ctx.str(kDocumentType),
      .representative_id = ctx.str(kRepresentativeID),
      .unionpay_account = ctx.str(kUnionpayAccount),
      .representative_phone_number = ctx.str(kPhone),
  };
}

// The request and the summary are both ignored. The note goes to stderr and stdout stays empty.
// The wait of about 20 seconds and the endpoint it names come from the help text: per that text,
// only the first submission counts while the account is under review.
Status human(const api::bc::AdvertiserUnionpaySubmitRequest&, const api::bc::AdvertiserUnionpaySubmitSummary&) {
  io::errln("unionpay verification submitted; wait ~20s and check /advertiser/info/ for status");
  return {};
}

}  // namespace advertiser_unionpay_submit

QZ_COMMAND(advertiserUnionpayInfoSubmitCmd, {
    .use = "submit",
    .short_help = "Submit UnionPay verification for a business license (POST /bc/advertiser/unionpay_info/submit/)",
    .long_help = advertiser_unionpay_submit::kLong,
    .flags = advertiser_unionpay_submit::kFlags,
    .run = cli::Requested<advertiser_unionpay_submit::build, api::bc::SubmitAdvertiserUnionpayInfo,
                          advertiser_unionpay_submit::human, advertiser_unionpay_submit::kDry>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::bc
