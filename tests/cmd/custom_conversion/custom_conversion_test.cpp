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
const std::string kRule = R"(--rules=[{"parameter":"CURRENCY","operator":"EQUAL","values":["AED","USD"]}])";
const std::vector<std::string> kCreate = {"custom-conversion", "create", "--name=Orders",
                                          "--event-source-type=PIXEL", "--event-source-id=C1"};

// The head of every write body: the advertiser, then the command's own keys.
const std::string kAdvBody = R"({"advertiser_id":")" + kAdv + "\"";

TEST(CustomConversionCreate, RequestBody) {
  runRequestCases({
      {with(kCreate, {kRule}), "POST", "/custom_conversion/create/", {},
       kAdvBody + R"(,"name":"Orders","event_source_type":"PIXEL","event_source_id":"C1","rules":[{"parameter":"CURRENCY","operator":"EQUAL","values":["AED","USD"]}]})"},
      // optional keys in record order; rule keys matched regardless of case, extras dropped, empty values left out
      {with(kCreate, {"--description=d", "--optimization-event=COMPLETE_PAYMENT", "--custom-event-type=X",
        R"(--rules=[{"Values":[],"x":1,"OPERATOR":"EQUAL","parameter":"P"}])"}), "POST", "/custom_conversion/create/", {},
       kAdvBody + R"(,"name":"Orders","description":"d","event_source_type":"PIXEL","event_source_id":"C1","optimization_event":"COMPLETE_PAYMENT","custom_event_type":"X","rules":[{"parameter":"P","operator":"EQUAL"}]})"},
  }, {R"({"custom_conversion_id":"77"})", "{\n  \"custom_conversion_id\": \"77\"\n}\n"});
  // eleven rules go out as they are: the limit is the platform's
  std::string eleven = "--rules=[";
  for (int i = 0; i < 11; ++i) eleven += std::string(i ? "," : "") + R"({"parameter":"P"})";
  ApiEnv env;
  env.server().on("/custom_conversion/create/", Reply::ok(R"({"custom_conversion_id":"77"})"));
  ASSERT_EQ(env.run(with(kCreate, {eleven + "]"})).status, 0);
  EXPECT_NE(env.server().only().body.find(R"({"parameter":"P"}]})"), std::string::npos);
}

TEST(CustomConversion, LocalChecksBeforeAnyDryRun) {
  const std::vector<Refusal> cases = {
      {with(kCreate, {"--rules=[]", "--dry-run"}), "rules is required (1-10 items)"},
      {with(kCreate, {"--rules=null"}), "rules is required (1-10 items)"},
      {with(kCreate, {"--rules="}), "rules is required (1-10 items)"},
      {with(kCreate, {R"(--rules={"parameter":"P"})", "--dry-run"}),
       "--rules is not a valid JSON array: json: cannot unmarshal object into Go value of type "
       "[]ConversionRule"},
      {with(kCreate, {"--rules=nope"}),
       "--rules is not a valid JSON array: invalid character 'o' in literal null (expecting 'u')"},
      {with(kCreate, {R"(--rules=[{"values":"USD"}])"}),
       "--rules is not a valid JSON array: json: cannot unmarshal string into Go struct field "
       "ConversionRule.values of type []string"},
      {{"custom-conversion", "create", "--name=", "--event-source-type=", "--event-source-id=", "--rules=[]",
        "--dry-run"},
       "name is required"},
      {with(kCreate, {"--event-source-type=", kRule, "--dry-run"}),
       "event_source_type is required (PIXEL or APP)"},
      {with(kCreate, {"--event-source-id=", kRule}), "event_source_id is required"},
      {{"custom-conversion", "update", "--custom-conversion-id=", "--dry-run"},
       "custom_conversion_id is required"},
      {{"custom-conversion", "delete", "--custom-conversion-id="}, "custom_conversion_id is required"},
      {{"custom-conversion", "get", "--custom-conversion-id=", "--event-source-type=", "--event-source-id="},
       "custom_conversion_id is required"},
      {{"custom-conversion", "get", "--custom-conversion-id=1", "--event-source-type=", "--event-source-id="},
       "event_source_type is required (PIXEL or APP)"},
      {{"custom-conversion", "get", "--custom-conversion-id=1", "--event-source-type=APP", "--event-source-id="},
       "event_source_id is required"},
      {{"custom-conversion", "list", "--event-source-type=", "--event-source-id=1"},
       "event_source_type is required (PIXEL or APP)"},
      {{"custom-conversion", "list", "--event-source-type=APP", "--event-source-id="},
       "event_source_id is required"},
  };
  runRefusals({}, cases);
}

TEST(CustomConversion, DryRunsPrintTheEscapedRecord) {
  const std::vector<DryRunCase> cases = {
      {with(kCreate, {"--description=a<b", R"(--rules=[{"parameter":"P","values":["x&y"]}])"}),
       kBodyBanner, "{\n  \"advertiser_id\": \"" + kAdv +
           "\",\n  \"name\": \"Orders\",\n  \"description\": \"a\\u003cb\",\n  \"event_source_type\": \"PIXEL\",\n"
           "  \"event_source_id\": \"C1\",\n  \"rules\": [\n    {\n      \"parameter\": \"P\",\n      \"values\": [\n"
           "        \"x\\u0026y\"\n      ]\n    }\n  ]\n}\n"},
      {{"custom-conversion", "update", "--custom-conversion-id=9"},
       kBodyBanner, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"custom_conversion_id\": \"9\"\n}\n"},
      {{"custom-conversion", "update", "--custom-conversion-id=9", "--name=N", "--description=D"},
       kBodyBanner, "{\n  \"advertiser_id\": \"" + kAdv +
           "\",\n  \"custom_conversion_id\": \"9\",\n  \"name\": \"N\",\n  \"description\": \"D\"\n}\n"},
      {{"custom-conversion", "delete", "--custom-conversion-id=9"},
       kBodyBanner, "{\n  \"advertiser_id\": \"" + kAdv + "\",\n  \"custom_conversion_id\": \"9\"\n}\n"},
  };
  runDryRunCases(cases);
}

TEST(CustomConversion, WritesAndTheirHumanLines) {
  struct Case {
    std::vector<std::string> args;
    std::string path, reply;
    int status;
    std::string body, out, err;
  };
  const std::string ok = R"({"code":0,"message":"OK"})";
  const std::string empty = R"({"code":0,"message":"OK","data":{}})";
  const std::string idOnly = R"({"advertiser_id":")" + kAdv + R"(","custom_conversion_id":"9"})";
  const std::vector<Case> cases = {
      {with(kCreate, {kRule, "--human"}), "/custom_conversion/create/",
       R"({"code":0,"message":"OK","data":{"custom_conversion_id":"77"}})", 0, "", "77  Orders\n",
       "custom_conversion created: 77\n"},
      {with(kCreate, {kRule}), "/custom_conversion/create/", ok, 1, "", "",
       "Error: decode response: unexpected end of JSON input\n"},
      {{"custom-conversion", "update", "--custom-conversion-id=9"}, "/custom_conversion/update/", empty, 0, idOnly,
       "{}\n", ""},
      {{"custom-conversion", "update", "--custom-conversion-id=9", "--human"}, "/custom_conversion/update/", ok, 0,
       idOnly, "", "custom_conversion updated: 9\n"},
      {{"custom-conversion", "update", "--custom-conversion-id=9"}, "/custom_conversion/update/", ok, 1, idOnly, "",
       "Error: unexpected end of JSON input\n"},
      {{"custom-conversion", "delete", "--custom-conversion-id=9", "--human"}, "/custom_conversion/delete/", empty, 0,
       idOnly, "", "custom_conversion deleted: 9\n"},
      {{"custom-conversion", "delete", "--custom-conversion-id=9"}, "/custom_conversion/delete/",
       R"({"code":0,"message":"OK","data":[1]})", 1, idOnly, "",
       "Error: decode response: json: cannot unmarshal array into Go value of type DeleteResponse\n"},
      {{"custom-conversion", "delete", "--custom-conversion-id=9"}, "/custom_conversion/delete/",
       R"({"code":40002,"message":"no such conversion","request_id":"r1"})", 1, idOnly, "",
       "Error: quazel api error: code=40002 message=\"no such conversion\" request_id=r1\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::raw(200, "application/json", c.reply));
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    if (!c.body.empty()) {
      EXPECT_EQ(env.server().only().body, c.body);
    }
  }
}

TEST(CustomConversion, ReadQueries) {
  runQueryTextCases({
      {{"custom-conversion", "get", "--custom-conversion-id=9", "--event-source-type=PIXEL", "--event-source-id=C1"},
       "/custom_conversion/get/", "advertiser_id=" + kAdv + "&custom_conversion_id=9&event_source_id=C1&event_source_type=PIXEL"},
      {{"custom-conversion", "list", "--event-source-type=APP", "--event-source-id=A1", "--page=0", "--page-size=0"},
       "/custom_conversion/list/", "advertiser_id=" + kAdv + "&event_source_id=A1&event_source_type=APP"},
      {{"custom-conversion", "list", "--event-source-type=APP", "--event-source-id=A1", "--search-keyword=big order",
        "--sort-field=TOTAL_COUNT", "--sort-type=ASC", "--page=2", "--page-size=50"},
       "/custom_conversion/list/", "advertiser_id=" + kAdv +
           "&event_source_id=A1&event_source_type=APP&page=2&page_size=50&search_keyword=big+order&sort_field=TOTAL_"
           "COUNT&sort_type=ASC"},
  });
}

TEST(CustomConversion, ReadHumanLayouts) {
  const std::vector<std::string> get = {"custom-conversion", "get", "--custom-conversion-id=9",
                                        "--event-source-type=PIXEL", "--event-source-id=C1"};
  const std::vector<std::string> list = {"custom-conversion", "list", "--event-source-type=PIXEL",
                                         "--event-source-id=C1"};
  runHumanCases({
      {get,
       R"({"custom_conversion_id":"9","name":"Orders","description":"big ones","event_source_type":"PIXEL",
           "event_source_id":"C1","optimization_event":"COMPLETE_PAYMENT","activity_status":"ACTIVE",
           "activity_info":{"activity_status":"INACTIVE","total_count":12345678901},
           "rules":[{"parameter":"CURRENCY","operator":"EQUAL","values":["AED","USD"]},{"parameter":"VALUE","operator":"GT"}]})",
       "9  Orders  PIXEL/C1  event=COMPLETE_PAYMENT  status=ACTIVE\n  description: big ones\n"
       "  rule[0]: CURRENCY EQUAL [AED USD]\n  rule[1]: VALUE GT []\n",
       ""},
      {get, R"({"custom_conversion_id":"9","name":"N","activity_info":{"activity_status":"INACTIVE"}})",
       "9  N  /  event=  status=INACTIVE\n", ""},
      {list,
       R"({"list":[{"custom_conversion_id":"1","name":"a name that is longer than thirty bytes","event_source_type":"PIXEL",
           "event_source_id":"C1","optimization_event":"SHOPPING","activity_info":{"activity_status":"ACTIVE"},
           "rules":[{"parameter":"P"}]},
          {"custom_conversion_id":"2","name":"short"}],
          "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})",
       "1  a name that is longer than th…  PIXEL/C1  event=SHOPPING  status=ACTIVE  rules=1\n"
       "2  short                           /  event=  status=  rules=0\n",
       "page 1/1 (total=2, page_size=10)\n"},
      {list, R"({"list":[]})", "", "no custom conversions found\n"},
      {list, R"({"list":[],"page_info":{"page":1,"page_size":10,"total_number":0,"total_page":0}})", "",
       "no custom conversions found\npage 1/0 (total=0, page_size=10)\n"},
  });
  ApiEnv env;
  env.server().onAny(Reply::ok(R"({"list":{}})"));
  auto r = env.run(with(list, {"--human"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "Error: decode response: json: cannot unmarshal object into Go struct field ListResponse.list of type "
            "[]CustomConversion\n");
}

}  // namespace QZ_TU
