// qcm status: the query, both output modes and the order of the local checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The query is form-encoded with keys sorted and the space in "acc 1" sent as +. The reply's data
// is printed as indented JSON that keeps the received key order (b before a). The advertiser
// variable is set empty and the command still succeeds.
TEST(QcmStatus, SendsTheQueryAndPrintsTheRawData) {
  runCommandCases({
      {.args = {"qcm", "status", "--video-id=v1", "--qcm-account-id=acc 1"},
       .sent = Sent{.method = "GET", .path = "/qcm/qz_video/status/", .raw_query = "qcm_account_id=acc+1&video_id=v1"},
       .out = "{\n  \"video_id\": \"v1\",\n  \"auth_status\": \"WAITING\",\n  \"extra\": {\n    \"b\": 1,\n"
              "    \"a\": 2\n  }\n}\n",
       .reply = Reply::ok(R"({"video_id":"v1","auth_status":"WAITING","extra":{"b":1,"a":2}})"),
       .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
  });
}

// A missing update time prints as empty and missing requested days as 0. num_remaining_request
// gets its own line only in the first case, where it is 2. The auth code line appears only when
// the reply carries auth code fields.
TEST(QcmStatus, HumanLayout) {
  const std::vector<std::string> status = {"qcm", "status", "--video-id=v1", "--qcm-account-id=a"};
  runCommandCases(
      {
          {.args = status,
           .out = "video_id=v1  auth_status=WAITING  updated=2025-01-02 03:04:05  req_days=30\n  "
                  "num_remaining_request=2\n",
           .reply =
               Reply::ok(R"({"video_id":"v1","auth_status":"WAITING","auth_status_updated_time":"2025-01-02 03:04:05",)"
                         R"("requested_authorization_days":30,"num_remaining_request":2})")},
          {.args = status,
           .out = "video_id=v1  auth_status=REJECTED  updated=  req_days=0\n",
           .reply = Reply::ok(R"({"video_id":"v1","auth_status":"REJECTED","num_remaining_request":0})")},
          {.args = status,
           .out = "video_id=v1  auth_status=ACCEPTED  updated=  req_days=7\n"
                  "  auth_code=#code  status=VALID  valid=2025-01-01..2025-01-08\n",
           .reply = Reply::ok(
               R"({"video_id":"v1","auth_status":"ACCEPTED","requested_authorization_days":7,"auth_code":"#code",)"
               R"("auth_code_status":"VALID","auth_code_start_time":"2025-01-01","auth_code_end_time":"2025-01-08"})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// Each case is built by refused with the expected error text. An empty video_id is reported before
// an empty account ID. A missing account flag is caught with the flag parser's required-flag
// message.
TEST(QcmStatus, EmptyValuesFailInOrderAndSendNothing) {
  runCommandCases({
      refused({"qcm", "status", "--video-id=", "--qcm-account-id="}, "video_id is required"),
      refused({"qcm", "status", "--video-id=v", "--qcm-account-id="}, "qcm_account_id is required"),
      refused({"qcm", "status", "--video-id=v"}, "required flag(s) \"qcm-account-id\" not set"),
  });
}

}  // namespace QZ_TU
