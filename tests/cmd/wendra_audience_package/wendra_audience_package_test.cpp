#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(WendraAudiencePackageGet, QueryAndOutputs) {
  struct Case {
    std::string data;
    bool human;
    std::string out, err;
  };
  const std::vector<Case> cases = {
      {R"({"packages":[{"bind_type":"INCLUDE","package_id":"p1","package_name":"Gamers"}]})", false,
       "{\n  \"packages\": [\n    {\n      \"bind_type\": \"INCLUDE\",\n      \"package_id\": \"p1\",\n"
       "      \"package_name\": \"Gamers\"\n    }\n  ]\n}\n",
       ""},
      {R"({"packages":[{"bind_type":"INCLUDE","package_id":"p1","package_name":"Gamers"},{"bind_type":"EXCLUDE","package_id":"p22","package_name":"Ünïcode"}]})",
       true, "p1  INCLUDE   Gamers\np22  EXCLUDE   Ünïcode\n", ""},
      {R"({"packages":[]})", true, "", "no Wendra audience packages available for this advertiser\n"},
      {R"({})", true, "", "no Wendra audience packages available for this advertiser\n"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/wendra_audience_package/get/", Reply::ok(c.data));
    std::vector<std::string> args = {"wendra-audience-package", "get"};
    if (c.human) args.push_back("--human");
    auto r = env.run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.raw_query, std::string("advertiser_id=") + kTestAdvertiser);
  }
}

}  // namespace QZ_TU
