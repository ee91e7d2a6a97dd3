#include <gtest/gtest.h>

#include "cmd/bc/bc_test_util.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
using namespace qz::test::bc;

TEST(BcList, QueryFromFlagsWithoutAdvertiser) {
  struct Case {
    std::vector<std::string> args;
    std::string query;
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{"--page-size=50"}, "page_size=50"},
      {{"--page-size=-5", "--page=0"}, ""},
      {{"--bc-id=B1", "--page=2", "--page-size", "10"}, "bc_id=B1&page=2&page_size=10"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/bc/get/", Reply::ok(R"({"list":[],"extra":{"b":1,"a":[]}})"));
    auto r = env.run(line({"bc", "list"}, c.args), "", {{"QUAZEL_ADVERTISER_ID", ""}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"list\": [],\n  \"extra\": {\n    \"b\": 1,\n    \"a\": []\n  }\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, "/bc/get/");
    EXPECT_EQ(req.raw_query, c.query);
  }
}

TEST(BcList, PageSizeAboveFiftyIsRefused) {
  runRefusals({"bc", "list"}, {{{"--page-size=51"}, "page_size max is 50 for /bc/get/, got 51"}});
}

TEST(BcList, HumanLayout) {
  const std::string thirty = "abcdefghijabcdefghijabcdefghij";
  expectLayouts("/bc/get/", {"bc", "list"},
                {
                    {R"({"list":[
                        {"bc_info":{"bc_id":"1","name":")" + thirty + R"(","registered_area":"US","currency":"USD",
                                    "type":"AGENCY","status":"ENABLE","verification_status":"VERIFIED"},"user_role":"ADMIN"},
                        {"bc_info":{"bc_id":"2","name":")" + thirty + R"(K"}}],
                       "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1},
                       "parent_bc":{"bc_info":{"bc_id":"P","name":"A parent name longer than thirty bytes"}}})",
                     "1  " + thirty + "  US/USD  AGENCY/ENABLE  role=ADMIN  verify=VERIFIED\n"
                     "2  abcdefghijabcdefghijabcdefghi…  /  /  role=  verify=\n"
                     "page 1/1  total 2\n"
                     "parent_bc: P (A parent name longer than thirty bytes)\n",
                     ""},
                    // no paging block: zeros; a parent without an id prints nothing
                    {R"({"list":[],"parent_bc":{"bc_info":{"bc_id":""}}})", "page 0/0  total 0\n", ""},
                    {R"({"list":[{"bc_info":{"bc_id":"1","name":"é"}}]})", "1  é" + std::string(29, ' ') + "  /  /  role=  verify=\npage 0/0  total 0\n", ""},
                });
}

TEST(BcList, UndecodableAnswerFailsInBothModes) {
  for (bool human : {false, true}) {
    ApiEnv env;
    env.server().on("/bc/get/", Reply::ok(R"({"list":[{"bc_info":{"bc_id":7}}]})"));
    std::vector<std::string> args = {"bc", "list"};
    if (human) args.push_back("--human");
    auto r = env.run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("Error: decode response: json: cannot unmarshal number into Go struct field")) << r.err;
  }
}

}  // namespace QZ_TU
