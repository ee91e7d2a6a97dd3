// store list / store product get.
#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Every request case gets this answer and prints its data.
const Reply kAnswer = Reply::ok(R"({"x":1})");
// kAnswer's data re-printed with two-space indentation and a final newline.
const std::string kAnswerOut = "{\n  \"x\": 1\n}\n";

const std::string kAdv = kTestAdvertiser;
// The smallest valid product lookup, because both the business-center id and the store id are
// required.
const std::vector<std::string> kProductGet = {"store", "product", "get", "--bc-id=BC", "--store-id=S"};

// Copies the base arguments and appends `extra`, so `productGet({})` is exactly kProductGet.
std::vector<std::string> productGet(std::vector<std::string> extra) {
  auto args = kProductGet;
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// An empty `--store-type=` is left out of the query. For product lookups, `--advertiser-id-arg`
// wins over `--advertiser-id`. `--product-name` and `--item-group-ids` end up inside one JSON
// `filtering` value, with ids split on commas. Page and page size are passed through unchanged,
// 500 included.
TEST(Store, Requests) {
  runCommandCases(
      {
          {.args = {"store", "list"}, .sent = getKeys("/store/list/", {{"advertiser_id", kAdv}}), .out = kAnswerOut},
          {.args = {"store", "list", "--store-id=S", "--store-type="},
           .sent = getKeys("/store/list/", {{"advertiser_id", kAdv}, {"store_id", "S"}}),
           .out = kAnswerOut},
          {.args = {"store", "list", "--store-type=QUAZEL_SHOP"},
           .sent = getKeys("/store/list/", {{"advertiser_id", kAdv}, {"store_type", "QUAZEL_SHOP"}}),
           .out = kAnswerOut},
          // The global advertiser narrows the answer; no filter flag, no filtering.
          {.args = productGet({}),
           .sent = getKeys("/store/product/get/", {{"bc_id", "BC"}, {"store_id", "S"}, {"advertiser_id", kAdv}}),
           .out = kAnswerOut},
          {.args = productGet({"--advertiser-id-arg=A", "--advertiser-id=B", "--product-name=mug"}),
           .sent = getKeys("/store/product/get/", {{"bc_id", "BC"},
                                                   {"store_id", "S"},
                                                   {"advertiser_id", "A"},
                                                   {"filtering", R"({"product_name":"mug"})"}}),
           .out = kAnswerOut},
          {.args = productGet({"--advertiser-id=B", "--item-group-ids=G1,G2", "--ad-creation-eligible=ORDALA",
                               "--sort-field=min_price", "--sort-type=ASC", "--page=3", "--page-size=500"}),
           .sent = getKeys("/store/product/get/",
                           {{"bc_id", "BC"},
                            {"store_id", "S"},
                            {"advertiser_id", "B"},
                            {"filtering", R"({"item_group_ids":["G1","G2"],"ad_creation_eligible":"ORDALA"})"},
                            {"sort_field", "min_price"},
                            {"sort_type", "ASC"},
                            {"page", "3"},
                            {"page_size", "500"}}),
           .out = kAnswerOut},
      },
      {.reply = kAnswer});
}

// With the advertiser variable set empty, a product lookup still goes out, without
// `advertiser_id`. `store list` stops with the advertiser guard message.
TEST(StoreProductGet, NoAdvertiserNeeded) {
  runCommandCases(
      {
          {.args = productGet({"--ad-creation-eligible=ORDALA"}),
           .sent = Sent{.method = "GET",
                        .path = "/store/product/get/",
                        .query = std::map<std::string, std::string>{
                            {"bc_id", "BC"}, {"store_id", "S"}, {"filtering", R"({"ad_creation_eligible":"ORDALA"})"}}},
           .out = "{}\n"},
          {.args = {"store", "list"}, .status = 1, .err = kAdvertiserGuard},
      },
      {.env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// An empty value fails the command's own check. A flag left out entirely is refused by the flag
// parser, with its different message.
TEST(StoreProductGet, LocalChecks) {
  runCommandCases({
      refused({"store", "product", "get", "--bc-id=", "--store-id=S"}, "bc_id is required"),
      refused({"store", "product", "get", "--bc-id=B", "--store-id="}, "store_id is required"),
      refused({"store", "product", "get", "--store-id=S"}, "required flag(s) \"bc-id\" not set"),
  });
}

// Names and titles take a 30-column field: ten bytes plus 20 spaces. The 40-character name is cut
// to 29 characters plus `…`. Empty fields print as nothing, and empty regions print as `[]`. Each
// product's ads status goes on its own indented line. G2 shows no custom-shop flag, while G3
// prints `false` explicitly. The page summary and the empty-list notices go to stderr.
TEST(Store, HumanLayouts) {
  const std::string name10 = "Ten bytes!";
  const std::string name40(40, 'N');
  runCommandCases(
      {
          {.args = {"store", "list"},
           .out = "S1  " + name10 + std::string(20, ' ') + "  QUAZEL_SHOP  bc=BC  regions=[US GB]  code=C1\n" + "S2  " +
                  std::string(29, 'N') + "…    bc=  regions=[]  code=\n",
           .reply = Reply::ok(
               R"({"stores":[{"store_id":"S1","store_name":")" + name10 +
               R"(","store_type":"QUAZEL_SHOP","store_authorized_bc_id":"BC","targeting_region_codes":["US","GB"],"store_code":"C1"},)"
               R"({"store_id":"S2","store_name":")" +
               name40 + R"("}]})")},
          {.args = {"store", "list"},
           .err = "no stores under this advertiser\n",
           .reply = Reply::ok(R"({"stores":[]})")},
          {.args = productGet({}),
           .out = "G1  " + name10 + std::string(20, ' ') + "  1-2 USD  status=ON  cat=C\n" + "G2  t" +
                  std::string(29, ' ') + "  -   status=  cat=\n  ordala_ads_status=AVAILABLE\n" + "G3  t" +
                  std::string(29, ' ') +
                  "  -   status=  cat=\n  ordala_ads_status=OCCUPIED running_custom_shop_ads=false\n" + "G4  t" +
                  std::string(29, ' ') +
                  "  -   status=  cat=\n  ordala_ads_status=OCCUPIED running_custom_shop_ads=true\n",
           .err = "page 1/1 (total=4, page_size=10)\n",
           .reply = Reply::ok(
               R"({"store_products":[)"
               R"({"item_group_id":"G1","title":")" +
               name10 +
               R"(","min_price":"1","max_price":"2","currency":"USD","status":"ON","category":"C"},)"
               R"({"item_group_id":"G2","title":"t","ordala_ads_status":"AVAILABLE"},)"
               R"({"item_group_id":"G3","title":"t","ordala_ads_status":"OCCUPIED","is_running_custom_shop_ads":false},)"
               R"({"item_group_id":"G4","title":"t","ordala_ads_status":"OCCUPIED","is_running_custom_shop_ads":true}],)"
               R"("page_info":{"page":1,"page_size":10,"total_number":4,"total_page":1}})")},
          {.args = productGet({}),
           .err = "no products found in this shop\n",
           .reply = Reply::ok(R"({"store_products":[],"page_info":{"page":1}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// One field of the wrong type, a string where a number is expected, makes the whole answer fail to
// decode. A platform error reports its code, the quoted message and the request id, with exit
// status 1 even in human mode. The raw query lists its keys alphabetically.
TEST(Store, DecodeFailureAndPlatformError) {
  runCommandCases({
      {.args = productGet({}),
       .sent = getQuery("/store/product/get/", "advertiser_id=" + kAdv + "&bc_id=BC&store_id=S"),
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal string into Go struct field "
              "StoreProduct.store_products.historical_sales of type float64\n",
       .reply = Reply::ok(R"({"store_products":[{"historical_sales":"many"}]})")},
      {.args = {"store", "list", "--human"},
       .sent = getQuery("/store/list/", "advertiser_id=" + kAdv),
       .status = 1,
       .err = "Error: quazel api error: code=40100 message=\"no access\" request_id=rid-1\n",
       .reply = Reply::apiError(40100, "no access")},
  });
}

}  // namespace QZ_TU
