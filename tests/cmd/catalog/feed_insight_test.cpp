// Catalog feeds and product insights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Builds the full argument list for a case in a test that has no shared prefix or suffix:
// "catalog" goes first, then the given words, then the tail. For example, {"get"} with tail
// {"--bc-id=B"} gives {"catalog", "get", "--bc-id=B"}. The words vector is taken by value, so the
// caller's vector is left unchanged.
std::vector<std::string> catalogArgs(std::vector<std::string> words, const std::vector<std::string>& tail) {
  words.insert(words.begin(), "catalog");
  words.insert(words.end(), tail.begin(), tail.end());
  return words;
}

// In every case here, the command runs with --bc-id=B, --catalog-id=C and --human, which is why
// both expected queries begin with bc_id=B&catalog_id=C.
TEST(CatalogFeed, HumanLayouts) {
  // This 30-character name is printed in full. The second feed's name adds a "K" to make 31
  // characters, and it is expected cut to its first 29 characters plus an ellipsis.
  const std::string name30 = "abcdefghijabcdefghijabcdefghij";
  const Sent feeds = getQuery("/catalog/feed/get/", "bc_id=B&catalog_id=C");
  // feed_id is added to the log query only because each log case passes --feed-id=F.
  const Sent logs = getQuery("/catalog/feed/log/", "bc_id=B&catalog_id=C&feed_id=F");
  // The log cases show that update_status and update_time win over their last_update_ variants
  // when both are present, and that the last_ variants are used only when the others are absent.
  // An entry with no status prints just its times. An entry with no times prints ".." with every
  // missing count as zero. An empty list or an empty reply gives the "no …" message on stderr and
  // nothing on stdout.
  runCommandCases(
      {
          {.args = {"feed", "get"},
           .sent = feeds,
           .out = "1  " + name30 + "  status=ON  next=t1  products=7\n"
                  "  schedule: mode=INCREMENTAL interval_type=DAILY tz=UTC uri=u\n"
                  "2  abcdefghijabcdefghijabcdefghi…  status=OFF  next=  products=0\n",
           .reply = Reply::ok(R"({"feed_list":[{"feed_id":"1","feed_name":")" + name30 + R"(","status":"ON","next_update_time":"t1",
           "number_of_products":7,"last_update_param":{"uri":"u","update_mode":"INCREMENTAL","timezone":"UTC",
           "interval_type":"DAILY","hour":0}},
          {"feed_id":"2","feed_name":")" + name30 + R"(K","status":"OFF"}]})")},
          {.args = {"feed", "get"}, .sent = feeds, .err = "no feeds in this catalog\n", .reply = Reply::ok(R"({"feed_list":[]})")},
          {.args = {"feed", "log", "--feed-id=F"},
           .sent = logs,
           .out = "a..b  OLD  add=1 update=0 remove=0 error=0 warn=0\n"
                  "c..d  NEW  add=2 update=3 remove=4 error=5 warn=6\n"
                  "e..f  \n"
                  "..  S  add=0 update=0 remove=0 error=0 warn=0\n",
           .reply = Reply::ok(R"({"feed_logs":[
          {"last_update_status":{"process_status":"OLD","add_count":1},"last_update_time":{"start_time":"a","end_time":"b"}},
          {"update_status":{"process_status":"NEW","add_count":2,"update_count":3,"remove_count":4,"error_count":5,"warn_count":6},
           "last_update_status":{"process_status":"OLD"},"update_time":{"start_time":"c","end_time":"d"},
           "last_update_time":{"start_time":"x","end_time":"y"}},
          {"update_time":{"start_time":"e","end_time":"f"}},
          {"update_status":{"process_status":"S"}}]})")},
          {.args = {"feed", "log", "--feed-id=F"}, .sent = logs, .err = "no log entries for this feed\n", .reply = Reply::ok(R"({})")},
      },
      {.prefix = {"catalog"}, .suffix = {"--bc-id=B", "--catalog-id=C", "--human"}});
}

// feed_id joins the query only when --feed-id is given. An empty --feed-id= fails with status 1
// and, having no .sent, expects no request at all.
TEST(CatalogFeed, Queries) {
  runCommandCases(
      {
          {.args = {"get"}, .sent = getQuery("/catalog/feed/get/", "bc_id=B&catalog_id=C"), .out = "{}\n"},
          {.args = {"get", "--feed-id=F"}, .sent = getQuery("/catalog/feed/get/", "bc_id=B&catalog_id=C&feed_id=F"), .out = "{}\n"},
          {.args = {"log", "--feed-id=F"}, .sent = getQuery("/catalog/feed/log/", "bc_id=B&catalog_id=C&feed_id=F"), .out = "{}\n"},
          {.args = {"log", "--feed-id="}, .status = 1, .err = "Error: feed_id is required\n"},
      },
      {.prefix = {"catalog", "feed"}, .suffix = {"--bc-id=B", "--catalog-id=C"}});
}

// The checks come before the dry run; human mode prints the id as the platform gave it.
TEST(CatalogFeedDelete, ChecksBeforeDryRunAndPrintsTheRawID) {
  // Delete sends a JSON POST body, not a query, so the ids travel as body fields.
  const Sent deleted{.method = "POST", .path = "/catalog/feed/delete/",
                     .body = R"({"bc_id":"B","catalog_id":"C","feed_id":"F"})"};
  const std::vector<std::string> human = {"--bc-id=B", "--catalog-id=C", "--feed-id=F", "--human"};
  // The same stderr note is expected whatever the reply holds, so the "F" it names comes from the
  // flag, not from the reply.
  const std::string note = "feed deleted: F\n";
  // An empty feed id fails even under --dry-run, so the check runs first. "B&" is kept verbatim in
  // the dry-run body. In human mode a numeric feed_id prints bare (1521), a string prints with its
  // JSON quotes, and a reply without feed_id prints nothing on stdout.
  runCommandCases(
      {
          {.args = {"--bc-id=B", "--catalog-id=C", "--feed-id=", "--dry-run"},
           .status = 1,
           .err = "Error: feed_id is required\n"},
          {.args = {"--bc-id=B&", "--catalog-id=C", "--feed-id=F", "--dry-run"},
           .out = "{\n  \"bc_id\": \"B&\",\n  \"catalog_id\": \"C\",\n  \"feed_id\": \"F\"\n}\n",
           .err = kBodyBanner},
          {.args = human, .sent = deleted, .out = "feed_id=1521\n", .err = note, .reply = Reply::ok(R"({"feed_id":1521})")},
          {.args = human, .sent = deleted, .out = "feed_id=\"F\"\n", .err = note, .reply = Reply::ok(R"({"feed_id":"F"})")},
          {.args = human, .sent = deleted, .out = "", .err = note, .reply = Reply::ok(R"({})")},
      },
      {.prefix = {"catalog", "feed", "delete"}, .reply_path = "/catalog/feed/delete/"});
}

// With no shared prefix, each case builds its own arguments through the sent helper or writes them
// out in full.
TEST(CatalogInsight, FilteringAndPaging) {
  // The query after bc_id=B&catalog_id=C.
  auto sent = [](std::vector<std::string> args, const std::string& path, const std::string& tail) {
    // Every case built here expects the plain "{}" output and a query that starts with the bc_id
    // and catalog_id pair and then adds the given tail.
    return CommandCase{.args = catalogArgs(args, {"--bc-id=B", "--catalog-id=C"}),
                       .sent = getQuery(path, "bc_id=B&catalog_id=C" + tail),
                       .out = "{}\n"};
  };
  runCommandCases({
      sent({"insight-category-get"}, "/catalog/insight/category/get/", ""),
      sent({"insight-category-get", "--category-id=1#2#3,4#5#6"}, "/catalog/insight/category/get/",
           "&filtering=%7B%22category_ids%22%3A%5B%221%232%233%22%2C%224%235%236%22%5D%7D"),
      sent({"insight", "product", "get"}, "/catalog/insight/product/get/", ""),
      sent({"insight", "product", "get", "--brand=A&B"}, "/catalog/insight/product/get/",
           "&filtering=%7B%22brands%22%3A%5B%22A%5Cu0026B%22%5D%7D"),
      sent({"insight", "filter", "get", "--filter-type=COLOR", "--page=0", "--page-size=0"},
           "/catalog/insight/filter/get/", "&filter_type=COLOR"),
      sent({"insight", "filter", "get", "--filter-type=BRAND", "--page=2", "--page-size=200"},
           "/catalog/insight/filter/get/", "&filter_type=BRAND&page=2&page_size=200"),
      {.args = {"catalog", "insight", "filter", "get", "--bc-id=B", "--catalog-id=C", "--filter-type="},
       .status = 1,
       .err = "Error: filter_type is required\n"},
  });
}

// The category case joins the level names with " / " and shows the 0.5 rate as 50.00%. Missing
// fields print as blanks and zeros. The filter case prints brands, then availabilities, then
// categories, whatever order the reply keys come in. The price 30 with currency USD prints as
// "30.00 USD".
TEST(CatalogInsight, HumanLayouts) {
  const Sent categories = getQuery("/catalog/insight/category/get/", "bc_id=B&catalog_id=C");
  runCommandCases(
      {
          {.args = {"insight-category-get"},
           .sent = categories,
           .out = "#1  1#2#3  A / B / C  products=40  availability=50.00%\n#2  9    products=0  availability=0.00%\n",
           .reply = Reply::ok(R"({"category_insights":[{"category_id":"1#2#3","level_info":{"level_name_1":"A","level_name_2":"B",
           "level_name_3":"C"},"total_product_count":40,"product_availability_rate":0.5},{"category_id":"9"}]})")},
          {.args = {"insight-category-get"},
           .sent = categories,
           .err = "no category insights returned (catalog may have <20 products or insights not yet generated)\n",
           .reply = Reply::ok(R"({"category_insights":[]})")},
          {.args = {"insight", "filter", "get", "--filter-type=BRAND"},
           .sent = getQuery("/catalog/insight/filter/get/", "bc_id=B&catalog_id=C&filter_type=BRAND"),
           .out = "brand=b1\nbrand=b2\navailability=IN_STOCK\ncategory_id=c1\n",
           .reply = Reply::ok(R"({"categories":[{"category_id":"c1"}],"brands":["b1","b2"],"availabilities":["IN_STOCK"]})")},
          {.args = {"insight", "product", "get"},
           .sent = getQuery("/catalog/insight/product/get/", "bc_id=B&catalog_id=C"),
           .out = "#1  p1  brand=Acme  availability=IN_STOCK  price=30.00 USD  title=Shoe\n"
                  "#2  p2  brand=  availability=  price=  title=\n",
           .reply = Reply::ok(R"({"product_insights":[{"product_id":"p1","brand":"Acme","availability":"IN_STOCK","title":"Shoe",
           "price":{"price":30,"currency":"USD"}},{"product_id":"p2"}]})")},
      },
      {.prefix = {"catalog"}, .suffix = {"--bc-id=B", "--catalog-id=C", "--human"}});
}

}  // namespace QZ_TU
