/*
 * Checks `ad get` and `ad review-info` against the fake platform. It covers which query keys the
 * flags produce, the range checks that refuse before sending, the human one-line-per-ad layout
 * with names cut and a paging line on stderr, and how decode failures read. JSON mode prints the
 * platform's data re-indented, with numbers as written. It still decodes that data against the ad
 * records, so a wrong type fails in both modes with the same message. The envelope's code, syntax
 * and own fields are judged before `data`. The large-list test calls ApiEnv directly instead of
 * the case table.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The first name is exactly 30 characters and stays whole. The second has 31, so the human layout
// cuts it to 29 plus an ellipsis. The first ad's "extra" object never shows in human output.
const char* kTwoAds = R"({"list":[
  {"ad_id":"111","ad_name":"abcdefghijabcdefghijabcdefghij","campaign_id":"c1","adgroup_id":"g1",
   "operation_status":"ENABLE","secondary_status":"AD_STATUS_DELIVERY_OK","campaign_automation_type":"MANUAL","extra":{"z":1,"a":2}},
  {"ad_id":"222","ad_name":"abcdefghijabcdefghijabcdefghijK","campaign_id":"c2","adgroup_id":"g2",
   "operation_status":"DISABLE","secondary_status":"X","campaign_automation_type":"AUVANA"}],
 "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})";

// Expected query when no filter flag is given: advertiser_id is the only key.
const Sent kOnlyAdvertiser{.method = "GET",
                           .path = "/ad/get/",
                           .raw_query = std::string("advertiser_id=") + kTestAdvertiser};

// The 23-digit number is too large for an int64 or an exact double, and it must come back digit
// for digit.
TEST(AdGet, JsonModePrintsDataUnchangedAndSendsOnlyGivenKeys) {
  runCommandCases({
      {.args = {"ad", "get"},
       .sent = kOnlyAdvertiser,
       .out = "{\n  \"list\": [\n    {\n      \"ad_id\": \"1\",\n      \"n\": 12345678901234567890123\n    }\n  ],\n"
              "  \"page_info\": {}\n}\n",
       .reply = Reply::ok(R"({"list":[{"ad_id":"1","n":12345678901234567890123}],"page_info":{}})")},
  });
}

TEST(AdGet, QueryFromFlags) {
  auto sent = [](std::vector<std::pair<std::string, std::string>> keys) {  // key -> value ("" = absent)
    return Sent{.method = "GET", .path = "/ad/get/", .keys = std::move(keys)};
  };
  // Every case gets the same empty-list reply, so only the sent query differs between them.
  const std::string out = "{\n  \"list\": []\n}\n";
  // --page 0 sends no page key, while --page-size 1000, the top of its range, is sent. Repeated
  // --campaign-ids flags join into one array, and an empty --primary-status leaves filtering out.
  runCommandCases(
      {
          {{"--primary-status", "STATUS_DELETE"}, sent({{"filtering", R"({"primary_status":"STATUS_DELETE"})"}}), 0, out},
          {{"--primary-status="}, sent({{"filtering", ""}}), 0, out},
          {{"--campaign-ids=1,2", "--campaign-ids", "3", "--destination", "APP"},
           sent({{"filtering", R"({"campaign_ids":["1","2","3"],"destination":"APP"})"}}), 0, out},
          {{"--fields", "ad_id,ad_name", "--exclude-field-types-in-response", "NULL_FIELD"},
           sent({{"fields", R"(["ad_id","ad_name"])"}, {"exclude_field_types_in_response", R"(["NULL_FIELD"])"}}), 0, out},
          {{"--page", "0", "--page-size", "1000"}, sent({{"page", ""}, {"page_size", "1000"}}), 0, out},
          {{"--page=2", "--page-size=5"}, sent({{"page", "2"}, {"page_size", "5"}}), 0, out},
      },
      {.prefix = {"ad", "get"}, .reply = Reply::ok(R"({"list":[]})")});
}

// These checks run before any request: a page below 1, or a page_size outside 1-1000, is refused.
// --page 0 is not refused; QueryFromFlags shows it is simply left out.
TEST(AdGet, LocalChecksSendNothing) {
  runCommandCases(
      {
          refused({"--page", "-1"}, "page must be ≥1, got -1"),
          refused({"--page-size", "1001"}, "page_size must be 1-1000, got 1001"),
          refused({"--page-size=-5"}, "page_size must be 1-1000, got -5"),
      },
      {.prefix = {"ad", "get"}});
}

// Each line is the id, the name padded to 30 columns, campaign, adgroup, status as
// operation/secondary, and automation type. Missing fields print empty, as the "x" case shows.
TEST(AdGet, HumanLayoutCutsNamesAndPrintsPaging) {
  runCommandCases({
      {.args = {"ad", "get", "--human"},
       .sent = kOnlyAdvertiser,
       .out = "111  abcdefghijabcdefghijabcdefghij  campaign=c1  adgroup=g1  status=ENABLE/AD_STATUS_DELIVERY_OK  "
              "type=MANUAL\n"
              "222  abcdefghijabcdefghijabcdefghi…  campaign=c2  adgroup=g2  status=DISABLE/X  type=AUVANA\n",
       .err = "page 1/1 (total=2, page_size=10)\n",
       .reply = Reply::ok(kTwoAds)},
      // An empty list has a note; no page_info, no paging line.
      {.args = {"--human", "ad", "get"},
       .sent = kOnlyAdvertiser,
       .err = "no ads found\n",
       .reply = Reply::ok(R"({"list":[],"page_info":{"page":1}})")},
      {.args = {"ad", "get", "--human"},
       .sent = kOnlyAdvertiser,
       .out = "9  x                               campaign=  adgroup=  status=/  type=\n",
       .reply = Reply::ok(R"({"list":[{"ad_id":"9","ad_name":"x"}]})")},
  });
}

// JSON mode checks the records without keeping them: every failure reads as in human mode,
// where they are kept.
TEST(AdGet, DecodeFailureIsAnErrorInBothModes) {
  // Each pair is a reply and the error it must give. "IS_ACO" reaches is_aco whatever its case,
  // 1e3 fails as an int64 although it is whole, and in the last pair the ad_id error wins over the
  // later page error.
  const std::pair<const char*, const char*> failures[] = {
      {R"({"list":[{"ad_id":123}]})",
       "Error: decode response: json: cannot unmarshal number into Go struct field AdInfo.list.ad_id of type string\n"},
      {R"({"list":[{"ad_id":"1"},{"ad_id":"2","IS_ACO":"yes"}]})",
       "Error: decode response: json: cannot unmarshal string into Go struct field AdInfo.list.is_aco of type bool\n"},
      {R"({"list":[],"page_info":{"page":1e3}})",
       "Error: decode response: json: cannot unmarshal number 1e3 into Go struct field PageInfo.page_info.page of type int64\n"},
      {R"({"list":{"ad_id":"1"}})",
       "Error: decode response: json: cannot unmarshal object into Go struct field AdGetResponse.list of type []AdInfo\n"},
      {R"({"list":[{"ad_id":1}],"page_info":{"page":"x"}})",
       "Error: decode response: json: cannot unmarshal number into Go struct field AdInfo.list.ad_id of type string\n"},
  };
  const Sent sent{.method = "GET", .path = "/ad/get/"};
  std::vector<CommandCase> cases;
  // Every failure runs in JSON mode and in human mode with the same expected error, so the two
  // modes cannot drift apart.
  for (const auto& [data, err] : failures) {
    cases.push_back({.args = {}, .sent = sent, .status = 1, .err = err, .reply = Reply::ok(data)});
    cases.push_back({.args = {"--human"}, .sent = sent, .status = 1, .err = err, .reply = Reply::ok(data)});
  }
  // Nulls are accepted in both modes, and an unknown top-level "x" is kept in JSON mode.
  const char* nulls = R"({"page_info":null,"list":[null,{"ad_id":null}],"x":[1,{"y":2}]})";
  cases.push_back({.args = {}, .sent = sent,
                   .out = "{\n  \"page_info\": null,\n  \"list\": [\n    null,\n    {\n      \"ad_id\": null\n    }\n"
                          "  ],\n"
                          "  \"x\": [\n    1,\n    {\n      \"y\": 2\n    }\n  ]\n}\n",
                   .reply = Reply::ok(nulls)});
  // Human mode prints one line per list entry, the null one included. The 34 spaces are an empty
  // id, a two-space gap, the 30-column name and another gap: 0+2+30+2.
  cases.push_back({.args = {"--human"}, .sent = sent,
                   .out = std::string(34, ' ') + "campaign=  adgroup=  status=/  type=\n" + std::string(34, ' ') +
                          "campaign=  adgroup=  status=/  type=\n",
                   .reply = Reply::ok(nulls)});
  // An envelope with code 0 and no data member fails with the decoder's end-of-input error instead
  // of printing nothing.
  cases.push_back({.args = {},
                   .sent = sent,
                   .status = 1,
                   .err = "Error: decode response: unexpected end of JSON input\n",
                   .reply = rawJSON(R"({"code":0,"message":"OK"})")});
  runCommandCases(cases, {.prefix = {"ad", "get"}});
}

// JSON mode checks `data` against its records in the same pass that reads the envelope: what
// the envelope says still comes first, and only the `data` that counts is judged.
TEST(AdGet, DataCheckedWithTheEnvelope) {
  // Expected when the last of two data members holds ad_id as a number.
  const std::string typeError =
      "Error: decode response: json: cannot unmarshal number into Go struct field AdInfo.list.ad_id of type string\n";
  const Sent sent{.method = "GET", .path = "/ad/get/"};
  std::vector<CommandCase> cases;
  // Each envelope case runs once per mode.
  for (const char* mode : {"", "--human"}) {
    auto args = [&] {
      std::vector<std::string> a = {"ad", "get"};
      // An empty mode string starts with '\0', so JSON mode gets no extra flag.
      if (*mode) a.push_back(mode);
      return a;
    };
    // A failing code wins over a wrong type in `data`.
    cases.push_back(
        {.args = args(),
         .sent = sent,
         .status = 1,
         .err = "Error: quazel api error: code=40001 message=\"bad\" request_id=r1\n",
         .reply = rawJSON(R"({"code":40001,"message":"bad","request_id":"r1","data":{"list":[{"ad_id":1}]}})")});
    // A syntax error after `data` wins over a wrong type inside it.
    cases.push_back({.args = args(),
                     .sent = sent,
                     .status = 1,
                     .err = "Error: decode response (status=200): invalid character ']' looking for beginning of value "
                            R"(body={"code":0,"message":"OK","data":{"list":[{"ad_id":1}]},"x":[1,]})"
                            "\n",
                     .reply = rawJSON(R"({"code":0,"message":"OK","data":{"list":[{"ad_id":1}]},"x":[1,]})")});
    // So does a wrong type in the envelope's own fields.
    cases.push_back({.args = args(),
                     .sent = sent,
                     .status = 1,
                     .err =
                         "Error: decode response (status=200): json: cannot unmarshal number into Go struct field "
                         R"(envelope.message of type string body={"code":0,"data":{"list":[{"ad_id":1}]},"message":5})"
                         "\n",
                     .reply = rawJSON(R"({"code":0,"data":{"list":[{"ad_id":1}]},"message":5})")});
    // The last of two `data` members counts, whichever of them is wrong.
    cases.push_back(
        {.args = args(),
         .sent = sent,
         .status = 1,
         .err = typeError,
         .reply =
             rawJSON(R"({"code":0,"message":"OK","data":{"list":[{"ad_id":"1"}]},"DATA":{"list":[{"ad_id":2}]}})")});
  }
  // JSON mode only. The first data member's wrong type is ignored because the later member with
  // the same name replaces it, and the second member is what gets printed.
  cases.push_back(
      {.args = {"ad", "get"},
       .sent = sent,
       .out = "{\n  \"list\": [\n    {\n      \"ad_id\": \"2\"\n    }\n  ]\n}\n",
       .reply = rawJSON(R"({"code":0,"message":"OK","data":{"list":[{"ad_id":1}]},"data":{"list":[{"ad_id":"2"}]}})")});
  // No shared options: every case here carries the full command.
  runCommandCases(cases);
}

// A list large enough that human mode gives its text back while decoding it: the layout and a
// wrong type met at the very end read as they do for a small one. (Run by hand: a failing
// comparison of megabytes of output would make the test framework's line diff run out of memory.)
TEST(AdGet, LargeListInHumanMode) {
  std::string list;
  // Large enough that human mode gives back lines while it is still decoding.
  constexpr int kAds = 30000;  // about 6 MiB of text
  for (int i = 0; i < kAds; ++i) {
    if (i) list += ",";
    // Each name is "name " plus 150 x, 155 characters in all, so the layout shows "name " plus 24
    // x and an ellipsis: 29 plus one.
    list += R"({"ad_id":")" + std::to_string(i) + R"(","ad_name":"name )" + std::string(150, 'x') + R"("})";
  }
  // Both runs send the same list. The bad run ends in is_aco:1, so its type error is met only
  // after every earlier record has been read.
  for (bool bad : {false, true}) {
    ApiEnv env;
    const std::string last = bad ? R"({"ad_id":"z","is_aco":1})" : R"({"ad_id":"z"})";
    env.server().on("/ad/get/", Reply::ok(R"({"list":[)" + list + "," + last + "]}"));
    auto r = env.run({"ad", "get", "--human"});
    if (bad) {
      EXPECT_EQ(r.status, 1);
      // Stdout stays empty even though the only bad record is the last of 30001.
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err,
                "Error: decode response: json: cannot unmarshal number into Go struct field AdInfo.list.is_aco of type bool\n");
      continue;
    }
    EXPECT_EQ(r.status, 0);
    // One line for each generated ad, plus one for "z".
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), kAds + 1);
    EXPECT_TRUE(r.out.starts_with("0  name " + std::string(24, 'x') + "…  campaign=  adgroup=  status=/  type=\n1  "))
        << r.out.substr(0, 80);
    // "z" has no name, so 30 spaces fill the name column.
    EXPECT_TRUE(r.out.ends_with("\nz  " + std::string(30, ' ') + "  campaign=  adgroup=  status=/  type=\n"));
    // The reply has no page_info, so no paging line goes to stderr.
    EXPECT_EQ(r.err, "");
  }
}

// The advertiser check runs first: with QUAZEL_ADVERTISER_ID empty, the invalid --page=-1 is never
// reported. The platform's message is quoted with its inner quotes escaped.
TEST(AdGet, GuardsComeFirstAndPlatformErrorPassesThrough) {
  runCommandCases({
      {.args = {"ad", "get", "--page=-1"},
       .status = 1,
       .err = "Error: advertiser_id is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run `qzcli auth set "
              "--advertiser-id=...`\n",
       .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      {.args = {"ad", "get"},
       .status = 1,
       .err = tokenMissing("1234567890"),
       .env = {{"QUAZEL_ACCESS_TOKEN", ""}}},
      {.args = {"ad", "get"},
       .sent = kOnlyAdvertiser,
       .status = 1,
       .err = "Error: quazel api error: code=40001 message=\"Invalid \\\"advertiser\\\"\" request_id=req-9\n",
       .reply = Reply::apiError(40001, "Invalid \"advertiser\"", "req-9")},
  });
}

// ad_ids is sent as a JSON array, URL-encoded in the query, e.g. %5B%22111%22%2C%22222%22%5D for
// ["111","222"]. The human line counts placements, locations and rejects, then gives one indented
// line per reject; a reject with no reasons counts 0.
TEST(AdReviewInfo, SendsIdsHumanLayoutChecksAndEmptyAnswer) {
  runCommandCases(
      {
          {.args = {"--ad-ids", "111,222", "--lang", "en", "--human"},
           .sent = Sent{.method = "GET",
                        .path = "/ad/review_info/",
                        .raw_query = "ad_ids=%5B%22111%22%2C%22222%22%5D&advertiser_id=1234567890&lang=en"},
           .out = "111  approved=false  status=unavailable  forbidden_placements=2  forbidden_locations=1  "
                  "reject_info=2\n"
                  "  reject[0]: fix it (reasons=2)\n"
                  "  reject[1]: again (reasons=0)\n",
           .reply = Reply::ok(R"({"ad_review_map":{"111":{
      "ad_id":"111","is_approved":false,"review_status":"unavailable",
      "forbidden_placements":["A","B"],"forbidden_locations":["L"],"last_audit_time":"2024-01-01",
      "reject_info":[{"suggestion":"fix it","reasons":["r1","r2"]},{"suggestion":"again"}]}}})")},
          {.args = {}, .status = 1, .err = "Error: required flag(s) \"ad-ids\" not set\n"},
          {.args = {"--ad-ids="}, .status = 1, .err = "Error: ad_ids is required (1-100)\n"},
          // No lang unless given.
          {.args = {"--ad-ids=1", "--human"},
           .sent = Sent{.method = "GET",
                        .path = "/ad/review_info/",
                        .raw_query = "ad_ids=%5B%221%22%5D&advertiser_id=1234567890"},
           .err = "no review info returned\n"},
      },
      {.prefix = {"ad", "review-info"},
       .reply = Reply::ok(R"({"ad_review_map":{}})"),
       .reply_path = "/ad/review_info/"});
}

TEST(AdReviewInfo, GenericNumberBeyondFloat64FailsInBothModes) {
  const std::string err = "Error: decode response: json: cannot unmarshal number 1E400 into Go struct field "
                          "ReviewInfo.ad_review_map.last_audit_time of type float64\n";
  // 1E400 is beyond float64's range. It fails in both modes, although the human layout never shows
  // last_audit_time.
  const Reply huge = Reply::ok(R"({"ad_review_map":{"111":{"ad_id":"111","last_audit_time":1E400}}})");
  // 1e-400 only underflows, so JSON mode accepts it and prints it as written.
  runCommandCases(
      {
          {.args = {"ad", "review-info", "--ad-ids=111"}, .status = 1, .err = err, .reply = huge},
          {.args = {"ad", "review-info", "--ad-ids=111", "--human"}, .status = 1, .err = err, .reply = huge},
          {.args = {"ad", "review-info", "--ad-ids=111"},
           .out = "{\n  \"ad_review_map\": {\n    \"111\": {\n      \"last_audit_time\": [\n        1e-400\n      ]\n  "
                  "  }\n  }\n}\n",
           .reply = Reply::ok(R"({"ad_review_map":{"111":{"last_audit_time":[1e-400]}}})")},
      },
      {.requests_unchecked = true});
}

}  // namespace QZ_TU
