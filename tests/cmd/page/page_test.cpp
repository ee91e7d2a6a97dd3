// The page group: page listing, form fields, mock test leads and form libraries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Each case checks the GET query that page get's flags produce, against a reply holding an empty
// list. Repeated --business-types flags and one comma-separated value give the same business_types
// array, while --business-type stays its own key. A page of 0 and a negative page size are left
// out of the query, and an end time given alone makes update_time_range an object holding only
// end.
TEST(PageGet, FiltersReachTheQuery) {
  const std::string adv = kTestAdvertiser;
  // The value business_types must carry in the first two cases: a JSON array string with the types
  // in flag order.
  const std::string both = R"(["LEAD_GEN","STORE_FRONT"])";
  const std::vector<std::string> get = {"page", "get"};
  // Every key sent, decoded.
  const std::string printed = "{\n  \"list\": []\n}\n";
  // All four cases share one reply, and JSON mode prints its data re-indented by two spaces, so
  // each expects the same printed text. The last case passes the title A&B as it is and joins both
  // time bounds into one update_time_range object, start before end.
  runCommandCases(
      {
          {.args = with(get, {"--business-types=LEAD_GEN", "--business-types=STORE_FRONT"}),
           .sent = getKeys("/page/get/", {{"advertiser_id", adv}, {"business_types", both}}),
           .out = printed},
          {.args = with(get, {"--business-types=LEAD_GEN,STORE_FRONT", "--business-type=SHOP_ADS_PDP"}),
           .sent = getKeys("/page/get/",
                           {{"advertiser_id", adv}, {"business_type", "SHOP_ADS_PDP"}, {"business_types", both}}),
           .out = printed},
          {.args = with(get, {"--update-end=2024-01-02 03:04:05", "--page=0", "--page-size=-5"}),
           .sent = getKeys("/page/get/",
                           {{"advertiser_id", adv}, {"update_time_range", R"({"end":"2024-01-02 03:04:05"})"}}),
           .out = printed},
          {.args = with(get, {"--update-start=2024-01-01 00:00:00", "--update-end=2024-01-02 00:00:00", "--page=2",
                              "--page-size=50", "--status=PUBLISHED", "--title=A&B"}),
           .sent = getKeys("/page/get/",
                           {{"advertiser_id", adv},
                            {"page", "2"},
                            {"page_size", "50"},
                            {"status", "PUBLISHED"},
                            {"title", "A&B"},
                            {"update_time_range", R"({"start":"2024-01-01 00:00:00","end":"2024-01-02 00:00:00"})"}}),
           .out = printed},
      },
      {.reply = Reply::ok(R"({"list":[]})")});
}

// Human mode prints one line per entry: the title padded to 30 columns, then status, template and
// app. It also writes a page line built from the reply's page_info to stderr. A missing status,
// template or app prints as empty, so P2's line has four spaces between its title and template=.
// An empty list prints nothing on stdout and a short notice on stderr.
TEST(PageAndLibraryLists, HumanLayouts) {
  // t30 fills the 30-column title exactly and is kept whole, while t31 is one character too long.
  const std::string t30(30, 'a'), t31 = std::string(30, 'b') + "c";
  // The expected form of t31 once cut: its first 29 characters and an ellipsis. That is again 30
  // columns wide, so an over-long title lines up with the other rows.
  const std::string cut = std::string(29, 'b') + "…";
  runCommandCases(
      {
          {.args = {"page", "get", "--human"},
           .sent = getQuery("/page/get/", std::string("advertiser_id=") + kTestAdvertiser),
           .out = "P1  Form                            PUBLISHED  template=T1  app=\nP2  " + t30 +
                  "    template=  app=AP\nP3  " + cut + "  EDITED  template=  app=\n",
           .err = "page 1/1 (total=3, page_size=10)\n",
           .reply = Reply::ok(
               R"({"list":[{"page_id":"P1","title":"Form","status":"PUBLISHED","template_id":"T1"},{"page_id":"P2","title":")" +
               t30 + R"(","app_id":"AP"},{"page_id":"P3","title":")" + t31 +
               R"(","status":"EDITED"}],"page_info":{"page":1,"page_size":10,"total_number":3,"total_page":1}})")},
          {.args = {"page", "get", "--human"},
           .sent = getQuery("/page/get/", std::string("advertiser_id=") + kTestAdvertiser),
           .err = "no pages match the filter\n",
           .reply = Reply::ok(R"({"list":[],"page_info":{"page":1,"page_size":10,"total_number":0,"total_page":0}})")},
      },
      {.reply_path = "/page/get/"});
  // Form libraries use the same 30-column cut on library_name and send no advertiser_id, so only
  // the page flags reach the query. The page line reads 2/3 from the reply's page_info, not from
  // the flags.
  runCommandCases(
      {
          {.args = {"page", "library", "get", "--page=2", "--page-size=1", "--human"},
           .sent = getQuery("/page/library/get/", "page=2&page_size=1"),
           .out = "L1  " + cut +
                  "  advertiser=A  created=2024-01-01\nL2  Leads                           advertiser=  created=\n",
           .err = "page 2/3 (total=3, page_size=1)\n",
           .reply = Reply::ok(
               R"({"list":[{"library_id":"L1","library_name":")" + t31 +
               R"(","advertiser_id":"A","create_time":"2024-01-01"},{"library_id":"L2","library_name":"Leads"}],
          "page_info":{"page":2,"page_size":1,"total_number":3,"total_page":3}})")},
      },
      {.reply_path = "/page/library/get/"});
  // Without flags the library query is empty, and the notice for an empty list differs from the
  // one page get prints.
  runCommandCases(
      {{.args = {"page", "library", "get", "--human"},
        .sent = getQuery("/page/library/get/", ""),
        .err = "no form libraries accessible to this token\n",
        .reply = Reply::ok(R"({"list":[],"page_info":{"page":1,"page_size":10,"total_number":0,"total_page":0}})")}},
      {.reply_path = "/page/library/get/"});
  // A page size of 0 is dropped while page 2 is kept, and without --human the reply is printed as
  // indented JSON.
  runCommandCases({{.args = {"page", "library", "get", "--page=2", "--page-size=0"},
                    .sent = getQuery("/page/library/get/", "page=2"),
                    .out = "{\n  \"list\": []\n}\n",
                    .reply = Reply::ok(R"({"list":[]})")}},
                  {.reply_path = "/page/library/get/"});
}

// In human mode the meta line goes to stdout, with the page name quoted and its inner quotes
// backslash-escaped. The fields are echoed to stderr exactly as received, spacing included. Absent
// meta keys print empty, with the name shown as a bare pair of quotes, and a reply with neither
// fields nor meta_data prints nothing at all. JSON mode re-indents the reply, keeps unknown keys
// such as x and leaves <&> unescaped.
TEST(PageFieldGet, QueryAndBothOutputModes) {
  // The human cases share one command line, and only the reply changes between them.
  const std::vector<std::string> human = {"page", "field", "get", "--page-id=P", "--human"};
  runCommandCases(
      {
          {.args = human,
           .sent = getQuery("/page/field/get/", std::string("advertiser_id=") + kTestAdvertiser + "&page_id=P"),
           .out = "page_id=P name=\"Say \\\"hi\\\"\" url=U created=C\n",
           .err = "fields (raw JSON):\n[{\"key\": \"email\"} ]\n",
           .reply = Reply::ok(
               R"({"fields":[{"key": "email"} ],"meta_data":{"page_id":"P","page_name":"Say \"hi\"","page_url":"U","create_time":"C"}})")},
          {.args = human,
           .sent = getQuery("/page/field/get/", std::string("advertiser_id=") + kTestAdvertiser + "&page_id=P"),
           .out = "page_id=P name=\"\" url= created=\n",
           .reply = Reply::ok(R"({"meta_data":{"page_id":"P"}})")},
          {.args = human,
           .sent = getQuery("/page/field/get/", std::string("advertiser_id=") + kTestAdvertiser + "&page_id=P"),
           .reply = Reply::ok(R"({})")},
          {.args = {"page", "field", "get", "--page-id=P"},
           .sent = getQuery("/page/field/get/", std::string("advertiser_id=") + kTestAdvertiser + "&page_id=P"),
           .out = "{\n  \"fields\": [\n    1\n  ],\n  \"x\": \"<&>\"\n}\n",
           .reply = Reply::ok(R"({"fields":[1],"x":"<&>"})")},
      },
      {.reply_path = "/page/field/get/"});
  // An empty page id passes the command library and is refused after the advertiser guard.
  runCommandCases(
      {
          {.args = {}, .status = 1, .err = "Error: page_id is required\n"},
          {.args = {}, .status = 1, .err = kAdvertiserGuard, .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      },
      {.prefix = {"page", "field", "get", "--page-id="}});
}

// rawJSON sends the whole answer envelope, so each case sets code and data itself. Code 0 without
// data fails at decoding for reads and writes alike. A string where has_cpp needs a bool fails
// with the field's path. A non-zero code fails with the code, the quoted message and the
// request_id, all with status 1.
TEST(PageReads, AnswerWithoutDataOrWithWrongTypesFails) {
  const std::string noData = R"({"code":0,"message":"OK","request_id":"r"})";
  const std::string noDataErr = "Error: decode response: unexpected end of JSON input\n";
  const Sent pageGet = getQuery("/page/get/", "advertiser_id=1234567890");
  runCommandCases({
      {.args = {"page", "get"}, .sent = pageGet, .status = 1, .err = noDataErr, .reply = rawJSON(noData)},
      {.args = {"page", "field", "get", "--page-id=P"},
       .sent = getQuery("/page/field/get/", "advertiser_id=1234567890&page_id=P"),
       .status = 1,
       .err = noDataErr,
       .reply = rawJSON(noData)},
      {.args = {"page", "lead-mock", "delete", "--lead-id=X"},
       .sent = jsonPost("/page/lead/mock/delete/", R"({"advertiser_id":"1234567890","lead_id":"X"})"),
       .status = 1,
       .err = noDataErr,
       .reply = rawJSON(noData)},
      {.args = {"page", "library", "transfer", "--bc-id=B", "--request-id=R"},
       .sent = jsonPost("/page/library/transfer/", R"({"advertiser_id":"1234567890","bc_id":"B","request_id":"R"})"),
       .status = 1,
       .err = noDataErr,
       .reply = rawJSON(noData)},
      {.args = {"page", "get"},
       .sent = pageGet,
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal string into Go struct field Page.list.has_cpp of type "
              "bool\n",
       .reply = rawJSON(R"({"code":0,"data":{"list":[{"has_cpp":"yes"}]}})")},
      {.args = {"page", "get"},
       .sent = pageGet,
       .status = 1,
       .err = "Error: quazel api error: code=40001 message=\"bad\" request_id=rid-9\n",
       .reply = rawJSON(R"({"code":40001,"message":"bad","request_id":"rid-9"})")},
  });
}

// JSON mode reprints the answer with keys in the order received and numbers as sent. Human mode
// prints the meta ids on stdout without create_time. For create it also lists lead_data on stderr
// in received order: 1000000 shows as 1e+06, null as <nil>, and the nested object as a map with
// sorted keys. Get in human mode prints no lead_data listing. Create cases without their own reply
// print {} in JSON mode and nothing in human mode.
TEST(PageLeadMock, BothOutputModes) {
  const std::string meta =
      R"("meta_data":{"lead_id":"L","page_id":"P","campaign_id":"C","adgroup_id":"G","ad_id":"A","create_time":1700000000})";
  // The lead data mixes a large integer, a null and a nested object with keys out of order, which
  // are the values the two modes print differently.
  const std::string data = "{" + meta + R"(,"lead_data":{"email":"a@b","n":1000000,"x":null,"m":{"b":1,"a":[true]}}})";
  const std::string dataOut =
      "{\n  \"meta_data\": {\n    \"lead_id\": \"L\",\n    \"page_id\": \"P\",\n    \"campaign_id\": \"C\",\n    "
      "\"adgroup_id\": \"G\",\n    \"ad_id\": \"A\",\n    \"create_time\": 1700000000\n  },\n  \"lead_data\": {\n    "
      "\"email\": \"a@b\",\n    \"n\": 1000000,\n    \"x\": null,\n    \"m\": {\n      \"b\": 1,\n      \"a\": [\n   "
      "     true\n      ]\n    }\n  }\n}\n";
  const std::string metaLine = "lead_id=L page_id=P campaign=C adgroup=G ad=A\n";
  // Create and delete post JSON bodies, while get sends the same ids as a query.
  const Sent create = jsonPost("/page/lead/mock/create/", R"({"advertiser_id":"1234567890","page_id":"P"})");
  const Sent get = getQuery("/page/lead/mock/get/", "advertiser_id=1234567890&page_id=P");
  const Sent del = jsonPost("/page/lead/mock/delete/", R"({"advertiser_id":"1234567890","lead_id":"X"})");
  runCommandCases(
      {
          {.args = {"create", "--page-id=P"}, .sent = create, .out = dataOut, .reply = Reply::ok(data)},
          {.args = {"create", "--page-id=P", "--human"},
           .sent = create,
           .out = metaLine,
           .err = "lead_data fields:\n  email = a@b\n  n = 1e+06\n  x = <nil>\n  m = map[a:[true] b:1]\n",
           .reply = Reply::ok(data)},
          {.args = {"create", "--page-id=P"}, .sent = create, .out = "{}\n"},
          {.args = {"create", "--page-id=P", "--human"}, .sent = create},
          {.args = {"get", "--page-id=P"}, .sent = get, .out = dataOut, .reply = Reply::ok(data)},
          {.args = {"get", "--page-id=P", "--human"}, .sent = get, .out = metaLine, .reply = Reply::ok(data)},
          {.args = {"delete", "--lead-id=X"}, .sent = del, .out = "{}\n"},
          {.args = {"delete", "--lead-id=X", "--human"}, .sent = del, .err = "deleted lead_id=X\n"},
          // The delete answer's data must be an object (or null).
          {.args = {"delete", "--lead-id=X"},
           .sent = del,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal array into Go value of type LeadMockDeleteResponse\n",
           .reply = Reply::ok("[1]")},
      },
      {.prefix = {"page", "lead-mock"}});
}

TEST(PageDryRuns, TypedBodiesWithoutChecks) {
  // An empty advertiser variable, used to show what each body holds without one.
  const std::map<std::string, std::string> noAdvertiser = {{"QUAZEL_ADVERTISER_ID", ""}};
  runCommandCases(
      {
          {.args = {"lead-mock", "create"}, .out = "{}\n", .err = kBodyBanner, .env = noAdvertiser},
          {.args = {"lead-mock", "create", "--page-id=<&>", "--lead-source=INSTANT_FORM"},
           .out = "{\n  \"lead_source\": \"INSTANT_FORM\",\n  \"advertiser_id\": \"1234567890\",\n  \"page_id\": "
                  "\"\\u003c\\u0026\\u003e\"\n}\n",
           .err = kBodyBanner},
          {.args = {"lead-mock", "delete", "--lead-id="},
           .out = "{\n  \"lead_id\": \"\"\n}\n",
           .err = kBodyBanner,
           .env = noAdvertiser},
          {.args = {"library", "transfer", "--bc-id=", "--request-id=R"},
           .out = "{\n  \"advertiser_id\": \"\",\n  \"bc_id\": \"\",\n  \"request_id\": \"R\"\n}\n",
           .err = kBodyBanner,
           .env = noAdvertiser},
          // A dry run still needs the marketing token.
          {.args = {"lead-mock", "create"}, .status = 1, .err = tokenMissing(kTestAdvertiser),
           .env = {{"QUAZEL_ACCESS_TOKEN", ""}}},
      },
      {.prefix = {"page"}, .suffix = {"--dry-run"}});
}

// When no --request-id is given, the command announces one on stderr before anything else. The dry
// run therefore prints the announcement ahead of the banner, and the same {rid} appears in the
// announcement and in the body posted or printed. Without an advertiser the real run fails with
// missing required fields after the announcement. The dry run of this command in PageDryRuns, by
// contrast, prints the empty advertiser_id unchecked.
TEST(PageLibraryTransfer, RequestIDIsAnnouncedBeforeTheDryRunAndSent) {
  runCommandCases(
      {
          {.args = {"--dry-run"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"bc_id\": \"B\",\n  \"request_id\": \"{rid}\"\n}\n",
           .err = announcement("{rid}") + kBodyBanner},
          {.args = {"--human"},
           .sent = jsonPost("/page/library/transfer/",
                            R"({"advertiser_id":"1234567890","bc_id":"B","request_id":"{rid}"})"),
           .out = "library_id=NEW\n",
           .err = announcement("{rid}")},
          // A failure after the announcement leaves the id on stderr for the retry.
          {.args = {},
           .status = 1,
           .err = announcement("{rid}") + "Error: missing required fields: [advertiser_id]\n",
           .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      },
      {.prefix = {"page", "library", "transfer", "--bc-id=B"},
       .reply = Reply::ok(R"({"library_id":"NEW"})"),
       .reply_path = "/page/library/transfer/"});
}

// A given request id is sent as it is, without announcing it.
TEST(PageLibraryTransfer, GivenRequestIDIsNotAnnounced) {
  // With --request-id=R, stderr stays empty and R goes into the body unchanged, and JSON mode
  // prints the reply's library_id.
  runCommandCases({{.args = {"page", "library", "transfer", "--bc-id=B", "--request-id=R"},
                    .sent = jsonPost("/page/library/transfer/", R"({"advertiser_id":"1234567890","bc_id":"B","request_id":"R"})"),
                    .out = "{\n  \"library_id\": \"NEW\"\n}\n",
                    .reply = Reply::ok(R"({"library_id":"NEW"})")}});
}

}  // namespace QZ_TU
