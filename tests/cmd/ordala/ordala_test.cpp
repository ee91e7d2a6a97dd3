// ordala: bid-recommend, campaign-get, report-get and the store authorization and usage lookups.
#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Every request case gets this answer and prints its data.
const Reply kAnswer = Reply::ok(R"({"x":1})");
// The pretty-printed form of kAnswer's data, with two-space indentation and a final newline. Every
// case in Requests expects exactly this on stdout, so the command re-indents the reply's data
// rather than printing the reply's bytes as they came.
const std::string kAnswerOut = "{\n  \"x\": 1\n}\n";

// The advertiser the test environment resolves. The commands add it as advertiser_id to every
// expected query and body below, though no case passes --advertiser-id. Emptying
// QUAZEL_ADVERTISER_ID in a case's env makes the advertiser guard fail instead.
const std::string kAdv = kTestAdvertiser;
// The smallest report-get line that passes the local checks: all five required flags are set.
// --metrics is a comma list, which reportQuery({}) expects as a JSON array. Cases extend this line
// through with() rather than editing it.
const std::vector<std::string> kReport = {"ordala",          "report-get",    "--store-ids=S1",  "--start-date=2026-01-01",
                                          "--end-date=2026-01-02", "--metrics=cost,roi", "--dimensions=campaign_id"};

// Takes base by value, so kReport itself is never changed, and the extra flags go after the base
// ones in their given order. For example, with(kReport, {"--store-ids=S2"}) gives eight words with
// a second --store-ids. The command adds that flag to the first, so store_ids becomes ["S1","S2"].
std::vector<std::string> with(std::vector<std::string> base, const std::vector<std::string>& extra) {
  base.insert(base.end(), extra.begin(), extra.end());
  return base;
}

// The query kReport sends, with advertiser_id added and list flags written as JSON array strings.
// extra holds only the keys a case adds or changes.
std::map<std::string, std::string> reportQuery(std::map<std::string, std::string> extra) {
  // store_ids, metrics and dimensions are JSON arrays even with one item, while the two dates stay
  // plain strings.
  std::map<std::string, std::string> q = {{"advertiser_id", kAdv},         {"store_ids", R"(["S1"])"},
                                          {"start_date", "2026-01-01"},   {"end_date", "2026-01-02"},
                                          {"metrics", R"(["cost","roi"])"}, {"dimensions", R"(["campaign_id"])"}};
  // Assignment replaces rather than merges. Passing {"store_ids", R"(["S1","S2"])"} swaps out
  // ["S1"] entirely, so an override must spell out the whole expected value.
  for (auto& [k, v] : extra) q[k] = v;
  return q;
}

// Each case names one command line, the single request it must send and its stdout. A GET carries
// its query through getKeys, and a POST carries its JSON body through jsonPost. The shared options
// give every case the same reply, kAnswer.
TEST(OrdalaReads, Requests) {
  runCommandCases(
      {
          {.args = {"ordala", "bid-recommend", "--store-id=S", "--shopping-ads-type=LIVE", "--optimization-goal=VALUE"},
           .sent = getKeys("/ordala/bid/recommend/", {{"advertiser_id", kAdv},
                                                      {"store_id", "S"},
                                                      {"shopping_ads_type", "LIVE"},
                                                      {"optimization_goal", "VALUE"}}),
           .out = kAnswerOut},
          {.args = {"ordala", "bid-recommend", "--store-id=S", "--shopping-ads-type=PRODUCT",
                    "--optimization-goal=VALUE", "--item-group-ids=G1,G2", "--identity-id=I"},
           .sent = getKeys("/ordala/bid/recommend/", {{"advertiser_id", kAdv},
                                                      {"store_id", "S"},
                                                      {"shopping_ads_type", "PRODUCT"},
                                                      {"optimization_goal", "VALUE"},
                                                      {"item_group_ids", R"(["G1","G2"])"},
                                                      {"identity_id", "I"}}),
           .out = kAnswerOut},
          {.args = {"ordala", "campaign-get", "--ordala-promotion-types=PRODUCT_ORDALA"},
           .sent =
               getKeys("/ordala/campaign/get/",
                       {{"advertiser_id", kAdv}, {"filtering", R"({"ordala_promotion_types":["PRODUCT_ORDALA"]})"}}),
           .out = kAnswerOut},
          {.args = {"ordala", "campaign-get", "--ordala-promotion-types=PRODUCT_ORDALA,LIVE_ORDALA",
                    "--fields=campaign_id", "--store-ids=S", "--campaign-ids=C1", "--campaign-name=a<b",
                    "--primary-status=STATUS_DISABLE", "--creation-filter-start-time=2026-01-01 00:00:00",
                    "--creation-filter-end-time=2026-02-01 00:00:00", "--page=2", "--page-size=20"},
           .sent = getKeys(
               "/ordala/campaign/get/",
               {{"advertiser_id", kAdv},
                {"fields", R"(["campaign_id"])"},
                {"filtering",
                 R"({"ordala_promotion_types":["PRODUCT_ORDALA","LIVE_ORDALA"],"store_ids":["S"],"campaign_ids":["C1"],)"
                 R"("campaign_name":"a\u003cb","primary_status":"STATUS_DISABLE",)"
                 R"("creation_filter_start_time":"2026-01-01 00:00:00","creation_filter_end_time":"2026-02-01 00:00:00"})"},
                {"page", "2"},
                {"page_size", "20"}}),
           .out = kAnswerOut},
          {.args = kReport, .sent = getKeys("/ordala/report/get/", reportQuery({})), .out = kAnswerOut},
          {.args = with(kReport,
                        {"--store-ids=S2", "--search-word=mug", "--enable-total-metrics=false", "--page-size=5000"}),
           .sent = getKeys("/ordala/report/get/", reportQuery({{"store_ids", R"(["S1","S2"])"},
                                                               {"filtering", R"({"search_word":"mug"})"},
                                                               {"enable_total_metrics", "false"},
                                                               {"page_size", "5000"}})),
           .out = kAnswerOut},
          {.args = with(kReport, {"--enable-total-metrics", "--ordala-promotion-types=PRODUCT", "--campaign-ids=C",
                                  "--campaign-name=n", "--campaign-statuses=STATUS_ALL", "--item-group-ids=G",
                                  "--creative-types=ORGANIC", "--creative-delivery-statuses=LEARNING", "--room-ids=R",
                                  "--sort-field=cost", "--sort-type=DESC", "--page=2"}),
           .sent = getKeys(
               "/ordala/report/get/",
               reportQuery(
                   {{"enable_total_metrics", "true"},
                    {"filtering",
                     R"({"ordala_promotion_types":["PRODUCT"],"campaign_ids":["C"],"campaign_name":"n",)"
                     R"("campaign_statuses":["STATUS_ALL"],"item_group_ids":["G"],"creative_types":["ORGANIC"],)"
                     R"("creative_delivery_statuses":["LEARNING"],"room_ids":["R"]})"},
                    {"sort_field", "cost"},
                    {"sort_type", "DESC"},
                    {"page", "2"}})),
           .out = kAnswerOut},
          {.args = {"ordala", "exclusive-authorization", "get", "--store-id=S", "--store-authorized-bc-id=BC"},
           .sent = getKeys("/ordala/exclusive_authorization/get/",
                           {{"advertiser_id", kAdv}, {"store_id", "S"}, {"store_authorized_bc_id", "BC"}}),
           .out = kAnswerOut},
          {.args = {"ordala", "identity-get", "--store-id=S", "--store-authorized-bc-id=BC"},
           .sent = getKeys("/ordala/identity/get/",
                           {{"advertiser_id", kAdv}, {"store_id", "S"}, {"store_authorized_bc_id", "BC"}}),
           .out = kAnswerOut},
          {.args = {"ordala", "occupied-custom-shop-ads-list", "--store-id=S", "--occupied-asset-type=OTHER",
                    "--asset-ids=A1,A2"},
           .sent = getKeys("/ordala/occupied_custom_shop_ads/list/", {{"advertiser_id", kAdv},
                                                                      {"store_id", "S"},
                                                                      {"occupied_asset_type", "OTHER"},
                                                                      {"asset_ids", R"(["A1","A2"])"}}),
           .out = kAnswerOut},
          {.args = {"ordala", "store", "list"},
           .sent = getKeys("/ordala/store/list/", {{"advertiser_id", kAdv}}),
           .out = kAnswerOut},
          {.args = {"ordala", "store", "shop-ad-usage-check", "--store-id=S"},
           .sent = getKeys("/ordala/store/shop_ad_usage_check/", {{"advertiser_id", kAdv}, {"store_id", "S"}}),
           .out = kAnswerOut},
          {.args = {"ordala", "exclusive-authorization", "create", "--store-id=S", "--store-authorized-bc-id=BC"},
           .sent = jsonPost("/ordala/exclusive_authorization/create/",
                            R"({"store_id":"S","store_authorized_bc_id":"BC","advertiser_id":")" + kAdv + R"("})"),
           .out = kAnswerOut},
      },
      {.reply = kAnswer});
}

// Each refused() case is a command line and the exact message it is refused with. report-get tests
// its fields in flag order, and each case fills the earlier fields just enough to pass. The text
// "a" gets past the start_date check, so these checks fire on an empty value and do not test the
// YYYY-MM-DD shape.
TEST(OrdalaReads, LocalChecks) {
  runCommandCases({
      refused({"ordala", "bid-recommend", "--store-id=", "--shopping-ads-type=LIVE", "--optimization-goal=VALUE"},
              "store_id is required"),
      refused({"ordala", "bid-recommend", "--store-id=S", "--shopping-ads-type=", "--optimization-goal=VALUE"},
              "shopping_ads_type is required (PRODUCT / LIVE)"),
      refused({"ordala", "bid-recommend", "--store-id=S", "--shopping-ads-type=LIVE", "--optimization-goal="},
              "optimization_goal is required (VALUE)"),
      refused({"ordala", "campaign-get", "--ordala-promotion-types="},
              "filtering.ordala_promotion_types is required (PRODUCT_ORDALA / LIVE_ORDALA)"),
      refused({"ordala", "report-get", "--store-ids=", "--start-date=", "--end-date=", "--metrics=", "--dimensions="},
              "store_ids is required (max size 1)"),
      refused({"ordala", "report-get", "--store-ids=S", "--start-date=", "--end-date=", "--metrics=", "--dimensions="},
              "start_date is required (YYYY-MM-DD)"),
      refused({"ordala", "report-get", "--store-ids=S", "--start-date=a", "--end-date=", "--metrics=", "--dimensions="},
              "end_date is required (YYYY-MM-DD)"),
      refused(
          {"ordala", "report-get", "--store-ids=S", "--start-date=a", "--end-date=b", "--metrics=", "--dimensions="},
          "metrics is required"),
      refused(
          {"ordala", "report-get", "--store-ids=S", "--start-date=a", "--end-date=b", "--metrics=m", "--dimensions="},
          "dimensions is required"),
      // The exclusive-authorization lookups test the store first; the others the advertiser first.
      refused({"ordala", "exclusive-authorization", "get", "--store-id=S", "--store-authorized-bc-id="},
              "store_authorized_bc_id is required"),
      refused({"ordala", "exclusive-authorization", "create", "--store-id=", "--store-authorized-bc-id="},
              "store_id is required"),
      refused({"ordala", "identity-get", "--store-id=", "--store-authorized-bc-id=BC"}, "store_id is required"),
      refused({"ordala", "identity-get", "--store-id=S", "--store-authorized-bc-id="},
              "store_authorized_bc_id is required"),
      refused({"ordala", "occupied-custom-shop-ads-list", "--store-id=S", "--occupied-asset-type=SPU", "--asset-ids="},
              "asset_ids is required (max size 1)"),
      refused({"ordala", "occupied-custom-shop-ads-list", "--store-id=S", "--occupied-asset-type=", "--asset-ids=A"},
              "occupied_asset_type is required (IDENTITY_QZ_USER / IDENTITY_BC_AUTH_QZ / IDENTITY_QZS_QZ / SPU)"),
      refused({"ordala", "store", "shop-ad-usage-check", "--store-id="}, "store_id is required"),
  });
}

// The prefix option puts "ordala exclusive-authorization create" before every case's args. With
// --dry-run, the body goes to stdout and kBodyBanner to stderr without the local store_id check.
// So an empty store_id prints as "", and "B&C" passes through unescaped. Keys keep the order of
// the real POST, with advertiser_id last.
TEST(OrdalaExclusiveAuthorizationCreate, DryRunPrintsBodyUnchecked) {
  // The second case shows the advertiser guard still runs under --dry-run. With
  // QUAZEL_ADVERTISER_ID emptied, the command exits 1 with kAdvertiserGuard on stderr.
  runCommandCases(
      {
          {.args = {"--store-id=", "--store-authorized-bc-id=B&C", "--dry-run"},
           .out = "{\n  \"store_id\": \"\",\n  \"store_authorized_bc_id\": \"B&C\",\n  \"advertiser_id\": \"" + kAdv +
                  "\"\n}\n",
           .err = kBodyBanner},
          {.args = {"--store-id=S", "--store-authorized-bc-id=BC", "--dry-run"},
           .status = 1,
           .err = kAdvertiserGuard,
           .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      },
      {.prefix = {"ordala", "exclusive-authorization", "create"}});
}

// Every case gets --human appended and supplies its own reply. requests_unchecked leaves the sent
// request unasserted, so only the exit and the two streams count. Listings go to stdout, while
// page lines, empty-list notices and the create confirmation go to stderr.
TEST(OrdalaReads, HumanLayouts) {
  // For identity display names, this 24-character name prints whole, while name25 (25 characters)
  // prints as its first 23 followed by "…". That places the identity-name limit at 24 characters.
  const std::string name24(24, 'D');
  // The "XY" tail makes a cut visible, since the printed 23 'E's plus "…" match no full name in
  // the reply.
  const std::string name25 = std::string(23, 'E') + "XY";
  // Worked numbers for the other layouts. A campaign name of 29 'n' plus "XY" (31 characters)
  // prints as the 29 'n' and "…", while a 30-character store name prints whole. bid-recommend
  // prints roas_bid to four places and budget to two, and a {} reply prints zeros. Missing strings
  // print empty and missing booleans print false.
  runCommandCases(
      {
          {.args = {"ordala", "bid-recommend", "--store-id=S", "--shopping-ads-type=PRODUCT",
                    "--optimization-goal=VALUE"},
           .out = "roas_bid=2.2500  budget=50.00\n",
           .reply = Reply::ok(R"({"roas_bid":2.25,"budget":50})")},
          {.args = {"ordala", "bid-recommend", "--store-id=S", "--shopping-ads-type=PRODUCT",
                    "--optimization-goal=VALUE"},
           .out = "roas_bid=0.0000  budget=0.00\n",
           .reply = Reply::ok("{}")},
          {.args = {"ordala", "campaign-get", "--ordala-promotion-types=PRODUCT_ORDALA"},
           .out = "C1  " + std::string(29, 'n') + "…  status=ENABLE/DELIVERY_OK  obj=PRODUCT_SALES\n",
           .err = "page 1/1 (total=1, page_size=10)\n",
           .reply = Reply::ok(R"({"list":[{"campaign_id":"C1","campaign_name":")" + std::string(29, 'n') +
                              R"(XY","operation_status":"ENABLE",)"
                              R"("secondary_status":"DELIVERY_OK","objective_type":"PRODUCT_SALES"}],)"
                              R"("page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})")},
          {.args = {"ordala", "campaign-get", "--ordala-promotion-types=PRODUCT_ORDALA"},
           .err = "no Ordala campaigns matched\n",
           .reply = Reply::ok(R"({"list":[],"page_info":{"page":1,"page_size":10,"total_number":0,"total_page":0}})")},
          {.args = kReport,
           .out = "dims=map[campaign_id:C1]  metrics=map[flag:true gmv:1.234567e+06 none:<nil> orders:3 spend:1.5 "
                  "tags:[a b]]\n"
                  "dims=map[]  metrics=map[]\n",
           .err = "page 1/1 (total=2)\n",
           .reply = Reply::ok(
               R"({"total_metrics":{"cost":"9"},"list":[{"dimensions":{"campaign_id":"C1"},)"
               R"("metrics":{"spend":"1.5","orders":3,"gmv":1234567,"flag":true,"none":null,"tags":["a","b"]}},{}],)"
               R"("page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = kReport, .err = "no report rows for the requested window\n", .reply = Reply::ok(R"({"list":[]})")},
          {.args = {"ordala", "exclusive-authorization", "get", "--store-id=S", "--store-authorized-bc-id=BC"},
           .out = "advertiser=A  store=S  status=UNAUTHORIZED  advertiser_name=  advertiser_status=  identity=\n",
           .reply = Reply::ok(R"({"advertiser_id":"A","store_id":"S","authorization_status":"UNAUTHORIZED"})")},
          {.args = {"ordala", "exclusive-authorization", "create", "--store-id=S", "--store-authorized-bc-id=BC"},
           .err = "exclusive authorization granted: advertiser=" + kAdv + " store=S\n",
           .reply = Reply::ok("{}")},
          {.args = {"ordala", "identity-get", "--store-id=S", "--store-authorized-bc-id=BC"},
           .out = "I1  QZ_USER  " + std::string(23, 'E') + "…  product=true  live=false  busy=false  reason=r\n" +
                  "I2  BC_AUTH_QZ  " + name24 + "  product=false  live=true  busy=true  reason=\n",
           .reply = Reply::ok(R"({"identity_list":[{"identity_id":"I1","identity_type":"QZ_USER","display_name":")" +
                              name25 +
                              R"(","product_ordala_available":true,"unavailable_reason":"r"},)"
                              R"({"identity_id":"I2","identity_type":"BC_AUTH_QZ","display_name":")" +
                              name24 + R"(","live_ordala_available":true,"is_running_custom_shop_ads":true}]})")},
          {.args = {"ordala", "identity-get", "--store-id=S", "--store-authorized-bc-id=BC"},
           .err = "no identities for this shop\n",
           .reply = Reply::ok(R"({"identity_list":[]})")},
          {.args = {"ordala", "occupied-custom-shop-ads-list", "--store-id=S", "--occupied-asset-type=SPU",
                    "--asset-ids=A"},
           .out = "advertiser=A  campaign=C  adgroup=G  ad=D  created=t\n",
           .reply = Reply::ok(
               R"({"occupied_custom_shop_ads":[{"advertiser_id":"A","campaign_id":"C","adgroup_id":"G","ad_id":"D","create_time":"t"}]})")},
          {.args = {"ordala", "occupied-custom-shop-ads-list", "--store-id=S", "--occupied-asset-type=SPU",
                    "--asset-ids=A"},
           .err = "asset is not occupied by any Shopping Ads\n",
           .reply = Reply::ok(R"({"occupied_custom_shop_ads":[]})")},
          {.args = {"ordala", "store", "list"},
           .out = "S1  " + std::string(30, 's') +
                  "  status=ACTIVE  ordala=true  owner_bc=false  bc=BC  regions=[US GB]\n" +
                  "S2  x  status=  ordala=false  owner_bc=false  bc=  regions=[]\n",
           .reply = Reply::ok(R"({"store_list":[{"store_id":"S1","store_name":")" + std::string(30, 's') +
                              R"(","store_status":"ACTIVE","is_ordala_available":true,"store_authorized_bc_id":"BC",)"
                              R"("targeting_region_codes":["US","GB"]},{"store_id":"S2","store_name":"x"}]})")},
          {.args = {"ordala", "store", "list"},
           .err = "no Quazel Shops accessible by this advertiser\n",
           .reply = Reply::ok(R"({"store_list":[]})")},
          {.args = {"ordala", "store", "shop-ad-usage-check", "--store-id=S"},
           .out = "promote_all_products_allowed=false  is_running_custom_shop_ads=false\n",
           .reply = Reply::ok("{}")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// The first case shows the advertiser guard runs before the local checks. LocalChecks would refuse
// the empty --ordala-promotion-types, yet here the guard message wins. The other two cases send
// their request and then fail with status 1. One gets a roas_bid string the decoder cannot read as
// a number. The other gets a platform error reply, whose code, quoted message and request id are
// printed.
TEST(OrdalaReads, GuardDecodeAndPlatformError) {
  // The decode case still asserts the full request, so the bad reply is met only after the query
  // was built exactly as in Requests.
  runCommandCases({
      {.args = {"ordala", "campaign-get", "--ordala-promotion-types="},
       .status = 1,
       .err = kAdvertiserGuard,
       .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      {.args = {"ordala", "bid-recommend", "--store-id=S", "--shopping-ads-type=LIVE", "--optimization-goal=VALUE"},
       .sent = Sent{.method = "GET",
                    .path = "/ordala/bid/recommend/",
                    .query = std::map<std::string, std::string>{
                        {"advertiser_id", kAdv}, {"store_id", "S"}, {"shopping_ads_type", "LIVE"}, {"optimization_goal", "VALUE"}}},
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal string into Go struct field "
              "BidRecommendResponse.roas_bid of type float64\n",
       .reply = Reply::ok(R"({"roas_bid":"high"})")},
      {.args = kReport,
       .sent = Sent{.method = "GET", .path = "/ordala/report/get/", .query = reportQuery({})},
       .status = 1,
       .err = "Error: quazel api error: code=40002 message=\"window too long\" request_id=rid-1\n",
       .reply = Reply::apiError(40002, "window too long")},
  });
}

// A word that names no child lists the children it may mean in the order the group registers
// them; the empty word starts every name, so it lists them all.
TEST(Ordala, DidYouMeanListsTheChildrenInRegistrationOrder) {
  // The expected lists are not alphabetical. exclusive-authorization gives get before create, and
  // custom-anchor-video-list gives create, get, delete. Reordering a group's registrations
  // therefore changes these messages. Each case exits 1 and ends with that group's --help hint.
  runCommandCases({
      {.args = {"ordala", ""},
       .status = 1,
       .err = "Error: unknown command \"\" for \"qzcli ordala\"\n\nDid you mean this?\n"
              "\tbid-recommend\n\tcampaign-get\n\tcustom-anchor-video-list\n\tcustom-anchor-video-list-get-legacy\n"
              "\texclusive-authorization\n\tidentity-get\n\toccupied-custom-shop-ads-list\n\treport-get\n"
              "\tshop-video-video-anchors\n\tstore\n\tvideo-get\n\nRun 'qzcli ordala --help' for usage.\n"},
      {.args = {"ordala", "custom-anchor-video-list", ""},
       .status = 1,
       .err = "Error: unknown command \"\" for \"qzcli ordala custom-anchor-video-list\"\n\nDid you mean this?\n"
              "\tcreate\n\tget\n\tdelete\n\nRun 'qzcli ordala custom-anchor-video-list --help' for usage.\n"},
      {.args = {"ordala", "exclusive-authorization", ""},
       .status = 1,
       .err = "Error: unknown command \"\" for \"qzcli ordala exclusive-authorization\"\n\nDid you mean this?\n"
              "\tget\n\tcreate\n\nRun 'qzcli ordala exclusive-authorization --help' for usage.\n"},
      {.args = {"ordala", "store", ""},
       .status = 1,
       .err = "Error: unknown command \"\" for \"qzcli ordala store\"\n\nDid you mean this?\n"
              "\tlist\n\tshop-ad-usage-check\n\nRun 'qzcli ordala store --help' for usage.\n"},
  });
}

}  // namespace QZ_TU
