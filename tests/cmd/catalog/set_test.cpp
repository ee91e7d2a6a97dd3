// Product sets: conditions bodies, listing, products of a set, deletion and the CSV upload.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(CatalogSetBody, OverridesAndRequiredKeys) {
  struct Case {
    std::string cmd;
    std::vector<std::string> args;
    std::string err, sent;
  };
  const std::vector<Case> cases = {
      {"create", {"--bc-id=B", "--catalog-id=C", "--product-set-name=n"},
       "missing required fields: [conditions]", ""},
      {"create", {"--bc-id=B", "--catalog-id=C", "--product-set-name=n", R"(--body={"conditions":{}})"},
       "missing required fields: [conditions]", ""},
      {"create",
       {"--bc-id=B", "--catalog-id=C", "--product-set-name=premium", "--dry-run=false",
        R"(--body={"product_set_name":"old","conditions":{"and":[{"field":"price","operation":"GTE","value":50}]}})"},
       "", R"({"bc_id":"B","catalog_id":"C","conditions":{"and":[{"field":"price","operation":"GTE","value":50}]},"product_set_name":"premium"})"},
      {"update", {"--product-set-name=n", R"(--body={"bc_id":"B","catalog_id":"C"})"},
       "missing required fields: [product_set_id]", ""},
      {"update", {R"(--body={"bc_id":"B","catalog_id":"C","product_set_id":"1"})"}, "",
       R"({"bc_id":"B","catalog_id":"C","product_set_id":"1"})"},
      {"update", {"--bc-id=B", "--catalog-id=C", "--product-set-id=1234", "--product-set-name=new_name"}, "",
       R"({"bc_id":"B","catalog_id":"C","product_set_id":"1234","product_set_name":"new_name"})"},
  };
  const RequestRun answer{R"({"product_set_id":"9"})", "{\n  \"product_set_id\": \"9\"\n}\n"};
  for (const auto& c : cases)
    runBodyCases({"catalog", "set", c.cmd}, "/catalog/set/" + c.cmd + "/", {{c.args, c.err, c.sent}}, answer);
}

TEST(CatalogSetBody, HumanSummaryAndDryRun) {
  struct Case {
    std::string data, out;
  };
  const Case cases[] = {
      {R"({"product_set_id":"9","name":"nm","count":4,"product_count":0})", "9  nm  count=4\n"},
      {R"({"product_set_id":"9","product_set_name":"ps","name":"nm","product_count":3,"count":4})", "9  ps  count=3\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/catalog/set/create/", Reply::ok(c.data));
    auto r = env.run(with({"catalog", "set", "create"}, {"--bc-id=B", "--catalog-id=C", "--product-set-name=n",
                                        R"(--body={"conditions":{"or":[]},"x":1})", "--human"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
  ApiEnv env;
  auto r = env.run(with({"catalog", "set", "update"}, {"--bc-id=B", "--catalog-id=C", "--product-set-id=1", "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"B\",\n  \"catalog_id\": \"C\",\n  \"product_set_id\": \"1\"\n}\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(CatalogSetDelete, ChecksBeforeDryRunAndListsTheDeleted) {
  ApiEnv env;
  auto r = env.run(with({"catalog", "set", "delete"}, {"--bc-id=B", "--catalog-id=C", "--product-set-id=", "--dry-run"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: product_set_ids is required\n");
  r = env.run(with({"catalog", "set", "delete"}, {"--bc-id=B", "--catalog-id=C", "--product-set-id=1865", "--product-set-id=1791",
                                 "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBodyBanner);
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"B\",\n  \"catalog_id\": \"C\",\n  \"product_set_ids\": [\n    \"1865\",\n"
                   "    \"1791\"\n  ]\n}\n");
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/catalog/set/delete/", Reply::ok(R"({"product_set_ids":["1865","1791"]})"));
  r = env.run(with({"catalog", "set", "delete"}, {"--bc-id=B", "--catalog-id=C", "--product-set-id=1865,1791", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body, R"({"bc_id":"B","catalog_id":"C","product_set_ids":["1865","1791"]})");
  EXPECT_EQ(r.out, "1865\n1791\n");
  EXPECT_EQ(r.err, "deleted 2 product set(s)\n");
}

TEST(CatalogSetGet, ReturnProductCountOnlyWhenGiven) {
  struct Case {
    std::vector<std::string> args;
    std::string rawQuery;
  };
  const std::vector<Case> cases = {
      {{}, "bc_id=B&catalog_id=C"},
      {{"--return-product-count=false"}, "bc_id=B&catalog_id=C&return_product_count=false"},
      {{"--return-product-count", "--product-set-id=7"}, "bc_id=B&catalog_id=C&product_set_id=7&return_product_count=true"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/catalog/set/get/", Reply::ok(R"({"list":[]})"));
    std::vector<std::string> args = {"--bc-id=B", "--catalog-id=C"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = env.run(with({"catalog", "set", "get"}, args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(env.server().only().raw_query, c.rawQuery);
  }
  const std::string name41(41, 'n');
  ApiEnv env;
  env.server().on("/catalog/set/get/", Reply::ok(R"({"list":[{"product_set_id":"1","product_set_name":")" + name41 +
                                                 R"(","product_count":5},{"product_set_id":"2","name":"b","count":3}]})"));
  auto r = env.run(with({"catalog", "set", "get"}, {"--bc-id=B", "--catalog-id=C", "--human"}));
  EXPECT_EQ(r.out, "1  " + std::string(39, 'n') + "…  count=5\n2  b  count=3\n");
  EXPECT_EQ(r.err, "");
  env.server().on("/catalog/set/get/", Reply::ok(R"({})"));
  r = env.run(with({"catalog", "set", "get"}, {"--bc-id=B", "--catalog-id=C", "--human"}));
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no product sets in this catalog\n");
}

TEST(CatalogSetProductGet, ItemsAndHumanLayout) {
  const std::string name61(61, 'p');
  struct Case {
    std::string data, out, err;
  };
  const std::vector<Case> cases = {
      {R"({"list":[{"vehicle_id":"V1","product_name":")" + name61 + R"("},{"product_name":"none"}],
          "page_info":{"page":2,"page_size":2,"total_number":5,"total_page":3}})",
       "V1  " + std::string(59, 'p') + "…\n  none\n", "page 2/3 (total=5, page_size=2)\n"},
      {R"({"products":[{"sku_id":"S"}],"list":[{"sku_id":"L"}]})", "S  \n", ""},
      {R"({"products":[],"page_info":{"page":1}})", "", "no products in this set\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/catalog/set/product/get/", Reply::ok(c.data));
    auto r = env.run(with({"catalog", "set", "product-get"}, {"--bc-id=B", "--catalog-id=C", "--product-set-id=P", "--page=2",
                                             "--page-size=0", "--human"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(env.server().only().raw_query, "bc_id=B&catalog_id=C&page=2&product_set_id=P");
  }
  ApiEnv env;
  auto r = env.run(with({"catalog", "set", "product-get"}, {"--bc-id=B", "--catalog-id=C", "--product-set-id="}));
  EXPECT_EQ(r.err, "Error: product_set_id is required\n");
}

TEST(CatalogSetUpload, SignatureDryRunAndForm) {
  ApiEnv env;
  const std::string csv = env.dir().file("skus.csv", "sku_id\nA1\n");
  const std::string md5 = "2db843aefc25871f803e60591d761e01";
  const std::string missing = (env.dir().path() / "none.csv").string();
  env.server().on("/catalog/set/upload/", Reply::ok(R"({"product_set_id":"55","product_set_name":"top"})"));

  // Without a signature the file is read before the dry run, which shows the computed one.
  auto r = env.run(with({"catalog", "set", "upload"}, {"--bc-id=", "--catalog-id=C", "--product-set-name=top", "--file=" + csv,
                                      "--dry-run"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "file_signature auto-computed: " + md5 + "\nDRY RUN: not calling Quazel. Request fields:\n");
  EXPECT_EQ(r.out, "{\n  \"bc_id\": \"\",\n  \"catalog_id\": \"C\",\n  \"file\": \"" + csv +
                       "\",\n  \"file_signature\": \"" + md5 + "\",\n  \"product_set_name\": \"top\"\n}\n");

  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::vector<Case> refused = {
      {{"--bc-id=B", "--file=" + missing, "--dry-run"},
       "Error: auto-compute file_signature: open file: open " + missing + ": no such file or directory\n"},
      {{"--bc-id=B", "--file=" + missing, "--file-signature=abc"},
       "Error: open file: open " + missing + ": no such file or directory\n"},
      {{"--bc-id=", "--file=" + csv}, "Error: bc_id is required\n"},
      {{"--bc-id=B", "--file="}, "Error: file path is required\n"},
  };
  for (const auto& c : refused) {
    std::vector<std::string> args = {"--catalog-id=C", "--product-set-name=top"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    r = env.run(with({"catalog", "set", "upload"}, args));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.substr(r.err.find("Error: ")), c.err);
  }
  // A given signature and a missing file pass the dry run.
  r = env.run(with({"catalog", "set", "upload"}, {"--bc-id=B", "--catalog-id=C", "--product-set-name=top", "--file=" + missing,
                                 "--file-signature=abc", "--dry-run"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(env.server().requests().empty());

  const std::string nested = (env.dir().path() / "exports").string();
  std::filesystem::create_directory(nested);
  const std::string deep = env.dir().file("exports/skus.csv", "sku_id\nB2\n");
  r = env.run(with({"catalog", "set", "upload"}, {"--bc-id=B", "--catalog-id=C", "--product-set-name=top", "--file=" + deep,
                                 "--file-signature=given", "--human"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "55  top\n");
  EXPECT_EQ(r.err, "");
  auto req = env.server().only();
  EXPECT_EQ(req.path, "/catalog/set/upload/");
  ASSERT_EQ(req.parts.size(), 5u);
  const std::vector<std::pair<std::string, std::string>> fields = {
      {"bc_id", "B"}, {"catalog_id", "C"}, {"product_set_name", "top"}, {"file_signature", "given"}};
  for (const auto& [name, value] : fields) {
    ASSERT_NE(req.part(name), nullptr) << name;
    EXPECT_EQ(req.part(name)->content, value);
  }
  ASSERT_NE(req.part("file"), nullptr);
  EXPECT_EQ(req.part("file")->filename, "skus.csv");
  EXPECT_EQ(req.part("file")->content, "sku_id\nB2\n");
  EXPECT_EQ(req.parts.back().name, "file");
}

}  // namespace QZ_TU
