// auvana campaign create / update / list / status update.
#include <gtest/gtest.h>

#include "cmd/auvana/auvana_test_util.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::auvana;

// The same helper as in the adgroup tests. Because each file has its own namespace, both files can
// define it even if the build compiles them as one unit.
Sent post(const std::string& path, std::string body) {
  return Sent{.method = "POST", .path = path, .body = std::move(body)};
}

// ---- create -----------------------------------------------------------------------------

TEST(AuvanaCampaignCreate, SendsGivenFlagsInRecordOrder) {
  // The prefix fixes request id 123, the objective type and the name. A given request id is not
  // announced, so these cases expect no stderr.
  const std::string path = "/auvana/campaign/create/";
  // The keys after the request id.
  const auto sent = [&](const std::string& rest) {
    // Each expected body starts with advertiser_id and request_id, then the keys passed in "rest".
    // In every case here, "rest" starts with objective_type.
    return post(path, R"({"advertiser_id":"1234567890","request_id":"123",)" + rest);
  };
  // The default reply {"campaign_id":"C1"}, pretty-printed with two-space indentation, as JSON
  // mode writes it to stdout.
  const std::string json = "{\n  \"campaign_id\": \"C1\"\n}\n";
  // A given request id is not announced.
  runCommandCases(
      {
          {.args = {}, .sent = sent(R"("objective_type":"WEB_CONVERSIONS","campaign_name":"c"})"), .out = json},
          {.args = {"--budget=0"},
           .sent = sent(R"("objective_type":"WEB_CONVERSIONS","campaign_name":"c"})"),
           .out = json},
          {.args = {"--budget-optimize-on=false"},
           .sent = sent(R"("objective_type":"WEB_CONVERSIONS","campaign_name":"c","budget_optimize_on":false})"),
           .out = json},
          {.args = {"--budget-optimize-on"},
           .sent = sent(R"("objective_type":"WEB_CONVERSIONS","campaign_name":"c","budget_optimize_on":true})"),
           .out = json},
          {.args = {"--rta-product-selection-enabled", "--catalog-enabled=false", "--operation-status=DISABLE",
                    "--special-industries=HOUSING,CREDIT", "--budget=20.5", "--budget-mode=BUDGET_MODE_DAY",
                    "--sales-destination=WEBSITE", "--po-number=P&O", "--disable-skan-campaign=true", "--app-id=A"},
           .sent = sent(R"("operation_status":"DISABLE","objective_type":"WEB_CONVERSIONS","sales_destination":"WEBSITE",)"
                        R"("catalog_enabled":false,"app_id":"A","disable_skan_campaign":true,"campaign_name":"c",)"
                        R"("special_industries":["HOUSING","CREDIT"],"budget_mode":"BUDGET_MODE_DAY","budget":20.5,)"
                        R"("po_number":"P\u0026O","rta_product_selection_enabled":true})"),
           .out = json},
      },
      {.prefix = {"auvana", "campaign", "create", "--request-id=123", "--objective-type=WEB_CONVERSIONS", "--campaign-name=c"},
       .reply = Reply::ok(R"({"campaign_id":"C1"})"),
       .reply_path = path});
}

// Unlike adgroup create, this dry run keeps the record's key order (advertiser_id, request_id,
// objective_type, campaign_name) instead of sorting.
TEST(AuvanaCampaignCreate, DryRunHumanModeAndChecks) {
  const std::string path = "/auvana/campaign/create/";
  // The human line prints the reply's budget of 1500000 as "1.5e+06". The request id is announced
  // before the objective and name checks, so failed checks still show the announcement. A missing
  // advertiser hits kGuard before any id is made. A string budget in the reply fails decoding even
  // without --human. The API error case sends --budget=1 because only a non-zero budget reaches
  // the body.
  runCommandCases(
      {
          // The minimal dry run holds only the always written keys.
          {.args = {"--objective-type=APP_PROMOTION", "--campaign-name=x", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"request_id\": \"{rid}\",\n"
                  "  \"objective_type\": \"APP_PROMOTION\",\n  \"campaign_name\": \"x\"\n}\n",
           .err = announcement("{rid}") + kBanner},
          // Human mode confirms and summarises.
          {.args = {"--human", "--request-id=9", "--objective-type=APP_PROMOTION", "--campaign-name=launch"},
           .sent = post(path, R"({"advertiser_id":"1234567890","request_id":"9","objective_type":"APP_PROMOTION",)"
                              R"("campaign_name":"launch"})"),
           .out = "C1  launch  status=DISABLE  objective=APP_PROMOTION  budget=1.5e+06  budget_mode=BUDGET_MODE_DAY\n",
           .err = "campaign created: C1\n",
           .reply = Reply::ok(R"({"campaign_id":"C1","campaign_name":"launch","operation_status":"DISABLE",)"
                              R"("objective_type":"APP_PROMOTION","budget":1500000,"budget_mode":"BUDGET_MODE_DAY"})")},
          // Local checks come after the request id and send nothing.
          {.args = {"--dry-run"},
           .status = 1,
           .err = announcement("{rid}") +
                  "Error: objective_type is required (APP_PROMOTION / WEB_CONVERSIONS / LEAD_GENERATION)\n"},
          {.args = {"--objective-type=LEAD_GENERATION"},
           .status = 1,
           .err = announcement("{rid}") + "Error: campaign_name is required\n"},
          // No request id is made before the advertiser guard.
          {.args = {"--objective-type=APP_PROMOTION", "--campaign-name=x"},
           .status = 1,
           .err = kGuard,
           .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          // An answer of the wrong shape fails even in JSON mode.
          {.args = {"--request-id=1", "--objective-type=APP_PROMOTION", "--campaign-name=x"},
           .sent = post(path, R"({"advertiser_id":"1234567890","request_id":"1","objective_type":"APP_PROMOTION","campaign_name":"x"})"),
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal string into Go struct field Campaign.budget of type "
                  "float64\n",
           .reply = Reply::ok(R"({"campaign_id":"C1","budget":"20"})")},
          {.args = {"--request-id=1", "--objective-type=APP_PROMOTION", "--campaign-name=x", "--budget=1"},
           .sent = post(path, R"({"advertiser_id":"1234567890","request_id":"1","objective_type":"APP_PROMOTION",)"
                              R"("campaign_name":"x","budget":1})"),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"budget too low\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "budget too low")},
      },
      {.prefix = {"auvana", "campaign", "create"}, .reply_path = path});
}

// ---- update -----------------------------------------------------------------------------

TEST(AuvanaCampaignUpdate, SendsOnlyTheFieldsThatAreSet) {
  // Update sends advertiser_id and campaign_id, then only the options that are set, with no
  // request id.
  const std::string path = "/auvana/campaign/update/";
  const std::string json = "{\n  \"campaign_id\": \"C1\"\n}\n";
  runCommandCases(
      {
          {.args = {"--campaign-id=C1"},
           .sent = post(path, R"({"advertiser_id":"1234567890","campaign_id":"C1"})"),
           .out = json},
          {.args = {"--campaign-id=C1", "--budget=0"},
           .sent = post(path, R"({"advertiser_id":"1234567890","campaign_id":"C1"})"),
           .out = json},
          {.args = {"--campaign-id=C1", "--po-number=P1", "--budget=50", "--campaign-name=n",
                    "--budget-auto-adjust-strategy=UNSET"},
           .sent = post(path, R"({"advertiser_id":"1234567890","campaign_id":"C1","campaign_name":"n",)"
                              R"("budget_auto_adjust_strategy":"UNSET",)"
                              R"("budget":50,"po_number":"P1"})"),
           .out = json},
          {.args = {"--human", "--campaign-id=C1"},
           .sent = post(path, R"({"advertiser_id":"1234567890","campaign_id":"C1"})"),
           .out = "C1  n  status=ENABLE  budget=20.5  budget_mode=BUDGET_MODE_TOTAL  modify=2026-05-01 10:00:00\n",
           .err = "campaign updated: C1\n",
           .reply = Reply::ok(R"({"campaign_id":"C1","campaign_name":"n","operation_status":"ENABLE","budget":20.5,)"
                              R"("budget_mode":"BUDGET_MODE_TOTAL","modify_time":"2026-05-01 10:00:00"})")},
          {.args = {"--campaign-id=C1", "--campaign-name=<n>", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"campaign_id\": \"C1\",\n"
                  "  \"campaign_name\": \"\\u003cn\\u003e\"\n}\n",
           .err = kBanner},
          {.args = {"--campaign-id=", "--dry-run"}, .status = 1, .err = "Error: campaign_id is required\n"},
          {.args = {"--campaign-name=x"}, .status = 1, .err = "Error: required flag(s) \"campaign-id\" not set\n"},
      },
      {.prefix = {"auvana", "campaign", "update"}, .reply = Reply::ok(R"({"campaign_id":"C1"})"), .reply_path = path});
}

// ---- list -------------------------------------------------------------------------------

TEST(AuvanaCampaignList, QueryHumanLinesAndChecks) {
  // List uses the same advertiser source and the same map-based query comparison as the adgroup
  // list test.
  const std::string adv = kTestAdvertiser;
  const auto get = [](std::map<std::string, std::string> query) {
    return Sent{.method = "GET", .path = "/auvana/campaign/get/", .query = std::move(query)};
  };
  // The default reply, pretty-printed. JSON mode passes page_info through even though it holds
  // only "page".
  const std::string json = "{\n  \"list\": [],\n  \"page_info\": {\n    \"page\": 1\n  }\n}\n";
  // At 40 bytes, the name is cut to 29 bytes plus "…" in the human line.
  const std::string longName(40, 'n');
  // An empty --campaign-name= adds no filter. Repeated --fields flags collect into one JSON array.
  // The filter keys keep a fixed order, so sales_destination comes before
  // creation_filter_start_time. In human lines, "short" is padded with 25 spaces to 30 columns. A
  // missing objective_type prints an empty "objective=". An empty advertiser gets the full kGuard,
  // unlike the short message adgroup list gives.
  runCommandCases(
      {
          // The query holds only what was given.
          {.args = {}, .sent = get({{"advertiser_id", adv}}), .out = json},
          {.args = {"--campaign-name="}, .sent = get({{"advertiser_id", adv}}), .out = json},
          {.args = {"--campaign-ids=1,2", "--primary-status=STATUS_ALL", "--fields=campaign_id", "--fields=campaign_name",
                    "--page=2", "--page-size=50"},
           .sent = get({{"advertiser_id", adv},
                        {"fields", R"(["campaign_id","campaign_name"])"},
                        {"filtering", R"({"campaign_ids":["1","2"],"primary_status":"STATUS_ALL"})"},
                        {"page", "2"},
                        {"page_size", "50"}}),
           .out = json},
          {.args = {"--creation-filter-start-time=2026-01-01 00:00:00", "--sales-destination=APP"},
           .sent = get({{"advertiser_id", adv},
                        {"filtering", R"({"sales_destination":"APP","creation_filter_start_time":"2026-01-01 00:00:00"})"}}),
           .out = json},
          // Human lines and the paging line on stdout.
          {.args = {"--human"},
           .sent = get({{"advertiser_id", adv}}),
           .out = "C1  short" + std::string(25, ' ') + "  status=ENABLE  objective=APP_PROMOTION\n"
                  "C2  " + std::string(29, 'n') + "…  status=DISABLE  objective=\n"
                  "page 1/1  total 2\n",
           .reply = Reply::ok(R"({"list":[{"campaign_id":"C1","campaign_name":"short","operation_status":"ENABLE",)"
                              R"("objective_type":"APP_PROMOTION"},)"
                              R"({"campaign_id":"C2","campaign_name":")" + longName + R"(","operation_status":"DISABLE"}],)"
                              R"("page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = {"--human"},
           .sent = get({{"advertiser_id", adv}}),
           .out = "page 0/0  total 0\n",
           .reply = Reply::ok(R"({"list":[]})")},
          // It needs an advertiser.
          {.args = {}, .status = 1, .err = kGuard, .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      },
      {.prefix = {"auvana", "campaign", "list"},
       .reply = Reply::ok(R"({"list":[],"page_info":{"page":1}})"),
       .reply_path = "/auvana/campaign/get/"});
}

// ---- status update ----------------------------------------------------------------------

TEST(AuvanaCampaignStatusUpdate, SendsAllIdsReportsPerItemErrorsAndChecks) {
  // Repeated and comma-separated ids merge in order. For example, "1" and "2,3" are sent as
  // ["1","2","3"].
  const std::string path = "/auvana/campaign/status/update/";
  // postback_window_mode is sent only when given. In JSON mode, the whole reply, including
  // error_list, goes to stdout. Only human mode splits OK and ERR lines across stdout and stderr.
  // The status message here lists DELETE / DISABLE / ENABLE in that order.
  runCommandCases(
      {
          {.args = {"--human", "--campaign-id=1", "--campaign-id=2,3", "--operation-status=DISABLE"},
           .sent = post(path, R"({"advertiser_id":"1234567890","campaign_ids":["1","2","3"],"operation_status":"DISABLE"})"),
           .out = "OK  1  status=DISABLE\n",
           .err = "ERR  2  deleted\n"},
          {.args = {"--campaign-id=1", "--operation-status=DISABLE", "--postback-window-mode=POSTBACK_WINDOW_MODE1"},
           .sent = post(path, R"({"advertiser_id":"1234567890","campaign_ids":["1"],"operation_status":"DISABLE",)"
                              R"("postback_window_mode":"POSTBACK_WINDOW_MODE1"})"),
           .out = "{\n  \"campaign_list\": [\n    {\n      \"campaign_id\": \"1\",\n      \"status\": \"DISABLE\"\n"
                  "    }\n  ],\n  \"error_list\": [\n    {\n      \"campaign_id\": \"2\",\n"
                  "      \"error_message\": \"deleted\"\n    }\n  ]\n}\n"},
          {.args = {"--campaign-id=1", "--operation-status=ENABLE", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"campaign_ids\": [\n    \"1\"\n  ],\n"
                  "  \"operation_status\": \"ENABLE\"\n}\n",
           .err = kBanner},
          {.args = {"--campaign-id=", "--operation-status=ENABLE", "--dry-run"},
           .status = 1,
           .err = "Error: campaign_ids is required (1-20)\n"},
          {.args = {"--campaign-id=1", "--operation-status="},
           .status = 1,
           .err = "Error: operation_status is required (DELETE / DISABLE / ENABLE)\n"},
      },
      {.prefix = {"auvana", "campaign", "status", "update"},
       .reply = Reply::ok(R"({"campaign_list":[{"campaign_id":"1","status":"DISABLE"}],)"
                          R"("error_list":[{"campaign_id":"2","error_message":"deleted"}]})"),
       .reply_path = path});
}

}  // namespace QZ_TU
