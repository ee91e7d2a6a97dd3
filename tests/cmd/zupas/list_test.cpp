// zupas list.
#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(ZupasList, PagingOnlyAbove0HumanColumnsAndFailures) {
  const auto get = [](std::map<std::string, std::string> query) {
    return Sent{.method = "GET", .path = "/zupas/get/", .query = std::move(query)};
  };
  const Sent only = get({{"advertiser_id", "1234567890"}});
  const std::string json = "{\n  \"list\": [],\n  \"page_info\": {\n    \"page\": 1,\n    \"total_page\": 0\n  }\n}\n";
  runCommandCases(
      {
          // The query sends paging only above 0.
          {.args = {"zupas", "list"}, .sent = only, .out = json},
          {.args = {"zupas", "list", "--page=0", "--page-size=-5"}, .sent = only, .out = json},
          {.args = {"zupas", "list", "--page=2", "--page-size=200"},
           .sent = get({{"advertiser_id", "1234567890"}, {"page", "2"}, {"page_size", "200"}}),
           .out = json},
          // Human columns, and the page line on stdout.
          {.args = {"--human", "zupas", "list"},
           .sent = only,
           .out = "Z1  MINI_GAME     ACTIVE    Dragon Saga" + std::string(19, ' ') + "  regions=US,CA\n"
                  "Z2  NATIVE_SERIES_LONG  UNDER_REVIEW  " + std::string(29, 'd') + "…  regions=\n"
                  "page 1/1  total 2\n",
           .reply = Reply::ok(R"({"list":[{"zupas_id":"Z1","zupas_name":"Dragon Saga","zupas_status":"ACTIVE",)"
                              R"("zupas_type":"MINI_GAME","region_codes":["US","CA"]},)"
                              R"({"zupas_id":"Z2","zupas_name":")" + std::string(35, 'd') +
                              R"(","zupas_status":"UNDER_REVIEW","zupas_type":"NATIVE_SERIES_LONG"}],)"
                              R"("page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = {"--human", "zupas", "list"},
           .sent = only,
           .out = "page 0/0  total 0\n",
           .reply = Reply::ok(R"({"list":[]})")},
          // Failures send nothing, or report the platform.
          {.args = {"zupas", "list"},
           .status = 1,
           .err = "Error: advertiser_id is required\n",
           .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
          {.args = {"zupas", "list"},
           .sent = only,
           .status = 1,
           .err = "Error: decode response: json: cannot unmarshal number into Go struct field Zupas.list.zupas_id of "
                  "type string\n",
           .reply = Reply::ok(R"({"list":[{"zupas_id":1}]})")},
          {.args = {"zupas", "list"},
           .sent = only,
           .status = 1,
           .err = "Error: quazel api error: code=40001 message=\"no permission\" request_id=rid-1\n",
           .reply = Reply::apiError(40001, "no permission")},
      },
      {.reply = Reply::ok(R"({"list":[],"page_info":{"page":1,"total_page":0}})"), .reply_path = "/zupas/get/"});
}

}  // namespace QZ_TU
