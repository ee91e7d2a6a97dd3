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
  // Every successful case here expects this pretty-printed echo of the shared reply.
  const std::string setID = "{\n  \"product_set_id\": \"9\"\n}\n";
  const std::string noConditions = "Error: missing required fields: [conditions]\n";
  // Missing conditions and an empty conditions object both count as missing. The
  // --product-set-name flag replaces the body's "old" with "premium", and --dry-run=false still
  // sends the request. An update without a product_set_id fails, while a body alone or flags alone
  // are enough.
  runCommandCases(
      {
          {.args = {"create", "--bc-id=B", "--catalog-id=C", "--product-set-name=n"}, .status = 1, .err = noConditions},
          {.args = {"create", "--bc-id=B", "--catalog-id=C", "--product-set-name=n", R"(--body={"conditions":{}})"},
           .status = 1,
           .err = noConditions},
          {.args = {"create", "--bc-id=B", "--catalog-id=C", "--product-set-name=premium", "--dry-run=false",
                    R"(--body={"product_set_name":"old","conditions":{"and":[{"field":"price","operation":"GTE","value":50}]}})"},
           .sent = jsonPost("/catalog/set/create/",
                        R"({"bc_id":"B","catalog_id":"C","conditions":{"and":[{"field":"price","operation":"GTE","value":50}]},"product_set_name":"premium"})"),
           .out = setID},
          {.args = {"update", "--product-set-name=n", R"(--body={"bc_id":"B","catalog_id":"C"})"},
           .status = 1,
           .err = "Error: missing required fields: [product_set_id]\n"},
          {.args = {"update", R"(--body={"bc_id":"B","catalog_id":"C","product_set_id":"1"})"},
           .sent = jsonPost("/catalog/set/update/", R"({"bc_id":"B","catalog_id":"C","product_set_id":"1"})"),
           .out = setID},
          {.args = {"update", "--bc-id=B", "--catalog-id=C", "--product-set-id=1234", "--product-set-name=new_name"},
           .sent = jsonPost("/catalog/set/update/",
                        R"({"bc_id":"B","catalog_id":"C","product_set_id":"1234","product_set_name":"new_name"})"),
           .out = setID},
      },
      {.prefix = {"catalog", "set"}, .reply = Reply::ok(R"({"product_set_id":"9"})")});
}

TEST(CatalogSetBody, HumanSummaryAndDryRun) {
  const std::vector<std::string> create = {"create", "--bc-id=B", "--catalog-id=C", "--product-set-name=n",
                                           R"(--body={"conditions":{"or":[]},"x":1})", "--human"};
  // The unknown body key x is passed through, and the body's keys are sent alphabetically, so
  // conditions comes before product_set_name.
  const Sent sent = jsonPost("/catalog/set/create/",
                         R"({"bc_id":"B","catalog_id":"C","conditions":{"or":[]},"product_set_name":"n","x":1})");
  // product_set_name wins over name, and a nonzero product_count wins over count. A product_count
  // of 0 falls back to count, which is why the first reply prints count=4.
  runCommandCases(
      {
          {.args = create,
           .sent = sent,
           .out = "9  nm  count=4\n",
           .reply = Reply::ok(R"({"product_set_id":"9","name":"nm","count":4,"product_count":0})")},
          {.args = create,
           .sent = sent,
           .out = "9  ps  count=3\n",
           .reply = Reply::ok(R"({"product_set_id":"9","product_set_name":"ps","name":"nm","product_count":3,"count":4})")},
          {.args = {"update", "--bc-id=B", "--catalog-id=C", "--product-set-id=1", "--dry-run"},
           .out = "{\n  \"bc_id\": \"B\",\n  \"catalog_id\": \"C\",\n  \"product_set_id\": \"1\"\n}\n",
           .err = kBodyBanner},
      },
      {.prefix = {"catalog", "set"}});
}

TEST(CatalogSetDelete, ChecksBeforeDryRunAndListsTheDeleted) {
  // An empty set id fails even under --dry-run. Repeated flags and comma-separated values both
  // split into separate ids. In human mode, each id in the reply is printed on its own line, and
  // their count goes to stderr.
  runCommandCases(
      {
          {.args = {"--product-set-id=", "--dry-run"}, .status = 1, .err = "Error: product_set_ids is required\n"},
          {.args = {"--product-set-id=1865", "--product-set-id=1791", "--dry-run"},
           .out = "{\n  \"bc_id\": \"B\",\n  \"catalog_id\": \"C\",\n  \"product_set_ids\": [\n    \"1865\",\n"
                  "    \"1791\"\n  ]\n}\n",
           .err = kBodyBanner},
          {.args = {"--product-set-id=1865,1791", "--human"},
           .sent = jsonPost("/catalog/set/delete/", R"({"bc_id":"B","catalog_id":"C","product_set_ids":["1865","1791"]})"),
           .out = "1865\n1791\n",
           .err = "deleted 2 product set(s)\n"},
      },
      {.prefix = {"catalog", "set", "delete", "--bc-id=B", "--catalog-id=C"},
       .reply = Reply::ok(R"({"product_set_ids":["1865","1791"]})")});
}

TEST(CatalogSetGet, ReturnProductCountOnlyWhenGiven) {
  const std::string name41(41, 'n');
  const std::string list = "{\n  \"list\": []\n}\n";
  // return_product_count is sent only when the flag is given: false when set to false, true when
  // given bare. The query keys come in alphabetical order. A 41-character name is cut to 39
  // characters plus an ellipsis, and a row without product_set_name or product_count falls back to
  // name and count. An empty reply gives the "no product sets" message.
  runCommandCases(
      {
          {.args = {}, .sent = getQuery("/catalog/set/get/", "bc_id=B&catalog_id=C"), .out = list},
          {.args = {"--return-product-count=false"},
           .sent = getQuery("/catalog/set/get/", "bc_id=B&catalog_id=C&return_product_count=false"),
           .out = list},
          {.args = {"--return-product-count", "--product-set-id=7"},
           .sent = getQuery("/catalog/set/get/", "bc_id=B&catalog_id=C&product_set_id=7&return_product_count=true"),
           .out = list},
          {.args = {"--human"},
           .sent = getQuery("/catalog/set/get/", "bc_id=B&catalog_id=C"),
           .out = "1  " + std::string(39, 'n') + "…  count=5\n2  b  count=3\n",
           .reply = Reply::ok(R"({"list":[{"product_set_id":"1","product_set_name":")" + name41 +
                              R"(","product_count":5},{"product_set_id":"2","name":"b","count":3}]})")},
          {.args = {"--human"},
           .sent = getQuery("/catalog/set/get/", "bc_id=B&catalog_id=C"),
           .err = "no product sets in this catalog\n",
           .reply = Reply::ok(R"({})")},
      },
      {.prefix = {"catalog", "set", "get", "--bc-id=B", "--catalog-id=C"}, .reply = Reply::ok(R"({"list":[]})")});
}

TEST(CatalogSetProductGet, ItemsAndHumanLayout) {
  const std::string name61(61, 'p');
  const std::vector<std::string> human = {"--product-set-id=P", "--page=2", "--page-size=0", "--human"};
  // A page size of 0 is left out of this query, while page=2 is kept.
  const Sent sent = getQuery("/catalog/set/product/get/", "bc_id=B&catalog_id=C&page=2&product_set_id=P");
  // A 61-character name is cut to 59 characters plus an ellipsis. A row with no id starts with two
  // spaces. When both "products" and "list" are present, "products" is used, and a row without a
  // name prints its id followed by two spaces.
  runCommandCases(
      {
          {.args = human,
           .sent = sent,
           .out = "V1  " + std::string(59, 'p') + "…\n  none\n",
           .err = "page 2/3 (total=5, page_size=2)\n",
           .reply = Reply::ok(R"({"list":[{"vehicle_id":"V1","product_name":")" + name61 + R"("},{"product_name":"none"}],
          "page_info":{"page":2,"page_size":2,"total_number":5,"total_page":3}})")},
          {.args = human, .sent = sent, .out = "S  \n", .reply = Reply::ok(R"({"products":[{"sku_id":"S"}],"list":[{"sku_id":"L"}]})")},
          {.args = human,
           .sent = sent,
           .err = "no products in this set\n",
           .reply = Reply::ok(R"({"products":[],"page_info":{"page":1}})")},
          {.args = {"--product-set-id="}, .status = 1, .err = "Error: product_set_id is required\n"},
      },
      {.prefix = {"catalog", "set", "product-get", "--bc-id=B", "--catalog-id=C"}});
}

TEST(CatalogSetUpload, SignatureDryRunAndForm) {
  // The signature expected to be computed from the skus.csv contents written by the setup below.
  const std::string md5 = "2db843aefc25871f803e60591d761e01";
  // Writes the CSV into the case's own directory, which {dir} in the args and messages stands for.
  const auto skus = [](ApiEnv& env) { env.dir().file("skus.csv", "sku_id\nA1\n"); };
  // A missing file fails even under --dry-run when no signature is given, but passes the dry run
  // when one is. The signature is computed before bc_id is checked, so both lines reach stderr. In
  // the multipart request the text fields come first, and the file is named by its base name only
  // with an octet-stream type.
  runCommandCases(
      {
          // Without a signature the file is read before the dry run, which shows the computed one.
          {.args = {"--bc-id=", "--file={dir}/skus.csv", "--dry-run"},
           .out = "{\n  \"bc_id\": \"\",\n  \"catalog_id\": \"C\",\n  \"file\": \"{dir}/skus.csv\",\n  \"file_signature\": \"" +
                  md5 + "\",\n  \"product_set_name\": \"top\"\n}\n",
           .err = "file_signature auto-computed: " + md5 + "\nDRY RUN: not calling Quazel. Request fields:\n",
           .setup = skus},
          {.args = {"--bc-id=B", "--file={dir}/none.csv", "--dry-run"},
           .status = 1,
           .err = "Error: auto-compute file_signature: open file: open {dir}/none.csv: no such file or directory\n"},
          {.args = {"--bc-id=B", "--file={dir}/none.csv", "--file-signature=abc"},
           .status = 1,
           .err = "Error: open file: open {dir}/none.csv: no such file or directory\n"},
          {.args = {"--bc-id=", "--file={dir}/skus.csv"},
           .status = 1,
           .err = "file_signature auto-computed: " + md5 + "\nError: bc_id is required\n",
           .setup = skus},
          {.args = {"--bc-id=B", "--file="},
           .status = 1,
           .err = "Error: file path is required\n"},
          // A given signature and a missing file pass the dry run.
          {.args = {"--bc-id=B", "--file={dir}/none.csv", "--file-signature=abc", "--dry-run"},
           .out = "{\n  \"bc_id\": \"B\",\n  \"catalog_id\": \"C\",\n  \"file\": \"{dir}/none.csv\",\n  "
                  "\"file_signature\": \"abc\",\n  \"product_set_name\": \"top\"\n}\n",
           .err = "DRY RUN: not calling Quazel. Request fields:\n"},
          // The file goes last, under the last element of its path.
          {.args = {"--bc-id=B", "--file={dir}/exports/skus.csv", "--file-signature=given", "--human"},
           .sent = Sent{.method = "POST",
                        .path = "/catalog/set/upload/",
                        .parts = std::vector<Part>{{"bc_id", "", "", "B"},
                                                   {"catalog_id", "", "", "C"},
                                                   {"product_set_name", "", "", "top"},
                                                   {"file_signature", "", "", "given"},
                                                   {"file", "skus.csv", "application/octet-stream", "sku_id\nB2\n"}}},
           .out = "55  top\n",
           .setup = [](ApiEnv& env) {
             // The exports subdirectory is made first so the file sits one level down, letting the
             // case confirm that the sent file name drops the directories.
             std::filesystem::create_directory(env.dir().path() / "exports");
             env.dir().file("exports/skus.csv", "sku_id\nB2\n");
           }},
      },
      {.prefix = {"catalog", "set", "upload", "--catalog-id=C", "--product-set-name=top"},
       .reply = Reply::ok(R"({"product_set_id":"55","product_set_name":"top"})")});
}

}  // namespace QZ_TU
