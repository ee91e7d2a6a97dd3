/*
 * Searches the creator marketplace with filters and prints one line per matching creator, with
 * paging details. Each filter is a flag, and call reads it into a QcmCreatorDiscoverRequest with
 * the reader that fits its kind: ctx.str for single values, ctx.list for comma-separated
 * StringSlice flags, givenNumber for Float64 bounds and ctx.integer for paging.
 * GetQcmCreatorDiscover sends the request on the session's client, and human formats the answer
 * through output::PrintList. The command entry joins call and human with cli::Answered.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::qzo {

namespace creator_discover {

using cli::FlagKind;

// Required and read as a list, so --country-codes=US,CA reaches the request as two codes.
constexpr cli::Flag kCountryCodes{.name = "country-codes", .kind = FlagKind::StringSlice,
                                  .usage = "Creator countries, from one regional group (e.g. US,CA)", .required = true};
// Meant only for a US-only country list; the value is passed on whatever --country-codes holds.
constexpr cli::Flag kStateProvinces{.name = "state-provinces", .kind = FlagKind::StringSlice,
                                    .usage = "States (only when --country-codes is US alone)"};
// Label IDs come from qcm category-label with --label-type=SEARCH, per the long help; the cap of
// 100 appears only in the usage text.
constexpr cli::Flag kContentLabelIDs{.name = "content-label-ids", .kind = FlagKind::StringSlice,
                                     .usage = "Content label IDs (max 100)"};
constexpr cli::Flag kIndustryLabelIDs{.name = "industry-label-ids", .kind = FlagKind::StringSlice,
                                      .usage = "Industry label IDs (max 100)"};
// Float64 bounds like this one go through givenNumber in call, so leaving the flag out and passing
// 0 reach the request differently.
constexpr cli::Flag kMinFollowers{.name = "min-followers", .kind = FlagKind::Float64, .usage = "Minimum followers"};
constexpr cli::Flag kMaxFollowers{.name = "max-followers", .kind = FlagKind::Float64, .usage = "Maximum followers"};
constexpr cli::Flag kLanguages{.name = "languages", .kind = FlagKind::StringSlice, .usage = "Language codes"};
constexpr cli::Flag kMinCreatorPrice{.name = "min-creator-price", .kind = FlagKind::Float64,
                                     .usage = "Minimum starting price of the creator"};
constexpr cli::Flag kMaxCreatorPrice{.name = "max-creator-price", .kind = FlagKind::Float64,
                                     .usage = "Maximum starting price of the creator"};
constexpr cli::Flag kCreatorPriceCurrency{.name = "creator-price-currency", .usage = "Price currency (USD)"};
constexpr cli::Flag kMinAvgViews{.name = "min-avg-views", .kind = FlagKind::Float64, .usage = "Minimum average views"};
constexpr cli::Flag kMaxAvgViews{.name = "max-avg-views", .kind = FlagKind::Float64, .usage = "Maximum average views"};
constexpr cli::Flag kMinMedianViews{.name = "min-median-views", .kind = FlagKind::Float64,
                                    .usage = "Minimum median views"};
constexpr cli::Flag kMaxMedianViews{.name = "max-median-views", .kind = FlagKind::Float64,
                                    .usage = "Maximum median views"};
// Engagement is a fraction, so a 5% floor is written --min-engagement-rate=0.05, as in the help
// example.
constexpr cli::Flag kMinEngagementRate{.name = "min-engagement-rate", .kind = FlagKind::Float64,
                                       .usage = "Minimum engagement rate (a fraction 0-1)"};
constexpr cli::Flag kMaxEngagementRate{.name = "max-engagement-rate", .kind = FlagKind::Float64,
                                       .usage = "Maximum engagement rate (a fraction 0-1)"};
constexpr cli::Flag kFollowerCountryCodes{.name = "follower-country-codes", .kind = FlagKind::StringSlice,
                                          .usage = "Countries of the followers"};
// A single string, one of the listed codes, sent as typed.
constexpr cli::Flag kFollowerGenderRatio{.name = "follower-gender-ratio",
                                         .usage = "FEMALE_50 / FEMALE_60 / FEMALE_70 / MALE_50 / MALE_60 / MALE_70"};
constexpr cli::Flag kFollowerAge{.name = "follower-age", .usage = "18-24 / 25-34 / 35-44 / 45-54 / 55+"};
constexpr cli::Flag kKeywordSearch{.name = "keyword-search", .usage = "Fuzzy keyword (max 100 characters)"};
constexpr cli::Flag kSortField{.name = "sort-field", .usage = "RELEVANCE / FOLLOWERS / MEDIAN_VIEWS / ENGAGEMENT_RATE"};
constexpr cli::Flag kSortOrder{.name = "sort-order", .usage = "ASC / DESC"};
// Page and page size are plain Int flags read with ctx.integer, not givenNumber; the defaults of 1
// and 24 are the ones the usage text names.
constexpr cli::Flag kPage{.name = "page", .kind = FlagKind::Int, .usage = "Page number (default 1)"};
constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-200 (default 24)"};

// kAccountID is the marketplace account flag shared with the other qcm commands and supplies
// --qzo-qcm-account-id; the rest are declared above.
constexpr const cli::Flag* kFlags[] = {
    &kAccountID,        &kCountryCodes,       &kStateProvinces,   &kContentLabelIDs,    &kIndustryLabelIDs,
    &kMinFollowers,     &kMaxFollowers,       &kLanguages,        &kMinCreatorPrice,    &kMaxCreatorPrice,
    &kCreatorPriceCurrency, &kMinAvgViews,    &kMaxAvgViews,      &kMinMedianViews,     &kMaxMedianViews,
    &kMinEngagementRate, &kMaxEngagementRate, &kFollowerCountryCodes, &kFollowerGenderRatio, &kFollowerAge,
    &kKeywordSearch,    &kSortField,          &kSortOrder,        &kPage,               &kPageSize,
};

constexpr std::string_view kLong = R"(Search the creator marketplace for creators that match a set of filters. The
handles in the answer feed `qzcli qzo qcm creator-public` and `creator-status`.

Token: an access token authorized by the creator marketplace account.

Required:
  --qzo-qcm-account-id   The marketplace account (from `qzcli qzo oauth2 qcm`)
  --country-codes        Creator countries, from one regional group

Optional filters:
  --state-provinces                          States (only when the countries are US alone)
  --content-label-ids, --industry-label-ids  At most 100 each
                                             (`qzcli qzo qcm category-label --label-type=SEARCH`)
  --languages                                Language codes
  --min-followers, --max-followers
  --min-creator-price, --max-creator-price   The creator's starting price
  --creator-price-currency                   USD
  --min-avg-views, --max-avg-views
  --min-median-views, --max-median-views
  --min-engagement-rate, --max-engagement-rate   A fraction 0 to 1
  --follower-country-codes
  --follower-gender-ratio   FEMALE_50, FEMALE_60, FEMALE_70, MALE_50, MALE_60 or MALE_70
  --follower-age            18-24, 25-34, 35-44, 45-54 or 55+
  --keyword-search          Fuzzy keyword, at most 100 characters
  --sort-field              RELEVANCE, FOLLOWERS, MEDIAN_VIEWS or ENGAGEMENT_RATE
  --sort-order              ASC or DESC
  --page, --page-size       Page size 1-200 (default 24)

The number filters are sent only when their flag is given (a given 0 is sent).

Example:
  qzcli qzo creator-discover --qzo-qcm-account-id=123 --country-codes=US,CA --min-followers=10000 \
    --min-engagement-rate=0.05 --sort-field=FOLLOWERS --sort-order=DESC)";

// Builds the request from every flag, sends it, and returns whatever GetQcmCreatorDiscover
// returns, either the decoded answer or its failure.
Result<core::Answer<api::qzo::QcmCreatorDiscoverResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Wraps cli::givenNumber so each numeric field is one short call. Per the long help, a bound is
  // sent only when its flag was given: --min-followers=0 is still sent, while an absent
  // --min-followers is not.
  auto given = [&ctx](cli::FlagKey f) { return cli::givenNumber(ctx, f); };
  // Each string and list filter is read whether or not its flag was given; only the numeric bounds
  // tell absence apart.
  api::qzo::QcmCreatorDiscoverRequest req{
      .QZOQCMAccountID = ctx.str(kAccountID),
      .CountryCodes = ctx.list(kCountryCodes),
      .StateProvinces = ctx.list(kStateProvinces),
      .ContentLabelIDs = ctx.list(kContentLabelIDs),
      .IndustryLabelIDs = ctx.list(kIndustryLabelIDs),
      .MinFollowers = given(kMinFollowers),
      .MaxFollowers = given(kMaxFollowers),
      .Languages = ctx.list(kLanguages),
      .MinCreatorPrice = given(kMinCreatorPrice),
      .MaxCreatorPrice = given(kMaxCreatorPrice),
      .CreatorPriceCurrency = ctx.str(kCreatorPriceCurrency),
      .MinAvgViews = given(kMinAvgViews),
      .MaxAvgViews = given(kMaxAvgViews),
      .MinMedianViews = given(kMinMedianViews),
      .MaxMedianViews = given(kMaxMedianViews),
      .MinEngagementRate = given(kMinEngagementRate),
      .MaxEngagementRate = given(kMaxEngagementRate),
      .FollowerCountryCodes = ctx.list(kFollowerCountryCodes),
      .FollowerGenderRatio = ctx.str(kFollowerGenderRatio),
      .FollowerAge = ctx.str(kFollowerAge),
      .KeywordSearch = ctx.str(kKeywordSearch),
      .SortField = ctx.str(kSortField),
      .SortOrder = ctx.str(kSortOrder),
      .Page = ctx.integer(kPage),
      .PageSize = ctx.integer(kPageSize),
  };
  // Sends through the session's client and passes the Result back unchanged.
  return api::qzo::GetQcmCreatorDiscover(s.client, req);
}

// Prints one line per creator, or the message no creators returned when the list is empty. Paging
// comes from page_info in the Total style.
Status human(const api::qzo::QcmCreatorDiscoverResponse& r) {
  return output::PrintList(r.creators, "no creators returned", output::Page(r.page_info, output::Paging::Total),
                           [](const api::qzo::QcmDiscoveredCreator& c) {
                             // Prints the handle first, then the display name left-aligned in 25
                             // columns, then the counts. Handle alice with display name Alice
                             // prints alice, two spaces, Alice padded with 20 spaces, two more
                             // spaces, then followers=.
                             gofmt::outf("%s  %-25s  followers=%d  videos=%d  likes=%d\n", c.handle_name,
                                         c.display_name, c.followers_count, c.videos_count, c.likes_count);
                           });
}

}  // namespace creator_discover

// Registered as creator-discover with client access; cli::Answered pairs call with human.
QZ_COMMAND(qcmCreatorDiscoverCmd, {
    .use = "creator-discover",
    .short_help = "Discover QZO creators (GET /qzo/qcm/creator/discover/)",
    .long_help = creator_discover::kLong,
    .flags = creator_discover::kFlags,
    .run = cli::Answered<creator_discover::call, creator_discover::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
