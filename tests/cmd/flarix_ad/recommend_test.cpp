/*
 * Tests flarix-ad recommend, which sends one GET to /flarix_ad/recommend/ whose query never
 * carries the advertiser, even when one is configured. recommend() builds that expected request
 * from query keys, where "" marks a key that must be absent. A first table checks which keys are
 * sent and how id lists become JSON arrays. A second table checks the local refusals and the
 * --human layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/runtime.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The one GET, with these query keys ("" = absent) and never the advertiser.
Sent recommend(std::vector<std::pair<std::string, std::string>> keys) {
  // advertiser_id is put first with the value "" so every expected request asserts its absence.
  keys.insert(keys.begin(), {"advertiser_id", ""});
  return {.method = "GET", .path = "/flarix_ad/recommend/", .keys = std::move(keys)};
}

TEST(FlarixAdRecommend, QueryWithoutAdvertiser) {
  std::string many = "v0";
  std::string manyJSON = R"(["v0")";
  // Builds 150 ids and their JSON array. All 150 must be sent, with no cap applied.
  for (int i = 1; i < 150; ++i) {
    many += ",v" + std::to_string(i);
    manyJSON += R"(,"v)" + std::to_string(i) + "\"";
  }
  manyJSON += "]";
  const std::string none = "{\n  \"videos\": []\n}\n";
  // QUAZEL_ADVERTISER_ID is emptied in the environment, and the GET still goes out. With no
  // optional flags, only qcm_account_id is sent.
  runCommandCases(
      {
          {.args = {},
           .sent = recommend({{"qcm_account_id", "Q"},
                              {"video_ids", ""},
                              {"exclude_video_ids", ""},
                              {"time", ""},
                              {"objective_type", ""}}),
           .out = none},
          {.args = {"--video-ids=a,b", "--exclude-video-ids=c", "--time=LAST_WEEK", "--objective-type=REACH"},
           .sent = recommend({{"video_ids", R"(["a","b"])"},
                              {"exclude_video_ids", R"(["c"])"},
                              {"time", "LAST_WEEK"},
                              {"objective_type", "REACH"}}),
           .out = none},
          {.args = {"--video-ids=" + many}, .sent = recommend({{"video_ids", manyJSON}}), .out = none},
      },
      {.prefix = {"flarix-ad", "recommend", "--qcm-account-id=Q"},
       .reply = Reply::ok(R"({"videos":[]})"),
       .env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// An empty qcm id is refused, and an empty token prints missingTokenGuidance for the advertiser.
// In human mode each line shows item id, level, handle and create time: creator_handle is used
// when present, else handle_name, and missing fields print as empty. An empty list gives only a
// stderr note.
TEST(FlarixAdRecommend, ChecksAndHumanLayout) {
  runCommandCases(
      {
          {.args = {"--qcm-account-id="}, .status = 1, .err = "Error: qcm_account_id is required\n"},
          {.args = {"--qcm-account-id=Q"},
           .status = 1,
           .err = "Error: " + qz::cli::missingTokenGuidance(kTestAdvertiser) + "\n",
           .env = {{"QUAZEL_ACCESS_TOKEN", ""}}},
          {.args = {"--qcm-account-id=Q", "--human"},
           .sent = recommend({{"qcm_account_id", "Q"}}),
           .out = "1  HIGH    @h  posted=t  e\n"
                  "2  MEDIUM  @n2  posted=t2  e2\n"
                  "3  LOWEST!  @  posted=  \n",
           .reply = Reply::ok(R"({"videos":[
      {"item_id":"1","recommendation_level":"HIGH","creator_handle":"h","handle_name":"n","create_time":"t","embed_url":"e"},
      {"item_id":"2","recommendation_level":"MEDIUM","handle_name":"n2","create_time":"t2","embed_url":"e2"},
      {"item_id":"3","recommendation_level":"LOWEST!"}]})")},
          {.args = {"--qcm-account-id=Q", "--human"},
           .sent = recommend({{"qcm_account_id", "Q"}}),
           .err = "no recommendations returned (QZO account needs ≥10 videos in the past year for meaningful "
                  "results)\n",
           .reply = Reply::ok(R"({"videos":[]})")},
      },
      {.prefix = {"flarix-ad", "recommend"}});
}

}  // namespace QZ_TU
