#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> words(std::initializer_list<std::string> head, const std::vector<std::string>& tail) {
  std::vector<std::string> v(head);
  v.insert(v.end(), tail.begin(), tail.end());
  return v;
}

const std::string kAdv = std::string("advertiser_id=") + kTestAdvertiser;

TEST(IdentityList, JsonModeAndQuery) {
  struct Case {
    std::vector<std::string> args;
    std::string query;  // as sent
  };
  const std::vector<Case> cases = {
      {{}, kAdv},
      {{"--keyword=brand"}, kAdv + "&filtering=%7B%22keyword%22%3A%22brand%22%7D"},
      {{"--keyword=brand", "--identity-type=CUSTOMIZED_USER"},
       kAdv + "&filtering=%7B%22keyword%22%3A%22brand%22%7D&identity_type=CUSTOMIZED_USER"},
      {{"--identity-type=BC_AUTH_QZ", "--identity-authorized-bc-id=B1", "--page=0", "--page-size=500"},
       kAdv + "&identity_authorized_bc_id=B1&identity_type=BC_AUTH_QZ&page_size=500"},
      {{"--page=2", "--page-size=0", "--keyword="}, kAdv + "&page=2"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/identity/get/", Reply::ok(R"({"identity_list":[{"identity_id":"1","x":1.50}]})"));
    auto r = env.run(words({"identity", "list"}, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"identity_list\": [\n    {\n      \"identity_id\": \"1\",\n      \"x\": 1.50\n    }\n  ]\n}\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(env.server().only().raw_query, c.query);
  }
}

// The local checks of the group, in their order; none of them sends anything.
TEST(Identity, LocalChecksSendNothing) {
  const std::string pairing = "Error: identity_authorized_bc_id is required when identity_type=BC_AUTH_QZ\n";
  // identity music authorization with one of its required values given empty.
  const std::vector<std::pair<std::string, std::string>> music = {
      {"item-id", "P"}, {"identity-id", "I"}, {"identity-type", "QZ_USER"}, {"locations", "US"},
      {"start-time", "s"}, {"end-time", "e"}};
  auto musicWithEmpty = [&](const std::string& empty) {
    std::vector<std::string> args = {"identity", "music", "authorization"};
    for (const auto& [k, v] : music) args.push_back("--" + k + "=" + (k == empty ? "" : v));
    return args;
  };
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"identity", "list", "--identity-type=BC_AUTH_QZ"}, pairing},
      {{"identity", "list", "--identity-type=BC_AUTH_QZ", "--keyword=k"}, pairing},
      {{"identity", "list", "--identity-type=QZ_USER", "--keyword=k"},
       "Error: filtering.keyword only effective when identity_type is empty or CUSTOMIZED_USER\n"},
      {{"identity", "info", "--identity-id=I", "--identity-type=BC_AUTH_QZ"}, pairing},
      {{"identity", "info", "--identity-id=", "--identity-type=QZ_USER"}, "Error: identity_id is required\n"},
      {{"identity", "info", "--identity-id=I", "--identity-type="},
       "Error: identity_type is required (CUSTOMIZED_USER / AUTH_CODE / QZ_USER / BC_AUTH_QZ)\n"},
      {{"identity", "video", "list", "--identity-id=I", "--identity-type="}, "Error: identity_type is required\n"},
      {{"identity", "video", "list", "--identity-id=I", "--identity-type=BC_AUTH_QZ", "--keyword=k"}, pairing},
      {{"identity", "video", "list", "--identity-id=I", "--identity-type=QZ_USER", "--keyword=k"},
       "Error: keyword is only allowed when identity_type=AUTH_CODE\n"},
      {{"identity", "video", "info", "--identity-id=I", "--identity-type=QZ_USER"},
       "Error: either --item-id or --item-ids is required\n"},
      {{"identity", "video", "info", "--identity-id=I", "--identity-type=", "--item-id=P"},
       "Error: identity_type is required (AUTH_CODE / QZ_USER / BC_AUTH_QZ)\n"},
      {{"identity", "live", "get", "--identity-id=I", "--identity-type="},
       "Error: identity_type is required (QZ_USER / BC_AUTH_QZ)\n"},
      {{"identity", "native-series", "list", "--identity-id=", "--identity-type=QZ_USER"},
       "Error: identity_id is required (use 'qzcli identity list' to discover)\n"},
      {{"identity", "native-series", "list", "--identity-id=I", "--identity-type="},
       "Error: identity_type is required (QZ_USER or BC_AUTH_QZ)\n"},
      {{"identity", "native-series", "list", "--identity-id=I", "--identity-type=AUTH_CODE"},
       "Error: identity_type \"AUTH_CODE\" invalid; want QZ_USER or BC_AUTH_QZ\n"},
      {{"identity", "native-series", "list", "--identity-id=I", "--identity-type=qz_user"},
       "Error: identity_type \"qz_user\" invalid; want QZ_USER or BC_AUTH_QZ\n"},
      {{"identity", "native-series", "list", "--identity-id=I", "--identity-type=BC_AUTH_QZ", "--count=101"}, pairing},
      {{"identity", "native-series", "list", "--identity-id=I", "--identity-type=QZ_USER", "--count=101"},
       "Error: count must be 1-100, got 101\n"},
      {{"identity", "native-series", "list", "--identity-id=I", "--identity-type=QZ_USER", "--count=-1",
        "--cursor=-1"},
       "Error: count must be 1-100, got -1\n"},
      {{"identity", "native-series", "list", "--identity-id=I", "--identity-type=QZ_USER", "--cursor=-1"},
       "Error: cursor must be ≥0, got -1\n"},
  };
  std::vector<Case> all = cases;
  const std::vector<std::pair<std::string, std::string>> musicChecks = {
      {"item-id", "Error: item_id is required\n"},
      {"identity-id", "Error: identity_id is required\n"},
      {"identity-type", "Error: identity_type is required (AUTH_CODE / QZ_USER / BC_AUTH_QZ)\n"},
      {"locations", "Error: locations is required (must match the locations used when creating the ad)\n"},
      {"start-time", "Error: start_time is required (UTC, YYYY-MM-DD HH:MM:SS)\n"},
      {"end-time", "Error: end_time is required (UTC, YYYY-MM-DD HH:MM:SS)\n"},
  };
  for (const auto& [flag, err] : musicChecks) all.push_back({musicWithEmpty(flag), err});
  std::vector<CommandCase> refusals;
  for (const auto& c : all) refusals.push_back({.args = c.args, .status = 1, .err = c.err});
  runCommandCases(refusals);
}

// Values the group passes on without judging them.
TEST(Identity, RequestsSentAsGiven) {
  struct Case {
    std::vector<std::string> args;
    std::string path;
    std::vector<std::pair<std::string, std::string>> want;  // "" = absent
  };
  const std::vector<Case> cases = {
      {{"identity", "info", "--identity-id=I", "--identity-type=bc_auth_qz"},
       "/identity/info/",
       {{"identity_id", "I"}, {"identity_type", "bc_auth_qz"}, {"identity_authorized_bc_id", ""}}},
      {{"identity", "live", "get", "--identity-id=I", "--identity-type=BC_AUTH_QZ", "--cursor=0"},
       "/identity/live/get/",
       {{"identity_type", "BC_AUTH_QZ"}, {"cursor", "0"}, {"identity_authorized_bc_id", ""}}},
      {{"identity", "video", "list", "--identity-id=I", "--identity-type=AUTH_CODE", "--keyword=summer sale",
        "--count=50", "--cursor=c1", "--item-type=CAROUSEL"},
       "/identity/video/get/",
       {{"keyword", "summer sale"}, {"count", "50"}, {"cursor", "c1"}, {"item_type", "CAROUSEL"}}},
      {{"identity", "video", "list", "--identity-id=I", "--identity-type=QZ_USER", "--count=0"},
       "/identity/video/get/",
       {{"count", ""}, {"cursor", ""}, {"keyword", ""}}},
      {{"identity", "video", "info", "--identity-id=I", "--identity-type=QZ_USER", "--item-id=P", "--item-ids=a,b",
        "--item-ids=c"},
       "/identity/video/info/",
       {{"item_id", "P"}, {"item_ids", R"(["a","b","c"])"}, {"item_type", ""}}},
      {{"identity", "native-series", "list", "--identity-id=I", "--identity-type=BC_AUTH_QZ",
        "--identity-authorized-bc-id=B", "--count=0", "--cursor=0"},
       "/identity/native_series/get/",
       {{"identity_authorized_bc_id", "B"}, {"count", ""}, {"cursor", ""}}},
      {{"identity", "native-series", "list", "--identity-id=I", "--identity-type=QZ_USER", "--count=100",
        "--cursor=20"},
       "/identity/native_series/get/",
       {{"count", "100"}, {"cursor", "20"}}},
      {{"identity", "music", "authorization", "--item-id=P", "--identity-id=I", "--identity-type=QZ_USER",
        "--locations=US,CA", "--start-time=2025-01-01 00:00:00", "--end-time=2025-01-31 23:59:59"},
       "/identity/music/authorization/",
       {{"item_id", "P"}, {"locations", R"(["US","CA"])"}, {"start_time", "2025-01-01 00:00:00"},
        {"end_time", "2025-01-31 23:59:59"}}},
  };
  std::vector<CommandCase> sent;
  for (const auto& c : cases) {
    Sent req{.method = "GET", .path = c.path, .keys = {{"advertiser_id", kTestAdvertiser}}};
    req.keys.insert(req.keys.end(), c.want.begin(), c.want.end());
    sent.push_back({.args = c.args, .sent = req, .out = "{}\n"});
  }
  runCommandCases(sent);
}

TEST(Identity, AdvertiserChecks) {
  const std::string shortMsg = "advertiser_id is required";
  runRefusals({}, {
      {{"identity", "list"}, shortMsg},
      {{"identity", "info", "--identity-id=I", "--identity-type=QZ_USER"}, shortMsg},
      {{"identity", "video", "list", "--identity-id=I", "--identity-type=QZ_USER"}, shortMsg},
      {{"identity", "create", "--display-name=n", "--dry-run"}, kAdvertiserRequired},
      {{"identity", "delete", "--identity-id=I", "--dry-run"}, kAdvertiserRequired},
      {{"identity", "native-series", "list", "--identity-id=", "--identity-type=QZ_USER"}, kAdvertiserRequired},
  }, {.env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

TEST(IdentityCreate, DryRunSendAndHuman) {
  ApiEnv env;
  // The dry run prints the record as it is (<, > and & unescaped), even with an empty name.
  auto r = env.run({"identity", "create", "--display-name=", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser + "\",\n  \"display_name\": \"\"\n}\n");
  r = env.run({"identity", "create", "--display-name=", "--image-uri=i<1>"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: display_name is required\n");
  EXPECT_TRUE(env.server().requests().empty());

  r = env.run({"identity", "create", "--display-name=A&B", "--image-uri=img", "--dry-run"});
  EXPECT_EQ(r.out, std::string("{\n  \"advertiser_id\": \"") + kTestAdvertiser +
                       "\",\n  \"display_name\": \"A&B\",\n  \"image_uri\": \"img\"\n}\n");

  env.server().on("/identity/create/", Reply::ok(R"({"identity_id":"77"})"));
  r = env.run({"identity", "create", "--display-name=My \"Brand\"", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "identity created: 77\n");
  EXPECT_EQ(r.out, "77  CUSTOMIZED_USER  display=\"My \\\"Brand\\\"\"\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.body, std::string(R"({"advertiser_id":")") + kTestAdvertiser + R"(","display_name":"My \"Brand\""})");
}

TEST(IdentityDelete, TypeDefaultAndAnswer) {
  struct Case {
    std::vector<std::string> args;
    std::string type;
  };
  for (const Case& c : std::vector<Case>{{{}, "CUSTOMIZED_USER"}, {{"--identity-type=QZ_USER"}, "QZ_USER"}}) {
    ApiEnv env;
    env.server().on("/identity/delete/", Reply::ok("{}"));
    auto r = env.run(words({"identity", "delete", "--identity-id=9", "--human"}, c.args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "deleted  9  (" + c.type + ")\n");
    EXPECT_EQ(env.server().only().body, std::string(R"({"advertiser_id":")") + kTestAdvertiser +
                                            R"(","identity_id":"9","identity_type":")" + c.type + R"("})");
  }
  // Nothing of the answer is read, but it must be an object or null.
  ApiEnv env;
  env.server().on("/identity/delete/", Reply::ok("[1]"));
  auto r = env.run({"identity", "delete", "--identity-id=9"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: decode response: json: cannot unmarshal array into Go value of type DeleteResponse\n");
  env.server().on("/identity/delete/", Reply::raw(200, "application/json", R"({"code":0,"message":"OK"})"));
  r = env.run({"identity", "delete", "--identity-id=9", "--human"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: decode response: unexpected end of JSON input\n");
}

TEST(Identity, HumanLayouts) {
  struct Case {
    std::vector<std::string> args;
    std::string path, data, out, err;
  };
  const std::string text61(61, 'x');
  const std::vector<Case> cases = {
      {{"identity", "list"},
       "/identity/get/",
       R"({"identity_list":[{"identity_id":"1","identity_type":"QZ_USER","username":"u","display_name":"D \"q\"",
          "available_status":"AVAILABLE"}],"page_info":{"page":1,"page_size":20,"total_number":1,"total_page":1}})",
       "1  QZ_USER  @u  \"D \\\"q\\\"\"  status=AVAILABLE\npage 1/1  total 1\n", ""},
      {{"identity", "list"}, "/identity/get/", R"({"identity_list":[]})", "page 0/0  total 0\n", ""},
      {{"identity", "info", "--identity-id=1", "--identity-type=QZ_USER"},
       "/identity/info/",
       R"({"identity_info":{"identity_id":"1","identity_type":"QZ_USER","username":"u","display_name":"D",
          "available_status":"OK","is_gpppa":true,"profile_image_url":"p"}})",
       "1  QZ_USER  @u  \"D\"  status=OK  is_gpppa=true\n", ""},
      {{"identity", "video", "list", "--identity-id=1", "--identity-type=QZ_USER"},
       "/identity/video/get/",
       R"({"cursor":"c9","has_more":true,"video_list":[{"item_id":"v1","item_type":"VIDEO","status":"OK","text":")" +
           text61 + R"("},{"item_id":"v2","text":"é\n"}]})",
       "v1  VIDEO  status=OK  \"" + std::string(59, 'x') + "…\"\nv2    status=  \"é\\n\"\ncount=2  has_more=true  cursor=c9\n",
       ""},
      {{"identity", "video", "list", "--identity-id=1", "--identity-type=QZ_USER"},
       "/identity/video/get/",
       R"({"video_list":[]})",
       "count=0  has_more=false  cursor=\n", ""},
      {{"identity", "video", "info", "--identity-id=1", "--identity-type=AUTH_CODE", "--item-ids=a"},
       "/identity/video/info/",
       R"({"video_detail":{"item_id":"a","item_type":"VIDEO","status":"S","text":"t",
          "video_info":{"width":720,"height":1280,"duration":15.456,"size":1024,"bit_rate":9},
          "carousel_info":{"image_info":[{},{}]},
          "auth_info":{"ad_auth_status":"AUTHORIZED","auth_start_time":"s","auth_end_time":"e"}},
          "video_details":[{"item_id":"ignored"}]})",
       "a  VIDEO  status=S  \"t\"\n  video: 720x1280  dur=15.46s  size=1024  bitrate=9\n"
       "  carousel: images=2  music=false\n  auth: status=AUTHORIZED  start=s  end=e\n",
       ""},
      {{"identity", "video", "info", "--identity-id=1", "--identity-type=QZ_USER", "--item-ids=a,b"},
       "/identity/video/info/",
       R"({"video_details":[{"item_id":"a","carousel_info":{"music_info":{"music_id":"m"}}},{"item_id":"b"}]})",
       "a    status=  \"\"\n  carousel: images=0  music=true\nb    status=  \"\"\n", ""},
      {{"identity", "native-series", "list", "--identity-id=1", "--identity-type=QZ_USER"},
       "/identity/native_series/get/",
       R"({"list":[{"native_series_id":"s1","native_series_name":"Name","native_series_total_episode":12,
          "native_series_total_duration":3600},
          {"native_series_id":"s-with-a-very-long-id-1","native_series_name":"N2","native_series_total_episode":1234,
          "native_series_total_duration":5}],"cursor":2,"has_more":true})",
       "id=s1                    episodes=12   duration=3600 s  Name\n"
       "id=s-with-a-very-long-id-1  episodes=1234  duration=5    s  N2\n",
       "shown=2  cursor=2  has_more=true\n"},
      {{"identity", "live", "get", "--identity-id=1", "--identity-type=QZ_USER"},
       "/identity/live/get/",
       R"({"live_list":[{"live_id":"l1","finish_timestamp":"1700000000"}],"cursor":"17","has_more":false})",
       "l1  finish=1700000000\n", "count=1  has_more=false  cursor=17\n"},
      {{"identity", "live", "get", "--identity-id=1", "--identity-type=QZ_USER"},
       "/identity/live/get/", R"({"live_list":[]})", "", "count=0  has_more=false  cursor=\n"},
      {{"identity", "music", "authorization", "--item-id=P", "--identity-id=I", "--identity-type=QZ_USER",
        "--locations=US", "--start-time=s", "--end-time=e"},
       "/identity/music/authorization/",
       R"({"music_authorization":[{"item_id":"P","music_status":"AVAILABLE","authorization_infos":[
          {"music_id":"m1","title":"Song \"1\"","author":"A","authorization_type":"COMMERCIAL"}]},
          {"item_id":"Q","music_status":"NONE"}]})",
       "P  status=AVAILABLE  songs=1\n  m1  \"Song \\\"1\\\"\" by \"A\"  auth=COMMERCIAL\nQ  status=NONE  songs=0\n", ""},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok(c.data));
    auto r = env.run(words({"--human"}, c.args));
    SCOPED_TRACE(c.path);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(Identity, AnswersOfAnotherTypeFail) {
  ApiEnv env;
  env.server().on("/identity/native_series/get/", Reply::ok(R"({"list":[],"cursor":"5"})"));
  auto r = env.run({"identity", "native-series", "list", "--identity-id=1", "--identity-type=QZ_USER"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("Error: decode response: json: cannot unmarshal string into Go struct field")) << r.err;

  env.server().on("/identity/get/", Reply::apiError(40002, "no such advertiser", "rid-7"));
  r = env.run({"identity", "list", "--human"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"no such advertiser\" request_id=rid-7\n");
}

}  // namespace QZ_TU
