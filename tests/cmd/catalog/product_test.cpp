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
  struct Case {
    std::string cmd;
    std::vector<std::string> args;
    std::string err;   // "" when sent
    std::string sent;
  };
  const std::vector<Case> cases = {
      {"file", {}, "missing required fields: [bc_id catalog_id file_url]", ""},
      {"file", {"--dry-run"}, "missing required fields: [bc_id catalog_id file_url]", ""},
      {"file",
       {R"(--body={"bc_id":"B","catalog_id":"C","file_url":"old","update_mode":"OVERWRITE"})", "--update-mode=",
        "--file-url=new"},
       "", R"({"bc_id":"B","catalog_id":"C","file_url":"new","update_mode":"OVERWRITE"})"},
      {"file", {"--bc-id=B", "--catalog-id=C", "--feed-id=F", "--file-url=u", "--update-mode=INCREMENTAL"}, "",
       R"({"bc_id":"B","catalog_id":"C","feed_id":"F","file_url":"u","update_mode":"INCREMENTAL"})"},
      {"update", {R"(--body={"bc_id":"B","catalog_id":"C"})"}, "", R"({"bc_id":"B","catalog_id":"C"})"},
      {"upload", {R"(--body={"bc_id":"B","catalog_id":"C"})"}, "missing required fields: [products]", ""},
      {"upload", {R"(--body={"bc_id":"B","catalog_id":"C","products":[]})"},
       "missing required fields: [products]", ""},
      {"upload", {"--bc-id=B", "--catalog-id=X", "--feed-id=F", R"(--body={"catalog_id":"C","products":[{"sku_id":"1"}]})"},
       "", R"({"bc_id":"B","catalog_id":"X","feed_id":"F","products":[{"sku_id":"1"}]})"},
  };
  const RequestRun answer{R"({"feed_log_id":"L1"})", "{\n  \"feed_log_id\": \"L1\"\n}\n"};
  for (const auto& c : cases)
    runBodyCases({"catalog", "product", c.cmd}, "/catalog/product/" + c.cmd + "/", {{c.args, c.err, c.sent}}, answer);
}

TEST(CatalogProductBody, DryRunAndHumanResult) {
  ApiEnv env;
  env.server().on("/catalog/product/update/", Reply::ok(R"({"feed_log_id":"L1"})"));
  auto r = env.run({"catalog", "product", "update", "--bc-id=B", "--catalog-id=C", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"B\",\n  \"catalog_id\": \"C\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
  r = env.run({"catalog", "product", "update", "--bc-id=B", "--catalog-id=C", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "L1\n");
  EXPECT_EQ(r.err, "feed_log_id=L1 (poll via /catalog/product/log/)\n");
}

TEST(CatalogProductDelete, BodyFromFlagsDryRunAndChecks) {
  ApiEnv env;
  env.server().on("/catalog/product/delete/", Reply::ok(R"({"feed_log_id":"L2"})"));
  auto r = env.run(with({"catalog", "product", "delete"}, {"--bc-id=B", "--catalog-id=C", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body, R"({"bc_id":"B","catalog_id":"C"})");
  EXPECT_EQ(r.out, "feed_log_id=L2\n");
  EXPECT_EQ(r.err, "use 'qzcli catalog product log' with this feed_log_id to track the result\n");

  ApiEnv env2;
  env2.server().on("/catalog/product/delete/", Reply::ok(R"({"feed_log_id":"L2"})"));
  r = env2.run(with({"catalog", "product", "delete"}, {"--bc-id=B", "--catalog-id=C", "--feed-id=F", "--sku-id=a,b", "--sku-id=c",
                                      "--series-id=s"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env2.server().only().body,
            R"({"bc_id":"B","catalog_id":"C","feed_id":"F","sku_ids":["a","b","c"],"series_ids":["s"]})");

  ApiEnv env3;
  r = env3.run(with({"catalog", "product", "delete"}, {"--bc-id=", "--catalog-id=C", "--hotel-id=h<1", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "DRY RUN: not calling Quazel. Request that would be sent:\n");
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"\",\n  \"catalog_id\": \"C\",\n  \"hotel_ids\": [\n    \"h<1\"\n  ]\n}\n");
  r = env3.run(with({"catalog", "product", "delete"}, {"--bc-id=", "--catalog-id=C"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: bc_id is required\n");
  EXPECT_TRUE(env3.server().requests().empty());
}

TEST(CatalogProductGet, QueryFromFlagsAndJSONObjects) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> want;  // key -> value ("" = absent)
    std::string err;                                         // "" when sent
  };
  const std::vector<Case> cases = {
      {{"--page=0", "--page-size=-1"}, {{"page", ""}, {"page_size", ""}, {"order", ""}, {"conditions", ""}}, ""},
      {{"--page=2", "--page-size=500", "--product-id=1,2", "--sku-id=s", "--product-set-id=9"},
       {{"page", "2"}, {"page_size", "500"}, {"product_ids", R"(["1","2"])"}, {"sku_ids", R"(["s"])"},
        {"product_set_ids", R"(["9"])"}},
       ""},
      {{R"(--order={"Order_Condition":"PRODUCT_AVAILABILITY","x":1})"},
       {{"order", R"({"order_condition":"PRODUCT_AVAILABILITY"})"}}, ""},
      {{R"(--order={"custom_order":[{"field":"price","type":"ASC"}]})"},
       {{"order", R"({"custom_order":[{"field":"price","type":"ASC"}]})"}}, ""},
      {{R"(--order={"unknown":true})"}, {{"order", "{}"}}, ""},
      {{"--order=null"}, {{"order", "{}"}}, ""},
      {{R"(--conditions={"and":[{"field":"price","operator":"GTE","values":["50"],"case_senstive":false}]})"},
       {{"conditions", R"({"and":[{"field":"price","operator":"GTE","values":["50"],"case_senstive":false}]})"}}, ""},
      {{R"(--conditions={"or":[{"field":"t","values":["a<b"],"case_sensitive":true}]})"},
       {{"conditions", R"({"or":[{"field":"t","values":["a\u003cb"]}]})"}}, ""},
      {{"--order=[1]"}, {}, "--order is not valid JSON: json: cannot unmarshal array into Go value of type ProductGetOrder"},
      {{"--order=x"}, {}, "--order is not valid JSON: invalid character 'x' looking for beginning of value"},
      {{R"(--conditions={"and":[{"values":[50]}]})"}, {},
       "--conditions is not valid JSON: json: cannot unmarshal number into Go struct field "
       "ProductGetCondition.and.values of type string"},
  };
  std::vector<CommandCase> all;
  for (const auto& c : cases) {
    if (!c.err.empty()) {
      all.push_back({.args = c.args, .status = 1, .err = "Error: " + c.err + "\n"});
      continue;
    }
    Sent req{.method = "GET", .path = "/catalog/product/get/", .keys = {{"bc_id", "B"}, {"catalog_id", "C"}}};
    req.keys.insert(req.keys.end(), c.want.begin(), c.want.end());
    all.push_back({.args = c.args, .sent = req, .out = "{\n  \"list\": []\n}\n"});
  }
  runCommandCases(all, {.prefix = {"catalog", "product", "get", "--bc-id=B", "--catalog-id=C"},
                        .reply = Reply::ok(R"({"list":[]})"),
                        .reply_path = "/catalog/product/get/"});
}

TEST(CatalogProductGet, HumanLayout) {
  const std::string title40(40, 't'), title41 = std::string(41, 'u');
  ApiEnv env;
  env.server().on("/catalog/product/get/", Reply::ok(R"({"list":[
      {"sku_id":"","hotel_id":"H1","title":")" + title41 + R"(","audit":{"audit_status":"APPROVED"},"availability":"IN_STOCK"},
      {"product_id":1234567,"series_name":")" + title40 + R"("},
      {"product_id":null,"name":"n"},
      {"product_id":{"b":1,"a":[true,"x"]}}],
    "page_info":{"page":1,"page_size":10,"total_number":4,"total_page":1}})"));
  auto r = env.run({"catalog", "product", "get", "--bc-id=B", "--catalog-id=C", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "H1  " + std::string(39, 'u') + "…  audit=APPROVED  avail=IN_STOCK\n"
                   "1.234567e+06  " + title40 + "  audit=  avail=\n"
                   "  n  audit=  avail=\n"
                   "map[a:[true x] b:1]    audit=  avail=\n");
  EXPECT_EQ(r.err, "page 1/1 (total=4, page_size=10)\n");

  env.server().on("/catalog/product/get/", Reply::ok(R"({"list":[],"page_info":{"page":1}})"));
  r = env.run({"catalog", "product", "get", "--bc-id=B", "--catalog-id=C", "--human"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no products in this catalog (check filters and catalog_id)\n");
}

TEST(CatalogProductLog, QueryAndHumanLayout) {
  struct Case {
    std::string data, out, err;
  };
  const std::vector<Case> cases = {
      {R"({"product_feeds_log":{"process_status":"","status":"FAILED","add_count":1,"start_time":"s","end_time":"e",
          "feeds_log_data":{"error_affected_products":[{"field":"price","affected_product_count":2,"issue":"bad"}],
          "warn_affected_products":[{"field":"title","affected_product_count":1,"issue":"long"}]}}})",
       "status=FAILED  add=1  update=0  delete=0  err=0  warn=0  start=s  end=e\n"
       "  ERROR field=price  count=2  issue=bad\n"
       "  WARN  field=title  count=1  issue=long\n",
       ""},
      {R"({"product_feed_log":{"process_status":"SUCCESS"},"product_feeds_log":{"process_status":"OTHER"}})",
       "status=SUCCESS  add=0  update=0  delete=0  err=0  warn=0  start=  end=\n", ""},
      {R"({})", "", "no log data returned\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/catalog/product/log/", Reply::ok(c.data));
    auto r = env.run({"catalog", "product", "log", "--bc-id=B", "--catalog-id=C", "--feed-log-id=L", "--human"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(env.server().only().raw_query, "bc_id=B&catalog_id=C&feed_log_id=L");
  }
  ApiEnv env;
  env.server().on("/catalog/product/log/", Reply::ok("{}"));
  auto r = env.run({"catalog", "product", "log", "--bc-id=B", "--catalog-id=C", "--feed-log-id=L", "--language=ja-JP"});
  EXPECT_EQ(env.server().only().raw_query, "bc_id=B&catalog_id=C&feed_log_id=L&language=ja-JP");
  r = env.run({"catalog", "product", "log", "--bc-id=B", "--catalog-id=C", "--feed-log-id="});
  EXPECT_EQ(r.err, "Error: feed_log_id is required\n");
}

}  // namespace QZ_TU
