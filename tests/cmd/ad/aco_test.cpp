/*
 * Drives the `ad aco` commands through the shared case runner, checking for each argument list the
 * request the fake platform gets, the exit status and both streams. The get cases cover how id
 * lists become JSON arrays in the query, the per-ad-group human summary and the local check on the
 * id list. The write cases cover how --adgroup-id, the resolved advertiser and a --body merge,
 * which keys create and update each require, the dry-run printout and the human notes. The
 * material-status cases cover the order of the empty-value checks. Each runCommandCases call
 * passes shared options: a prefix the cases' args follow, and a reply for cases that set none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Expected stderr of every dry run below; the merged body is then printed on stdout.
const std::string kBanner = "DRY RUN: not calling Quazel. Body that would be sent:\n";

// ---- get ------------------------------------------------------------------------------------

TEST(AdACOGet, SendsIDsAsJSONArraysHumanLayoutAndChecks) {
  // Builds an expected GET to /ad/aco/get/ with advertiser_id put first, so get({{"adgroup_ids",
  // R"(["G1"])"}}) expects advertiser_id=kTestAdvertiser followed by adgroup_ids.
  const auto get = [](std::vector<std::pair<std::string, std::string>> keys) {
    keys.insert(keys.begin(), {"advertiser_id", kTestAdvertiser});
    return Sent{.method = "GET", .path = "/ad/aco/get/", .keys = std::move(keys)};
  };
  // Holds ids 0 to 100, which is 101 ids and one more than the 1-100 named in the required-ids
  // error, both as flag text and as the JSON array the query must carry; the second case shows
  // this count is not refused on send.
  std::string ids, quoted;
  for (int i = 0; i < 101; ++i) {
    ids += (i ? "," : "") + std::to_string(i);
    // For i=0 this appends "\"0\"", and for i=1 it appends ",\"1\"", so quoted ends as
    // "\"0\",\"1\",...,\"100\"", ready to be wrapped in brackets.
    quoted += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
  }
  // The default reply {"list":[]} is what the plain 101-id case prints; the second human case also
  // falls back to it, which is why it prints the "no ACO materials found" note on stderr.
  runCommandCases(
      {
          {.args = {"--adgroup-ids=G1,G2", "--exclude-field-types-in-response", "NULL_FIELD"},
           .sent = get({{"adgroup_ids", R"(["G1","G2"])"}, {"exclude_field_types_in_response", R"(["NULL_FIELD"])"}}),
           .out = "{\n  \"list\": [\n    {\n      \"adgroup_id\": \"G1\",\n      \"x\": true\n    }\n  ]\n}\n",
           .reply = Reply::ok(R"({"list":[{"adgroup_id":"G1","x":true}]})")},
          // All ids are sent, without a limit; empty exclusions are left out.
          {.args = {"--adgroup-ids", ids},
           .sent = get({{"adgroup_ids", "[" + quoted + "]"}, {"exclude_field_types_in_response", ""}}),
           .out = "{\n  \"list\": []\n}\n"},
          // The human layout counts the materials.
          {.args = {"--adgroup-ids=G1", "--human"},
           .sent = get({{"adgroup_ids", R"(["G1"])"}}),
           .out = "adgroup=G1  media=2  titles=1  ctas=0  pages=1  cards=3\n"
                  "adgroup=G2  media=0  titles=0  ctas=0  pages=0  cards=0\n",
           .reply = Reply::ok(R"({"list":[{"adgroup_id":"G1",
      "media_info_list":[{"material_id":"m1"},{"material_id":"m2"}],"title_list":[{"title":"t"}],
      "call_to_action_list":[],"page_list":[{"page_id":"p"}],"card_list":[{"card_id":"c1"},{"card_id":"c2"},{"card_id":"c3"}]},
      {"adgroup_id":"G2"}]})")},
          {.args = {"--adgroup-ids=G1", "--human"},
           .sent = get({{"adgroup_ids", R"(["G1"])"}}),
           .err = "no ACO materials found\n"},
          {.args = {"--adgroup-ids="}, .status = 1, .err = "Error: adgroup_ids is required (1-100)\n"},
          {.args = {"--adgroup-ids=G1"},
           .sent = get({{"adgroup_ids", R"(["G1"])"}}),
           .status = 1,
           .err = "Error: quazel api error: code=40100 message=\"adgroup not found\" request_id=rid-1\n",
           .reply = Reply::apiError(40100, "adgroup not found")},
      },
      {.prefix = {"ad", "aco", "get"}, .reply = Reply::ok(R"({"list":[]})"), .reply_path = "/ad/aco/get/"});
}

// ---- create / update --------------------------------------------------------------------------

TEST(AdACOWrite, BodiesRequiredKeysHumanNotesAndErrors) {
  // Has adgroup_id but an empty media_info_list. update accepts it and create reports
  // media_info_list as missing, so create treats an empty list as absent.
  const std::string body = R"({"adgroup_id":"A","media_info_list":[]})";
  // Builds an expected POST to /ad/aco/<word>/ whose JSON body must match exactly; word is
  // "create" or "update".
  const auto post = [](const std::string& word, std::string sent) {
    return Sent{.method = "POST", .path = "/ad/aco/" + word + "/", .body = std::move(sent)};
  };
  // The body expected after --adgroup-id=G and the resolved advertiser 1234567890 are merged into
  // {"media_info_list":[1]}. Both human cases send it.
  const std::string withMedia = R"({"adgroup_id":"G","advertiser_id":"1234567890","media_info_list":[1]})";
  // The default reply {"adgroup_id":"A"} is what the plain update case prints back.
  runCommandCases(
      {
          // The flag and the resolved advertiser win over the body.
          {.args = {"create", "--body", R"({"adgroup_id":"A","advertiser_id":"9","media_info_list":[{}]})", "--adgroup-id", "B"},
           .sent = post("create", R"({"adgroup_id":"B","advertiser_id":"1234567890","media_info_list":[{}]})"),
           .out = "{\n  \"adgroup_id\": \"B\",\n  \"echo\": 1\n}\n",
           .reply = Reply::ok(R"({"adgroup_id":"B","echo":1})")},
          // The required keys differ between create and update.
          {.args = {"create", "--body", body},
           .status = 1,
           .err = "Error: missing required fields: [media_info_list]\n"},
          {.args = {"create", "--body", body, "--dry-run"},
           .status = 1,
           .err = "Error: missing required fields: [media_info_list]\n"},
          {.args = {"update", "--body", body},
           .sent = post("update", R"({"adgroup_id":"A","advertiser_id":"1234567890","media_info_list":[]})"),
           .out = "{\n  \"adgroup_id\": \"A\"\n}\n"},
          {.args = {"update"}, .status = 1, .err = "Error: missing required fields: [adgroup_id]\n"},
          // The dry run prints the merged body.
          {.args = {"update", "--adgroup-id=G", "--body", R"({"patch_update":true,"z":"<&>"})", "--dry-run"},
           .out = "{\n  \"adgroup_id\": \"G\",\n  \"advertiser_id\": \"1234567890\",\n  \"patch_update\": true,\n"
                  "  \"z\": \"\\u003c\\u0026\\u003e\"\n}\n",
           .err = kBanner},
          // Human mode adds the mock note and still prints the echo.
          {.args = {"create", "--human", "--adgroup-id=G", "--body", R"({"media_info_list":[1]})"},
           .sent = post("create", withMedia),
           .out = "{\n  \"adgroup_id\": \"G\"\n}\n",
           .err = "ACO ad create call accepted (response is a MOCK; call 'qzcli ad aco get' in 2-3s for real data)\n",
           .reply = Reply::ok(R"({"adgroup_id":"G"})")},
          {.args = {"update", "--human", "--adgroup-id=G", "--body", R"({"media_info_list":[1]})"},
           .sent = post("update", withMedia),
           .out = "{\n  \"adgroup_id\": \"G\"\n}\n",
           .err = "ACO update call accepted (response is a MOCK; call 'qzcli ad aco get' in 2-3s for real data)\n",
           .reply = Reply::ok(R"({"adgroup_id":"G"})")},
          // A decode failure suppresses the note and the output.
          {.args = {"create", "--human", "--adgroup-id=G", "--body", R"({"media_info_list":[1]})"},
           .sent = post("create", withMedia),
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal number into Go struct field ACOSummary.adgroup_id "
                  "of type string\n",
           .reply = Reply::ok(R"({"adgroup_id":5})")},
          {.args = {"update", "--adgroup-id=G"},
           .sent = post("update", R"({"adgroup_id":"G","advertiser_id":"1234567890"})"),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"invalid\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "invalid")},
      },
      {.prefix = {"ad", "aco"}, .reply = Reply::ok(R"({"adgroup_id":"A"})")});
}

// ---- material-status update -------------------------------------------------------------------

TEST(AdACOMaterialStatusUpdate, SendsTheStatusUnchangedAndChecks) {
  // Used both as the expected request path and as the shared reply_path.
  const std::string path = "/ad/aco/material_status/update/";
  // No default reply is given here. The two cases that expect a request bring their own, and the
  // rest end before sending: a dry run, three empty-value checks (ad group, then material ids,
  // then status), and cobra's missing-flag error when --material-status is left out entirely.
  runCommandCases(
      {
          {.args = {"--ad-group-id=G", "--material-ids=m1", "--material-status=PAUSE"},
           .sent = Sent{.method = "POST",
                        .path = path,
                        .body = R"({"advertiser_id":"1234567890","ad_group_id":"G","material_ids":["m1"],"material_status":"PAUSE"})"},
           .out = "{\n  \"ad_group_id\": \"G\",\n  \"material_ids\": [\n    \"m1\"\n  ],\n"
                  "  \"material_status\": \"PAUSE\"\n}\n",
           .reply = Reply::ok(R"({"ad_group_id":"G","material_ids":["m1"],"material_status":"PAUSE"})")},
          // The human line goes to stderr only.
          {.args = {"--human", "--ad-group-id=G", "--material-ids=m1,m2", "--material-status=DISABLE"},
           .sent = Sent{.method = "POST",
                        .path = path,
                        .body = R"({"advertiser_id":"1234567890","ad_group_id":"G","material_ids":["m1","m2"],)"
                                R"("material_status":"DISABLE"})"},
           .err = "ad_group_id=G  material_ids=[m1 m2]  status=DISABLE\n",
           .reply = Reply::ok(R"({"ad_group_id":"G","material_ids":["m1","m2"],"material_status":"DISABLE"})")},
          // The dry run prints all keys unchecked; empty values fail in order.
          {.args = {"--ad-group-id=", "--material-ids=m1", "--material-status=ENABLE", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"ad_group_id\": \"\",\n  \"material_ids\": [\n"
                  "    \"m1\"\n  ],\n  \"material_status\": \"ENABLE\"\n}\n",
           .err = kBanner},
          {.args = {"--ad-group-id=", "--material-ids=", "--material-status="},
           .status = 1,
           .err = "Error: ad_group_id is required\n"},
          {.args = {"--ad-group-id=G", "--material-ids=", "--material-status="},
           .status = 1,
           .err = "Error: material_ids is required\n"},
          {.args = {"--ad-group-id=G", "--material-ids=m", "--material-status="},
           .status = 1,
           .err = "Error: material_status is required (ENABLE or DISABLE)\n"},
          {.args = {"--ad-group-id=G", "--material-ids=m"},
           .status = 1,
           .err = "Error: required flag(s) \"material-status\" not set\n"},
      },
      {.prefix = {"ad", "aco", "material-status", "update"}, .reply_path = path});
}

}  // namespace QZ_TU
