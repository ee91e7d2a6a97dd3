/*
 * Builds the diagnosis command group, which has two subcommands that each make a single GET
 * request and print the answer. search-health sends an ad group ID, a list of ad IDs, or both, and
 * prints one overall block followed by one line per keyword_relevance entry. get sends an optional
 * filter of ad group IDs and issue categories, then walks results, suggestions and their three
 * per-category lists, printing a row for each issue. In both subcommands call builds the request
 * from the advertiser ID and the flags, and human only formats a decoded response.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace diagnosis {

using cli::FlagKind;

namespace search_health {

constexpr cli::Flag kAdgroupID{.name = "adgroup-id", .usage = "Search-ads ad group ID (or use --ad-ids)"};
constexpr cli::Flag kAdIDs{.name = "ad-ids", .kind = FlagKind::StringSlice,
                           .usage = "Search-ads ad IDs, at most 50, all of one ad group (or use --adgroup-id)"};
constexpr const cli::Flag* kFlags[] = {&kAdgroupID, &kAdIDs};

constexpr std::string_view kLong = R"(Diagnose the health of a search-ads ad group or of its ads.

The answer has three parts:
  search_volume       keyword search volume: HIGH / MEDIUM / LOW / INVALID
  keyword_relevance   per ad: RELEVANT / PARTIALLY_RELEVANT / IRRELEVANT / TO_BE_CALCULATED,
                      with the relevant and irrelevant keywords
  bid_budget          bid and budget status, with an optional suggested_value

Give exactly one of the two inputs. When both are given both are sent, and the platform ignores
the ad group ID. Search ads only: Auvana and feed ad groups carry no meaningful data.

Inputs (one of):
  --adgroup-id   search-ads ad group ID
  --ad-ids       search-ads ad IDs (at most 50, all of one ad group)

Examples:
  qzcli tool diagnosis search-health --adgroup-id=1790000000000001
  qzcli tool diagnosis search-health --ad-ids=1790000000000011,1790000000000012 --human)";

// Both inputs go into the request as read, even when one of them is empty. call does not check
// that exactly one was given, so the ad group ID and the ad IDs can be sent together.
Result<core::Answer<api::tool::DiagnosisSearchHealthResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::tool::DiagnosisSearchHealthRequest req{.AdvertiserID = s.settings.AdvertiserID,
                                              .AdgroupID = ctx.str(kAdgroupID),
                                              .AdIDs = ctx.list(kAdIDs)};
  return api::tool::GetDiagnosisSearchHealth(s.client, req);
}

// Prints the overall status first, then the search volume and keyword counts, then the bid/budget
// line, and finally one line per keyword_relevance entry.
Status human(const api::tool::DiagnosisSearchHealthResponse& r) {
  gofmt::outf("overall: %s\n", r.search_health_status);
  gofmt::outf("search_volume: %s  monthly=%d  total_keywords=%d  relevant=%d\n", r.search_volume.diagnosis_result,
              r.search_volume.total_monthly_searches, r.total_keyword_count, r.total_relevant_keyword_count);
  // The bid/budget line is built in pieces. The suggested value is appended only when it is
  // non-empty, and the line is then closed by a separate newline write so that both cases end the
  // same way.
  gofmt::outf("bid_budget: %s  bid_suggestion=%s", r.bid_budget.bid_budget_status, r.bid_budget.bid_suggestion_status);
  if (!r.bid_budget.suggested_value.empty()) gofmt::outf("  suggested=%s", r.bid_budget.suggested_value);
  io::out("\n");
  io::outln("keyword_relevance:");
  for (const auto& k : r.keyword_relevance) {
    // An entry without an ad_id is labelled by its ad group, so an empty ad_id with adgroup_id 17
    // prints as "adgroup=17". An entry with an ad_id prints the bare ID.
    const std::string target = k.ad_id.empty() ? "adgroup=" + k.adgroup_id : k.ad_id;
    gofmt::outf("  %s  %s  relevant=%d %v  irrelevant=%d %v\n", target, k.keyword_relevance_status,
                k.relevant_keyword_count, k.relevant_keywords, k.irrelevant_keyword_count, k.irrelevant_keywords);
  }
  return {};
}

}  // namespace search_health

namespace get {

constexpr cli::Flag kAdgroupIDs{.name = "adgroup-ids", .kind = FlagKind::StringSlice,
                                .usage = "Up to 20 ad group IDs to scope the diagnosis"};
constexpr cli::Flag kIssueCategory{.name = "issue-category", .kind = FlagKind::StringSlice,
                                   .usage = "CREATIVE / BID_AND_BUDGET / EVENT_TRACK (default: all)"};
constexpr const cli::Flag* kFlags[] = {&kAdgroupIDs, &kIssueCategory};

constexpr std::string_view kLong = R"(Get the platform's diagnoses (issues with suggestions) for the advertiser's active ad
groups. Ad groups without suggestions are not returned.

Optional (sent as the JSON filtering parameter):
  --adgroup-ids      up to 20 ad group IDs
  --issue-category   one or more of CREATIVE / BID_AND_BUDGET / EVENT_TRACK (default: all)

Answer: results[] per ad group with diagnosis.diagnosis_time and diagnosis.suggestions[], each
holding three lists:
  creative         NOBGM / VIDEO_LENGTH / VIDEO_RESOLUTION
  bid_and_budget   SUGGEST_BID / SUGGEST_BUDGET / NOBID_SWITCH / BID_EDR / BUDGET_EDR
  event_track      PIXEL
A BID_EDR suggestion carries 9 sets of bid_edr_info (bid changes from -10% to +30% in steps of
5%); a BUDGET_EDR suggestion carries 15 sets of budget_edr_info (budget changes from -20% to
+50% in steps of 5%).

Examples:
  qzcli tool diagnosis get
  qzcli tool diagnosis get --adgroup-ids=1790000000000001,1790000000000002 --issue-category=BID_AND_BUDGET --human)";

// The filter is attached only when at least one of the two lists is non-empty, so a plain
// "diagnosis get" sends no filter at all. --issue-category=CREATIVE on its own gives a filter with
// an empty adgroup_ids list and issue_category {CREATIVE}. The lists are forwarded without
// checking the 20-ID limit named in the usage text.
Result<core::Answer<api::tool::DiagnosisGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::tool::DiagnosisGetRequest req{.AdvertiserID = s.settings.AdvertiserID};
  const auto& adgroups = ctx.list(kAdgroupIDs);
  const auto& categories = ctx.list(kIssueCategory);
  if (!adgroups.empty() || !categories.empty())
    req.Filter = api::tool::DiagnosisFilter{.adgroup_ids = adgroups, .issue_category = categories};
  return api::tool::GetDiagnosis(s.client, req);
}

// An empty results list is not treated as a failure: a note goes to the error stream and the
// status is still success.
Status human(const api::tool::DiagnosisGetResponse& resp) {
  const auto& results = resp.results;
  if (results.empty()) {
    io::errln("no diagnoses (no active ad groups have suggestions)");
    return {};
  }
  for (const auto& r : results) {
    gofmt::outf("%s  %s  diagnosed_at=%s\n", r.adgroup_id, r.adgroup_name, r.diagnosis.diagnosis_time);
    for (const auto& sug : r.diagnosis.suggestions) {
      for (const auto& c : sug.creative)
        gofmt::outf("  creative   %s  ad=%s  vid=%s  %s\n", c.issue_suggestion, c.ad_id, c.vid, c.suggestion_id);
      // Bid/budget rows print the current value next to the suggested one with %g, for example
      // "bid=1.5->2". EDR details are reduced to a count, so a BID_EDR entry with nine sets prints
      // "bid_edr_info x9".
      for (const auto& b : sug.bid_and_budget) {
        gofmt::outf("  bid/budget %s  ad=%s  bid=%g->%g  budget=%g->%g  %s\n", b.issue_suggestion, b.ad_id, b.bid,
                    b.suggest_bid, b.budget, b.suggest_budget, b.suggestion_id);
        if (!b.bid_edr_info.empty())
          gofmt::outf("    bid_edr_info x%d\n", static_cast<int64_t>(b.bid_edr_info.size()));
        if (!b.budget_edr_info.empty())
          gofmt::outf("    budget_edr_info x%d\n", static_cast<int64_t>(b.budget_edr_info.size()));
      }
      // Event-track rows show the pixel ID followed by its code in parentheses.
      for (const auto& e : sug.event_track)
        gofmt::outf("  event      %s  pixel=%s (%s)  %s\n", e.issue_suggestion, e.pixel_id, e.pixel_code,
                    e.suggestion_id);
    }
  }
  return {};
}

}  // namespace get

}  // namespace diagnosis

// Both subcommands need an advertiser and combine their call and human functions through
// cli::Answered, just as the other tool commands do.
QZ_COMMAND(diagnosisSearchHealthCmd, {
    .use = "search-health",
    .short_help = "Search Ads health diagnosis (GET /tool/diagnosis/search/health/)",
    .long_help = diagnosis::search_health::kLong,
    .flags = diagnosis::search_health::kFlags,
    .run = cli::Answered<diagnosis::search_health::call, diagnosis::search_health::human>,
    .access = cli::Access::Advertiser,
});

QZ_COMMAND(diagnosisGetCmd, {
    .use = "get",
    .short_help = "Get diagnoses for active ad groups (GET /tool/diagnosis/get/)",
    .long_help = diagnosis::get::kLong,
    .flags = diagnosis::get::kFlags,
    .run = cli::Answered<diagnosis::get::call, diagnosis::get::human>,
    .access = cli::Access::Advertiser,
});

QZ_GROUP(diagnosisCmd, "diagnosis", "Search Ads health diagnosis + ad-group diagnosis", diagnosisSearchHealthCmd,
         diagnosisGetCmd);

}  // namespace qz::cmd::tool
