/*
 * Tests the campaign-label list command, which turns filter and paging flags into query parameters
 * of a GET to the label endpoint and prints the reply as JSON or as a human layout. A second test
 * checks that bad input is refused locally, and which rule is reported first when several are
 * broken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Builds the "campaign-label list" argument prefix followed by extra; the tests here only call it
// with no extra words.
std::vector<std::string> listArgs(const std::vector<std::string>& extra) {
  std::vector<std::string> a = {"campaign-label", "list"};
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

// Joins n comma-separated values made of prefix plus index, so ids(3, "L") is "L0,L1,L2" and n = 0
// gives "". It is used to hit the 50-id and 10-name limits exactly and one past them.
std::string ids(int n, const std::string& prefix) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + prefix + std::to_string(i);
  return s;
}

Sent labels(std::vector<std::pair<std::string, std::string>> want) {  // "" = absent
  return Sent{.method = "GET", .path = "/campaign_label/get/", .keys = std::move(want)};
}

// Comma-separated flags are sent as JSON string arrays, so "--label-ids=1,2" becomes ["1","2"].
// --page-size=0 leaves page_size out, and 50 ids with 10 names are accepted at the limits. In the
// human layout, short values are padded to columns and a long name is printed whole. Absent fields
// print empty, and the stderr count line reports page/total_page, total_number and the rows shown.
// An empty list prints "page 0/0  total 0  shown 0".
TEST(CampaignLabelList, QueryFromFlagsHumanLayoutAndPlatformError) {
  // A raw query of only advertiser_id shows that --human adds no query keys.
  const Sent only = Sent{.method = "GET", .path = "/campaign_label/get/", .raw_query = "advertiser_id=1234567890"};
  runCommandCases(
      {
          {.args = {},
           .sent = labels({{"advertiser_id", kTestAdvertiser}, {"campaign_label_ids", ""}, {"page", ""}, {"page_size", ""}}),
           .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--label-ids=1,2", "--label-names=Sale", "--label-types=GENERAL,MARKETING_EVENT", "--page=3",
                    "--page-size=1000"},
           .sent = labels({{"campaign_label_ids", R"(["1","2"])"},
                           {"campaign_label_names", R"(["Sale"])"},
                           {"campaign_label_types", R"(["GENERAL","MARKETING_EVENT"])"},
                           {"page", "3"},
                           {"page_size", "1000"}}),
           .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--label-ids", ids(50, "L"), "--label-names", ids(10, "n"), "--page-size=0"},
           .sent = labels({{"page_size", ""}}),
           .out = "{\n  \"list\": []\n}\n"},
          // The human layout always ends with the counts.
          {.args = {"--human"},
           .sent = only,
           .out = "id=7300000000000000001   type=MARKETING_EVENT  color=RED              "
                  "A label name that is far longer than any column width  (created 2025-01-01 00:00:00)\n"
                  "id=2                     type=                 color=                 x  (created )\n",
           .err = "page 1/2  total 12  shown 2\n",
           .reply = Reply::ok(R"({"list":[
    {"campaign_label_id":"7300000000000000001","campaign_label_name":"A label name that is far longer than any column width",
     "campaign_label_type":"MARKETING_EVENT","campaign_label_color":"RED","create_time":"2025-01-01 00:00:00"},
    {"campaign_label_id":"2","campaign_label_name":"x"}],
    "page_info":{"page":1,"page_size":10,"total_number":12,"total_page":2}})")},
          {.args = {"--human"}, .sent = only, .err = "page 0/0  total 0  shown 0\n"},
          {.args = {},
           .sent = only,
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"bad label type\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "bad label type")},
      },
      {.prefix = {"campaign-label", "list"},
       .reply = Reply::ok(R"({"list":[]})"),
       .reply_path = "/campaign_label/get/"});
}

// Each case breaks several rules but expects only the first: ids, then names, then types, then
// page, then page_size. Type values are checked case by case, so "general" fails at index 1.
// page_size must be 1 to 1000, so both 1001 and -1 fail, while 0 is accepted as unset by the first
// test.
TEST(CampaignLabelList, LocalChecksInOrder) {
  runCommandCases(
      {
          refused({"--label-ids", ids(51, "L"), "--label-names", ids(11, "n")}, "campaign_label_ids max is 50, got 51"),
          refused({"--label-names", ids(11, "n"), "--label-types=X"}, "campaign_label_names max is 10, got 11"),
          refused({"--label-types=GENERAL,general", "--page=-1"},
                  "campaign_label_types[1] \"general\" invalid; want GENERAL or MARKETING_EVENT"),
          refused({"--page=-1", "--page-size=-1"}, "page must be ≥1, got -1"),
          refused({"--page-size=1001"}, "page_size must be 1-1000, got 1001"),
          refused({"--page-size=-1"}, "page_size must be 1-1000, got -1"),
      },
      {.prefix = listArgs({})});
  // The advertiser check fires even when 51 ids would also fail, so it runs before the other local
  // checks.
  runCommandCases(
      {
          refused({"--label-ids", ids(51, "L")},
                  "advertiser_id is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run `qzcli auth set "
                  "--advertiser-id=...`"),
      },
      {.prefix = listArgs({}), .env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

}  // namespace QZ_TU
