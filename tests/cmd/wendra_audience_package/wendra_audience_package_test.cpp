#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(WendraAudiencePackageGet, QueryAndOutputs) {
  const std::vector<std::string> get = {"wendra-audience-package", "get"};
  const std::vector<std::string> human = {"wendra-audience-package", "get", "--human"};
  runCommandCases(
      {
          {.args = get,
           .sent = getQuery("/wendra_audience_package/get/", std::string("advertiser_id=") + kTestAdvertiser),
           .out = "{\n  \"packages\": [\n    {\n      \"bind_type\": \"INCLUDE\",\n      \"package_id\": \"p1\",\n"
                  "      \"package_name\": \"Gamers\"\n    }\n  ]\n}\n",
           .reply = Reply::ok(R"({"packages":[{"bind_type":"INCLUDE","package_id":"p1","package_name":"Gamers"}]})")},
          {.args = human,
           .sent = getQuery("/wendra_audience_package/get/", std::string("advertiser_id=") + kTestAdvertiser),
           .out = "p1  INCLUDE   Gamers\np22  EXCLUDE   Ünïcode\n",
           .reply = Reply::ok(
               R"({"packages":[{"bind_type":"INCLUDE","package_id":"p1","package_name":"Gamers"},{"bind_type":"EXCLUDE","package_id":"p22","package_name":"Ünïcode"}]})")},
          {.args = human,
           .sent = getQuery("/wendra_audience_package/get/", std::string("advertiser_id=") + kTestAdvertiser),
           .err = "no Wendra audience packages available for this advertiser\n",
           .reply = Reply::ok(R"({"packages":[]})")},
          {.args = human,
           .sent = getQuery("/wendra_audience_package/get/", std::string("advertiser_id=") + kTestAdvertiser),
           .err = "no Wendra audience packages available for this advertiser\n",
           .reply = Reply::ok(R"({})")},
      },
      {.reply_path = "/wendra_audience_package/get/"});
}

}  // namespace QZ_TU
