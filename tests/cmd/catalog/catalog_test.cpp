// The catalog-level commands: lookups, create, capitalize, delete and update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Each lookup in JSON mode and in human mode.
TEST(CatalogLookups, QueryAndBothOutputModes) {
  // Each Sent serves both the JSON case and the human case of one lookup. getQuery takes the path
  // and the encoded query; location-currency-get takes no flags, so its query is empty.
  const Sent countries = getQuery("/catalog/available_country/get/", "bc_id=B");
  const Sent currencies = getQuery("/catalog/location_currency/get/", "");
  const Sent bind = getQuery("/catalog/eventsource_bind/get/", "bc_id=B&catalog_id=C");
  const Sent lexicons = getQuery("/catalog/lexicon/get/", "bc_id=B&catalog_id=C");
  const Sent overview = getQuery("/catalog/overview/", "bc_id=B&catalog_id=C");
  // Human mode prints these two codes space-separated on stdout and their count on stderr.
  const std::string twoRegions = R"({"region_codes":["US","GB"]})";
  // Two locations, the second with two currencies, which human mode joins with a comma as CA
  // CAD,USD.
  const std::string twoLocations =
      R"({"list":[{"location":"US","currency":["USD"]},{"location":"CA","currency":["CAD","USD"]}]})";
  // The one source has no app_id, yet human mode still prints app_id= with an empty value. An
  // empty {} reply makes JSON mode print {} and human mode print a note on stderr.
  const std::string oneSource = R"({"catalog_id":"C","event_sources":[{"event_source_name":"web","pixel_code":"P1"}]})";
  // The second catalog lacks type, catalog_conf and eligibility, so its human row prints each of
  // those as an empty value.
  const std::string twoCatalogs =
      R"({"list":[{"catalog_id":"1","catalog_name":"Shoes","catalog_type":"ECOM","ad_creation_eligible":"AVAILABLE",
          "catalog_conf":{"country":"US","currency":"USD","channel":"WEB"}},{"catalog_id":"2","catalog_name":"Bare"}],
          "page_info":{"page":1,"page_size":5000,"total_number":2,"total_page":1}})";
  // An empty list on page 2, which human mode reports as no catalogs found rather than as a page
  // line.
  const std::string noCatalogs = R"({"list":[],"page_info":{"page":2,"page_size":10,"total_number":0,"total_page":0}})";
  // default_value carries inner quotes. JSON mode escapes them once, while human mode wraps the
  // value in quotes and escapes them, giving default="say \"hi\"".
  const std::string oneLexicon =
      R"({"list":[{"lexicon_id":"9","name":"price","type":"TEXT","metadata":"m","default_value":"say \"hi\""}]})";
  // The organic_rejected and organic_processing counts are absent here; human mode prints them as
  // 0, while JSON mode prints only the four keys given. The last two overview cases show that an
  // approved count beyond int64 fails even in JSON mode. A decodable reply keeps its extra key x
  // and leaves <&> unescaped.
  const std::string counts = R"({"approved":5,"rejected":1,"processing":2,"organic_approved":3})";
  // The prefix prepends "catalog" to every case. For get, --page=0 leaves page out of the query
  // while page_size=5000 stays, and a plain get sends only bc_id. The single catalog with no name
  // prints four spaces between its id and type=. Each empty list in human mode becomes a note on
  // stderr with nothing on stdout.
  runCommandCases(
      {
          {.args = {"available-country-get", "--bc-id=B"},
           .sent = countries,
           .out = "{\n  \"region_codes\": [\n    \"US\",\n    \"GB\"\n  ]\n}\n",
           .reply = Reply::ok(twoRegions)},
          {.args = {"available-country-get", "--bc-id=B", "--human"},
           .sent = countries,
           .out = "US GB\n",
           .err = "2 region(s)\n",
           .reply = Reply::ok(twoRegions)},
          {.args = {"available-country-get", "--bc-id=B"},
           .sent = countries,
           .out = "{\n  \"region_codes\": []\n}\n",
           .reply = Reply::ok(R"({"region_codes":[]})")},
          {.args = {"available-country-get", "--bc-id=B", "--human"},
           .sent = countries,
           .err = "no region codes returned\n",
           .reply = Reply::ok(R"({"region_codes":[]})")},
          {.args = {"location-currency-get"},
           .sent = currencies,
           .out = "{\n  \"list\": [\n    {\n      \"location\": \"US\",\n      \"currency\": [\n        \"USD\"\n"
                  "      ]\n    },\n    {\n      \"location\": \"CA\",\n      \"currency\": [\n        \"CAD\",\n"
                  "        \"USD\"\n      ]\n    }\n  ]\n}\n",
           .reply = Reply::ok(twoLocations)},
          {.args = {"location-currency-get", "--human"},
           .sent = currencies,
           .out = "US  USD\nCA  CAD,USD\n",
           .err = "2 location(s)\n",
           .reply = Reply::ok(twoLocations)},
          {.args = {"location-currency-get"},
           .sent = currencies,
           .out = "{\n  \"list\": []\n}\n",
           .reply = Reply::ok(R"({"list":[]})")},
          {.args = {"location-currency-get", "--human"},
           .sent = currencies,
           .err = "no entries returned\n",
           .reply = Reply::ok(R"({"list":[]})")},
          {.args = {"eventsource-bind-get", "--bc-id=B", "--catalog-id=C"},
           .sent = bind,
           .out = "{\n  \"catalog_id\": \"C\",\n  \"event_sources\": [\n    {\n"
                  "      \"event_source_name\": \"web\",\n      \"pixel_code\": \"P1\"\n    }\n  ]\n}\n",
           .reply = Reply::ok(oneSource)},
          {.args = {"eventsource-bind-get", "--bc-id=B", "--catalog-id=C", "--human"},
           .sent = bind,
           .out = "name=web  app_id=  pixel_code=P1\n",
           .reply = Reply::ok(oneSource)},
          {.args = {"eventsource-bind-get", "--bc-id=B", "--catalog-id=C"},
           .sent = bind,
           .out = "{}\n",
           .reply = Reply::ok(R"({})")},
          {.args = {"eventsource-bind-get", "--bc-id=B", "--catalog-id=C", "--human"},
           .sent = bind,
           .err = "no event sources bound to this catalog\n",
           .reply = Reply::ok(R"({})")},
          {.args = {"get", "--bc-id=B", "--page=0", "--page-size=5000"},
           .sent = getQuery("/catalog/get/", "bc_id=B&page_size=5000"),
           .out = "{\n  \"list\": [\n    {\n      \"catalog_id\": \"1\",\n      \"catalog_name\": \"Shoes\",\n"
                  "      \"catalog_type\": \"ECOM\",\n      \"ad_creation_eligible\": \"AVAILABLE\",\n"
                  "      \"catalog_conf\": {\n        \"country\": \"US\",\n        \"currency\": \"USD\",\n"
                  "        \"channel\": \"WEB\"\n      }\n    },\n    {\n      \"catalog_id\": \"2\",\n"
                  "      \"catalog_name\": \"Bare\"\n    }\n  ],\n  \"page_info\": {\n    \"page\": 1,\n"
                  "    \"page_size\": 5000,\n    \"total_number\": 2,\n    \"total_page\": 1\n  }\n}\n",
           .reply = Reply::ok(twoCatalogs)},
          {.args = {"get", "--bc-id=B", "--page=0", "--page-size=5000", "--human"},
           .sent = getQuery("/catalog/get/", "bc_id=B&page_size=5000"),
           .out = "1  Shoes  type=ECOM  region=US  currency=USD  channel=WEB  ad_eligible=AVAILABLE\n"
                  "2  Bare  type=  region=  currency=  channel=  ad_eligible=\n",
           .err = "page 1/1 (total=2, page_size=5000)\n",
           .reply = Reply::ok(twoCatalogs)},
          {.args = {"get", "--bc-id=B", "--catalog-id=C", "--page=2"},
           .sent = getQuery("/catalog/get/", "bc_id=B&catalog_id=C&page=2"),
           .out = "{\n  \"list\": [],\n  \"page_info\": {\n    \"page\": 2,\n    \"page_size\": 10,\n"
                  "    \"total_number\": 0,\n    \"total_page\": 0\n  }\n}\n",
           .reply = Reply::ok(noCatalogs)},
          {.args = {"get", "--bc-id=B", "--catalog-id=C", "--page=2", "--human"},
           .sent = getQuery("/catalog/get/", "bc_id=B&catalog_id=C&page=2"),
           .err = "no catalogs found (check --bc-id)\n",
           .reply = Reply::ok(noCatalogs)},
          {.args = {"get", "--bc-id=B"},
           .sent = getQuery("/catalog/get/", "bc_id=B"),
           .out = "{\n  \"list\": [\n    {\n      \"catalog_id\": \"1\"\n    }\n  ]\n}\n",
           .reply = Reply::ok(R"({"list":[{"catalog_id":"1"}]})")},
          {.args = {"get", "--bc-id=B", "--human"},
           .sent = getQuery("/catalog/get/", "bc_id=B"),
           .out = "1    type=  region=  currency=  channel=  ad_eligible=\n",
           .reply = Reply::ok(R"({"list":[{"catalog_id":"1"}]})")},
          {.args = {"lexicon-get", "--bc-id=B", "--catalog-id=C"},
           .sent = lexicons,
           .out = "{\n  \"list\": [\n    {\n      \"lexicon_id\": \"9\",\n      \"name\": \"price\",\n"
                  "      \"type\": \"TEXT\",\n      \"metadata\": \"m\",\n"
                  "      \"default_value\": \"say \\\"hi\\\"\"\n    }\n  ]\n}\n",
           .reply = Reply::ok(oneLexicon)},
          {.args = {"lexicon-get", "--bc-id=B", "--catalog-id=C", "--human"},
           .sent = lexicons,
           .out = "9  price  type=TEXT  metadata=m  default=\"say \\\"hi\\\"\"\n",
           .reply = Reply::ok(oneLexicon)},
          {.args = {"lexicon-get", "--bc-id=B", "--catalog-id=C"},
           .sent = lexicons,
           .out = "{\n  \"list\": []\n}\n",
           .reply = Reply::ok(R"({"list":[]})")},
          {.args = {"lexicon-get", "--bc-id=B", "--catalog-id=C", "--human"},
           .sent = lexicons,
           .err = "no lexicons found (catalog has no variables defined)\n",
           .reply = Reply::ok(R"({"list":[]})")},
          {.args = {"overview", "--bc-id=B", "--catalog-id=C"},
           .sent = overview,
           .out = "{\n  \"approved\": 5,\n  \"rejected\": 1,\n  \"processing\": 2,\n  \"organic_approved\": 3\n}\n",
           .reply = Reply::ok(counts)},
          {.args = {"overview", "--bc-id=B", "--catalog-id=C", "--human"},
           .sent = overview,
           .out = "approved=5  rejected=1  processing=2  organic_approved=3  organic_rejected=0  organic_processing=0\n",
           .reply = Reply::ok(counts)},
          // JSON mode prints the raw data, after a decode that must succeed.
          {.args = {"overview", "--bc-id=B", "--catalog-id=C"},
           .sent = overview,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal number 12345678901234567890123 into Go struct field OverviewResponse.approved of type int64\n",
           .reply = Reply::ok(R"({"approved":12345678901234567890123,"x":"<&>"})")},
          {.args = {"overview", "--bc-id=B", "--catalog-id=C"},
           .sent = overview,
           .out = "{\n  \"approved\": 1,\n  \"x\": \"<&>\"\n}\n",
           .reply = Reply::ok(R"({"approved":1,"x":"<&>"})")},
      },
      {.prefix = {"catalog"}});
}

// Each case ends with an error before any request is sent. With both bc_id and catalog_id empty,
// lexicon-get names bc_id, so bc_id is checked first. eventsource-bind-get with --catalog-id left
// out fails in flag parsing, with a message unlike the empty-value checks.
TEST(CatalogLookups, EmptyRequiredValuesAreRefusedBeforeSending) {
  runCommandCases(
      {
          refused({"available-country-get", "--bc-id="}, "bc_id is required"),
          refused({"get", "--bc-id="}, "bc_id is required"),
          refused({"overview", "--bc-id=B", "--catalog-id="}, "catalog_id is required"),
          refused({"lexicon-get", "--bc-id=", "--catalog-id="}, "bc_id is required"),
          refused({"update", "--bc-id=B", "--catalog-id=C", "--name="}, "name is required"),
          refused({"delete", "--bc-id=", "--catalog-id=C"}, "bc_id is required"),
          refused({"eventsource-bind-get", "--bc-id=B"}, "required flag(s) \"catalog-id\" not set"),
      },
      {.prefix = {"catalog"}});
}

// Nested catalog_conf keys are reported only when the top-level keys are all present: a conf of
// {"currency":""} with name missing yields only [name]. An empty conf object is reported as
// catalog_conf itself, and a conf that is a string is not checked further. A non-empty --bc-id
// replaces the body's bc_id, while an empty one lets "X" through.
TEST(CatalogCreate, OverridesAndRequiredKeys) {
  // A case that exits 1 with the given message after "Error: ". Inside this test it hides the
  // refused helper that the lookup test uses.
  auto refused = [](std::vector<std::string> args, const std::string& err) {
    return CommandCase{.args = std::move(args), .status = 1, .err = "Error: " + err + "\n"};
  };
  // A case that posts the given body. From the shared reply it prints 777 on stdout and the
  // confirmation on stderr, because the prefix turns on --human.
  auto sent = [](std::vector<std::string> args, const std::string& body) {
    return CommandCase{.args = std::move(args),
                       .sent = Sent{.method = "POST", .path = "/catalog/create/", .body = body},
                       .out = "777\n",
                       .err = "catalog created: 777\n"};
  };
  runCommandCases(
      {
          refused({"--bc-id=B", R"(--body={"name":"n","catalog_type":"ECOM","catalog_conf":{"region_code":"US"}})"},
                  "missing required fields: [catalog_conf.currency]"),
          refused({"--bc-id=B", R"(--body={"name":"n","catalog_type":"ECOM","catalog_conf":{}})"},
                  "missing required fields: [catalog_conf]"),
          refused({"--bc-id=B", R"(--body={"catalog_type":"ECOM","catalog_conf":{"currency":""}})"},
                  "missing required fields: [name]"),
          refused({"--bc-id=B", R"(--body={"name":"n","catalog_type":"ECOM","catalog_conf":{"x":null}})"},
                  "missing required fields: [catalog_conf.region_code catalog_conf.currency]"),
          refused({"--bc-id=B"}, "missing required fields: [name catalog_type catalog_conf]"),
          refused({"--bc-id=B", "--body=[1]"},
                  "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"),
          sent({"--bc-id=B", R"(--body={"name":"n","catalog_type":"ECOM","catalog_conf":"US"})"},
               R"({"bc_id":"B","catalog_conf":"US","catalog_type":"ECOM","name":"n"})"),
          sent({"--bc-id=", R"(--body={"bc_id":"X","name":"n&m","catalog_type":"ECOM","catalog_conf":{"region_code":"US","currency":"USD"}})"},
               R"({"bc_id":"X","catalog_conf":{"currency":"USD","region_code":"US"},"catalog_type":"ECOM","name":"n\u0026m"})"),
          sent({"--bc-id=B", R"(--body={"bc_id":"X","name":"n","catalog_type":"ECOM","catalog_conf":{"region_code":"US","currency":"USD"}})"},
               R"({"bc_id":"B","catalog_conf":{"currency":"USD","region_code":"US"},"catalog_type":"ECOM","name":"n"})"),
      },
      {.prefix = {"catalog", "create", "--human"},
       .reply = Reply::ok(R"({"catalog_id":"777"})"),
       .reply_path = "/catalog/create/"});
}

// --body=- reads the body from stdin, here spread across two lines, and the dry run prints it
// merged with --bc-id, keys sorted. Unlike the delete and update dry runs, create's dry run still
// checks the required keys, with bc_id first.
TEST(CatalogCreate, DryRunPrintsTheMergedBodyAndChecksFirst) {
  runCommandCases(
      {
          {.args = {"--bc-id=B", "--dry-run", "--body=-"},
           .out = "{\n  \"bc_id\": \"B\",\n  \"catalog_conf\": {\n    \"currency\": \"USD\",\n    \"region_code\": \"US\"\n  "
                  "},\n  \"catalog_type\": \"ECOM\",\n  \"name\": \"n\"\n}\n",
           .err = kBodyBanner,
           .stdin_text = R"({"name":"n","catalog_type":"ECOM",
      "catalog_conf":{"region_code":"US","currency":"USD"}})"},
          {.args = {"--dry-run"},
           .status = 1,
           .err = "Error: missing required fields: [bc_id name catalog_type catalog_conf]\n"},
      },
      {.prefix = {"catalog", "create"}});
}

// The command's own --advertiser-id feeds the settings: the guard and the token guidance.
TEST(CatalogCapitalize, OwnAdvertiserFlagFeedsTheSettings) {
  // The dry-run printout for a given advertiser. Its keys come in the fixed order bc_id,
  // advertiser_id, catalog_id rather than sorted.
  auto body = [](const std::string& advertiser) {
    return "{\n  \"bc_id\": \"B\",\n  \"advertiser_id\": \"" + advertiser + "\",\n  \"catalog_id\": \"C\"\n}\n";
  };
  // With no flag, the configured advertiser is used; a non-empty flag wins, and an empty flag
  // falls back to QUAZEL_ADVERTISER_ID. When that variable is empty and no flag is given, the
  // guard fails. An empty QUAZEL_ACCESS_TOKEN fails with a message naming the flag's advertiser
  // A7. Both failures stop even a dry run.
  runCommandCases(
      {
          {.args = {"--dry-run"}, .out = body(kTestAdvertiser), .err = kBodyBanner},
          {.args = {"--dry-run", "--advertiser-id=A7"}, .out = body("A7"), .err = kBodyBanner},
          {.args = {"--dry-run", "--advertiser-id="},
           .out = body("E1"),
           .err = kBodyBanner,
           .env = {{"QUAZEL_ADVERTISER_ID", "E1"}}},
          {.args = {"--dry-run"}, .status = 1, .err = kAdvertiserGuard, .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          {.args = {"--dry-run", "--advertiser-id=A7"},
           .status = 1,
           .err = tokenMissing("A7"),
           .env = {{"QUAZEL_ACCESS_TOKEN", ""}}},
      },
      {.prefix = {"catalog", "capitalize", "--bc-id=B", "--catalog-id=C"}});
}

TEST(CatalogCapitalize, SendsTheThreeKeysAndConfirms) {
  // The POST the command sends for a given advertiser, with bc_id, advertiser_id and catalog_id in
  // that order.
  auto post = [](const std::string& advertiser) {
    return jsonPost("/catalog/capitalize/", R"({"bc_id":"B","advertiser_id":")" + advertiser + R"(","catalog_id":"C"})");
  };
  // Human mode prints the migration on stdout and OK plus a verify command on stderr; JSON mode
  // prints the reply's data, {} here. An empty --bc-id is refused before sending.
  runCommandCases(
      {
          {.args = {"--bc-id=B", "--catalog-id=C", "--advertiser-id=A", "--human"},
           .sent = post("A"),
           .out = "catalog C migrated from advertiser A to bc B\n",
           .err = "OK\nverify with: qzcli catalog get --bc-id=B --catalog-id=C\n"},
          {.args = {"--bc-id=B", "--catalog-id=C"}, .sent = post(kTestAdvertiser), .out = "{}\n"},
          {.args = {"--bc-id=", "--catalog-id=C"}, .status = 1, .err = "Error: bc_id is required\n"},
      },
      {.prefix = {"catalog", "capitalize"}});
}

// The dry runs check nothing; human mode confirms.
TEST(CatalogDeleteUpdate, DryRunsTestNothingAndHumanConfirms) {
  runCommandCases(
      {
          {.args = {"delete", "--bc-id=", "--catalog-id=C", "--dry-run"},
           .out = "{\n  \"bc_id\": \"\",\n  \"catalog_id\": \"C\"\n}\n",
           .err = kBodyBanner},
          {.args = {"update", "--bc-id=B", "--catalog-id=C", "--name=A&B", "--dry-run"},
           .out = "{\n  \"bc_id\": \"B\",\n  \"catalog_id\": \"C\",\n  \"name\": \"A\\u0026B\"\n}\n",
           .err = kBodyBanner},
          {.args = {"delete", "--bc-id=B", "--catalog-id=C", "--human"},
           .sent = jsonPost("/catalog/delete/", R"({"bc_id":"B","catalog_id":"C"})"),
           .out = "catalog C deleted\n",
           .err = "OK\n"},
          {.args = {"update", "--bc-id=B", "--catalog-id=C", "--name=New \"one\"", "--human"},
           .sent = jsonPost("/catalog/update/", R"({"bc_id":"B","catalog_id":"C","name":"New \"one\""})"),
           .out = "catalog C renamed to \"New \\\"one\\\"\"\n",
           .err = "OK\n"},
      },
      {.prefix = {"catalog"}, .reply = Reply::ok(R"({"catalog_id":"C"})")});
}

// Reply::apiError's third argument sets the request id shown in the message, rid-7 here. The bare
// group prints its help on stdout with no error status. Its children are listed alphabetically,
// and each leaf names its HTTP method and path, so adding or renaming a child changes this text.
TEST(CatalogGroup, PlatformErrorAndChildrenInOrder) {
  runCommandCases({
      {.args = {"catalog", "get", "--bc-id=B", "--human"},
       .sent = getQuery("/catalog/get/", "bc_id=B"),
       .status = 1,
       .err = "Error: quazel api error: code=40002 message=\"no bc\" request_id=rid-7\n",
       .reply = Reply::apiError(40002, "no bc", "rid-7")},
      {.args = {"catalog"},
       .out =
           "Quazel Marketing API: catalog\n"
           "\n"
           "Usage:\n"
           "  qzcli catalog [command]\n"
           "\n"
           "Available Commands:\n"
           "  available-country-get List regions a BC's catalog ads can target (GET /catalog/available_country/get/)\n"
           "  capitalize            Migrate a catalog from an ad account to a BC (POST /catalog/capitalize/)\n"
           "  create                Create a catalog (POST /catalog/create/)\n"
           "  delete                Delete a catalog (POST /catalog/delete/)\n"
           "  eventsource-bind-get  Get event source binding info of a catalog (GET /catalog/eventsource_bind/get/)\n"
           "  feed                  Manage catalog feeds\n"
           "  get                   List catalogs under a BC (GET /catalog/get/)\n"
           "  insight               Catalog product insights\n"
           "  insight-category-get  Get trending catalog product categories (GET /catalog/insight/category/get/)\n"
           "  lexicon-get           List lexicons (ad-text variables) for a catalog (GET /catalog/lexicon/get/)\n"
           "  location-currency-get List supported (location, currency[]) pairs for catalogs (GET "
           "/catalog/location_currency/get/)\n"
           "  overview              Get the overview of a catalog (GET /catalog/overview/)\n"
           "  product               Manage catalog products\n"
           "  set                   Manage product sets in a Catalog\n"
           "  update                Update a catalog name (POST /catalog/update/)\n"
           "  video                 Manage catalog videos\n"
           "  video-package-get     Get catalog video packages (GET /catalog/video_package/get/)\n"
           "\n"
           "Flags:\n"
           "  -h, --help   help for catalog\n"
           "\n" +
           kGlobalFlagsHelp +
           "\n"
           "Use \"qzcli catalog [command] --help\" for more information about a command.\n"},
  });
}

}  // namespace QZ_TU
