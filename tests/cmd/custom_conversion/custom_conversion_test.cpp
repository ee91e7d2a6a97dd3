/*
 * Runs the custom-conversion create, update, delete, get and list commands through shared case
 * tables. kCreate carries create's required flags, and with() appends case-specific flags to it.
 * kAdvBody is the opening of every expected write body, so each case writes only the keys after
 * the advertiser. The tests cover request bodies and queries, local argument checks, dry-run
 * printing, reply decoding and error reporting, and the human layouts of reads and writes.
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
// A rule with all three keys, two values and a fixed order of keys, as it must appear again in the
// sent body.
const std::string kRule = R"(--rules=[{"parameter":"CURRENCY","operator":"EQUAL","values":["AED","USD"]}])";
const std::vector<std::string> kCreate = {"custom-conversion", "create", "--name=Orders",
                                          "--event-source-type=PIXEL", "--event-source-id=C1"};

// The head of every write body: the advertiser, then the command's own keys.
const std::string kAdvBody = R"({"advertiser_id":")" + kAdv + "\"";

TEST(CustomConversionCreate, RequestBody) {
  // eleven rules go out as they are: the limit is the platform's
  std::string elevenRules;
  // Joins eleven {"parameter":"P"} objects, putting a comma only before objects after the first
  // (i=0 adds none).
  for (int i = 0; i < 11; ++i) elevenRules += std::string(i ? "," : "") + R"({"parameter":"P"})";
  const std::string printed = "{\n  \"custom_conversion_id\": \"77\"\n}\n";
  // The first case shows the body order: advertiser, name, event source type and id, then rules.
  runCommandCases(
      {
          {.args = with(kCreate, {kRule}),
           .sent = jsonPost(
               "/custom_conversion/create/",
               kAdvBody +
                   R"(,"name":"Orders","event_source_type":"PIXEL","event_source_id":"C1","rules":[{"parameter":"CURRENCY","operator":"EQUAL","values":["AED","USD"]}]})"),
           .out = printed},
          // optional keys in record order; rule keys matched regardless of case, extras dropped, empty values left out
          {.args = with(kCreate, {"--description=d", "--optimization-event=COMPLETE_PAYMENT", "--custom-event-type=X",
                                  R"(--rules=[{"Values":[],"x":1,"OPERATOR":"EQUAL","parameter":"P"}])"}),
           .sent = jsonPost(
               "/custom_conversion/create/",
               kAdvBody +
                   R"(,"name":"Orders","description":"d","event_source_type":"PIXEL","event_source_id":"C1","optimization_event":"COMPLETE_PAYMENT","custom_event_type":"X","rules":[{"parameter":"P","operator":"EQUAL"}]})"),
           .out = printed},
          {.args = with(kCreate, {"--rules=[" + elevenRules + "]"}),
           .sent =
               jsonPost("/custom_conversion/create/",
                        kAdvBody + R"(,"name":"Orders","event_source_type":"PIXEL","event_source_id":"C1","rules":[)" +
                            elevenRules + "]}"),
           .out = printed},
      },
      {.reply = Reply::ok(R"({"custom_conversion_id":"77"})")});
}

TEST(CustomConversion, LocalChecksBeforeAnyDryRun) {
  // Empty, null and missing rules all fail with "rules is required (1-10 items)", even when
  // --dry-run is given. Malformed rules fail with the decoder's own text after "--rules is not a
  // valid JSON array:".
  const std::vector<CommandCase> cases = {
      refused(with(kCreate, {"--rules=[]", "--dry-run"}), "rules is required (1-10 items)"),
      refused(with(kCreate, {"--rules=null"}), "rules is required (1-10 items)"),
      refused(with(kCreate, {"--rules="}), "rules is required (1-10 items)"),
      refused(with(kCreate, {R"(--rules={"parameter":"P"})", "--dry-run"}),
              "--rules is not a valid JSON array: json: cannot unmarshal object into Go value of type "
              "[]ConversionRule"),
      refused(with(kCreate, {"--rules=nope"}),
              "--rules is not a valid JSON array: invalid character 'o' in literal null (expecting 'u')"),
      refused(with(kCreate, {R"(--rules=[{"values":"USD"}])"}),
              "--rules is not a valid JSON array: json: cannot unmarshal string into Go struct field "
              "ConversionRule.values of type []string"),
      refused({"custom-conversion", "create", "--name=", "--event-source-type=", "--event-source-id=", "--rules=[]",
               "--dry-run"},
              "name is required"),
      refused(with(kCreate, {"--event-source-type=", kRule, "--dry-run"}),
              "event_source_type is required (PIXEL or APP)"),
      refused(with(kCreate, {"--event-source-id=", kRule}), "event_source_id is required"),
      refused({"custom-conversion", "update", "--custom-conversion-id=", "--dry-run"},
              "custom_conversion_id is required"),
      refused({"custom-conversion", "delete", "--custom-conversion-id="}, "custom_conversion_id is required"),
      refused({"custom-conversion", "get", "--custom-conversion-id=", "--event-source-type=", "--event-source-id="},
              "custom_conversion_id is required"),
      refused({"custom-conversion", "get", "--custom-conversion-id=1", "--event-source-type=", "--event-source-id="},
              "event_source_type is required (PIXEL or APP)"),
      refused({"custom-conversion", "get", "--custom-conversion-id=1", "--event-source-type=APP", "--event-source-id="},
              "event_source_id is required"),
      refused({"custom-conversion", "list", "--event-source-type=", "--event-source-id=1"},
              "event_source_type is required (PIXEL or APP)"),
      refused({"custom-conversion", "list", "--event-source-type=APP", "--event-source-id="},
              "event_source_id is required"),
  };
  // No shared options: each case carries its full argument list.
  runCommandCases(cases);
}

TEST(CustomConversion, DryRunsPrintTheEscapedRecord) {
  const std::vector<CommandCase> cases = {
      {.args = with(kCreate, {"--description=a<b", R"(--rules=[{"parameter":"P","values":["x&y"]}])"}),
       .out =
           "{\n  \"advertiser_id\": \"" + kAdv +
           "\",\n  \"name\": \"Orders\",\n  \"description\": \"a\\u003cb\",\n  \"event_source_type\": \"PIXEL\",\n"
           "  \"event_source_id\": \"C1\",\n  \"rules\": [\n    {\n      \"parameter\": \"P\",\n      \"values\": [\n"
           "        \"x\\u0026y\"\n      ]\n    }\n  ]\n}\n",
       .err = kBodyBanner},
      {.args = {"custom-conversion", "update", "--custom-conversion-id=9"},
       .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"custom_conversion_id\": \"9\"\n}\n",
       .err = kBodyBanner},
      {.args = {"custom-conversion", "update", "--custom-conversion-id=9", "--name=N", "--description=D"},
       .out = "{\n  \"advertiser_id\": \"" + kAdv +
              "\",\n  \"custom_conversion_id\": \"9\",\n  \"name\": \"N\",\n  \"description\": \"D\"\n}\n",
       .err = kBodyBanner},
      {.args = {"custom-conversion", "delete", "--custom-conversion-id=9"},
       .out = "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"custom_conversion_id\": \"9\"\n}\n",
       .err = kBodyBanner},
  };
  // The shared suffix appends --dry-run to every case, so none of them sends a request.
  runCommandCases(cases, {.suffix = {"--dry-run"}});
}

TEST(CustomConversion, WritesAndTheirHumanLines) {
  // A success reply with no data object; a write that decodes data fails on it.
  const Reply ok = rawJSON(R"({"code":0,"message":"OK"})");
  // A success reply whose data is an empty object.
  const Reply empty = rawJSON(R"({"code":0,"message":"OK","data":{}})");
  const Sent create{.method = "POST",
                    .path = "/custom_conversion/create/",
                    .body = kAdvBody + R"(,"name":"Orders","event_source_type":"PIXEL","event_source_id":"C1",)"
                                       R"("rules":[{"parameter":"CURRENCY","operator":"EQUAL","values":["AED","USD"]}]})"};
  // Update and delete send the same body: the advertiser and the conversion id.
  const std::string idOnly = kAdvBody + R"(,"custom_conversion_id":"9"})";
  const Sent update{.method = "POST", .path = "/custom_conversion/update/", .body = idOnly};
  const Sent remove{.method = "POST", .path = "/custom_conversion/delete/", .body = idOnly};
  // Human writes print a short confirmation on stderr, and create also prints "id  name" on
  // stdout. Update and delete with --human succeed even when the reply has no data. Plain update
  // without data fails with "unexpected end of JSON input" and no "decode response:" prefix, while
  // create fails with that prefix. Delete with an array as data fails naming DeleteResponse.
  runCommandCases({
      {.args = with(kCreate, {kRule, "--human"}),
       .sent = create,
       .out = "77  Orders\n",
       .err = "custom_conversion created: 77\n",
       .reply = rawJSON(R"({"code":0,"message":"OK","data":{"custom_conversion_id":"77"}})")},
      {.args = with(kCreate, {kRule}),
       .sent = create,
       .status = 1,
       .err = "Error: decode response: unexpected end of JSON input\n",
       .reply = ok},
      {.args = {"custom-conversion", "update", "--custom-conversion-id=9"},
       .sent = update,
       .out = "{}\n",
       .reply = empty},
      {.args = {"custom-conversion", "update", "--custom-conversion-id=9", "--human"},
       .sent = update,
       .err = "custom_conversion updated: 9\n",
       .reply = ok},
      {.args = {"custom-conversion", "update", "--custom-conversion-id=9"},
       .sent = update,
       .status = 1,
       .err = "Error: unexpected end of JSON input\n",
       .reply = ok},
      {.args = {"custom-conversion", "delete", "--custom-conversion-id=9", "--human"},
       .sent = remove,
       .err = "custom_conversion deleted: 9\n",
       .reply = empty},
      {.args = {"custom-conversion", "delete", "--custom-conversion-id=9"},
       .sent = remove,
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal array into Go value of type DeleteResponse\n",
       .reply = rawJSON(R"({"code":0,"message":"OK","data":[1]})")},
      {.args = {"custom-conversion", "delete", "--custom-conversion-id=9"},
       .sent = remove,
       .status = 1,
       .err = "Error: quazel api error: code=40002 message=\"no such conversion\" request_id=r1\n",
       .reply = rawJSON(R"({"code":40002,"message":"no such conversion","request_id":"r1"})")},
  });
}

TEST(CustomConversion, ReadQueries) {
  // Query keys appear in alphabetical order and spaces become "+". A page and page size of 0 are
  // left out of the query. The expected query for the third case is split across literals, so
  // "TOTAL_" and "COUNT" join into TOTAL_COUNT.
  runCommandCases({
      {.args = {"custom-conversion", "get", "--custom-conversion-id=9", "--event-source-type=PIXEL",
                "--event-source-id=C1"},
       .sent = getQuery("/custom_conversion/get/",
                        "advertiser_id=" + kAdv + "&custom_conversion_id=9&event_source_id=C1&event_source_type=PIXEL"),
       .out = "{}\n"},
      {.args = {"custom-conversion", "list", "--event-source-type=APP", "--event-source-id=A1", "--page=0",
                "--page-size=0"},
       .sent =
           getQuery("/custom_conversion/list/", "advertiser_id=" + kAdv + "&event_source_id=A1&event_source_type=APP"),
       .out = "{}\n"},
      {.args = {"custom-conversion", "list", "--event-source-type=APP", "--event-source-id=A1",
                "--search-keyword=big order", "--sort-field=TOTAL_COUNT", "--sort-type=ASC", "--page=2",
                "--page-size=50"},
       .sent = getQuery("/custom_conversion/list/", "advertiser_id=" + kAdv +
                                                        "&event_source_id=A1&event_source_type=APP&page=2&page_size=50&"
                                                        "search_keyword=big+order&sort_field=TOTAL_"
                                                        "COUNT&sort_type=ASC"),
       .out = "{}\n"},
  });
}

TEST(CustomConversion, ReadHumanLayouts) {
  const std::vector<std::string> get = {"custom-conversion", "get", "--custom-conversion-id=9",
                                        "--event-source-type=PIXEL", "--event-source-id=C1"};
  const std::vector<std::string> list = {"custom-conversion", "list", "--event-source-type=PIXEL",
                                         "--event-source-id=C1"};
  // For get, the top-level activity_status ACTIVE is printed over activity_info's INACTIVE, and
  // activity_info is used only when the top level has none. A rule with no values prints "[]", and
  // a total_count beyond 32 bits still decodes. List names longer than the column keep their first
  // 29 characters plus an ellipsis. Shorter names are padded to line up the next column. A page
  // line goes to stderr only when page_info is present.
  runCommandCases(
      {
          {.args = get,
           .out = "9  Orders  PIXEL/C1  event=COMPLETE_PAYMENT  status=ACTIVE\n  description: big ones\n"
                  "  rule[0]: CURRENCY EQUAL [AED USD]\n  rule[1]: VALUE GT []\n",
           .reply = Reply::ok(
               R"({"custom_conversion_id":"9","name":"Orders","description":"big ones","event_source_type":"PIXEL",
           "event_source_id":"C1","optimization_event":"COMPLETE_PAYMENT","activity_status":"ACTIVE",
           "activity_info":{"activity_status":"INACTIVE","total_count":12345678901},
           "rules":[{"parameter":"CURRENCY","operator":"EQUAL","values":["AED","USD"]},{"parameter":"VALUE","operator":"GT"}]})")},
          {.args = get,
           .out = "9  N  /  event=  status=INACTIVE\n",
           .reply =
               Reply::ok(R"({"custom_conversion_id":"9","name":"N","activity_info":{"activity_status":"INACTIVE"}})")},
          {.args = list,
           .out = "1  a name that is longer than th…  PIXEL/C1  event=SHOPPING  status=ACTIVE  rules=1\n"
                  "2  short                           /  event=  status=  rules=0\n",
           .err = "page 1/1 (total=2, page_size=10)\n",
           .reply = Reply::ok(
               R"({"list":[{"custom_conversion_id":"1","name":"a name that is longer than thirty bytes","event_source_type":"PIXEL",
           "event_source_id":"C1","optimization_event":"SHOPPING","activity_info":{"activity_status":"ACTIVE"},
           "rules":[{"parameter":"P"}]},
          {"custom_conversion_id":"2","name":"short"}],
          "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = list, .err = "no custom conversions found\n", .reply = Reply::ok(R"({"list":[]})")},
          {.args = list,
           .err = "no custom conversions found\npage 1/0 (total=0, page_size=10)\n",
           .reply = Reply::ok(R"({"list":[],"page_info":{"page":1,"page_size":10,"total_number":0,"total_page":0}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
  // A list given as an object fails decoding and names ListResponse.list.
  runCommandCases(
      {
          {.args = with(list, {"--human"}),
           .status = 1,
           .err =
               "Error: decode response: json: cannot unmarshal object into Go struct field ListResponse.list of type "
               "[]CustomConversion\n",
           .reply = Reply::ok(R"({"list":{}})")},
      },
      {.requests_unchecked = true});
}

}  // namespace QZ_TU
