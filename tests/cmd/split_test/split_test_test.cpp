/*
 * Tests the split-test commands of the command-line tool against a stub server, from the request
 * body built from flags to the text printed for each answer. Each `runCommandCases` call takes a
 * list of cases plus shared options; each case gives the arguments, the expected request, exit
 * status, stdout and stderr. Shared options can supply a leading `prefix`, a trailing `suffix`
 * such as `--dry-run`, or a default `reply` for every case. The tests compare dry runs, which
 * print the body unchecked, with real runs, where empty required fields are refused before any
 * request is sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Both time flags, for commands that need a start and an end; in every expected create body their
// two keys come last, after any other field.
const std::vector<std::string> kTimes = {"--start-time=2025-03-01 00:00:00", "--end-time=2025-03-15 00:00:00"};

// Takes `a` by value, so the caller's vector is left alone; for example
// `cmd({"split-test","create"}, kTimes)` yields four arguments, the two words followed by the two
// time flags.
std::vector<std::string> cmd(std::vector<std::string> a, const std::vector<std::string>& more) {
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

// Each flag maps to one body key, and a zero budget, an empty level and `--cells=null` all leave
// their key out. Cell keys the body does not know, such as `x`, are dropped. The upper-case
// `OBJECT_IDS` still comes out as `object_ids`. A fractional budget like 0.5 is kept as is.
TEST(SplitTestCreate, BodyFromFlags) {
  // Builds the whole expected POST body: `advertiser_id` always comes first, and `keys` must start
  // with a comma and carry the closing brace.
  auto sent = [](const std::string& keys) {
    return Sent{.method = "POST",
                .path = "/split_test/create/",
                .body = std::string(R"({"advertiser_id":")") + kTestAdvertiser + "\"" + keys};
  };
  // The reply's data re-printed with two-space indentation and a final newline, which is what
  // every case here expects on stdout.
  const std::string created = "{\n  \"split_test_group_id\": \"S1\"\n}\n";
  runCommandCases(
      {
          {.args = {"--budget=0", "--split-test-level="},
           .sent = sent(R"(,"start_time":"2025-03-01 00:00:00","end_time":"2025-03-15 00:00:00"})"),
           .out = created},
          {.args = {"--budget=100", "--object-ids=1,2", "--key-metric=CONVERT_RATE"},
           .sent = sent(R"(,"object_ids":["1","2"],"key_metric":"CONVERT_RATE","budget":100,)"
                        R"("start_time":"2025-03-01 00:00:00","end_time":"2025-03-15 00:00:00"})"),
           .out = created},
          {.args = {"--split-test-level=CAMPAIGN", "--cells", R"([{"object_ids":["1"],"x":1},{"OBJECT_IDS":["2","3"]}])"},
           .sent = sent(R"(,"split_test_level":"CAMPAIGN","cells":[{"object_ids":["1"]},{"object_ids":["2","3"]}],)"
                        R"("start_time":"2025-03-01 00:00:00","end_time":"2025-03-15 00:00:00"})"),
           .out = created},
          {.args = {"--cells=null", "--budget=0.5"},
           .sent = sent(R"(,"budget":0.5,"start_time":"2025-03-01 00:00:00","end_time":"2025-03-15 00:00:00"})"),
           .out = created},
      },
      {.prefix = cmd({"split-test", "create"}, kTimes), .reply = Reply::ok(R"({"split_test_group_id":"S1"})")});
}

TEST(SplitTest, DryRunsAreNotValidated) {
  const std::string adv = kTestAdvertiser;
  const std::string banner = "DRY RUN: not calling Quazel\n";
  // The `--dry-run` suffix goes after each case's own arguments, so the flag works at the end of
  // the command line.
  runCommandCases(
      {
          {.args = {"split-test", "create", "--start-time=", "--end-time=x<y"},
           .out =
               "{\n  \"advertiser_id\": \"" + adv + "\",\n  \"start_time\": \"\",\n  \"end_time\": \"x\\u003cy\"\n}\n",
           .err = banner},
          {.args = {"split-test", "end", "--split-test-group-id=S1"},
           .out = "{\n  \"advertiser_id\": \"" + adv + "\",\n  \"split_test_group_id\": \"S1\"\n}\n",
           .err = banner},
          {.args = {"split-test", "promote", "--split-test-group-id=", "--winning-object-id=W"},
           .out = "{\n  \"advertiser_id\": \"" + adv +
                  "\",\n  \"split_test_group_id\": \"\",\n  \"winning_object_id\": \"W\"\n}\n",
           .err = banner},
          {.args = cmd({"split-test", "update", "--split-test-group-id=S1"}, kTimes),
           .out =
               "{\n  \"advertiser_id\": \"" + adv +
               "\",\n  \"split_test_group_id\": \"S1\",\n  \"start_time\": \"2025-03-01 00:00:00\",\n  \"end_time\": "
               "\"2025-03-15 00:00:00\"\n}\n",
           .err = banner},
      },
      {.suffix = {"--dry-run"}});
}

// The same empty start time that passed as a dry run is refused here. When both times are checked,
// start comes before end. A `--cells` value that is a JSON object rather than an array fails while
// being read as JSON.
TEST(SplitTest, ChecksInTheAPILayer) {
  runCommandCases({
      refused({"split-test", "create", "--start-time=", "--end-time=x"}, "start_time is required"),
      refused({"split-test", "create", "--start-time=x", "--end-time=x", "--cells={}"},
              "--cells is not a valid JSON array: json: cannot unmarshal object into Go value of type []CreateCell"),
      refused({"split-test", "promote", "--split-test-group-id=S", "--winning-object-id="},
              "winning_object_id is required"),
      refused({"split-test", "update", "--split-test-group-id=S", "--start-time=a", "--end-time="},
              "end_time is required"),
      refused({"split-test", "end", "--split-test-group-id="}, "split_test_group_id is required"),
      refused({"split-test", "result-get", "--split-test-group-id="}, "split_test_group_id is required"),
  });
}

TEST(SplitTest, AnswersAndHumanLines) {
  // A successful answer with no `data` key at all.
  const Reply ok = rawJSON(R"({"code":0,"message":"OK"})");
  const Reply empty = rawJSON(R"({"code":0,"message":"OK","data":{}})");
  // These expectations give only the method and path.
  const Sent end{.method = "POST", .path = "/split_test/end/"};
  const Sent result{.method = "GET", .path = "/split_test/result/get/"};
  // For `create --human`, only the new group id goes to stdout, so it can be captured; the
  // sentence about it goes to stderr.
  runCommandCases({
      {.args = {"split-test", "end", "--split-test-group-id=S1", "--human"},
       .sent = end,
       .out = "OK: split test S1 ended\n",
       .reply = empty},
      {.args = {"split-test", "end", "--split-test-group-id=S1"}, .sent = end, .out = "{}\n", .reply = empty},
      {.args = {"split-test", "end", "--split-test-group-id=S1", "--human"},
       .sent = end,
       .out = "OK: split test S1 ended\n",
       .reply = ok},
      {.args = {"split-test", "end", "--split-test-group-id=S1"},
       .sent = end,
       .status = 1,
       .err = "Error: unexpected end of JSON input\n",
       .reply = ok},
      {.args = {"split-test", "end", "--split-test-group-id=S1"},
       .sent = end,
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal array into Go value of type EndResponse\n",
       .reply = rawJSON(R"({"code":0,"message":"OK","data":[1]})")},
      {.args = {"split-test", "promote", "--split-test-group-id=S1", "--winning-object-id=W", "--human"},
       .sent = Sent{.method = "POST", .path = "/split_test/promote/"},
       .out = "OK: split test S1 promoted; winning adgroup=W\n",
       .reply = ok},
      {.args = cmd({"split-test", "update", "--split-test-group-id=S1", "--human"}, kTimes),
       .sent = Sent{.method = "POST", .path = "/split_test/update/"},
       .out = "OK: split test S1 updated (start=2025-03-01 00:00:00 end=2025-03-15 00:00:00)\n",
       .reply = ok},
      {.args = cmd({"split-test", "create", "--human"}, kTimes),
       .sent = Sent{.method = "POST", .path = "/split_test/create/"},
       .out = "S9\n",
       .err = "split test created: S9\n",
       .reply = rawJSON(R"({"code":0,"message":"OK","data":{"split_test_group_id":"S9"}})")},
      {.args = {"split-test", "result-get", "--split-test-group-id=S1"},
       .sent = result,
       .status = 1,
       .err = "Error: decode response: unexpected end of JSON input\n",
       .reply = ok},
      {.args = {"split-test", "result-get", "--split-test-group-id=S1", "--human"},
       .sent = result,
       .out = "status=COMPLETED level=ADGROUP test_var= key_metric= start= end=\n"
              "  adgroup=1 name=\"say \\\"hi\\\"\" goal=CLICK\n  cell[0]=[a b]\n  metric=CTR p_value=0.0500\n"
              "  metric=CVR p_value=0.1235\n",
       .reply = rawJSON(R"({"code":0,"message":"OK","data":{"split_test_status":"COMPLETED","split_test_level":"ADGROUP",
          "object_info":[{"adgroup_id":"1","adgroup_name":"say \"hi\"","optimization_goal":"CLICK"}],
          "cells":[{"object_ids":["a","b"]}],"p_value_info":[{"metric":"CTR","p_value":0.05},{"metric":"CVR","p_value":0.12345}]}})")},
      {.args = {"split-test", "result-get", "--split-test-group-id=S1", "--human"},
       .sent = result,
       .out = "status=IN_PROGRESS level= test_var= key_metric= start= end=\n",
       .err = "no p_value yet (test may still be running or generating report)\n",
       .reply = rawJSON(R"({"code":0,"message":"OK","data":{"split_test_status":"IN_PROGRESS"}})")},
  });
}

}  // namespace QZ_TU
