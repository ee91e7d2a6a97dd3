// showcase identity-get / product-get / region-get.
#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Every request case gets this answer and prints its data.
const Reply kAnswer = Reply::ok(R"({"x":1})");
// `kAnswer` pretty-printed, which is what each request case expects on stdout.
const std::string kAnswerOut = "{\n  \"x\": 1\n}\n";

// Here the advertiser is the bare id, used as a query value.
const std::string kAdv = kTestAdvertiser;
// The product-get command with the identity flags that every product case needs.
const std::vector<std::string> kProduct = {"showcase", "product-get", "--identity-id=I1", "--identity-type=QZ_USER"};

// Appends the case's flags after the four base arguments, leaving `kProduct` itself unchanged.
std::vector<std::string> product(std::vector<std::string> extra) {
  auto args = kProduct;
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// Region codes are sent as a JSON array string, and item group ids as a JSON `filtering` object.
// All eleven ids are sent, with no local limit. `--page=0` is dropped, while page 2 and size 50
// are sent. `identity_authorized_bc_id` is sent only when given.
TEST(Showcase, Requests) {
  runCommandCases(
      {
          {.args = {"showcase", "identity-get"},
           .sent = getKeys("/showcase/identity/get/", {{"advertiser_id", kAdv}}),
           .out = kAnswerOut},
          {.args = product({"--region-codes=ID,US"}),
           .sent = getKeys("/showcase/product/get/", {{"advertiser_id", kAdv},
                                                      {"identity_id", "I1"},
                                                      {"identity_type", "QZ_USER"},
                                                      {"region_codes", R"(["ID","US"])"}}),
           .out = kAnswerOut},
          // BC_AUTH_QZ without its Business Center is left to the platform; eleven SPU ids all go.
          {.args = {"showcase", "product-get", "--identity-id=I1", "--identity-type=BC_AUTH_QZ", "--region-codes=US",
                    "--item-group-ids=1,2,3,4,5,6,7,8,9,10,11", "--page=2", "--page-size=50"},
           .sent = getKeys("/showcase/product/get/",
                           {{"advertiser_id", kAdv},
                            {"identity_id", "I1"},
                            {"identity_type", "BC_AUTH_QZ"},
                            {"region_codes", R"(["US"])"},
                            {"filtering", R"({"item_group_ids":["1","2","3","4","5","6","7","8","9","10","11"]})"},
                            {"page", "2"},
                            {"page_size", "50"}}),
           .out = kAnswerOut},
          {.args = product({"--region-codes=US", "--identity-authorized-bc-id=BC", "--page=0"}),
           .sent = getKeys("/showcase/product/get/", {{"advertiser_id", kAdv},
                                                      {"identity_id", "I1"},
                                                      {"identity_type", "QZ_USER"},
                                                      {"identity_authorized_bc_id", "BC"},
                                                      {"region_codes", R"(["US"])"}}),
           .out = kAnswerOut},
          {.args = {"showcase", "region-get", "--identity-id=I1", "--identity-type=BC_AUTH_QZ",
                    "--identity-authorized-bc-id=BC"},
           .sent = getKeys("/showcase/region/get/", {{"advertiser_id", kAdv},
                                                     {"identity_id", "I1"},
                                                     {"identity_type", "BC_AUTH_QZ"},
                                                     {"identity_authorized_bc_id", "BC"}}),
           .out = kAnswerOut},
      },
      {.reply = kAnswer});
}

// Each missing field is refused locally with its own message, before any request.
TEST(Showcase, LocalChecks) {
  runCommandCases({
      refused(product({"--region-codes="}), "region_codes is required (at least one country/region code)"),
      refused({"showcase", "product-get", "--identity-id=", "--identity-type=QZ_USER", "--region-codes=US"},
              "identity_id is required"),
      refused({"showcase", "product-get", "--identity-id=I", "--identity-type=", "--region-codes=US"},
              "identity_type is required"),
      refused({"showcase", "region-get", "--identity-id=I", "--identity-type="}, "identity_type is required"),
      refused({"showcase", "region-get", "--identity-id=", "--identity-type=QZ_USER"}, "identity_id is required"),
  });
}

// With the advertiser variable set empty, the advertiser check fails first, so its message wins
// over the three empty flags.
TEST(Showcase, GuardComesBeforeTheFlags) {
  runCommandCases({refused({"--identity-id=", "--identity-type=", "--region-codes="}, kAdvertiserRequired)},
                  {.prefix = {"showcase", "product-get"}, .env = {{"QUAZEL_ADVERTISER_ID", ""}}});
}

// Identity rows add `bc=` only when the id is non-empty. Product rows show the id, the title
// padded to 30, a `min-max currency` price or `-` when absent, the category, the store and the
// status. Empty lists print nothing. Region codes are joined by commas.
TEST(Showcase, HumanLayouts) {
  // Exactly 30 characters, so it fills the column without being cut.
  const std::string title30(30, 'T');
  // 31 characters, so it is cut to its first 29 plus an ellipsis.
  const std::string title31 = std::string(29, 'L') + "XY";
  // `requests_unchecked` leaves the sent requests uncompared, since these cases check only
  // layouts.
  runCommandCases(
      {
          {.args = {"showcase", "identity-get"},
           .out = "I1  BC_AUTH_QZ  bc=BC\nI2  QZ_USER\n",
           .reply = Reply::ok(
               R"({"identity_list":[{"identity_id":"I1","identity_type":"BC_AUTH_QZ","identity_authorized_bc_id":"BC"},)"
               R"({"identity_id":"I2","identity_type":"QZ_USER","identity_authorized_bc_id":""}]})")},
          {.args = {"showcase", "identity-get"}, .reply = Reply::ok(R"({"identity_list":[]})")},
          {.args = product({"--region-codes=US"}),
           .out = "G1  " + std::string(29, 'L') +
                  "…  1.50-9 USD  Toys  store=S  status=ON\n"
                  "G2  " +
                  title30 +
                  "  2-2 USD    store=  status=\n"
                  "G3  Short" +
                  std::string(25, ' ') + "  -     store=  status=\n",
           .err = "page 1/1 (total=3, page_size=10)\n",
           .reply = Reply::ok(
               R"({"showcase_products":[{"item_group_id":"G1","title":")" + title31 +
               R"(","min_price":"1.50","max_price":"9","currency":"USD","category":"Toys","store_id":"S","status":"ON"},)"
               R"({"item_group_id":"G2","title":")" +
               title30 +
               R"(","min_price":"2","max_price":"2","currency":"USD"},)"
               R"({"item_group_id":"G3","title":"Short"}],)"
               R"("page_info":{"page":1,"page_size":10,"total_number":3,"total_page":1}})")},
          {.args = product({"--region-codes=US"}), .reply = Reply::ok(R"({"showcase_products":[]})")},
          {.args = {"showcase", "region-get", "--identity-id=I", "--identity-type=QZ_USER"},
           .out = "region_codes: ID,US\n",
           .reply = Reply::ok(R"({"region_codes":["ID","US"]})")},
          {.args = {"showcase", "region-get", "--identity-id=I", "--identity-type=QZ_USER"},
           .out = "region_codes: \n",
           .reply = Reply::ok(R"({"region_codes":[]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// A number in `min_price` fails decoding, because prices must be strings. A platform error is
// reported the same way with `--human`. The two cases spell the expected query as a key map and as
// a raw string.
TEST(Showcase, PriceMustBeTextAndErrorsPassThrough) {
  runCommandCases({
      {.args = product({"--region-codes=US"}),
       .sent = Sent{.method = "GET", .path = "/showcase/product/get/",
                    .query = std::map<std::string, std::string>{{"advertiser_id", kAdv},
                                                                {"identity_id", "I1"},
                                                                {"identity_type", "QZ_USER"},
                                                                {"region_codes", R"(["US"])"}}},
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal number into Go struct field "
              "ShowcaseProduct.showcase_products.min_price of type string\n",
       .reply = Reply::ok(R"({"showcase_products":[{"min_price":1.5}]})")},
      {.args = {"showcase", "region-get", "--identity-id=I", "--identity-type=QZ_USER", "--human"},
       .sent = getQuery("/showcase/region/get/", "advertiser_id=" + kAdv + "&identity_id=I&identity_type=QZ_USER"),
       .status = 1,
       .err = "Error: quazel api error: code=40002 message=\"no showcase\" request_id=rid-1\n",
       .reply = Reply::apiError(40002, "no showcase")},
  });
}

}  // namespace QZ_TU
