// ordala custom-anchor-video-list create / get / delete, custom-anchor-video-list-get-legacy,
// shop-video-video-anchors, video-get.
#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Every request case gets this answer and prints its data.
const Reply kAnswer = Reply::ok(R"({"x":1})");
// Indented print of the data in kAnswer, expected on stdout when --human is not given.
const std::string kAnswerOut = "{\n  \"x\": 1\n}\n";

// Test advertiser as a std::string, so expected text and query values can be built from it with +.
const std::string kAdv = kTestAdvertiser;
// Leading body fields without braces; cases wrap them as "{" + kShop + ",...}". Every shop body in
// this file starts with these three keys in this order.
const std::string kShop = R"("advertiser_id":")" + std::string(kTestAdvertiser) + R"(","store_id":"S","store_authorized_bc_id":"BC")";

// Args for custom-anchor-video-list with the given verb and both store flags. extra comes after
// them, so an extra --store-id= or --store-authorized-bc-id= overrides the default, and the checks
// then report that field as required.
std::vector<std::string> cavl(const std::string& verb, std::vector<std::string> extra) {
  std::vector<std::string> args = {"ordala", "custom-anchor-video-list", verb, "--store-id=S", "--store-authorized-bc-id=BC"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}
// Same layout for video-get, with extra appended after the store flags.
std::vector<std::string> videoGet(std::vector<std::string> extra) {
  std::vector<std::string> args = {"ordala", "video-get", "--store-id=S", "--store-authorized-bc-id=BC"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}
// Fixed campaign flags plus a raw --custom-anchor-video-list value. It is passed as one flag and
// reaches the query whole, JSON commas included.
std::vector<std::string> legacy(const std::string& list) {
  return {"ordala", "custom-anchor-video-list-get-legacy", "--campaign-id=C", "--campaign-custom-anchor-video-id=K",
          "--custom-anchor-video-list=" + list};
}

// Identity with only identity_id and identity_type.
const std::string kId1 = R"({"identity_id":"1","identity_type":"QZ_USER"})";
// Identity with an upper-case IDENTITY_ID key and an extra key. The sent bodies show identity_id
// "2" and no extra, so this key is matched without regard to case and unknown keys are dropped.
const std::string kId2 = R"({"IDENTITY_ID":"2","identity_type":"BC_AUTH_QZ","identity_authorized_bc_id":"B","extra":1})";

// Each case pins the exact request. In get, --spu-id=P1,P2 splits into spu_id_list and page_size
// -1 is sent unchanged. In create, item ids split on commas while --identity-info and --spu-id
// repeat per item and pair by index: A gets kId2 and S1, and B gets {} and S2, with its
// identity_id and identity_type sent as empty strings. delete carries no identity_info. For
// video-get, page 0, page_size 0 and an empty identity list are left out of the query, a bare
// --need-auth-code-video becomes true, and list values are sent as JSON text.
TEST(OrdalaAnchors, Requests) {
  // No case sets its own reply, so each gets kAnswer. With no prefix given, the args name ordala
  // themselves.
  runCommandCases(
      {
          // The creative source defaults to CUSTOMIZED; the boolean only when given; one identity
          // value with two keys (and a comma) stays whole.
          {.args = cavl("get", {}),
           .sent = jsonPost("/ordala/creation/custom_anchor_video_list/get/",
                            "{" + kShop + R"(,"creative_source":"CUSTOMIZED"})"),
           .out = kAnswerOut},
          {.args =
               cavl("get", {"--need-auth-code-video=false", "--identity=" + kId1, "--spu-id=P1,P2", "--sort-field=GMV",
                            "--sort-type=ASC", "--keyword=k", "--campaign-id=C", "--page=2", "--page-size=-1"}),
           .sent = jsonPost(
               "/ordala/creation/custom_anchor_video_list/get/",
               "{" + kShop +
                   R"(,"creative_source":"CUSTOMIZED","spu_id_list":["P1","P2"],"sort_field":"GMV","sort_type":"ASC",)"
                   R"("keyword":"k","need_auth_code_video":false,"identity_list":[{"identity_id":"1","identity_type":"QZ_USER"}],)"
                   R"("campaign_id":"C","page":2,"page_size":-1})"),
           .out = kAnswerOut},
          // Identity keys beyond the five are dropped; identity_id and identity_type are always written.
          {.args = cavl("create", {"--item-id=A,B", "--identity-info=" + kId2, "--identity-info={}", "--spu-id=S1",
                                   "--spu-id=S2"}),
           .sent = jsonPost(
               "/ordala/creation/custom_anchor_video_list/create/",
               "{" + kShop +
                   R"(,"custom_anchor_video_list":[{"item_id":"A","identity_info":{"identity_id":"2","identity_type":"BC_AUTH_QZ",)"
                   R"("identity_authorized_bc_id":"B"},"spu_id_list":["S1"]},)"
                   R"({"item_id":"B","identity_info":{"identity_id":"","identity_type":""},"spu_id_list":["S2"]}]})"),
           .out = kAnswerOut},
          {.args = cavl("delete", {"--item-id=A", "--spu-id=S1"}),
           .sent = jsonPost("/ordala/creation/custom_anchor_video_list/delete/",
                            "{" + kShop + R"(,"custom_anchor_video_list":[{"item_id":"A","spu_id_list":["S1"]}]})"),
           .out = kAnswerOut},
          {.args = cavl("delete", {"--item-id=A,B", "--spu-id=S1,S2", "--campaign-id=C"}),
           .sent = jsonPost(
               "/ordala/creation/custom_anchor_video_list/delete/",
               "{" + kShop +
                   R"(,"custom_anchor_video_list":[{"item_id":"A","spu_id_list":["S1"]},{"item_id":"B","spu_id_list":["S2"]}],)"
                   R"("campaign_id":"C"})"),
           .out = kAnswerOut},
          {.args = {"ordala", "shop-video-video-anchors", "--store-id=S", "--store-authorized-bc-id=BC",
                    "--item-id=I1,I2"},
           .sent = jsonPost("/ordala/creation/shop_video/video_anchors/", "{" + kShop + R"(,"item_ids":["I1","I2"]})"),
           .out = kAnswerOut},
          // An element without identity_info is sent with it null.
          {.args = legacy(
               R"([{"item_id":"I","identity_info":{"identity_id":"1","identity_type":"QZ_USER"},"spu_id_list":["P"]},{"item_id":"J"}])"),
           .sent = getKeys(
               "/ordala/custom_anchor_video_list/get/",
               {{"advertiser_id", kAdv},
                {"campaign_id", "C"},
                {"campaign_custom_anchor_video_id", "K"},
                {"custom_anchor_video_list",
                 R"([{"item_id":"I","identity_info":{"identity_id":"1","identity_type":"QZ_USER"},"spu_id_list":["P"]},)"
                 R"({"item_id":"J","identity_info":null}])"}}),
           .out = kAnswerOut},
          {.args = videoGet({"--page=0", "--page-size=0", "--identity-list=[]"}),
           .sent = getKeys("/ordala/video/get/",
                           {{"advertiser_id", kAdv}, {"store_id", "S"}, {"store_authorized_bc_id", "BC"}}),
           .out = kAnswerOut},
          {.args = videoGet({"--custom-posts-eligible=false", "--need-auth-code-video", "--spu-id-list=P",
                             "--sort-field=GMV", "--sort-type=DESC", "--keyword=k", "--identity-list=[" + kId2 + "]",
                             "--page=1", "--page-size=50"}),
           .sent = getKeys("/ordala/video/get/",
                           {{"advertiser_id", kAdv},
                            {"store_id", "S"},
                            {"store_authorized_bc_id", "BC"},
                            {"spu_id_list", R"(["P"])"},
                            {"custom_posts_eligible", "false"},
                            {"need_auth_code_video", "true"},
                            {"sort_field", "GMV"},
                            {"sort_type", "DESC"},
                            {"keyword", "k"},
                            {"identity_list",
                             R"([{"identity_id":"2","identity_type":"BC_AUTH_QZ","identity_authorized_bc_id":"B"}])"},
                            {"page", "1"},
                            {"page_size", "50"}}),
           .out = kAnswerOut},
      },
      {.reply = kAnswer});
}

// Local refusals, reached without a request. create counts --item-id and --spu-id values after
// splitting on commas but counts --identity-info once per flag, and the message gives the three
// counts in that order. A mismatch is refused even with --dry-run. A bad identity is reported by
// index, here [1] for the second flag. An empty or "[]" legacy list gets the same required error,
// and each --identity entry must be a JSON object.
TEST(OrdalaAnchors, LocalChecks) {
  // Each refused entry gives the full args and the expected message; no shared options are passed.
  runCommandCases({
      refused(cavl("create", {}), "--item-id is required (repeatable)"),
      refused(cavl("create", {"--item-id=A,B", "--identity-info=" + kId1, "--identity-info=" + kId1, "--spu-id=S1"}),
              "--item-id (2) / --identity-info (2) / --spu-id (1) must be equal-length and index-paired"),
      refused(cavl("create", {"--item-id=A,B", "--identity-info=" + kId1, "--spu-id=S1,S2", "--dry-run"}),
              "--item-id (2) / --identity-info (1) / --spu-id (2) must be equal-length and index-paired"),
      refused(cavl("create", {"--item-id=A,B", "--identity-info=" + kId1, "--identity-info={", "--spu-id=S1,S2"}),
              "--identity-info[1] not valid JSON: unexpected end of JSON input"),
      refused(cavl("create", {"--item-id=A", "--identity-info=" + kId1, "--spu-id=S1", "--store-id="}),
              "store_id is required"),
      refused(cavl("delete", {}), "--item-id is required (repeatable)"),
      refused(cavl("delete", {"--item-id=A,B", "--spu-id=S1"}),
              "--item-id (2) and --spu-id (1) must be equal-length and index-paired"),
      refused(cavl("delete", {"--item-id=A", "--spu-id=S1", "--store-authorized-bc-id="}),
              "store_authorized_bc_id is required"),
      refused(cavl("get", {"--creative-source="}), "creative_source is required (CUSTOMIZED)"),
      refused(cavl("get", {"--identity=" + kId1, "--identity=[1]"}),
              "--identity[1] not valid JSON: json: cannot unmarshal array into Go value of type "
              "CustomAnchorVideoListGetIdentity"),
      refused({"ordala", "shop-video-video-anchors", "--store-id=S", "--store-authorized-bc-id=BC", "--item-id="},
              "item_ids is required (max 20)"),
      refused(legacy("[]"), "custom_anchor_video_list is required (max size 20)"),
      refused(legacy(""), "custom_anchor_video_list is required (max size 20)"),
      refused(legacy("{"), "--custom-anchor-video-list is not valid JSON: unexpected end of JSON input"),
      refused({"ordala", "custom-anchor-video-list-get-legacy", "--campaign-id=C",
               "--campaign-custom-anchor-video-id=", "--custom-anchor-video-list=[]"},
              "campaign_custom_anchor_video_id is required"),
      refused(videoGet({"--identity-list=x"}),
              "--identity-list is not valid JSON: invalid character 'x' looking for beginning of value"),
      refused({"ordala", "video-get", "--store-id=", "--store-authorized-bc-id=BC"}, "store_id is required"),
  });
}

// Pairing checks run before the dry run, but the store checks do not. An empty --store-id that
// create refuses in LocalChecks is printed here as "" along with the banner. The body keeps
// kShop's key order, "S<1" is printed with its < unchanged, and delete's campaign_id comes last.
TEST(OrdalaAnchors, DryRunsPrintTheBodyBeforeTheEndpointChecks) {
  // These cases give no reply and no .sent; the body is expected on stdout and kBodyBanner on
  // stderr.
  runCommandCases({
      {.args = cavl("create", {"--store-id=", "--item-id=A", "--identity-info=" + kId1, "--spu-id=S<1", "--dry-run"}),
       .out = "{\n  \"advertiser_id\": \"" + kAdv +
              "\",\n  \"store_id\": \"\",\n  \"store_authorized_bc_id\": \"BC\",\n"
              "  \"custom_anchor_video_list\": [\n    {\n      \"item_id\": \"A\",\n"
              "      \"identity_info\": {\n        \"identity_id\": \"1\",\n        \"identity_type\": \"QZ_USER\"\n"
              "      },\n      \"spu_id_list\": [\n        \"S<1\"\n      ]\n    }\n  ]\n}\n",
       .err = kBodyBanner},
      {.args = cavl("delete", {"--item-id=A", "--spu-id=S1", "--campaign-id=C", "--dry-run"}),
       .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"store_id\": \"S\",\n"
              "  \"store_authorized_bc_id\": \"BC\",\n  \"custom_anchor_video_list\": [\n    {\n"
              "      \"item_id\": \"A\",\n      \"spu_id_list\": [\n        \"S1\"\n      ]\n    }\n  ],\n"
              "  \"campaign_id\": \"C\"\n}\n",
       .err = kBodyBanner},
  });
}

// The --human suffix applies to every case, and requests_unchecked lets cases omit .sent. get
// shows display_name(identity_id), "()" when no identity is given and spu=[] when the list is
// empty. create lists only the failure_list items on stdout and the failed/requested counts on
// stderr. shop-video-video-anchors prints one line per product and "(no products)" for an empty
// list. legacy and video-get show identity as type/id. Empty results give only a notice on stderr.
TEST(OrdalaAnchors, HumanLayouts) {
  // 41 characters: 39 't' then XY. Both the get text and the shop title print it as the first 39
  // characters followed by "…", so the cut point is visible in the expected lines.
  const std::string text41 = std::string(39, 't') + "XY";
  // The get page line carries no page_size, while video-get's does.
  runCommandCases(
      {
          {.args = cavl("get", {}),
           .out = "I1  spu=[P1 P2]  ident=Dee(1)  text=" + std::string(39, 't') + "…\nI2  spu=[]  ident=()  text=\n",
           .err = "page 1/1 (total=2)\n",
           .reply = Reply::ok(
               R"({"item_list":[{"item_id":"I1","text":")" + text41 +
               R"(","spu_id_list":["P1","P2"],"identity_info":{"identity_id":"1","display_name":"Dee"}},{"item_id":"I2"}],)"
               R"("page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = cavl("get", {}),
           .err = "no customized posts found (check filters; default need_auth_code_video=false + empty identity_list "
                  "returns "
                  "empty)\n",
           .reply = Reply::ok(R"({"item_list":[],"page_info":{"page":1}})")},
          {.args = cavl("create",
                        {"--item-id=A,B", "--identity-info=" + kId1, "--identity-info=" + kId1, "--spu-id=S1,S2"}),
           .out = "B  reason=R  msg=bad\n",
           .err = "1/2 items failed:\n",
           .reply = Reply::ok(R"({"failure_list":[{"item_id":"B","reason":"R","error_message":"bad"}]})")},
          {.args = cavl("create",
                        {"--item-id=A,B", "--identity-info=" + kId1, "--identity-info=" + kId1, "--spu-id=S1,S2"}),
           .err = "all 2 posts created successfully\n",
           .reply = Reply::ok(R"({"failure_list":[]})")},
          {.args = cavl("delete", {"--item-id=A,B", "--spu-id=S1,S2"}),
           .err = "delete OK for 2 items\n",
           .reply = Reply::ok("{}")},
          {.args = {"ordala", "shop-video-video-anchors", "--store-id=S", "--store-authorized-bc-id=BC",
                    "--item-id=I1,I2"},
           .out = "I1  spu=P1  src=SHOP  title=Mug\nI1  spu=P2  src=CAMPAIGN  title=" + std::string(39, 't') +
                  "…\nI2  (no products)\n",
           .reply = Reply::ok(
               R"({"video_list":[{"item_id":"I1","product_list":[{"spu_id":"P1","anchor_source":"SHOP","title":"Mug"},)"
               R"({"spu_id":"P2","anchor_source":"CAMPAIGN","title":")" +
               text41 + R"("}]},{"item_id":"I2","product_list":[]}]})")},
          {.args = {"ordala", "shop-video-video-anchors", "--store-id=S", "--store-authorized-bc-id=BC",
                    "--item-id=I1"},
           .err = "no anchors found for the provided item_ids\n",
           .reply = Reply::ok(R"({"video_list":[]})")},
          {.args = legacy("[{\"item_id\":\"I\"}]"),
           .out = "I  identity=QZ_USER/1  video=V  spu=[P]  text=hi\n",
           .reply = Reply::ok(
               R"({"custom_anchor_video_list":[{"item_id":"I","text":"hi","spu_id_list":["P"],)"
               R"("identity_info":{"identity_id":"1","identity_type":"QZ_USER"},"video_info":{"video_id":"V"}}]})")},
          {.args = legacy("[{\"item_id\":\"I\"}]"),
           .err = "no custom anchor videos returned\n",
           .reply = Reply::ok(R"({"custom_anchor_video_list":[]})")},
          {.args = videoGet({}),
           .out = "I1  identity=QZ_USER/1  video=V  spu=[P]  can_change_anchor=true  text=t\n",
           .err = "page 1/1 (total=1, page_size=10)\n",
           .reply = Reply::ok(
               R"({"item_list":[{"item_id":"I1","text":"t","spu_id_list":["P"],"can_change_anchor":true,)"
               R"("identity_info":{"identity_id":"1","identity_type":"QZ_USER"},"video_info":{"video_id":"V","fps":30}}],)"
               R"("page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})")},
          {.args = videoGet({}),
           .err = "no videos available for this shop / filter combination\n",
           .reply = Reply::ok(R"({"item_list":[]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// Two failures, each ending in status 1. A fractional fps cannot decode into the int64 field, even
// with --human. A platform error reply is reported as code, quoted message and request_id. The
// raw_query lists its keys in alphabetical order, with store_authorized_bc_id before store_id.
TEST(OrdalaAnchors, FractionalIntegerFailsTheDecodeAndPlatformErrors) {
  // No shared options here, so each case carries its own reply and expected request.
  runCommandCases({
      {.args = videoGet({"--human"}),
       .sent = Sent{.method = "GET",
                    .path = "/ordala/video/get/",
                    .raw_query = "advertiser_id=1234567890&store_authorized_bc_id=BC&store_id=S"},
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal number 29.97 into Go struct field "
              "VideoInfoBlock.item_list.video_info.fps of type int64\n",
       .reply = Reply::ok(R"({"item_list":[{"item_id":"I","video_info":{"fps":29.97}}]})")},
      {.args = cavl("delete", {"--item-id=A", "--spu-id=S1"}),
       .sent = Sent{.method = "POST",
                    .path = "/ordala/creation/custom_anchor_video_list/delete/",
                    .body = "{" + kShop + R"(,"custom_anchor_video_list":[{"item_id":"A","spu_id_list":["S1"]}]})"},
       .status = 1,
       .err = "Error: quazel api error: code=40002 message=\"not linked\" request_id=rid-1\n",
       .reply = Reply::apiError(40002, "not linked")},
  });
}

}  // namespace QZ_TU
