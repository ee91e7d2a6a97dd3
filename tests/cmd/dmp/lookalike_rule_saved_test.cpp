// dmp lookalike, rule-based and saved audiences: whole JSON bodies with the advertiser merged
// in, and the lookalike refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Every request case gets this answer and prints its data.
const Reply kAnswer = Reply::ok(R"({"k":"v"})");
// The JSON-mode print of kAnswer's data, re-indented with two spaces.
const std::string kAnswerOut = "{\n  \"k\": \"v\"\n}\n";

// Lookalike create. Its body comes from --body or --body-from-file, not from one flag per field.
const std::vector<std::string> kLookalike = {"dmp", "custom-audience", "lookalike", "create"};
// Rule create, which also takes its fields from a JSON body.
const std::vector<std::string> kRule = {"dmp", "custom-audience", "rule", "create"};
// The top-level "dmp create" posts to /dmp/saved_audience/create/.
const std::vector<std::string> kSaved = {"dmp", "create"};
// The refresh carries two ids. The human test expects one line per id from this flag.
const std::vector<std::string> kRefresh = {"dmp", "custom-audience", "lookalike", "update",
                                           "--custom-audience-ids=l1,l2"};

const std::string kLookalikeBody =
    R"({"lookalike_spec":{"source_audience_id":"9","include_source":false,"placements":["Ostrel & Calinor"]},)"
    R"("custom_audience_name":"LAL","advertiser_id":"other"})";
// The nested keys "z" then "a" inside filters are sent as "a", "value", "z". This shows the sort
// reaches nested objects and not just the top level.
const std::string kRuleBody =
    R"({"rule_spec":{"inclusion_rule_set":{"rules":[{"retention_days":7,"filter_set":{"filters":[{"value":"OFFLINE COMPLETE PAYMENT","z":1,"a":2}]}}]}},)"
    R"("audience_type":"OFFLINE","custom_audience_name":"R"})";
// Carries no advertiser_id; the merge adds it.
const std::string kSavedBody = R"({"saved_audience_name":"Body name","location_ids":["6252001"],"age_groups":["AGE_25_34"]})";

// Bodies are compacted with sorted keys, and the resolved advertiser is merged in.
// --saved-audience-name replaces the body's name. When that flag is empty, the body's name is
// kept. A top-level 0 passes the required-field check. Refresh posts the ids as an array.
TEST(DmpBodyAudiences, MergedBodiesAreSentSortedWithTheResolvedAdvertiser) {
  // The default reply kAnswer serves every case, so out is always kAnswerOut.
  runCommandCases(
      {
          {.args = with(kLookalike, {"--body=" + kLookalikeBody}),
           .sent = jsonPost(
               "/dmp/custom_audience/lookalike/create/",
               R"({"advertiser_id":"1234567890","custom_audience_name":"LAL",)"
               R"("lookalike_spec":{"include_source":false,"placements":["Ostrel \u0026 Calinor"],"source_audience_id":"9"}})"),
           .out = kAnswerOut},
          // Nested rules reach the platform as written, compacted (keys sorted by the merge).
          {.args = with(kRule, {"--body=" + kRuleBody}),
           .sent = jsonPost(
               "/dmp/custom_audience/rule/create/",
               R"({"advertiser_id":"1234567890","audience_type":"OFFLINE","custom_audience_name":"R",)"
               R"("rule_spec":{"inclusion_rule_set":{"rules":[{"filter_set":{"filters":[{"a":2,"value":"OFFLINE COMPLETE PAYMENT","z":1}]},"retention_days":7}]}}})"),
           .out = kAnswerOut},
          {.args = with(kSaved, {"--body=" + kSavedBody}),
           .sent = jsonPost(
               "/dmp/saved_audience/create/",
               R"({"advertiser_id":"1234567890","age_groups":["AGE_25_34"],"location_ids":["6252001"],"saved_audience_name":"Body name"})"),
           .out = kAnswerOut},
          {.args = with(kSaved, {"--body=" + kSavedBody, "--saved-audience-name=Flag name"}),
           .sent = jsonPost(
               "/dmp/saved_audience/create/",
               R"({"advertiser_id":"1234567890","age_groups":["AGE_25_34"],"location_ids":["6252001"],"saved_audience_name":"Flag name"})"),
           .out = kAnswerOut},
          {.args = with(kSaved, {"--body=" + kSavedBody, "--saved-audience-name="}),
           .sent = jsonPost(
               "/dmp/saved_audience/create/",
               R"({"advertiser_id":"1234567890","age_groups":["AGE_25_34"],"location_ids":["6252001"],"saved_audience_name":"Body name"})"),
           .out = kAnswerOut},
          // A top-level false or 0 counts as present; what lies inside lookalike_spec is not looked at.
          {.args = with(kLookalike, {R"(--body={"custom_audience_name":0,"lookalike_spec":{"include_source":false}})"}),
           .sent = jsonPost(
               "/dmp/custom_audience/lookalike/create/",
               R"({"advertiser_id":"1234567890","custom_audience_name":0,"lookalike_spec":{"include_source":false}})"),
           .out = kAnswerOut},
          {.args = kRefresh,
           .sent = jsonPost("/dmp/custom_audience/lookalike/update/",
                            R"({"advertiser_id":"1234567890","custom_audience_ids":["l1","l2"]})"),
           .out = kAnswerOut},
      },
      {.reply = kAnswer});
}

// A body read from a file and one read from stdin through "--body=-" produce the same merged
// request.
TEST(DmpBodyAudiences, BodySources) {
  // Expected request for kSavedBody, with advertiser_id merged in and keys sorted.
  const Sent sent = jsonPost("/dmp/saved_audience/create/", R"({"advertiser_id":"1234567890","age_groups":["AGE_25_34"],"location_ids":["6252001"],"saved_audience_name":"Body name"})");
  // The reply's data printed in JSON mode.
  const std::string out = "{\n  \"saved_audience_id\": \"s1\"\n}\n";
  // The prefix kSaved precedes each case's flags. The file case writes saved.json in setup, and
  // the stdin case feeds kSavedBody through stdin_text.
  runCommandCases(
      {
          {.args = {"--body-from-file", "{dir}/saved.json"},
           .sent = sent,
           .out = out,
           .setup = [](ApiEnv& env) { env.dir().file("saved.json", kSavedBody); }},
          {.args = {"--body=-"}, .sent = sent, .out = out, .stdin_text = kSavedBody},
      },
      {.prefix = kSaved, .reply = Reply::ok(R"({"saved_audience_id":"s1"})")});
}

// These are refused even with --dry-run. Required fields are listed in a fixed order. An empty
// string, null, {} or [] counts as missing, while a top-level 0 counts as present, as in the
// earlier test. A non-object body fails to decode. --body together with --body-from-file is
// refused.
TEST(DmpBodyAudiences, BodiesThatFailTheirChecksAreRefusedBeforeTheDryRun) {
  // Built as a named vector; the default options apply.
  std::vector<CommandCase> cases = {
      refused(kLookalike, "missing required fields: [custom_audience_name lookalike_spec]"),
      refused(with(kLookalike, {R"(--body={"custom_audience_name":"n","lookalike_spec":{}})", "--dry-run"}),
              "missing required fields: [lookalike_spec]"),
      refused(with(kRule, {R"(--body={"custom_audience_name":"","rule_spec":null})"}),
              "missing required fields: [custom_audience_name audience_type rule_spec]"),
      refused(with(kSaved, {R"(--body={"location_ids":[]})", "--dry-run"}),
              "missing required fields: [saved_audience_name location_ids]"),
      refused(with(kSaved, {R"(--body={"location_ids":["1"]})", "--saved-audience-name="}),
              "missing required fields: [saved_audience_name]"),
      refused(with(kRule, {"--body=[1]"}),
              "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"),
      refused(with(kLookalike, {"--body={}", "--body-from-file=x.json"}),
              "--body and --body-from-file are mutually exclusive"),
      refused({"dmp", "custom-audience", "lookalike", "update", "--custom-audience-ids="},
              "custom_audience_ids is required (non-empty)"),
  };
  // Runs the refusals with the default options.
  runCommandCases(cases);
}

// Dry runs pretty-print the merged body with keys sorted and characters escaped. The refresh with
// an empty ids list prints [] without being checked, though the same command line is refused
// without --dry-run.
TEST(DmpBodyAudiences, DryRuns) {
  runCommandCases(
      {
          {.args = with(kLookalike, {"--body=" + kLookalikeBody}),
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"custom_audience_name\": \"LAL\",\n  "
                  "\"lookalike_spec\": {\n"
                  "    \"include_source\": false,\n    \"placements\": [\n      \"Ostrel \\u0026 Calinor\"\n    ],\n"
                  "    \"source_audience_id\": \"9\"\n  }\n}\n",
           .err = kBodyBanner},
          {.args = with(kSaved, {"--body=" + kSavedBody, "--saved-audience-name=<New>"}),
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"age_groups\": [\n    \"AGE_25_34\"\n  ],\n"
                  "  \"location_ids\": [\n    \"6252001\"\n  ],\n  \"saved_audience_name\": \"\\u003cNew\\u003e\"\n}\n",
           .err = kBodyBanner},
          // The refresh request is printed unchecked.
          {.args = {"dmp", "custom-audience", "lookalike", "update", "--custom-audience-ids="},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"custom_audience_ids\": []\n}\n",
           .err = kBodyBanner},
          {.args = kRefresh,
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"custom_audience_ids\": [\n    \"l1\",\n    \"l2\"\n  "
                  "]\n}\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"}});
}

// Human output: lookalike and rule print custom_audience_id=, while saved prints the bare id.
// Refresh prints one line per id given and ignores the ids in the answer.
TEST(DmpBodyAudiences, HumanLayouts) {
  runCommandCases(
      {
          {.args = with(kLookalike, {"--body=" + kLookalikeBody}),
           .out = "custom_audience_id=lal-1\n",
           .err = "lookalike audience created: lal-1\n",
           .reply = Reply::ok(R"({"custom_audience_id":"lal-1"})")},
          {.args = with(kRule, {"--body=" + kRuleBody}),
           .out = "custom_audience_id=r-1\n",
           .err = "rule audience created: r-1\n",
           .reply = Reply::ok(R"({"custom_audience_id":"r-1"})")},
          {.args = with(kSaved, {"--body=" + kSavedBody}),
           .out = "s-1\n",
           .err = "saved audience created: s-1\n",
           .reply = Reply::ok(R"({"saved_audience_id":"s-1"})")},
          // One line per id given, whatever the answer holds.
          {.args = kRefresh,
           .out = "custom_audience_id=l1\ncustom_audience_id=l2\n",
           .err = "lookalike refresh requested for 2 audience(s) (verify via 'dmp custom-audience get')\n",
           .reply = Reply::ok(R"({"custom_audience_ids":["other"]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// A numeric saved_audience_id fails decoding. Rule create with no data fails. Refresh passes any
// data through but fails when data is missing. A platform error prints its code, message and
// request_id with status 1.
TEST(DmpBodyAudiences, AnswersAndPlatformErrors) {
  const std::vector<CommandCase> cases = {
      {.args = with(kSaved, {"--body=" + kSavedBody}),
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal number into Go struct field "
              "SavedAudienceSummary.saved_audience_id of type string\n",
       .reply = Reply::ok(R"({"saved_audience_id":7})")},
      {.args = with(kRule, {"--body=" + kRuleBody}),
       .status = 1,
       .err = "Error: decode response: unexpected end of JSON input\n",
       .reply = okWithoutData()},
      {.args = kRefresh, .out = "[\n  1\n]\n", .reply = Reply::ok("[1]")},
      {.args = kRefresh, .status = 1, .err = "Error: unexpected end of JSON input\n", .reply = okWithoutData()},
      {.args = with(kLookalike, {"--body=" + kLookalikeBody}),
       .status = 1,
       .err = "Error: quazel api error: code=40002 message=\"seed audience too small\" request_id=rid-1\n",
       .reply = Reply::apiError(40002, "seed audience too small")},
  };
  // requests_unchecked is set; these cases give no .sent.
  runCommandCases(cases, {.requests_unchecked = true});
}

}  // namespace QZ_TU
