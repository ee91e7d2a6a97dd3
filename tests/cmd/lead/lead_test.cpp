// The lead group: a form's field names and one lead's answers. Whose leads they read is in
// tests/cmd/page/owner_rules_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Both lead commands send this query when the suite suffix is used: advertiser, lead_source and
// page_id, in that order.
const std::string kQuery = std::string("advertiser_id=") + kTestAdvertiser + "&lead_source=INSTANT_FORM&page_id=P";
// kFields and kLead differ only in path, so the same flags reach both endpoints.
const Sent kFields{.method = "GET", .path = "/lead/field/get/", .raw_query = kQuery};
const Sent kLead{.method = "GET", .path = "/lead/get/", .raw_query = kQuery};

// A form with both fields and full meta_data; the quotes in page_name test escaping in each
// layout.
const std::string kForm =
    R"({"fields":["email","full_name"],"meta_data":{"page_id":"P","page_name":"Form \"A\"","create_time":"T","page_url":"U"}})";
// meta_data with only page_id: in --human, page_name and create_time print empty and the page_url
// line is left out.
const std::string kOneField = R"({"fields":["email"],"meta_data":{"page_id":"P"}})";
const std::string kNoFields = R"({"fields":[]})";
// lead_data mixes a string containing <, an array written with spaces, and 1.50, to show how each
// layout prints raw values.
const std::string kFullLead =
    R"({"meta_data":{"lead_id":"L","lead_source":"INSTANT_FORM","page_id":"P","create_time":"T","campaign_id":"C",
          "campaign_name":"CN","adgroup_id":"G","adgroup_name":"GN","ad_id":"A","ad_name":"AN"},
          "lead_data":{"q":"a<b","list":[ 1, "x" ],"n":1.50}})";
const std::string kNullAnswer = R"({"lead_data":{"k":null}})";

TEST(Lead, HumanLayouts) {
  runCommandCases(
      {
          {.args = {"field-get"},
           .sent = kFields,
           .out = "fields: email, full_name\nmeta: page_id=P page_name=\"Form \\\"A\\\"\" create_time=T\npage_url: U\n",
           .reply = Reply::ok(kForm)},
          {.args = {"field-get"},
           .sent = kFields,
           .out = "fields: email\nmeta: page_id=P page_name=\"\" create_time=\n",
           .reply = Reply::ok(kOneField)},
          {.args = {"field-get"}, .sent = kFields, .out = "fields: \n", .reply = Reply::ok(kNoFields)},
          {.args = {"get"},
           .sent = kLead,
           .out = "lead_id=L source=INSTANT_FORM page_id=P create_time=T\n  campaign=C/CN adgroup=G/GN ad=A/AN\n"
                  "lead_data:\n  q = \"a\\u003cb\"\n  list = [1,\"x\"]\n  n = 1.50\n",
           .reply = Reply::ok(kFullLead)},
          {.args = {"get"}, .sent = kLead, .out = "lead_data:\n  k = null\n", .reply = Reply::ok(kNullAnswer)},
          {.args = {"get"}, .sent = kLead, .reply = Reply::ok("{}")},
      },
      {.prefix = {"lead"}, .suffix = {"--lead-source=INSTANT_FORM", "--page-id=P", "--human"}});
}

TEST(Lead, JSONPrintsTheAnswerAsItCame) {
  runCommandCases(
      {
          {.args = {"field-get"},
           .sent = kFields,
           .out = "{\n  \"fields\": [\n    \"email\",\n    \"full_name\"\n  ],\n  \"meta_data\": {\n"
                  "    \"page_id\": \"P\",\n    \"page_name\": \"Form \\\"A\\\"\",\n    \"create_time\": \"T\",\n"
                  "    \"page_url\": \"U\"\n  }\n}\n",
           .reply = Reply::ok(kForm)},
          {.args = {"field-get"},
           .sent = kFields,
           .out = "{\n  \"fields\": [\n    \"email\"\n  ],\n  \"meta_data\": {\n    \"page_id\": \"P\"\n  }\n}\n",
           .reply = Reply::ok(kOneField)},
          {.args = {"field-get"}, .sent = kFields, .out = "{\n  \"fields\": []\n}\n", .reply = Reply::ok(kNoFields)},
          {.args = {"get"},
           .sent = kLead,
           .out = "{\n  \"meta_data\": {\n    \"lead_id\": \"L\",\n    \"lead_source\": \"INSTANT_FORM\",\n"
                  "    \"page_id\": \"P\",\n    \"create_time\": \"T\",\n    \"campaign_id\": \"C\",\n"
                  "    \"campaign_name\": \"CN\",\n    \"adgroup_id\": \"G\",\n    \"adgroup_name\": \"GN\",\n"
                  "    \"ad_id\": \"A\",\n    \"ad_name\": \"AN\"\n  },\n  \"lead_data\": {\n    \"q\": \"a<b\",\n"
                  "    \"list\": [\n      1,\n      \"x\"\n    ],\n    \"n\": 1.50\n  }\n}\n",
           .reply = Reply::ok(kFullLead)},
          {.args = {"get"},
           .sent = kLead,
           .out = "{\n  \"lead_data\": {\n    \"k\": null\n  }\n}\n",
           .reply = Reply::ok(kNullAnswer)},
          {.args = {"get"}, .sent = kLead, .out = "{}\n", .reply = Reply::ok("{}")},
      },
      {.prefix = {"lead"}, .suffix = {"--lead-source=INSTANT_FORM", "--page-id=P"}});
  // <, > and & as they came.
  runCommandCases({{.args = {"lead", "get", "--lead-source=DIRECT_MESSAGE"},
                    .sent = Sent{.method = "GET",
                                 .path = "/lead/get/",
                                 .raw_query = std::string("advertiser_id=") + kTestAdvertiser +
                                              "&lead_source=DIRECT_MESSAGE"},
                    .out = "{\n  \"lead_data\": {\n    \"q\": \"<&>\"\n  }\n}\n",
                    .reply = Reply::ok(R"({"lead_data":{"q":"<&>"}})")}});
}

// Without --page-id, page_id is left out of the query. A numeric create_time, a reply without
// data, and a non-zero code each end with status 1.
TEST(Lead, AnswersThatDoNotFitFail) {
  const Sent lead{.method = "GET",
                  .path = "/lead/get/",
                  .raw_query = std::string("advertiser_id=") + kTestAdvertiser + "&lead_source=INSTANT_FORM"};
  // Both commands are expected to send the same query that lead uses.
  const Sent fields{.method = "GET", .path = "/lead/field/get/", .raw_query = *lead.raw_query};
  runCommandCases(
      {
          {.args = {"get"},
           .sent = lead,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal number into Go struct field "
                  "LeadMetaData.meta_data.create_time of type string\n",
           .reply = rawJSON(R"({"code":0,"data":{"meta_data":{"create_time":1700000000}}})")},
          {.args = {"get"},
           .sent = lead,
           .status = 1,
           .err = "Error: decode response: unexpected end of JSON input\n",
           .reply = rawJSON(R"({"code":0,"message":"OK"})")},
          {.args = {"field-get"},
           .sent = fields,
           .status = 1,
           .err = "Error: decode response: unexpected end of JSON input\n",
           .reply = rawJSON(R"({"code":0,"message":"OK"})")},
          {.args = {"field-get"},
           .sent = fields,
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"no form\" request_id=rid-2\n",
           .reply = rawJSON(R"({"code":40002,"message":"no form","request_id":"rid-2"})")},
      },
      {.prefix = {"lead"}, .suffix = {"--lead-source=INSTANT_FORM", "--human"}});
}

// lead get with no flags is refused with the command library's own required-flag message.
TEST(Lead, LeadSourceIsRequiredByTheCommandLibrary) {
  runCommandCases({refused({}, "required flag(s) \"lead-source\" not set")}, {.prefix = {"lead", "get"}});
}

}  // namespace QZ_TU
