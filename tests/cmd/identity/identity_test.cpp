/*
 * Runs the identity command group through table-driven cases, each giving the command-line
 * arguments, the request the command is expected to send, the canned reply, and the expected
 * stdout, stderr and exit status. Options passed once to runCommandCases, such as an argument
 * prefix, an environment or a reply, are shared by the whole list, and a case can still set its
 * own reply. The tests cover how queries and bodies are built, the local checks that stop a
 * command early, values passed on without checks, the missing-advertiser refusals, the --human
 * layouts, and replies that cannot be decoded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Start of every expected identity query here; the command's own keys follow after '&'.
const std::string kAdv = std::string("advertiser_id=") + kTestAdvertiser;

// Every case gets the same reply and the same output, so only the query changes. Keys follow the
// advertiser in alphabetical order: filtering (the keyword as URL-encoded JSON),
// identity_authorized_bc_id, identity_type, page, page_size. --page=0, --page-size=0 and an empty
// --keyword are left out, while page=2 and page_size=500 are kept.
TEST(IdentityList, JsonModeAndQuery) {
  auto get = [](const std::string& rawQuery) {
    return Sent{.method = "GET", .path = "/identity/get/", .raw_query = rawQuery};
  };
  // The reply's data re-indented with two spaces; 1.50 stays as written and is not shortened to
  // 1.5.
  const std::string out = "{\n  \"identity_list\": [\n    {\n      \"identity_id\": \"1\",\n      \"x\": 1.50\n    }\n  ]\n}\n";
  // The prefix goes before each case's args, so the empty args of the first case run a plain
  // identity list.
  runCommandCases(
      {
          {.args = {}, .sent = get(kAdv), .out = out},
          {.args = {"--keyword=brand"}, .sent = get(kAdv + "&filtering=%7B%22keyword%22%3A%22brand%22%7D"), .out = out},
          {.args = {"--keyword=brand", "--identity-type=CUSTOMIZED_USER"},
           .sent = get(kAdv + "&filtering=%7B%22keyword%22%3A%22brand%22%7D&identity_type=CUSTOMIZED_USER"),
           .out = out},
          {.args = {"--identity-type=BC_AUTH_QZ", "--identity-authorized-bc-id=B1", "--page=0", "--page-size=500"},
           .sent = get(kAdv + "&identity_authorized_bc_id=B1&identity_type=BC_AUTH_QZ&page_size=500"),
           .out = out},
          {.args = {"--page=2", "--page-size=0", "--keyword="}, .sent = get(kAdv + "&page=2"), .out = out},
      },
      {.prefix = {"identity", "list"}, .reply = Reply::ok(R"({"identity_list":[{"identity_id":"1","x":1.50}]})")});
}

// The local checks of the group, in their order; none of them sends anything.
TEST(Identity, LocalChecksSendNothing) {
  // Shared by every case that picks BC_AUTH_QZ without --identity-authorized-bc-id. In list, video
  // list and native-series it is reported instead of the keyword or count error, so the pairing
  // check comes first.
  const std::string pairing = "identity_authorized_bc_id is required when identity_type=BC_AUTH_QZ";
  // identity music authorization with one of its required values given empty.
  const std::vector<std::pair<std::string, std::string>> music = {
      {"item-id", "P"}, {"identity-id", "I"}, {"identity-type", "QZ_USER"}, {"locations", "US"},
      {"start-time", "s"}, {"end-time", "e"}};
  // Builds the music authorization arguments from the six pairs above in that order, writing the
  // flag named by empty as --name= so that only that value is empty.
  auto musicWithEmpty = [&](const std::string& empty) {
    std::vector<std::string> args = {"identity", "music", "authorization"};
    for (const auto& [k, v] : music) args.push_back("--" + k + "=" + (k == empty ? "" : v));
    return args;
  };
  // For native-series the type test is case-sensitive, so qz_user is refused where QZ_USER passes.
  // Count is checked before cursor: count=-1 with cursor=-1 reports only the count. A keyword with
  // QZ_USER is refused by list, and video list allows a keyword only with AUTH_CODE. Each
  // required-type message lists the types its command accepts.
  const std::vector<CommandCase> refusals = {
      refused({"identity", "list", "--identity-type=BC_AUTH_QZ"}, pairing),
      refused({"identity", "list", "--identity-type=BC_AUTH_QZ", "--keyword=k"}, pairing),
      refused({"identity", "list", "--identity-type=QZ_USER", "--keyword=k"},
              "filtering.keyword only effective when identity_type is empty or CUSTOMIZED_USER"),
      refused({"identity", "info", "--identity-id=I", "--identity-type=BC_AUTH_QZ"}, pairing),
      refused({"identity", "info", "--identity-id=", "--identity-type=QZ_USER"}, "identity_id is required"),
      refused({"identity", "info", "--identity-id=I", "--identity-type="},
              "identity_type is required (CUSTOMIZED_USER / AUTH_CODE / QZ_USER / BC_AUTH_QZ)"),
      refused({"identity", "video", "list", "--identity-id=I", "--identity-type="}, "identity_type is required"),
      refused({"identity", "video", "list", "--identity-id=I", "--identity-type=BC_AUTH_QZ", "--keyword=k"}, pairing),
      refused({"identity", "video", "list", "--identity-id=I", "--identity-type=QZ_USER", "--keyword=k"},
              "keyword is only allowed when identity_type=AUTH_CODE"),
      refused({"identity", "video", "info", "--identity-id=I", "--identity-type=QZ_USER"},
              "either --item-id or --item-ids is required"),
      refused({"identity", "video", "info", "--identity-id=I", "--identity-type=", "--item-id=P"},
              "identity_type is required (AUTH_CODE / QZ_USER / BC_AUTH_QZ)"),
      refused({"identity", "live", "get", "--identity-id=I", "--identity-type="},
              "identity_type is required (QZ_USER / BC_AUTH_QZ)"),
      refused({"identity", "native-series", "list", "--identity-id=", "--identity-type=QZ_USER"},
              "identity_id is required (use 'qzcli identity list' to discover)"),
      refused({"identity", "native-series", "list", "--identity-id=I", "--identity-type="},
              "identity_type is required (QZ_USER or BC_AUTH_QZ)"),
      refused({"identity", "native-series", "list", "--identity-id=I", "--identity-type=AUTH_CODE"},
              "identity_type \"AUTH_CODE\" invalid; want QZ_USER or BC_AUTH_QZ"),
      refused({"identity", "native-series", "list", "--identity-id=I", "--identity-type=qz_user"},
              "identity_type \"qz_user\" invalid; want QZ_USER or BC_AUTH_QZ"),
      refused({"identity", "native-series", "list", "--identity-id=I", "--identity-type=BC_AUTH_QZ", "--count=101"},
              pairing),
      refused({"identity", "native-series", "list", "--identity-id=I", "--identity-type=QZ_USER", "--count=101"},
              "count must be 1-100, got 101"),
      refused({"identity", "native-series", "list", "--identity-id=I", "--identity-type=QZ_USER", "--count=-1",
               "--cursor=-1"},
              "count must be 1-100, got -1"),
      refused({"identity", "native-series", "list", "--identity-id=I", "--identity-type=QZ_USER", "--cursor=-1"},
              "cursor must be ≥0, got -1"),
      refused(musicWithEmpty("item-id"), "item_id is required"),
      refused(musicWithEmpty("identity-id"), "identity_id is required"),
      refused(musicWithEmpty("identity-type"), "identity_type is required (AUTH_CODE / QZ_USER / BC_AUTH_QZ)"),
      refused(musicWithEmpty("locations"),
              "locations is required (must match the locations used when creating the ad)"),
      refused(musicWithEmpty("start-time"), "start_time is required (UTC, YYYY-MM-DD HH:MM:SS)"),
      refused(musicWithEmpty("end-time"), "end_time is required (UTC, YYYY-MM-DD HH:MM:SS)"),
  };
  // No shared options are given, so each refusal carries its full command line.
  runCommandCases(refusals);
}

// Values the group passes on without judging them.
TEST(Identity, RequestsSentAsGiven) {
  // A GET to `path` with the test advertiser and these keys ("" = absent).
  auto get = [](const std::string& path, std::vector<std::pair<std::string, std::string>> keys) {
    // Put at the front so each case lists only its command's own keys.
    keys.insert(keys.begin(), {"advertiser_id", kTestAdvertiser});
    // Uses keys instead of a raw query, so a case names only the keys it cares about, including
    // ones that must be absent.
    return Sent{.method = "GET", .path = path, .keys = keys};
  };
  // info sends the lower-case bc_auth_qz as given and is not refused; live get sends BC_AUTH_QZ
  // without a bc id and keeps cursor=0. In video list, count=0 drops both count and cursor.
  // Repeated --item-ids flags are split on commas and joined into one JSON array sent next to
  // item_id. native-series drops count=0 and cursor=0. music sends locations as a JSON array and
  // the times unchanged.
  runCommandCases({
      {.args = {"identity", "info", "--identity-id=I", "--identity-type=bc_auth_qz"},
       .sent = get("/identity/info/", {{"identity_id", "I"}, {"identity_type", "bc_auth_qz"}, {"identity_authorized_bc_id", ""}}),
       .out = "{}\n"},
      {.args = {"identity", "live", "get", "--identity-id=I", "--identity-type=BC_AUTH_QZ", "--cursor=0"},
       .sent = get("/identity/live/get/", {{"identity_type", "BC_AUTH_QZ"}, {"cursor", "0"}, {"identity_authorized_bc_id", ""}}),
       .out = "{}\n"},
      {.args = {"identity", "video", "list", "--identity-id=I", "--identity-type=AUTH_CODE", "--keyword=summer sale",
                "--count=50", "--cursor=c1", "--item-type=CAROUSEL"},
       .sent = get("/identity/video/get/",
                   {{"keyword", "summer sale"}, {"count", "50"}, {"cursor", "c1"}, {"item_type", "CAROUSEL"}}),
       .out = "{}\n"},
      {.args = {"identity", "video", "list", "--identity-id=I", "--identity-type=QZ_USER", "--count=0"},
       .sent = get("/identity/video/get/", {{"count", ""}, {"cursor", ""}, {"keyword", ""}}),
       .out = "{}\n"},
      {.args = {"identity", "video", "info", "--identity-id=I", "--identity-type=QZ_USER", "--item-id=P",
                "--item-ids=a,b", "--item-ids=c"},
       .sent = get("/identity/video/info/", {{"item_id", "P"}, {"item_ids", R"(["a","b","c"])"}, {"item_type", ""}}),
       .out = "{}\n"},
      {.args = {"identity", "native-series", "list", "--identity-id=I", "--identity-type=BC_AUTH_QZ",
                "--identity-authorized-bc-id=B", "--count=0", "--cursor=0"},
       .sent = get("/identity/native_series/get/", {{"identity_authorized_bc_id", "B"}, {"count", ""}, {"cursor", ""}}),
       .out = "{}\n"},
      {.args = {"identity", "native-series", "list", "--identity-id=I", "--identity-type=QZ_USER", "--count=100",
                "--cursor=20"},
       .sent = get("/identity/native_series/get/", {{"count", "100"}, {"cursor", "20"}}),
       .out = "{}\n"},
      {.args = {"identity", "music", "authorization", "--item-id=P", "--identity-id=I", "--identity-type=QZ_USER",
                "--locations=US,CA", "--start-time=2025-01-01 00:00:00", "--end-time=2025-01-31 23:59:59"},
       .sent = get("/identity/music/authorization/", {{"item_id", "P"},
                                                      {"locations", R"(["US","CA"])"},
                                                      {"start_time", "2025-01-01 00:00:00"},
                                                      {"end_time", "2025-01-31 23:59:59"}}),
       .out = "{}\n"},
  });
}

// With QUAZEL_ADVERTISER_ID empty, list, info and video list give the short message, while create,
// delete and native-series list give kAdvertiserRequired. create and delete refuse even under
// --dry-run, and native-series reports the advertiser before its empty identity_id.
TEST(Identity, AdvertiserChecks) {
  const std::string shortMsg = "advertiser_id is required";
  runCommandCases(
      {
          refused({"identity", "list"}, shortMsg),
          refused({"identity", "info", "--identity-id=I", "--identity-type=QZ_USER"}, shortMsg),
          refused({"identity", "video", "list", "--identity-id=I", "--identity-type=QZ_USER"}, shortMsg),
          refused({"identity", "create", "--display-name=n", "--dry-run"}, kAdvertiserRequired),
          refused({"identity", "delete", "--identity-id=I", "--dry-run"}, kAdvertiserRequired),
          refused({"identity", "native-series", "list", "--identity-id=", "--identity-type=QZ_USER"},
                  kAdvertiserRequired),
      },
      {.env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// An empty name passes in the dry run but fails with status 1 when sending, so the name check runs
// only on the send path. The --human line shows CUSTOMIZED_USER even though the reply carries only
// identity_id. The inner quotes of the name are escaped once in the body and again in the quoted
// display field.
TEST(IdentityCreate, DryRunSendAndHuman) {
  runCommandCases(
      {
          // The dry run prints the record as it is (<, > and & unescaped), even with an empty name.
          {.args = {"--display-name=", "--dry-run"},
           .out = std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser + "\",\n  \"display_name\": \"\"\n}\n",
           .err = kBodyBanner},
          {.args = {"--display-name=", "--image-uri=i<1>"}, .status = 1, .err = "Error: display_name is required\n"},
          {.args = {"--display-name=A&B", "--image-uri=img", "--dry-run"},
           .out = std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                  "\",\n  \"display_name\": \"A&B\",\n  \"image_uri\": \"img\"\n}\n",
           .err = kBodyBanner},
          {.args = {"--display-name=My \"Brand\"", "--human"},
           .sent = jsonPost("/identity/create/", std::string(R"({"advertiser_id":")") + kTestAdvertiser + R"(","display_name":"My \"Brand\""})"),
           .out = "77  CUSTOMIZED_USER  display=\"My \\\"Brand\\\"\"\n",
           .err = "identity created: 77\n"},
      },
      {.prefix = {"identity", "create"}, .reply = Reply::ok(R"({"identity_id":"77"})")});
}

TEST(IdentityDelete, TypeDefaultAndAnswer) {
  // Expected body keys in the order advertiser_id, identity_id, identity_type; only the type
  // changes between cases.
  auto post = [](const std::string& type) {
    return jsonPost("/identity/delete/", R"({"advertiser_id":"1234567890","identity_id":"9","identity_type":")" + type + R"("})");
  };
  // The prefix supplies --identity-id=9 to every case. The last case's reply has no data key, and
  // it also fails with unexpected end of JSON input, even under --human.
  runCommandCases(
      {
          {.args = {"--human"}, .sent = post("CUSTOMIZED_USER"), .out = "deleted  9  (CUSTOMIZED_USER)\n"},
          {.args = {"--human", "--identity-type=QZ_USER"}, .sent = post("QZ_USER"), .out = "deleted  9  (QZ_USER)\n"},
          // Nothing of the answer is read, but it must be an object or null.
          {.args = {},
           .sent = post("CUSTOMIZED_USER"),
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal array into Go value of type DeleteResponse\n",
           .reply = Reply::ok("[1]")},
          {.args = {"--human"},
           .sent = post("CUSTOMIZED_USER"),
           .status = 1,
           .err = "Error: decode response: unexpected end of JSON input\n",
           .reply = rawJSON(R"({"code":0,"message":"OK"})")},
      },
      {.prefix = {"identity", "delete", "--identity-id=9"}});
}

// Fields are separated by two spaces and the username gets @. Display names and texts are quoted,
// with inner quotes and newlines escaped, and missing fields print empty. identity list ends with
// page/total_page and total, and video list with count, has_more and cursor, both on stdout.
// native-series and live get write their footer to stderr.
TEST(Identity, HumanLayouts) {
  // Each case sends one GET to `path` and prints the answer's data.
  auto human = [](std::vector<std::string> args, const std::string& path, const std::string& data, std::string out,
                  std::string err) {
    // Puts one command, its path, the reply data given to Reply::ok and both expected streams into
    // one case.
    return CommandCase{.args = std::move(args),
                       .sent = Sent{.method = "GET", .path = path},
                       .out = std::move(out),
                       .err = std::move(err),
                       .reply = Reply::ok(data)};
  };
  // Text 61 characters long prints as its first 59 characters followed by an ellipsis.
  const std::string text61(61, 'x');
  // video info with one id reads video_detail and ignores video_details, while with two ids it
  // reads video_details. duration 15.456 prints as 15.46s, images counts the image_info entries
  // (two empty objects give 2), and music is true when music_info is present. The native-series
  // columns are padded to fixed widths that s-with-a-very-long-id-1 and 1234 overflow. An empty
  // live list prints nothing to stdout.
  runCommandCases({
      human({"identity", "list"},
       "/identity/get/",
       R"({"identity_list":[{"identity_id":"1","identity_type":"QZ_USER","username":"u","display_name":"D \"q\"",
          "available_status":"AVAILABLE"}],"page_info":{"page":1,"page_size":20,"total_number":1,"total_page":1}})",
       "1  QZ_USER  @u  \"D \\\"q\\\"\"  status=AVAILABLE\npage 1/1  total 1\n", ""),
      human({"identity", "list"}, "/identity/get/", R"({"identity_list":[]})", "page 0/0  total 0\n", ""),
      human({"identity", "info", "--identity-id=1", "--identity-type=QZ_USER"},
       "/identity/info/",
       R"({"identity_info":{"identity_id":"1","identity_type":"QZ_USER","username":"u","display_name":"D",
          "available_status":"OK","is_gpppa":true,"profile_image_url":"p"}})",
       "1  QZ_USER  @u  \"D\"  status=OK  is_gpppa=true\n", ""),
      human({"identity", "video", "list", "--identity-id=1", "--identity-type=QZ_USER"},
       "/identity/video/get/",
       R"({"cursor":"c9","has_more":true,"video_list":[{"item_id":"v1","item_type":"VIDEO","status":"OK","text":")" +
           text61 + R"("},{"item_id":"v2","text":"é\n"}]})",
       "v1  VIDEO  status=OK  \"" + std::string(59, 'x') + "…\"\nv2    status=  \"é\\n\"\ncount=2  has_more=true  cursor=c9\n",
       ""),
      human({"identity", "video", "list", "--identity-id=1", "--identity-type=QZ_USER"},
       "/identity/video/get/",
       R"({"video_list":[]})",
       "count=0  has_more=false  cursor=\n", ""),
      human({"identity", "video", "info", "--identity-id=1", "--identity-type=AUTH_CODE", "--item-ids=a"},
       "/identity/video/info/",
       R"({"video_detail":{"item_id":"a","item_type":"VIDEO","status":"S","text":"t",
          "video_info":{"width":720,"height":1280,"duration":15.456,"size":1024,"bit_rate":9},
          "carousel_info":{"image_info":[{},{}]},
          "auth_info":{"ad_auth_status":"AUTHORIZED","auth_start_time":"s","auth_end_time":"e"}},
          "video_details":[{"item_id":"ignored"}]})",
       "a  VIDEO  status=S  \"t\"\n  video: 720x1280  dur=15.46s  size=1024  bitrate=9\n"
       "  carousel: images=2  music=false\n  auth: status=AUTHORIZED  start=s  end=e\n",
       ""),
      human({"identity", "video", "info", "--identity-id=1", "--identity-type=QZ_USER", "--item-ids=a,b"},
       "/identity/video/info/",
       R"({"video_details":[{"item_id":"a","carousel_info":{"music_info":{"music_id":"m"}}},{"item_id":"b"}]})",
       "a    status=  \"\"\n  carousel: images=0  music=true\nb    status=  \"\"\n", ""),
      human({"identity", "native-series", "list", "--identity-id=1", "--identity-type=QZ_USER"},
       "/identity/native_series/get/",
       R"({"list":[{"native_series_id":"s1","native_series_name":"Name","native_series_total_episode":12,
          "native_series_total_duration":3600},
          {"native_series_id":"s-with-a-very-long-id-1","native_series_name":"N2","native_series_total_episode":1234,
          "native_series_total_duration":5}],"cursor":2,"has_more":true})",
       "id=s1                    episodes=12   duration=3600 s  Name\n"
       "id=s-with-a-very-long-id-1  episodes=1234  duration=5    s  N2\n",
       "shown=2  cursor=2  has_more=true\n"),
      human({"identity", "live", "get", "--identity-id=1", "--identity-type=QZ_USER"},
       "/identity/live/get/",
       R"({"live_list":[{"live_id":"l1","finish_timestamp":"1700000000"}],"cursor":"17","has_more":false})",
       "l1  finish=1700000000\n", "count=1  has_more=false  cursor=17\n"),
      human({"identity", "live", "get", "--identity-id=1", "--identity-type=QZ_USER"},
       "/identity/live/get/", R"({"live_list":[]})", "", "count=0  has_more=false  cursor=\n"),
      human({"identity", "music", "authorization", "--item-id=P", "--identity-id=I", "--identity-type=QZ_USER",
        "--locations=US", "--start-time=s", "--end-time=e"},
       "/identity/music/authorization/",
       R"({"music_authorization":[{"item_id":"P","music_status":"AVAILABLE","authorization_infos":[
          {"music_id":"m1","title":"Song \"1\"","author":"A","authorization_type":"COMMERCIAL"}]},
          {"item_id":"Q","music_status":"NONE"}]})",
       "P  status=AVAILABLE  songs=1\n  m1  \"Song \\\"1\\\"\" by \"A\"  auth=COMMERCIAL\nQ  status=NONE  songs=0\n", ""),
  }, {.prefix = {"--human"}});
}

// A string cursor such as "5" fails native-series decoding with status 1, even when the list is
// empty. A reply with a non-zero code fails with its code, message and request id, even under
// --human.
TEST(Identity, AnswersOfAnotherTypeFail) {
  runCommandCases({
      {.args = {"identity", "native-series", "list", "--identity-id=1", "--identity-type=QZ_USER"},
       .sent = getQuery("/identity/native_series/get/", kAdv + "&identity_id=1&identity_type=QZ_USER"),
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal string into Go struct field ListNativeSeriesResponse.cursor "
              "of type int64\n",
       .reply = Reply::ok(R"({"list":[],"cursor":"5"})")},
      {.args = {"identity", "list", "--human"},
       .sent = getQuery("/identity/get/", kAdv),
       .status = 1,
       .err = "Error: quazel api error: code=40002 message=\"no such advertiser\" request_id=rid-7\n",
       .reply = Reply::apiError(40002, "no such advertiser", "rid-7")},
  });
}

}  // namespace QZ_TU
