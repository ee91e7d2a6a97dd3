/*
 * Tests the creative smart-text generate command, the smart-video, video-soundtrack and
 * quick-optimization create commands, and status get. It also checks how task IDs decode across
 * the three create commands, and that the advertiser check runs first. Most tests pass a case
 * table, shared command words and a default reply to runCommandCases. The task ID test instead
 * builds its table in loops, one case per command, answer and output mode. The expected bodies
 * spell out the key order each command writes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The advertiser the commands are expected to resolve and write as advertiser_id into every body
// and query below.
const std::string kAdv = kTestAdvertiser;

// ---- smart-text generate -----------------------------------------------------------------

TEST(CreativeSmartTextGenerate, Cases) {
  const std::string path = "/creative/smart_text/generate/";
  const std::string texts = "{\n  \"texts\": [\n    \"x\"\n  ]\n}\n";
  // Body for --adgroup-id alone: only the advertiser and the adgroup, with nothing filled in for
  // the optional fields.
  const Sent g1 = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","adgroup_id":"g1"})");
  // With every flag set, body keys follow a fixed order (param_type, language, industry_id,
  // keywords, limit), not the flag order. Repeated --keyword flags form the keywords array. A
  // negative limit is sent unchanged. Human mode numbers the texts right-aligned to the width of
  // the count, so ten texts print as " 1" to "10". The generate ID, industry, language and count
  // go to stderr.
  runCommandCases(
      {
          {.args = {"--adgroup-id=g1"}, .sent = g1, .out = texts},
          {.args = {"--adgroup-id=g1", "--limit=50", "--keyword=a", "--keyword=b", "--language=EN",
                    "--param-type=CUSTOMIZED", "--industry-id=i9"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv +
                                  R"(","adgroup_id":"g1","param_type":"CUSTOMIZED","language":"EN","industry_id":"i9","keywords":["a","b"],"limit":50})"),
           .out = texts},
          {.args = {"--adgroup-id=g1", "--limit=-3"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","adgroup_id":"g1","limit":-3})"),
           .out = texts},
          {.args = {"--adgroup-id=g1", "--human"},
           .sent = g1,
           .out = " 1  t1\n 2  t2\n 3  t3\n 4  t4\n 5  t5\n 6  t6\n 7  t7\n 8  t8\n 9  t9\n10  t10\n",
           .err = "generate_id=g  industry_id=i  language=EN  count=10\n",
           .reply = Reply::ok(R"({"generate_id":"g","industry_id":"i","language":"EN",
                    "texts":["t1","t2","t3","t4","t5","t6","t7","t8","t9","t10"]})")},
          {.args = {"--adgroup-id="}, .status = 1, .err = "Error: adgroup_id is required\n"},
          {.args = {"--adgroup-id=g1"},
           .sent = g1,
           .status = 1,
           .err = "Error: quazel api error: code=40050 message=\"unsupported region\" request_id=rid-1\n",
           .reply = Reply::apiError(40050, "unsupported region")},
      },
      {.prefix = {"creative", "smart-text", "generate"}, .reply = Reply::ok(R"({"texts":["x"]})")});
}

// ---- smart-video create ------------------------------------------------------------------

TEST(CreativeSmartVideoCreate, Cases) {
  const std::string path = "/creative/smart_video/create/";
  // Body carrying its own advertiser_id "1", which the merged request replaces with the resolved
  // advertiser.
  const std::string body = R"(--body={"style":"DYNAMIC","layout":"VERTICAL","videos":[],"advertiser_id":"1"})";
  // Keys come out sorted after the merge: advertiser_id, layout, style, videos.
  const Sent merged = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","layout":"VERTICAL","style":"DYNAMIC","videos":[]})");
  // Smallest body that passes the required-fields check.
  const std::string styleLayout = R"(--body={"style":"S","layout":"L"})";
  const Sent sl = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","layout":"L","style":"S"})");
  // A task ID of 1234567890123456789 prints exactly in both modes. Missing fields are listed
  // sorted, [layout style] when no body is given, and --dry-run still runs the check. A quoted
  // task ID such as "42" is accepted and printed bare in human mode. "abc", true or an array fail
  // the decode.
  runCommandCases(
      {
          {.args = {body}, .sent = merged, .out = "{\n  \"task_id\": 1234567890123456789\n}\n"},
          {.args = {body, "--human"},
           .sent = merged,
           .out = "task_id=1234567890123456789\n",
           .err = "smart_video task created\n"},
          {.args = {R"(--body={"layout":"V"})"}, .status = 1, .err = "Error: missing required fields: [style]\n"},
          {.args = {R"(--body={"layout":"V"})", "--dry-run"},
           .status = 1,
           .err = "Error: missing required fields: [style]\n"},
          {.args = {}, .status = 1, .err = "Error: missing required fields: [layout style]\n"},
          {.args = {"--body=\"x\""},
           .status = 1,
           .err = "Error: body is not a JSON object: json: cannot unmarshal string into Go value of type "
                  "map[string]interface {}\n"},
          {.args = {styleLayout, "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"layout\": \"L\",\n  \"style\": \"S\"\n}\n",
           .err = kBodyBanner},
          // The task id must be a number, or a number in a string.
          {.args = {styleLayout},
           .sent = sl,
           .status = 1,
           .err = "Error: decode response: json: invalid number literal, trying to unmarshal \"\\\"abc\\\"\" into Number\n",
           .reply = Reply::ok(R"({"task_id":"abc"})")},
          {.args = {styleLayout},
           .sent = sl,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal bool into Go struct field SmartVideoCreateSummary.task_id "
                  "of type json.Number\n",
           .reply = Reply::ok(R"({"task_id":true})")},
          {.args = {styleLayout},
           .sent = sl,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal array into Go struct field SmartVideoCreateSummary.task_id "
                  "of type json.Number\n",
           .reply = Reply::ok(R"({"task_id":[1]})")},
          {.args = {styleLayout, "--human"},
           .sent = sl,
           .out = "task_id=42\n",
           .err = "smart_video task created\n",
           .reply = Reply::ok(R"({"task_id":"42"})")},
      },
      {.prefix = {"creative", "smart-video", "create"}, .reply = Reply::ok(R"({"task_id":1234567890123456789})")});
}

// ---- video-soundtrack create -------------------------------------------------------------

TEST(CreativeVideoSoundtrackCreate, Cases) {
  const std::string path = "/creative/video_soundtrack/create/";
  // Start of every expected body, left without its closing brace so each case appends its own
  // fields and the brace.
  const std::string head = R"({"advertiser_id":")" + kAdv + R"(","video_id":"v1")";
  const std::string task = "{\n  \"task_id\": 7\n}\n";
  // Prefix of the --callback-extra error; the JSON parser's message follows it.
  const std::string notObject = "Error: --callback-extra is not valid JSON object: ";
  runCommandCases(
      {
          {.args = {"--video-id=v1"}, .sent = jsonPost(path, head + "}"), .out = task},
          {.args = {"--video-id=v1", "--music-volume=0"}, .sent = jsonPost(path, head + R"(,"music_volume":0})"), .out = task},
          {.args = {"--video-id=v1", "--music-id=m1,m2", "--video-volume=0.25", "--name-prefix=p",
                    "--callback-url=https://cb/?a=1&b=2"},
           .sent = jsonPost(path, head + R"(,"music_ids":["m1","m2"],"video_volume":0.25,"name_prefix":"p","callback_info":{"callback_url":"https://cb/?a=1\u0026b=2"}})"),
           .out = task},
          {.args = {"--video-id=v1", "--callback-extra={}"}, .sent = jsonPost(path, head + R"(,"callback_info":{}})"), .out = task},
          {.args = {"--video-id=v1", R"(--callback-extra={"z":1,"a":{"k":"v"}})", "--callback-url=u"},
           .sent = jsonPost(path, head + R"(,"callback_info":{"callback_url":"u","callback_extra_info":{"a":{"k":"v"},"z":1}}})"),
           .out = task},
          {.args = {"--video-id=v1", "--human"},
           .sent = jsonPost(path, head + "}"),
           .out = "task_id=7000000000000000001\n",
           .err = "soundtrack task created\n",
           .reply = Reply::ok(R"({"task_id":7000000000000000001})")},
          {.args = {"--video-id=v1", "--callback-extra=[1]"},
           .status = 1,
           .err = notObject + "json: cannot unmarshal array into Go value of type map[string]interface {}\n"},
          {.args = {"--video-id=", "--callback-extra=nope", "--dry-run"},
           .status = 1,
           .err = notObject + "invalid character 'o' in literal null (expecting 'u')\n"},
          {.args = {"--video-id="}, .status = 1, .err = "Error: video_id is required\n"},
          {.args = {"--video-id=", "--dry-run"}, .status = 1, .err = "Error: video_id is required\n"},
          {.args = {"--video-id=v1", "--video-volume=NaN", "--dry-run"},
           .status = 1,
           .err = "Error: invalid argument \"NaN\" for \"--video-volume\" flag: not a finite number\n"},
          {.args = {"--video-id=v1", "--music-volume=+Inf"},
           .status = 1,
           .err = "Error: invalid argument \"+Inf\" for \"--music-volume\" flag: not a finite number\n"},
          {.args = {"--video-id=v<1>", "--callback-url=a&b", "--video-volume=1", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv +
                  "\",\n  \"video_id\": \"v\\u003c1\\u003e\",\n  \"video_volume\": 1,\n  \"callback_info\": {\n"
                  "    \"callback_url\": \"a\\u0026b\"\n  }\n}\n",
           .err = kBodyBanner},
      },
      {.prefix = {"creative", "video-soundtrack", "create"}, .reply = Reply::ok(R"({"task_id":7})")});
}

// ---- quick-optimization create -----------------------------------------------------------

TEST(CreativeQuickOptimizationCreate, Cases) {
  const std::string path = "/creative/quick_optimization/create/";
  // Body keys go out as video_id, logo, title, description whatever the flag order, and only flags
  // that are given appear. --callback-url alone gives a callback_info holding just the URL. A
  // number passed as --callback-extra fails as not a JSON object.
  runCommandCases(
      {
          {.args = {"--video-id=v1", "--title=T", "--logo=L", "--description=D"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","video_id":"v1","logo":"L","title":"T","description":"D"})"),
           .out = "{\n  \"task_id\": 5\n}\n"},
          {.args = {"--video-id=v1", "--callback-url=u", "--human"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","video_id":"v1","callback_info":{"callback_url":"u"}})"),
           .out = "task_id=5\n",
           .err = "quick optimization task created\n"},
          {.args = {"--video-id=v1", "--callback-extra=1"},
           .status = 1,
           .err = "Error: --callback-extra is not valid JSON object: json: cannot unmarshal number into Go value of type "
                  "map[string]interface {}\n"},
          {.args = {"--video-id="}, .status = 1, .err = "Error: video_id is required\n"},
          {.args = {"--video-id=v1", "--title=T", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"video_id\": \"v1\",\n  \"title\": \"T\"\n}\n",
           .err = kBodyBanner},
          {.args = {"--video-id=v1"},
           .sent = jsonPost(path, R"({"advertiser_id":")" + kAdv + R"(","video_id":"v1"})"),
           .status = 1,
           .err = "Error: quazel api error: code=40070 message=\"video too short\" request_id=q-1\n",
           .reply = Reply::apiError(40070, "video too short", "q-1")},
      },
      {.prefix = {"creative", "quick-optimization", "create"}, .reply = Reply::ok(R"({"task_id":5})")});
}

// The task id of the three task create commands is a json.Number, checked by the decoding of
// the answer in JSON mode too, where the command reads nothing but the raw answer.
TEST(CreativeTaskCreate, TaskIdMustBeANumberInBothModes) {
  // One command under test: its words, the request it must send, the Go type name its decode
  // errors mention, and the stderr line human mode prints on success.
  struct Command {
    std::vector<std::string> args;
    Sent sent;
    std::string record, created;
  };
  const std::string videoBody = R"({"advertiser_id":")" + kAdv + R"(","video_id":"v1"})";
  // Each entry uses a minimal request that passes the command's own checks, so within its cases
  // only the reply changes.
  const Command commands[] = {
      {{"smart-video", "create", R"(--body={"style":"S","layout":"L"})"},
       jsonPost("/creative/smart_video/create/", R"({"advertiser_id":")" + kAdv + R"(","layout":"L","style":"S"})"),
       "SmartVideoCreateSummary", "smart_video task created\n"},
      {{"video-soundtrack", "create", "--video-id=v1"}, jsonPost("/creative/video_soundtrack/create/", videoBody),
       "VideoSoundtrackCreateResponse", "soundtrack task created\n"},
      {{"quick-optimization", "create", "--video-id=v1"}, jsonPost("/creative/quick_optimization/create/", videoBody),
       "QuickOptimizationCreateResponse", "quick optimization task created\n"},
  };
  // What the task id is answered as, and the failure it gives ("" when it is taken: then it
  // is printed as it came, beyond float64's range too).
  const std::pair<std::string, std::string> answers[] = {
      {"1E400", ""},
      {R"("-0.5e-400")", ""},
      {R"({"k":1E400})", "cannot unmarshal object into Go struct field {record}.task_id of type json.Number"},
      {R"("abc")", R"(invalid number literal, trying to unmarshal "\"abc\"" into Number)"},
      {R"("")", R"(invalid number literal, trying to unmarshal "\"\"" into Number)"},
      {"true", "cannot unmarshal bool into Go struct field {record}.task_id of type json.Number"},
  };
  // Three commands times six answers times two modes give 36 cases.
  std::vector<CommandCase> cases;
  for (const Command& c : commands)
    for (const auto& [id, failure] : answers)
      for (const bool human : {false, true}) {
        // The task ID is spliced raw into the reply, so id is JSON text: 1E400 is a bare number,
        // while "abc" is a quoted string.
        CommandCase k{.args = with({"creative"}, c.args), .sent = c.sent, .reply = Reply::ok(R"({"task_id":)" + id + "}")};
        if (human) k.args.push_back("--human");
        // Strips the surrounding quotes for the human line. With its quotes, "-0.5e-400" becomes
        // -0.5e-400; 1E400 has none and stays as it is.
        const std::string literal = id.starts_with('"') ? id.substr(1, id.size() - 2) : id;
        if (!failure.empty()) {
          std::string text = failure;
          // 8 is the length of "{record}", which is replaced by the command's type name, for
          // example SmartVideoCreateSummary.
          if (auto at = text.find("{record}"); at != std::string::npos) text.replace(at, 8, c.record);
          k.status = 1;
          k.err = "Error: decode response: json: " + text + "\n";
        } else if (human) {
          // Human mode prints the number without quotes and writes the command's created line to
          // stderr.
          k.out = "task_id=" + literal + "\n";
          k.err = c.created;
        } else {
          // JSON mode prints the raw answer, so a quoted ID keeps its quotes and 1E400 appears
          // unchanged.
          k.out = "{\n  \"task_id\": " + id + "\n}\n";
        }
        cases.push_back(std::move(k));
      }
  // No shared options, since each case already holds its full command words and its own reply.
  runCommandCases(cases);
}

// ---- status get --------------------------------------------------------------------------

TEST(CreativeStatusGet, Cases) {
  const Sent t1 = getQuery("/creative/status/get/", "advertiser_id=" + kAdv + "&task_id=t1");
  // JSON mode keeps the answer's key order (b before a) and writes 2.5e-7 as received. Human mode
  // prints video_ids in brackets and extra_info as a Go map with sorted keys, null as <nil> and
  // 2.5e-07. With an empty extra_info the second line is left out, and missing video_ids print as
  // [].
  runCommandCases(
      {
          {.args = {"--task-id=t1"},
           .sent = t1,
           .out = "{\n  \"status\": \"SUCCESS\",\n  \"video_ids\": [\n    \"v1\",\n    \"v2\"\n  ],\n  \"error_msg\": \"\",\n  "
                  "\"extra_info\": {\n    \"b\": [\n      1,\n      \"x\",\n      2.5e-7\n    ],\n    \"a\": {\n      \"n\": "
                  "null,\n      \"t\": false\n    }\n  }\n}\n"},
          {.args = {"--task-id=t1", "--human"},
           .sent = t1,
           .out = "status=SUCCESS  video_ids=[v1,v2]  error=\n  extra_info=map[a:map[n:<nil> t:false] b:[1 x 2.5e-07]]\n"},
          {.args = {"--task-id=t1", "--human"},
           .sent = t1,
           .out = "status=FAIL  video_ids=[]  error=boom\n",
           .reply = Reply::ok(R"({"status":"FAIL","error_msg":"boom","extra_info":{}})")},
          {.args = {"--task-id="}, .status = 1, .err = "Error: task_id is required\n"},
          {.args = {"--task-id=t1"},
           .sent = t1,
           .status = 1,
           .err = "Error: quazel api error: code=40404 message=\"task not found\" request_id=rid-1\n",
           .reply = Reply::apiError(40404, "task not found")},
      },
      {.prefix = {"creative", "status", "get"},
       .reply = Reply::ok(R"({"status":"SUCCESS","video_ids":["v1","v2"],"error_msg":"",
      "extra_info":{"b":[1,"x",2.5e-7],"a":{"n":null,"t":false}}})")});
}

TEST(CreativeTools, AdvertiserGuardComesFirst) {
  // The shared env clears QUAZEL_ADVERTISER_ID. Each command then gets kAdvertiserRequired even
  // where another check would also fail, such as the empty --task-id, or smart-video's missing
  // body fields under --dry-run.
  runCommandCases(
      {
          refused({"creative", "status", "get", "--task-id="}, kAdvertiserRequired),
          refused({"creative", "smart-video", "create", "--dry-run"}, kAdvertiserRequired),
          refused({"creative", "asset", "delete"}, kAdvertiserRequired),
          refused({"creative", "portfolio", "list", "--page=-1"}, kAdvertiserRequired),
      },
      {.env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

}  // namespace QZ_TU
