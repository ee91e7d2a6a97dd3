/*
 * Checks the mmm api commands. create takes a raw --body, checks that it is a JSON object with
 * advertiser_ids and request_info, and then sends it or prints it in the dry run, keeping its keys
 * in the order given. check, download and history build GET queries and print one --human line
 * each. Most cases clear QUAZEL_ADVERTISER_ID, and no body or query here includes an advertiser.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Clears the advertiser so the cases show that these commands run without one.
const std::map<std::string, std::string> kNoAdvertiser = {{"QUAZEL_ADVERTISER_ID", ""}};

// advertiser_ids counts as missing when it is an empty array but not when it is 0, and
// request_info counts as missing when it is an empty object. A body that is not an object fails
// before the field check with its own message. The dry run keeps request_info before
// advertiser_ids as given and leaves < unescaped.
TEST(MmmApiCreate, BodyAsGiven) {
  runCommandCases(
      {
          {.args = {"--dry-run"},
           .status = 1,
           .err = "Error: missing required fields: [advertiser_ids request_info]\n",
           .env = kNoAdvertiser},
          {.args = {"--dry-run", "--body", R"({"advertiser_ids":[],"request_info":{"a":1}})"},
           .status = 1,
           .err = "Error: missing required fields: [advertiser_ids]\n",
           .env = kNoAdvertiser},
          {.args = {"--dry-run", "--body", R"({"advertiser_ids":0,"request_info":{}})"},
           .status = 1,
           .err = "Error: missing required fields: [request_info]\n",
           .env = kNoAdvertiser},
          {.args = {"--dry-run", "--body=[1]"},
           .status = 1,
           .err = "Error: body is not a JSON object: json: cannot unmarshal array into Go value of type "
                  "map[string]interface {}\n",
           .env = kNoAdvertiser},
          {.args = {"--dry-run", "--body", R"({"request_info":{"z":1,"a":"<"},"advertiser_ids":["1"]})"},
           .out = "{\n  \"request_info\": {\n    \"z\": 1,\n    \"a\": \"<\"\n  },\n  \"advertiser_ids\": [\n    \"1\"\n"
                  "  ]\n}\n",
           .err = kBodyBanner,
           .env = kNoAdvertiser},
          {.args = {"--human", "--body", R"({"request_info":{"z":1},"advertiser_ids":["1"]})"},
           .sent = Sent{.method = "POST",
                        .path = "/mmm/api/create/",
                        .body = R"({"request_info":{"z":1},"advertiser_ids":["1"]})"},
           .out = "M1\n",
           .err = "MMM data request created. Wait up to 24h before checking status.\n"},
      },
      {.prefix = {"mmm", "api", "create"}, .reply = Reply::ok(R"({"mmm_request_id":"M1"})")});
}

// The history query puts end_date before from_date, whichever order the flags come in. check adds
// the message to the line only when the reply has one. history prints each stored entry string as
// it is, and an empty reply gives only a note on stderr.
TEST(MmmApiReads, QueriesAndHumanLines) {
  const Sent check{.method = "GET", .path = "/mmm/api/check/", .raw_query = "mmm_request_id=M1"};
  const Sent history{
      .method = "GET", .path = "/mmm/api/history/", .raw_query = "end_date=2025-02-01&from_date=2025-01-01"};
  runCommandCases(
      {
          {.args = {"check", "--mmm-request-id=M1"},
           .sent = check,
           .out = "status=in progress\n",
           .reply = Reply::ok(R"({"status":"in progress"})")},
          {.args = {"check", "--mmm-request-id=M1"},
           .sent = check,
           .out = "status=failed  message=bad dates\n",
           .reply = Reply::ok(R"({"status":"failed","message":"bad dates"})")},
          {.args = {"download", "--mmm-request-id=M1"},
           .sent = Sent{.method = "GET", .path = "/mmm/api/download/", .raw_query = "mmm_request_id=M1"},
           .out = "https://x/y?s=1\n",
           .reply = Reply::ok(R"({"download_url":"https://x/y?s=1"})")},
          {.args = {"history", "--from-date=2025-01-01", "--end-date=2025-02-01"},
           .sent = history,
           .out = "{\"RequestID\":\"M1\",\"Status\":5}\n",
           .reply = Reply::ok(R"({"historical_requests":["{\"RequestID\":\"M1\",\"Status\":5}"]})")},
          {.args = {"history", "--from-date=2025-01-01", "--end-date=2025-02-01"},
           .sent = history,
           .err = "no historical MMM requests in this date range\n",
           .reply = Reply::ok(R"({})")},
      },
      {.prefix = {"mmm", "api"}, .suffix = {"--human"}, .env = kNoAdvertiser});
  // An empty value for any required flag is refused without a shared reply or environment.
  runCommandCases(
      {
          refused({"check", "--mmm-request-id="}, "mmm_request_id is required"),
          refused({"download", "--mmm-request-id="}, "mmm_request_id is required"),
          refused({"history", "--from-date=", "--end-date=x"}, "from_date is required"),
          refused({"history", "--from-date=x", "--end-date="}, "end_date is required"),
      },
      {.prefix = {"mmm", "api"}});
}

}  // namespace QZ_TU
