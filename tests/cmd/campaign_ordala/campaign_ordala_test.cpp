// campaign ordala info / create / update / creative update and its session commands.
#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Every request case gets this answer and prints its data.
const Reply kAnswer = Reply::ok(R"({"x":1})");
// kAnswer's data as JSON mode prints it: re-indented by two spaces with a trailing newline, so
// {"x":1} becomes three lines. Every case that takes the shared reply expects exactly this on
// stdout.
const std::string kAnswerOut = "{\n  \"x\": 1\n}\n";

// The test advertiser, which the commands add to each request. Where a body carries its own
// advertiser_id ("999" in kCreateBody, "9" in the session body), that value is replaced by this
// one.
const std::string kAdv = kTestAdvertiser;

// Prepends the group path, so co({"info","--campaign-id=C1"}) yields
// {"campaign","ordala","info","--campaign-id=C1"}. The vector is taken by value, so the caller's
// list is left as it was.
std::vector<std::string> co(std::vector<std::string> words) {
  words.insert(words.begin(), {"campaign", "ordala"});
  return words;
}

// Every required key of a creation body but the advertiser and the request id.
const std::string kCreateBody =
    R"({"store_id":"S","store_authorized_bc_id":"BC","shopping_ads_type":"PRODUCT","optimization_goal":"VALUE",)"
    R"("deep_bid_type":"VO_MIN_ROAS","budget":0,"schedule_type":"SCHEDULE_FROM_NOW",)"
    R"("schedule_start_time":"2026-06-01 00:00:00","campaign_name":"n","advertiser_id":"999","request_id":"body-rid"})";

// A word that names no child lists the children it may mean in the order the group registers
// them; the empty word starts every name, so it lists them all.
TEST(CampaignOrdala, DidYouMeanListsTheChildrenInRegistrationOrder) {
  // The three groups are checked level by level, each with the empty word so that every child is
  // offered. The campaign list reads copy, ordala, nvo and the session list create, update, list,
  // get, delete, neither of them alphabetical, so reordering registrations changes these messages.
  // In the typo case "lst" reaches "list" with one insertion and "get" with two substitutions,
  // while create, update and delete are further off, so only those two are offered.
  runCommandCases({
      {.args = {"campaign", ""},
       .status = 1,
       .err = "Error: unknown command \"\" for \"qzcli campaign\"\n\nDid you mean this?\n"
              "\tcopy\n\tordala\n\tnvo\n\nRun 'qzcli campaign --help' for usage.\n"},
      {.args = {"campaign", "ordala", ""},
       .status = 1,
       .err = "Error: unknown command \"\" for \"qzcli campaign ordala\"\n\nDid you mean this?\n"
              "\tinfo\n\tcreate\n\tupdate\n\tsession\n\tcreative\n\nRun 'qzcli campaign ordala --help' for usage.\n"},
      {.args = {"campaign", "ordala", "session", ""},
       .status = 1,
       .err = "Error: unknown command \"\" for \"qzcli campaign ordala session\"\n\nDid you mean this?\n"
              "\tcreate\n\tupdate\n\tlist\n\tget\n\tdelete\n\nRun 'qzcli campaign ordala session --help' for usage.\n"},
      // A typo within two edits of two children.
      {.args = {"campaign", "ordala", "session", "lst"},
       .status = 1,
       .err = "Error: unknown command \"lst\" for \"qzcli campaign ordala session\"\n\nDid you mean this?\n"
              "\tlist\n\tget\n\nRun 'qzcli campaign ordala session --help' for usage.\n"},
      {.args = {"campaign", "ordala", "creative", ""},
       .status = 1,
       .err = "Error: unknown command \"\" for \"qzcli campaign ordala creative\"\n\nDid you mean this?\n"
              "\tupdate\n\nRun 'qzcli campaign ordala creative --help' for usage.\n"},
  });
}

TEST(CampaignOrdalaCreate, RequestIDAndAdvertiserOverTheBody) {
  runCommandCases({
      {.args = co({"create", "--body=" + kCreateBody, "--campaign-name=flag&name"}),
       .sent = Sent{.method = "POST",
                    .path = "/campaign/ordala/create/",
                    .body = R"({"advertiser_id":")" + kAdv +
                            R"(","budget":0,"campaign_name":"flag\u0026name","deep_bid_type":"VO_MIN_ROAS",)"
                            R"("optimization_goal":"VALUE","request_id":"{rid}",)"
                            R"("schedule_start_time":"2026-06-01 00:00:00","schedule_type":"SCHEDULE_FROM_NOW",)"
                            R"("shopping_ads_type":"PRODUCT","store_authorized_bc_id":"BC","store_id":"S"})"},
       .out = "{\n  \"campaign_id\": \"C1\"\n}\n",
       .err = announcement("{rid}"),
       .reply = Reply::ok(R"({"campaign_id":"C1"})")},
      {.args = co({"create", "--body=" + kCreateBody, "--request-id=R1", "--store-id=S2", "--store-authorized-bc-id=B2",
                   "--dry-run"}),
       .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"budget\": 0,\n  \"campaign_name\": \"n\",\n"
              "  \"deep_bid_type\": \"VO_MIN_ROAS\",\n  \"optimization_goal\": \"VALUE\",\n"
              "  \"request_id\": \"R1\",\n  \"schedule_start_time\": \"2026-06-01 00:00:00\",\n"
              "  \"schedule_type\": \"SCHEDULE_FROM_NOW\",\n  \"shopping_ads_type\": \"PRODUCT\",\n"
              "  \"store_authorized_bc_id\": \"B2\",\n  \"store_id\": \"S2\"\n}\n",
       .err = kBodyBanner},
  });
}

// Body checks fail after any request-id announcement and send nothing.
TEST(CampaignOrdala, BodyChecks) {
  // The checks run even under --dry-run for create and for session create. Create generates and
  // announces its request id before checking, so the announcement comes before the error. Its
  // missing keys are listed in a fixed order that is not sorted (shopping_ads_type before budget),
  // and the list leaves out campaign_name, store_id and store_authorized_bc_id because flags
  // supplied them. An empty "session" object counts as missing. Update and session update print no
  // announcement.
  runCommandCases({
      {.args = co({"create", "--body={}", "--campaign-name=n", "--store-id=S", "--store-authorized-bc-id=BC", "--dry-run"}),
       .status = 1,
       .err = announcement("{rid}") +
              "Error: missing required fields: [shopping_ads_type optimization_goal deep_bid_type budget schedule_type "
              "schedule_start_time]\n"},
      {.args = co({"update", "--body={\"budget\":1}"}),
       .status = 1,
       .err = "Error: missing required fields: [campaign_id]\n"},
      {.args = co({"session", "create", "--body={\"session\":{}}", "--campaign-id=C", "--store-id=S", "--dry-run"}),
       .status = 1,
       .err = "Error: missing required fields: [session]\n"},
      {.args = co({"session", "update", "--body={\"session\":{\"budget\":80}}"}),
       .status = 1,
       .err = "Error: missing required fields: [campaign_id store_id session_id]\n"},
  });
}

// Every case takes the shared kAnswer reply given as the second argument. GET commands send their
// keys as a query and the others send a JSON body, and each request gains advertiser_id. Repeated
// and comma-separated --session-id values merge in order, so A,B and then C become the query value
// ["A","B","C"]. Creative update bodies keep a fixed key order (advertiser_id, campaign_id,
// action, item_list) instead of the sorted order of the create and update bodies.
TEST(CampaignOrdala, Requests) {
  // The body's advertiser_id "9" and campaign_id "old" are overridden: the configured advertiser
  // and --campaign-id=C are what get sent, while the session object passes through unchanged.
  const std::string session = R"({"session":{"bid_type":"NO_BID","budget":50},"advertiser_id":"9","campaign_id":"old"})";
  // With --spu-id-list, every --item-id entry gets its own copy of that list. In the last creative
  // case the JSON list wins and --item-id=A is dropped. There, "ITEM_ID" is read as item_id and
  // the unknown key x is discarded. The second item has no item_id and an empty spu_id_list, so it
  // goes out as {"item_id":""}.
  runCommandCases(
      {
          {.args = co({"info", "--campaign-id=C1"}),
           .sent = getKeys("/campaign/ordala/info/", {{"advertiser_id", kAdv}, {"campaign_id", "C1"}}),
           .out = kAnswerOut},
          {.args = co({"update", "--body={\"campaign_id\":\"C1\",\"budget\":100}"}),
           .sent = jsonPost("/campaign/ordala/update/",
                            R"({"advertiser_id":")" + kAdv + R"(","budget":100,"campaign_id":"C1"})"),
           .out = kAnswerOut},
          {.args = co({"session", "create", "--body=" + session, "--campaign-id=C", "--store-id=S"}),
           .sent = jsonPost("/campaign/ordala/session/create/",
                            R"({"advertiser_id":")" + kAdv +
                                R"(","campaign_id":"C","session":{"bid_type":"NO_BID","budget":50},"store_id":"S"})"),
           .out = kAnswerOut},
          {.args = co({"session", "update", "--body=" + session, "--campaign-id=C", "--store-id=S", "--session-id=X"}),
           .sent = jsonPost(
               "/campaign/ordala/session/update/",
               R"({"advertiser_id":")" + kAdv +
                   R"(","campaign_id":"C","session":{"bid_type":"NO_BID","budget":50},"session_id":"X","store_id":"S"})"),
           .out = kAnswerOut},
          {.args = co({"session", "list", "--campaign-id=C"}),
           .sent = getKeys("/campaign/ordala/session/list/", {{"advertiser_id", kAdv}, {"campaign_id", "C"}}),
           .out = kAnswerOut},
          {.args = co({"session", "get", "--session-id=A,B", "--session-id=C"}),
           .sent =
               getKeys("/campaign/ordala/session/get/", {{"advertiser_id", kAdv}, {"session_ids", R"(["A","B","C"])"}}),
           .out = kAnswerOut},
          {.args = co({"session", "delete", "--session-id=X"}),
           .sent =
               jsonPost("/campaign/ordala/session/delete/", R"({"advertiser_id":")" + kAdv + R"(","session_id":"X"})"),
           .out = kAnswerOut},
          // Item lists: --item-id with the shared --spu-id-list, alone, or a JSON source that wins.
          {.args =
               co({"creative", "update", "--campaign-id=C", "--action=REMOVE", "--item-id=A,B", "--spu-id-list=S1,S2"}),
           .sent = jsonPost(
               "/campaign/ordala/creative/update/",
               R"({"advertiser_id":")" + kAdv +
                   R"(","campaign_id":"C","action":"REMOVE","item_list":[{"item_id":"A","spu_id_list":["S1","S2"]},)"
                   R"({"item_id":"B","spu_id_list":["S1","S2"]}]})"),
           .out = kAnswerOut},
          {.args = co({"creative", "update", "--campaign-id=C", "--action=PAUSE", "--item-id=A"}),
           .sent = jsonPost("/campaign/ordala/creative/update/",
                            R"({"advertiser_id":")" + kAdv +
                                R"(","campaign_id":"C","action":"PAUSE","item_list":[{"item_id":"A"}]})"),
           .out = kAnswerOut},
          {.args = co({"creative", "update", "--campaign-id=C", "--action=ADD", "--item-id=A",
                       R"(--item-list-json=[{"ITEM_ID":"J","spu_id_list":["P"],"x":1},{"spu_id_list":[]}])"}),
           .sent = jsonPost(
               "/campaign/ordala/creative/update/",
               R"({"advertiser_id":")" + kAdv +
                   R"(","campaign_id":"C","action":"ADD","item_list":[{"item_id":"J","spu_id_list":["P"]},{"item_id":""}]})"),
           .out = kAnswerOut},
      },
      {.reply = kAnswer});
}

// The order of errors matters here. An empty action is reported before anything else. The two JSON
// sources are refused together before the file "f" is opened, even when --item-id is also given.
TEST(CampaignOrdalaCreativeUpdate, ItemListSources) {
  // Builds a 401-element array, [{"item_id":"0"},...,{"item_id":"400"}]; the ternary puts a comma
  // before every element except the first. The count is one above the 1-400 named in the
  // empty-list error, and the first case expects all 401 to be sent unchanged.
  std::string items = "[";
  for (int i = 0; i < 401; ++i) items += std::string(i ? "," : "") + R"({"item_id":")" + std::to_string(i) + "\"}";
  items += "]";
  // Builds the arguments for creative update on campaign C, with the case's own words placed after
  // the fixed ones.
  const auto creative = [](std::vector<std::string> more) {
    return with({"campaign", "ordala", "creative", "update", "--campaign-id=C"}, more);
  };
  // The REMOVE case writes items.json into the case's directory during setup and sends its array
  // verbatim; in --human mode it reports the 401 count on stderr. The setup lambda captures items
  // by reference, so items must stay alive while runCommandCases uses it. File failures are told
  // apart by stage: open for a missing path, read for a directory, and parse for the truncated
  // "[". A JSON object in place of the array also fails at parse.
  runCommandCases({
      {.args = creative({"--action=REMOVE", "--item-list-from-file={dir}/items.json", "--human"}),
       .sent = Sent{.method = "POST",
                    .path = "/campaign/ordala/creative/update/",
                    .body = R"({"advertiser_id":")" + kAdv + R"(","campaign_id":"C","action":"REMOVE","item_list":)" +
                            items + "}"},
       .err = "REMOVE applied to 401 item(s) in campaign C (verify via /ordala/report/get/ after ~20 min)\n",
       .setup = [&](ApiEnv& env) { env.dir().file("items.json", items); }},
      // An empty array is printed by the dry run and refused by the real call; null gives no list.
      {.args = creative({"--action=ADD", "--item-list-json=[]", "--dry-run"}),
       .out = "{\n  \"advertiser_id\": \"" + kAdv +
              "\",\n  \"campaign_id\": \"C\",\n  \"action\": \"ADD\",\n  \"item_list\": []\n}\n",
       .err = kBodyBanner},
      {.args = creative({"--action=ADD", "--item-list-json=null", "--dry-run"}), .out = "{\n"
                                                                                        "  \"advertiser_id\": \"1234567890\",\n"
                                                                                        "  \"campaign_id\": \"C\",\n"
                                                                                        "  \"action\": \"ADD\",\n"
                                                                                        "  \"item_list\": null\n}\n", .err = kBodyBanner},
      {.args = creative({"--action=ADD", "--item-list-json=[]"}),
       .status = 1,
       .err = "Error: item_list is required (1-400 items)\n"},
      {.args = creative({"--action=", "--item-id=A"}),
       .status = 1,
       .err = "Error: action is required (REMOVE or ADD)\n"},
      {.args = creative({"--action=ADD", "--item-id=A", "--item-list-json=[]", "--item-list-from-file=f"}),
       .status = 1,
       .err = "Error: --item-list-json and --item-list-from-file are mutually exclusive\n"},
      {.args = creative({"--action=ADD"}),
       .status = 1,
       .err = "Error: provide --item-id (repeatable), --item-list-json, or --item-list-from-file\n"},
      {.args = creative({"--action=ADD", "--item-list-json={}"}),
       .status = 1,
       .err = "Error: parse --item-list-json: json: cannot unmarshal object into Go value of type "
              "[]OrdalaCreativeItem\n"},
      {.args = creative({"--action=ADD", "--item-list-from-file={dir}/none.json"}),
       .status = 1,
       .err = "Error: open --item-list-from-file: open {dir}/none.json: no such file or directory\n"},
      {.args = creative({"--action=ADD", "--item-list-from-file={dir}"}),
       .status = 1,
       .err = "Error: read --item-list-from-file: read {dir}: is a directory\n"},
      {.args = creative({"--action=ADD", "--item-list-from-file={dir}/bad.json"}),
       .status = 1,
       .err = "Error: parse --item-list-from-file: unexpected end of JSON input\n",
       .setup = [](ApiEnv& env) { env.dir().file("bad.json", "["); }},
  }, {.reply = Reply::ok("{}"), .reply_path = "/campaign/ordala/creative/update/"});
}

// Under --dry-run, session delete prints a body with an empty session_id and exits 0; only the
// real call refuses it. The other commands here are run without a dry run and refuse empty values
// before sending, and get names the 1-20 range in its message.
TEST(CampaignOrdalaSessionDelete, DryRunBeforeTheCheck) {
  runCommandCases({
      {.args = co({"session", "delete", "--session-id=", "--dry-run"}),
       .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"session_id\": \"\"\n}\n",
       .err = kBodyBanner},
      {.args = co({"session", "delete", "--session-id="}), .status = 1, .err = "Error: session_id is required\n"},
      {.args = co({"session", "get", "--session-id="}), .status = 1, .err = "Error: session_ids is required (1-20)\n"},
      {.args = co({"session", "list", "--campaign-id="}), .status = 1, .err = "Error: campaign_id is required\n"},
      {.args = co({"info", "--campaign-id="}), .status = 1, .err = "Error: campaign_id is required\n"},
  });
}

// Every case gets --human appended and has its request left unchecked, so only the printed layout
// is tested. Numbers print with two decimals (50 becomes 50.00, 2.5 becomes 2.50, 5.5 becomes
// 5.50). Stdout holds the data lines and stderr holds the confirmations and empty-list notes, so
// piping stdout keeps only the rows.
TEST(CampaignOrdala, HumanLayouts) {
  // Shared by the create and update cases. Update's line drops type= even though the reply carries
  // shopping_ads_type.
  const std::string summary = R"({"campaign_id":"C1","campaign_name":"n","operation_status":"DISABLE",)"
                              R"("shopping_ads_type":"PRODUCT","budget":50,"roas_bid":2.5})";
  // Info joins shopping_ads_type and product_specific_type as PRODUCT/ALL and counts identity_list
  // and item_list. It puts the locations on stderr, and the empty age_groups prints nothing. A
  // session with no product_list or schedule fields prints spu= and schedule=.. () with empty
  // parts.
  runCommandCases(
      {
          {.args = co({"create", "--body=" + kCreateBody, "--request-id=R"}),
           .out = "C1  n  status=DISABLE  type=PRODUCT  budget=50.00  roas_bid=2.50\n",
           .err = "Ordala campaign created: C1\n",
           .reply = Reply::ok(summary)},
          {.args = co({"update", "--campaign-id=C1"}),
           .out = "C1  n  status=DISABLE  budget=50.00  roas_bid=2.50\n",
           .reply = Reply::ok(summary)},
          {.args = co({"info", "--campaign-id=C1"}),
           .out = "C1  n  status=ENABLE  type=PRODUCT/ALL  budget=50.00  roas_bid=2.00  schedule=a..b\n"
                  "  store=S  bc=BC  identities=1  items=0\n",
           .err = "  locations: [US GB]\n",
           .reply = Reply::ok(
               R"({"campaign_id":"C1","campaign_name":"n","operation_status":"ENABLE","shopping_ads_type":"PRODUCT",)"
               R"("product_specific_type":"ALL","budget":50,"roas_bid":2,"schedule_start_time":"a","schedule_end_time":"b",)"
               R"("store_id":"S","store_authorized_bc_id":"BC","identity_list":[{"identity_id":"1"}],"item_list":[],)"
               R"("location_ids":["US","GB"],"age_groups":[]})")},
          {.args = co({"session", "create", "--body={\"session\":{\"budget\":1}}", "--campaign-id=C", "--store-id=S"}),
           .out = "X1\n",
           .err = "session created: X1\n",
           .reply = Reply::ok(R"({"session_id":"X1"})")},
          {.args = co({"session", "update", "--body={\"session\":{\"budget\":1}}", "--campaign-id=C", "--store-id=S",
                       "--session-id=X1"}),
           .err = "session updated (response data is empty {} \u2014 success means HTTP 200 + code=0)\n",
           .reply = Reply::ok("{}")},
          {.args = co({"session", "list", "--campaign-id=C"}),
           .out = "X1  bid=NO_BID  budget=50.00  spu=P  schedule=a..b (SCHEDULE_START_END)\n"
                  "X2  bid=CREATIVE_NO_BID  budget=5.50  spu=  schedule=.. ()\n",
           .reply = Reply::ok(
               R"({"session_list":[{"session_id":"X1","bid_type":"NO_BID","budget":50,"product_list":[{"spu_id":"P"}],)"
               R"("schedule_start_time":"a","schedule_end_time":"b","schedule_type":"SCHEDULE_START_END"},)"
               R"({"session_id":"X2","bid_type":"CREATIVE_NO_BID","budget":5.5}]})")},
          {.args = co({"session", "list", "--campaign-id=C"}),
           .err = "no active sessions in this campaign\n",
           .reply = Reply::ok(R"({"session_list":[]})")},
          {.args = co({"session", "get", "--session-id=X1"}),
           .out = "X1  campaign=C  bid=NO_BID  budget=1.00  schedule=a..b\n",
           .reply = Reply::ok(R"({"session_list":[{"session_id":"X1","campaign_id":"C","bid_type":"NO_BID","budget":1,)"
                              R"("schedule_start_time":"a","schedule_end_time":"b"}]})")},
          {.args = co({"session", "get", "--session-id=X1"}),
           .err = "no sessions returned\n",
           .reply = Reply::ok(R"({"session_list":[]})")},
          {.args = co({"session", "delete", "--session-id=X1"}),
           .err = "session X1 deleted\n",
           .reply = Reply::ok("{}")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// A 200 reply whose data is an array cannot be decoded into the creative update response, so the
// command fails after sending. Reply::apiError given no request id still yields request_id=rid-1
// in the formatted platform error.
TEST(CampaignOrdala, DecodeFailureAndPlatformError) {
  runCommandCases({
      {.args = co({"creative", "update", "--campaign-id=C", "--action=ADD", "--item-id=A"}),
       .sent = Sent{.method = "POST",
                    .path = "/campaign/ordala/creative/update/",
                    .body = R"({"advertiser_id":")" + kAdv +
                            R"(","campaign_id":"C","action":"ADD","item_list":[{"item_id":"A"}]})"},
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal array into Go value of type "
              "campaign.OrdalaCreativeUpdateResponse\n",
       .reply = Reply::ok("[]")},
      {.args = co({"session", "get", "--session-id=X", "--human"}),
       .sent = Sent{.method = "GET",
                    .path = "/campaign/ordala/session/get/",
                    .query = std::map<std::string, std::string>{{"advertiser_id", kAdv}, {"session_ids", R"(["X"])"}}},
       .status = 1,
       .err = "Error: quazel api error: code=40002 message=\"unknown session\" request_id=rid-1\n",
       .reply = Reply::apiError(40002, "unknown session")},
  });
}

}  // namespace QZ_TU
