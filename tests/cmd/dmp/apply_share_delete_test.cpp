// dmp apply, share and delete.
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
// The reply's data re-printed with two-space indentation and a final newline.
const std::string kAnswerOut = "{\n  \"k\": \"v\"\n}\n";

// The comma list g1,g2 splits into two ids: the body carries adgroup_ids ["g1","g2"], and the
// human line counts 2 adgroup(s).
const std::vector<std::string> kApply = {"dmp", "apply", "do", "--custom-audience-id=ca-1", "--adgroup-id=g1,g2",
                                         "--action-mode=Apply"};
// A single id still goes out as a one-item JSON array under the plural key custom_audience_ids.
const std::vector<std::string> kApplyLog = {"dmp", "apply", "log", "--custom-audience-id=ca-1"};
// Two audiences and one shared advertiser, both sent as arrays; the human line reports 2
// audience(s) with 1 advertiser(s).
const std::vector<std::string> kShare = {"dmp", "share", "start", "--custom-audience-id=ca-1,ca-2",
                                         "--shared-advertiser-id=ad-9"};
// Without --shared-advertiser-id, the cancel body holds only the advertiser and the audience.
const std::vector<std::string> kCancel = {"dmp", "share", "cancel", "--custom-audience-id=ca-1"};
// Unlike the apply log, the share log sends its one custom_audience_id as a plain value.
const std::vector<std::string> kShareLog = {"dmp", "share", "log", "--custom-audience-id=ca-1"};
// Three ids give `deleted 3 custom audience(s)` in the human layout, whatever the reply holds.
const std::vector<std::string> kDelete = {"dmp", "delete", "--custom-audience-id=a,b,c", "--request-id=rq-1"};

// advertiser_id leads each body, and list flags go out as JSON arrays. Optional values such as
// usage_mode, page, page_size, timezone and the cancel's shared_advertiser_id appear only when
// given. A second --custom-audience-id adds to the first, giving ["ca-1","ca-2"].
TEST(DmpApplyShareDelete, Requests) {
  runCommandCases(
      {
          // Apply without a usage mode is not refused locally.
          {.args = kApply,
           .sent = jsonPost(
               "/dmp/custom_audience/apply/",
               R"({"advertiser_id":"1234567890","custom_audience_id":"ca-1","adgroup_ids":["g1","g2"],"action_mode":"Apply"})"),
           .out = kAnswerOut},
          {.args = with(kApply, {"--usage-mode=Include"}),
           .sent = jsonPost(
               "/dmp/custom_audience/apply/",
               R"({"advertiser_id":"1234567890","custom_audience_id":"ca-1","adgroup_ids":["g1","g2"],"action_mode":"Apply","usage_mode":"Include"})"),
           .out = kAnswerOut},
          {.args = kApplyLog,
           .sent = getKeys("/dmp/custom_audience/apply/log/",
                           {{"advertiser_id", "1234567890"}, {"custom_audience_ids", R"(["ca-1"])"}}),
           .out = kAnswerOut},
          {.args =
               with(kApplyLog, {"--custom-audience-id=ca-2", "--page=2", "--page-size=20", "--timezone=Asia/Tokyo"}),
           .sent = getKeys("/dmp/custom_audience/apply/log/", {{"advertiser_id", "1234567890"},
                                                               {"custom_audience_ids", R"(["ca-1","ca-2"])"},
                                                               {"page", "2"},
                                                               {"page_size", "20"},
                                                               {"timezone", "Asia/Tokyo"}}),
           .out = kAnswerOut},
          {.args = kShare,
           .sent = jsonPost(
               "/dmp/custom_audience/share/",
               R"({"advertiser_id":"1234567890","custom_audience_ids":["ca-1","ca-2"],"shared_advertiser_ids":["ad-9"]})"),
           .out = kAnswerOut},
          {.args = kCancel,
           .sent = jsonPost("/dmp/custom_audience/share/cancel/",
                            R"({"advertiser_id":"1234567890","custom_audience_id":"ca-1"})"),
           .out = kAnswerOut},
          {.args = with(kCancel, {"--shared-advertiser-id=ad-9"}),
           .sent =
               jsonPost("/dmp/custom_audience/share/cancel/",
                        R"({"advertiser_id":"1234567890","custom_audience_id":"ca-1","shared_advertiser_id":"ad-9"})"),
           .out = kAnswerOut},
          {.args = kShareLog,
           .sent = getKeys("/dmp/custom_audience/share/log/",
                           {{"advertiser_id", "1234567890"}, {"custom_audience_id", "ca-1"}}),
           .out = kAnswerOut},
          {.args = kDelete,
           .sent =
               jsonPost("/dmp/custom_audience/delete/",
                        R"({"advertiser_id":"1234567890","custom_audience_ids":["a","b","c"],"request_id":"rq-1"})"),
           .out = kAnswerOut},
      },
      {.reply = kAnswer});
}

// Without --request-id, delete generates an id and announces it on stderr, before the dry-run
// banner. The announcement also appears on a live run, where the body sent carries the announced
// id. The second case runs the prefix words alone.
TEST(DmpApplyShareDelete, DeleteGeneratesAndAnnouncesTheRequestIDBeforeTheDryRun) {
  runCommandCases(
      {
          {.args = {"--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"custom_audience_ids\": [\n    \"a\"\n  ],\n"
                  "  \"request_id\": \"{rid}\"\n}\n",
           .err = announcement("{rid}") + kBodyBanner},
          // Sent as well, when not a dry run.
          {.args = {},
           .sent = jsonPost("/dmp/custom_audience/delete/",
                            R"({"advertiser_id":"1234567890","custom_audience_ids":["a"],"request_id":"{rid}"})"),
           .out = "{}\n",
           .err = announcement("{rid}")},
      },
      {.prefix = {"dmp", "delete", "--custom-audience-id=a"}});
}

// Dry runs print the body without the local checks: empty lists print as [], and `<a&b>` is
// printed as given, unescaped. The banner goes to stderr.
TEST(DmpApplyShareDelete, DryRunsPrintTheRequestAsGivenUnchecked) {
  runCommandCases(
      {
          {.args = {"dmp", "apply", "do", "--custom-audience-id=<a&b>", "--adgroup-id=", "--action-mode=Apply"},
           .out =
               "{\n  \"advertiser_id\": \"1234567890\",\n  \"custom_audience_id\": \"<a&b>\",\n  \"adgroup_ids\": [],\n"
               "  \"action_mode\": \"Apply\"\n}\n",
           .err = kBodyBanner},
          {.args = with(kApply, {"--usage-mode=Exclude"}),
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"custom_audience_id\": \"ca-1\",\n  \"adgroup_ids\": [\n"
                  "    \"g1\",\n    \"g2\"\n  ],\n  \"action_mode\": \"Apply\",\n  \"usage_mode\": \"Exclude\"\n}\n",
           .err = kBodyBanner},
          {.args = {"dmp", "share", "start", "--custom-audience-id=", "--shared-advertiser-id="},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"custom_audience_ids\": [],\n  "
                  "\"shared_advertiser_ids\": []\n}\n",
           .err = kBodyBanner},
          {.args = with(kCancel, {"--shared-advertiser-id=ad-9"}),
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"custom_audience_id\": \"ca-1\",\n"
                  "  \"shared_advertiser_id\": \"ad-9\"\n}\n",
           .err = kBodyBanner},
          // A given request id is kept and not announced.
          {.args = kDelete,
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"custom_audience_ids\": [\n    \"a\",\n    \"b\",\n    "
                  "\"c\"\n"
                  "  ],\n  \"request_id\": \"rq-1\"\n}\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"}});
}

// Each case empties one required value. A comma list with no items counts as empty, and some
// messages also name what is accepted, such as Apply or Disconnect for action_mode.
TEST(DmpApplyShareDelete, EmptyRequiredValuesAreRefusedByTheEndpointChecks) {
  runCommandCases({
      refused({"dmp", "apply", "do", "--custom-audience-id=", "--adgroup-id=g", "--action-mode=Apply"},
              "custom_audience_id is required"),
      refused({"dmp", "apply", "do", "--custom-audience-id=c", "--adgroup-id=", "--action-mode=Apply"},
              "adgroup_ids is required (non-empty)"),
      refused({"dmp", "apply", "do", "--custom-audience-id=c", "--adgroup-id=g", "--action-mode="},
              "action_mode is required (Apply or Disconnect)"),
      refused({"dmp", "apply", "log", "--custom-audience-id="}, "custom_audience_ids is required (non-empty)"),
      refused({"dmp", "share", "start", "--custom-audience-id=", "--shared-advertiser-id=x"},
              "custom_audience_ids is required (non-empty)"),
      refused({"dmp", "share", "start", "--custom-audience-id=c", "--shared-advertiser-id="},
              "shared_advertiser_ids is required (non-empty)"),
      refused({"dmp", "share", "cancel", "--custom-audience-id="}, "custom_audience_id is required"),
      refused({"dmp", "share", "log", "--custom-audience-id="}, "custom_audience_id is required"),
      refused({"dmp", "delete", "--custom-audience-id=", "--request-id=r"},
              "custom_audience_ids is required (non-empty)"),
  });
}

// Write commands print a summary built from the flags given, not from the reply. The apply log
// line leads with the timestamp; when the timestamp is missing it is dropped and the line starts
// with spaces. The page summary goes to stderr only when page_info is present. The empty-list
// cases set no expected text.
TEST(DmpApplyShareDelete, HumanLayouts) {
  runCommandCases(
      {
          // The counts are those of the values given.
          {.args = kApply,
           .out = "Apply audience ca-1 -> 2 adgroup(s)\n",
           .reply = Reply::ok(R"({"anything":[1,2,3]})")},
          {.args = {"dmp", "apply", "do", "--custom-audience-id=c", "--adgroup-id=g", "--action-mode=Disconnect"},
           .out = "Disconnect audience c -> 1 adgroup(s)\n",
           .reply = Reply::ok("{}")},
          {.args = kShare, .out = "shared 2 audience(s) with 1 advertiser(s)\n", .reply = Reply::ok("{}")},
          {.args = kCancel, .out = "canceled share for audience ca-1\n", .reply = Reply::ok("{}")},
          {.args = kDelete, .out = "deleted 3 custom audience(s)\n", .reply = Reply::ok(R"({"deleted":1})")},
          {.args = kApplyLog,
           .out = "2026-01-02 10:00:00  audience=ca-1  adgroup=g1 (Spring sale)  editor=ed  usage=Include\n"
                  "  audience=ca-1  adgroup=g2 ()  editor=  usage=\n",
           .err = "page 1/1 (total=2, page_size=10)\n",
           .reply = Reply::ok(
               R"({"advertiser_id":"1","list":[{"audience_id":"ca-1","adgroup_id":"g1","adgroup_name":"Spring sale","usage_mode":"Include","editor":"ed","action_timestamp":"2026-01-02 10:00:00"},)"
               R"({"audience_id":"ca-1","adgroup_id":"g2"}],"page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = kApplyLog,
           .out = "  audience=ca-1  adgroup= ()  editor=  usage=\n",
           .reply = Reply::ok(R"({"list":[{"audience_id":"ca-1"}]})")},
          {.args = kApplyLog, .reply = Reply::ok(R"({"list":[]})")},
          {.args = kShareLog,
           .out = "ad-9  Shop  audience=ca-1  status=SHARED\n",
           .reply = Reply::ok(
               R"({"list":[{"shared_advertiser_id":"ad-9","shared_advertiser_name":"Shop","custom_audience_id":"ca-1","status":"SHARED"}]})")},
          {.args = kShareLog, .reply = Reply::ok(R"({"list":[]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

TEST(DmpApplyShareDelete, AnswersAndPlatformErrors) {
  // Without --human, write replies are re-printed whatever their JSON type, an array or a bare
  // string included. A success envelope without data still lets the human delete print its
  // summary. The plain share fails on such an envelope with a bare JSON error, while the share log
  // fails with the `decode response:` prefix. A platform error exits 1 with its code, message and
  // request id on one line.
  const std::vector<CommandCase> cases = {
      // Write answers pass through whatever their shape.
      {.args = kApply, .out = "[\n  \"x\",\n  1\n]\n", .reply = Reply::ok(R"(["x",1])")},
      {.args = kApply, .out = "\"done\"\n", .reply = Reply::ok(R"("done")")},
      {.args = with(kDelete, {"--human"}), .out = "deleted 3 custom audience(s)\n", .reply = okWithoutData()},
      {.args = kShare, .status = 1, .err = "Error: unexpected end of JSON input\n", .reply = okWithoutData()},
      // The logs decode strictly.
      {.args = kApplyLog,
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal number into Go struct field "
              "CustomAudienceApplyLogItem.list.audience_id of type string\n",
       .reply = Reply::ok(R"({"list":[{"audience_id":5}]})")},
      {.args = kShareLog,
       .status = 1,
       .err = "Error: decode response: unexpected end of JSON input\n",
       .reply = okWithoutData()},
      {.args = kCancel,
       .status = 1,
       .err = "Error: quazel api error: code=40100 message=\"audience not shared\" request_id=rid-1\n",
       .reply = Reply::apiError(40100, "audience not shared")},
  };
  // No case names a request, so the requests sent are not compared here.
  runCommandCases(cases, {.requests_unchecked = true});
}

}  // namespace QZ_TU
