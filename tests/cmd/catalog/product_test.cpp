// Catalog products: the task commands, listing and the handling log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(CatalogProductBody, OverridesAndRequiredKeys) {
  // The JSON reply is echoed back pretty-printed with a two-space indent, and every case that
  // succeeds shares it.
  const std::string logged = "{\n  \"feed_log_id\": \"L1\"\n}\n";
  // The missing fields are listed in brackets in alphabetical order. A bare "file" fails with this
  // message even under --dry-run.
  const std::string noFile = "Error: missing required fields: [bc_id catalog_id file_url]\n";
  const std::string noProducts = "Error: missing required fields: [products]\n";
  // An empty --update-mode= leaves the body's OVERWRITE in place, while a non-empty --file-url
  // replaces the body's "old". For upload, both a missing and an empty products array count as
  // missing. Flags win over body keys: the case sends catalog_id X rather than the body's C. Each
  // expected body lists its keys alphabetically.
  runCommandCases(
      {
          {.args = {"file"}, .status = 1, .err = noFile},
          {.args = {"file", "--dry-run"}, .status = 1, .err = noFile},
          {.args = {"file", R"(--body={"bc_id":"B","catalog_id":"C","file_url":"old","update_mode":"OVERWRITE"})",
                    "--update-mode=", "--file-url=new"},
           .sent = jsonPost("/catalog/product/file/",
                        R"({"bc_id":"B","catalog_id":"C","file_url":"new","update_mode":"OVERWRITE"})"),
           .out = logged},
          {.args = {"file", "--bc-id=B", "--catalog-id=C", "--feed-id=F", "--file-url=u", "--update-mode=INCREMENTAL"},
           .sent = jsonPost("/catalog/product/file/",
                        R"({"bc_id":"B","catalog_id":"C","feed_id":"F","file_url":"u","update_mode":"INCREMENTAL"})"),
           .out = logged},
          {.args = {"update", R"(--body={"bc_id":"B","catalog_id":"C"})"},
           .sent = jsonPost("/catalog/product/update/", R"({"bc_id":"B","catalog_id":"C"})"),
           .out = logged},
          {.args = {"upload", R"(--body={"bc_id":"B","catalog_id":"C"})"}, .status = 1, .err = noProducts},
          {.args = {"upload", R"(--body={"bc_id":"B","catalog_id":"C","products":[]})"}, .status = 1, .err = noProducts},
          {.args = {"upload", "--bc-id=B", "--catalog-id=X", "--feed-id=F",
                    R"(--body={"catalog_id":"C","products":[{"sku_id":"1"}]})"},
           .sent = jsonPost("/catalog/product/upload/",
                        R"({"bc_id":"B","catalog_id":"X","feed_id":"F","products":[{"sku_id":"1"}]})"),
           .out = logged},
      },
      {.prefix = {"catalog", "product"}, .reply = Reply::ok(R"({"feed_log_id":"L1"})")});
}

// A dry run prints the request body on stdout with the banner on stderr. Human mode prints only
// the feed_log_id on stdout, with a polling hint on stderr.
TEST(CatalogProductBody, DryRunAndHumanResult) {
  runCommandCases(
      {
          {.args = {"--dry-run"}, .out = "{\n  \"bc_id\": \"B\",\n  \"catalog_id\": \"C\"\n}\n", .err = kBodyBanner},
          {.args = {"--human"},
           .sent = jsonPost("/catalog/product/update/", R"({"bc_id":"B","catalog_id":"C"})"),
           .out = "L1\n",
           .err = "feed_log_id=L1 (poll via /catalog/product/log/)\n"},
      },
      {.prefix = {"catalog", "product", "update", "--bc-id=B", "--catalog-id=C"},
       .reply = Reply::ok(R"({"feed_log_id":"L1"})")});
}

// Repeated and comma-separated --sku-id values merge in order into one list, so "a,b" then "c"
// gives a, b, c. The dry run accepts an empty bc_id and prints "h<1" unescaped. The same empty
// bc_id fails once a request would be sent.
TEST(CatalogProductDelete, BodyFromFlagsDryRunAndChecks) {
  runCommandCases(
      {
          {.args = {"--bc-id=B", "--catalog-id=C", "--human"},
           .sent = jsonPost("/catalog/product/delete/", R"({"bc_id":"B","catalog_id":"C"})"),
           .out = "feed_log_id=L2\n",
           .err = "use 'qzcli catalog product log' with this feed_log_id to track the result\n"},
          {.args = {"--bc-id=B", "--catalog-id=C", "--feed-id=F", "--sku-id=a,b", "--sku-id=c", "--series-id=s"},
           .sent = jsonPost("/catalog/product/delete/",
                        R"({"bc_id":"B","catalog_id":"C","feed_id":"F","sku_ids":["a","b","c"],"series_ids":["s"]})"),
           .out = "{\n  \"feed_log_id\": \"L2\"\n}\n"},
          {.args = {"--bc-id=", "--catalog-id=C", "--hotel-id=h<1", "--dry-run"},
           .out = "{\n  \"bc_id\": \"\",\n  \"catalog_id\": \"C\",\n  \"hotel_ids\": [\n    \"h<1\"\n  ]\n}\n",
           .err = "DRY RUN: not calling Quazel. Request that would be sent:\n"},
          {.args = {"--bc-id=", "--catalog-id=C"}, .status = 1, .err = "Error: bc_id is required\n"},
      },
      {.prefix = {"catalog", "product", "delete"}, .reply = Reply::ok(R"({"feed_log_id":"L2"})")});
}

// Query keys are checked one by one rather than as a raw string.
TEST(CatalogProductGet, QueryFromFlagsAndJSONObjects) {
  // The query keys sent besides bc_id and catalog_id (a wanted value "" means the key is absent).
  auto keys = [](std::vector<std::pair<std::string, std::string>> want) {
    // bc_id and catalog_id are prepended so each case lists only the keys it varies.
    want.insert(want.begin(), {{"bc_id", "B"}, {"catalog_id", "C"}});
    return Sent{.method = "GET", .path = "/catalog/product/get/", .keys = std::move(want)};
  };
  const std::string list = "{\n  \"list\": []\n}\n";
  runCommandCases(
      {
          {.args = {"--page=0", "--page-size=-1"},
           .sent = keys({{"page", ""}, {"page_size", ""}, {"order", ""}, {"conditions", ""}}),
           .out = list},
          {.args = {"--page=2", "--page-size=500", "--product-id=1,2", "--sku-id=s", "--product-set-id=9"},
           .sent = keys({{"page", "2"},
                         {"page_size", "500"},
                         {"product_ids", R"(["1","2"])"},
                         {"sku_ids", R"(["s"])"},
                         {"product_set_ids", R"(["9"])"}}),
           .out = list},
          {.args = {R"(--order={"Order_Condition":"PRODUCT_AVAILABILITY","x":1})"},
           .sent = keys({{"order", R"({"order_condition":"PRODUCT_AVAILABILITY"})"}}),
           .out = list},
          {.args = {R"(--order={"custom_order":[{"field":"price","type":"ASC"}]})"},
           .sent = keys({{"order", R"({"custom_order":[{"field":"price","type":"ASC"}]})"}}),
           .out = list},
          {.args = {R"(--order={"unknown":true})"}, .sent = keys({{"order", "{}"}}), .out = list},
          {.args = {"--order=null"}, .sent = keys({{"order", "{}"}}), .out = list},
          {.args = {R"(--conditions={"and":[{"field":"price","operator":"GTE","values":["50"],"case_senstive":false}]})"},
           .sent = keys({{"conditions",
                          R"({"and":[{"field":"price","operator":"GTE","values":["50"],"case_senstive":false}]})"}}),
           .out = list},
          {.args = {R"(--conditions={"or":[{"field":"t","values":["a<b"],"case_sensitive":true}]})"},
           .sent = keys({{"conditions", R"({"or":[{"field":"t","values":["a\u003cb"]}]})"}}),
           .out = list},
          {.args = {"--order=[1]"},
           .status = 1,
           .err = "Error: --order is not valid JSON: json: cannot unmarshal array into Go value of type ProductGetOrder\n"},
          {.args = {"--order=x"},
           .status = 1,
           .err = "Error: --order is not valid JSON: invalid character 'x' looking for beginning of value\n"},
          {.args = {R"(--conditions={"and":[{"values":[50]}]})"},
           .status = 1,
           .err = "Error: --conditions is not valid JSON: json: cannot unmarshal number into Go struct field "
                  "ProductGetCondition.and.values of type string\n"},
      },
      {.prefix = {"catalog", "product", "get", "--bc-id=B", "--catalog-id=C"},
       .reply = Reply::ok(R"({"list":[]})"),
       .reply_path = "/catalog/product/get/"});
}

TEST(CatalogProductGet, HumanLayout) {
  // The 40-character title fits and is printed whole. The 41-character one is cut to 39 characters
  // plus an ellipsis.
  const std::string title40(40, 't'), title41 = std::string(41, 'u');
  const Sent get = getQuery("/catalog/product/get/", "bc_id=B&catalog_id=C");
  // The row id falls back from an empty sku_id to hotel_id. A numeric product_id prints as
  // 1.234567e+06, a null one as an empty string, and an object as map[a:[true x] b:1] with its
  // keys sorted. The title falls back to series_name, then to name. The paging summary goes to
  // stderr.
  runCommandCases(
      {
          {.args = {},
           .sent = get,
           .out = "H1  " + std::string(39, 'u') + "…  audit=APPROVED  avail=IN_STOCK\n"
                  "1.234567e+06  " + title40 + "  audit=  avail=\n"
                  "  n  audit=  avail=\n"
                  "map[a:[true x] b:1]    audit=  avail=\n",
           .err = "page 1/1 (total=4, page_size=10)\n",
           .reply = Reply::ok(R"({"list":[
      {"sku_id":"","hotel_id":"H1","title":")" + title41 + R"(","audit":{"audit_status":"APPROVED"},"availability":"IN_STOCK"},
      {"product_id":1234567,"series_name":")" + title40 + R"("},
      {"product_id":null,"name":"n"},
      {"product_id":{"b":1,"a":[true,"x"]}}],
    "page_info":{"page":1,"page_size":10,"total_number":4,"total_page":1}})")},
          {.args = {},
           .sent = get,
           .err = "no products in this catalog (check filters and catalog_id)\n",
           .reply = Reply::ok(R"({"list":[],"page_info":{"page":1}})")},
      },
      {.prefix = {"catalog", "product", "get", "--bc-id=B", "--catalog-id=C", "--human"}});
}

TEST(CatalogProductLog, QueryAndHumanLayout) {
  // Compares the whole query string, so the order of keys matters too.
  auto get = [](const std::string& rawQuery) {
    return Sent{.method = "GET", .path = "/catalog/product/log/", .raw_query = rawQuery};
  };
  const Sent logL = get("bc_id=B&catalog_id=C&feed_log_id=L");
  // An empty process_status gives way to status, and missing counts print as 0. Error rows come
  // before warn rows. product_feed_log wins over product_feeds_log. --language is appended last,
  // after feed_log_id.
  runCommandCases(
      {
          {.args = {"--feed-log-id=L", "--human"},
           .sent = logL,
           .out = "status=FAILED  add=1  update=0  delete=0  err=0  warn=0  start=s  end=e\n"
                  "  ERROR field=price  count=2  issue=bad\n"
                  "  WARN  field=title  count=1  issue=long\n",
           .reply = Reply::ok(R"({"product_feeds_log":{"process_status":"","status":"FAILED","add_count":1,"start_time":"s","end_time":"e",
          "feeds_log_data":{"error_affected_products":[{"field":"price","affected_product_count":2,"issue":"bad"}],
          "warn_affected_products":[{"field":"title","affected_product_count":1,"issue":"long"}]}}})")},
          {.args = {"--feed-log-id=L", "--human"},
           .sent = logL,
           .out = "status=SUCCESS  add=0  update=0  delete=0  err=0  warn=0  start=  end=\n",
           .reply = Reply::ok(R"({"product_feed_log":{"process_status":"SUCCESS"},"product_feeds_log":{"process_status":"OTHER"}})")},
          {.args = {"--feed-log-id=L", "--human"}, .sent = logL, .err = "no log data returned\n", .reply = Reply::ok(R"({})")},
          {.args = {"--feed-log-id=L", "--language=ja-JP"},
           .sent = get("bc_id=B&catalog_id=C&feed_log_id=L&language=ja-JP"),
           .out = "{}\n"},
          {.args = {"--feed-log-id="}, .status = 1, .err = "Error: feed_log_id is required\n"},
      },
      {.prefix = {"catalog", "product", "log", "--bc-id=B", "--catalog-id=C"}});
}

}  // namespace QZ_TU
