/*
 * Runs the crm create and list commands through shared case tables. Each case gives the arguments
 * that follow the common prefix, the request the command must send, and the stdout, stderr and
 * exit status expected for a given reply. The create cases share one canned success reply and one
 * expected POST body, while each list case brings its own reply. Dry-run cases set no expected
 * request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kAdv = kTestAdvertiser;

TEST(CRM, Create) {
  const Reply created =
      rawJSON(R"({"code":0,"message":"OK","data":{"event_set_id":"8","name":"Leads","create_time":"2025-01-01 00:00:00"}})");
  // Every create case that reaches the server expects this exact body: the advertiser id first,
  // then the name.
  const Sent sent{.method = "POST", .path = "/crm/create/", .body = R"({"advertiser_id":")" + kAdv + R"(","name":"Leads"})"};
  // An empty name is printed as it is under --dry-run, yet without --dry-run the same flag fails
  // with exit status 1 and "name is required". The dry-run body keeps < and & unescaped. A success
  // reply with no data object fails as "decode response: unexpected end of JSON input". A non-zero
  // code is reported with its code, quoted message and request id.
  runCommandCases(
      {
          {.args = {"--name=Leads"},
           .sent = sent,
           .out = "{\n  \"event_set_id\": \"8\",\n  \"name\": \"Leads\",\n  \"create_time\": \"2025-01-01 00:00:00\"\n}\n"},
          {.args = {"--name=Leads", "--human"},
           .sent = sent,
           .out = "8  Leads  created=2025-01-01 00:00:00\n",
           .err = "CRM Event Set created: 8\n"},
          {.args = {"--name=<a&b>", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"name\": \"<a&b>\"\n}\n",
           .err = kBodyBanner},
          {.args = {"--name=", "--dry-run"},
           .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"name\": \"\"\n}\n",
           .err = kBodyBanner},
          {.args = {"--name="}, .status = 1, .err = "Error: name is required\n"},
          {.args = {"--name=Leads"},
           .sent = sent,
           .status = 1,
           .err = "Error: decode response: unexpected end of JSON input\n",
           .reply = rawJSON(R"({"code":0,"message":"OK"})")},
          {.args = {"--name=Leads"},
           .sent = sent,
           .status = 1,
           .err = "Error: quazel api error: code=40100 message=\"duplicate name\" request_id=r\n",
           .reply = rawJSON(R"({"code":40100,"message":"duplicate name","request_id":"r"})")},
      },
      {.prefix = {"crm", "create"}, .reply = created, .reply_path = "/crm/create/"});
}

TEST(CRM, List) {
  // The second set has no create_time, so the human layout must cope with a missing field.
  const Reply two =
      Reply::ok(R"({"crm_event_sets":[{"event_set_id":"1","name":"A","create_time":"t1"},{"event_set_id":"2","name":"B"}]})");
  // With no filters, the query holds only the advertiser id.
  const Sent list{.method = "GET", .path = "/crm/list/", .raw_query = "advertiser_id=" + kAdv};
  // "--event-set-ids=2,1" goes out as the URL-encoded JSON array ["2","1"], in the order given.
  // The space in "A b" becomes "+", and keys appear in alphabetical order. In human output a
  // missing create_time leaves "created=" empty, and an empty list prints only a hint on stderr.
  runCommandCases(
      {
          {.args = {},
           .sent = list,
           .out = "{\n  \"crm_event_sets\": [\n    {\n      \"event_set_id\": \"1\",\n      \"name\": \"A\",\n"
                  "      \"create_time\": \"t1\"\n    },\n    {\n      \"event_set_id\": \"2\",\n      \"name\": \"B\"\n"
                  "    }\n  ]\n}\n",
           .reply = two},
          {.args = {"--name=A b", "--event-set-ids=2,1", "--human"},
           .sent = Sent{.method = "GET",
                        .path = "/crm/list/",
                        .raw_query = "advertiser_id=" + kAdv + "&event_set_ids=%5B%222%22%2C%221%22%5D&name=A+b"},
           .out = "1  A  created=t1\n2  B  created=\n",
           .reply = two},
          {.args = {"--human"},
           .sent = list,
           .err = "no CRM Event Sets matched (check filters or create one with `qzcli crm create`)\n",
           .reply = Reply::ok(R"({"crm_event_sets":[]})")},
      },
      {.prefix = {"crm", "list"}, .reply_path = "/crm/list/"});
}

}  // namespace QZ_TU
