#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> estimate(const std::vector<std::string>& more) {
  std::vector<std::string> a = {"rf", "inventory", "estimate", "--schedule-start-time=2025-03-01 05:00:00",
                                "--schedule-end-time=2025-03-08 04:59:59", "--frequency=3", "--frequency-schedule=7",
                                "--objective-type=RF_REACH"};
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

TEST(RfInventoryEstimate, QueryFromFlags) {
  auto sent = [](std::vector<std::pair<std::string, std::string>> keys) {
    return Sent{.method = "GET", .path = "/rf/inventory/estimate/", .keys = std::move(keys)};
  };
  runCommandCases({
      {.args = estimate({"--location-ids=6252001", "--device-price-ranges=50,100", "--gender=GENDER_MALE",
                         "--budget=2500.75"}),
       .sent = sent({{"audience_info", R"({"gender":"GENDER_MALE","location_ids":["6252001"],"device_price_ranges":[50,100]})"},
                     {"budget", "2500.75"},
                     {"frequency", "3"},
                     {"frequency_schedule", "7"},
                     {"objective_type", "RF_REACH"},
                     {"schedule_start_time", "2025-03-01 05:00:00"},
                     {"purchased_impression", ""},
                     {"feed_type", ""}}),
       .out = "{}\n"},
      {.args = estimate({"--audience-info", R"({"LOCATION_IDS":["1"],"unknown":true})", "--location-ids=9", "--budget=0",
                         "--purchased-reach=5", "--frequency=-1"}),
       .sent = sent({{"audience_info", R"({"location_ids":["1"]})"},
                     {"budget", ""},
                     {"purchased_reach", "5"},
                     {"frequency", "-1"}}),
       .out = "{}\n"},
      {.args = estimate({"--location-ids=1", "--budget=2500", "--rf-campaign-type=TAMBRY"}),
       .sent = sent({{"budget", "2500"}, {"rf_campaign_type", "TAMBRY"}}),
       .out = "{}\n"},
  });
}

TEST(RfCommands, LocalChecks) {
  runCommandCases({
      refused(estimate({}), "audience_info.location_ids is required"),
      refused(estimate({"--audience-info=null"}), "audience_info.location_ids is required"),
      refused(estimate({"--audience-info=[1]"}),
              "--audience-info is not valid JSON: json: cannot unmarshal array into Go value of type AudienceInfo"),
      refused(estimate({"--audience-info", R"({"device_price_ranges":["x"]})"}),
              "--audience-info is not valid JSON: json: cannot unmarshal string into Go struct field "
              "AudienceInfo.device_price_ranges of type int"),
      refused(estimate({"--location-ids=1", "--frequency=0"}), "frequency is required"),
      refused(estimate({"--location-ids=1", "--schedule-end-time="}), "schedule_end_time is required"),
      refused({"rf", "contract", "query", "--included-date="}, "included_date is required"),
      refused({"rf", "delivery", "timezone", "--region-codes="}, "region_codes is required"),
      refused({"rf", "order", "cancel", "--adgroup-ids="}, "adgroup_ids is required"),
  });
}

TEST(RfCommands, RequestsAndHumanLayouts) {
  const std::string adv = kTestAdvertiser;
  const Sent cancel{.method = "POST",
                    .path = "/rf/order/cancel/",
                    .body = R"({"advertiser_id":")" + adv + R"(","adgroup_ids":["1","2"]})"};
  runCommandCases({
      {.args = {"rf", "contract", "query", "--included-date=2025-03-01", "--human"},
       .sent = Sent{.method = "GET",
                    .path = "/rf/contract/query/",
                    .raw_query = "advertiser_id=" + adv + "&included_date=2025-03-01"},
       .out = "has_valid_contract=true  start=2025-01-01  end=2025-12-31  tambry_start=  tambry_end=\n",
       .reply = Reply::ok(R"({"has_valid_contract":true,"start_date":"2025-01-01","end_date":"2025-12-31"})")},
      {.args = {"rf", "delivery", "timezone", "--region-codes=US", "--region-codes=GB", "--human"},
       .sent = Sent{.method = "GET",
                    .path = "/rf/delivery/timezone/",
                    .raw_query = "advertiser_id=" + adv + "&region_codes=%5B%22US%22%2C%22GB%22%5D"},
       .out = "US  America/New_York,America/Chicago\n",
       .reply = Reply::ok(R"({"timezone_info":[{"region_code":"US","delivery_timezone":["America/New_York","America/Chicago"]}]})")},
      {.args = estimate({"--location-ids=1", "--human"}),
       .sent = Sent{.method = "GET", .path = "/rf/inventory/estimate/"},
       .out = "default  budget=100.00  cpm=2.50  impression=40000  reach=1000  max_reach=5000  avg_freq=1.23\n"
              "result[1]  budget=1.00  cpm=2.00  impression=3  reach=4  avg_freq=5.00\n",
       .err = "estimate done\n",
       .reply = Reply::ok(R"({"default_result":{"base_info":{"budget":100,"cpm":2.5,"impression":40000,"reach":1000,"max_reach":5000,"average_frequency":1.234}},
          "results":[{"daily_cost":[]},{"base_info":{"budget":1,"cpm":2,"impression":3,"reach":4,"average_frequency":5}}]})")},
      {.args = {"rf", "order", "cancel", "--adgroup-ids=1,2", "--human"},
       .sent = cancel,
       .out = "withdraw failed for 1 adgroup(s): [2]\n",
       .reply = Reply::ok(R"({"fail_adgroup_ids":["2"]})")},
      {.args = {"rf", "order", "cancel", "--adgroup-ids=1,2", "--human"},
       .sent = cancel,
       .out = "all 2 adgroup(s) withdrawn\n",
       .reply = Reply::ok(R"({})")},
  });
}

TEST(RfOrderCancel, DryRunBeforeTheIDCheck) {
  runCommandCases(
      {
          {.args = {"rf", "order", "cancel", "--adgroup-ids="},
           .out = std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser + "\",\n  \"adgroup_ids\": []\n}\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"}});
}

}  // namespace QZ_TU
