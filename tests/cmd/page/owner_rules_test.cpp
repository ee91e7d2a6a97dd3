// Whose pages, test leads, libraries and leads a command addresses: the page commands' own
// --ad-account-id falling back to the resolved advertiser beside the other identity flags, the
// lead commands' --library-id replacing the advertiser, and the message each gives when the
// owner is missing. One table for both groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(OwnerRules, AdvertiserLibraryAndPageKeys) {
  const std::string adv = kTestAdvertiser;
  struct Case {
    std::vector<std::string> args;
    bool advertiserConfigured;
    std::string err;   // "" when the request goes out
    std::string sent;  // the raw query (GET) or the body (POST) that reaches the platform
  };
  const std::vector<Case> cases = {
      // page get: the fallback applies beside --library-id; the query needs one of the two.
      {{"page", "get"}, false, "Error: either advertiser_id or library_id is required\n", ""},
      {{"page", "get", "--library-id=L"}, true, "", "advertiser_id=" + adv + "&library_id=L"},
      {{"page", "get", "--library-id=L", "--ad-account-id=A"}, true, "", "advertiser_id=A&library_id=L"},
      {{"page", "get", "--library-id=L"}, false, "", "library_id=L"},
      {{"page", "get", "--ad-account-id=A"}, false, "", "advertiser_id=A"},
      // lead-mock create and get: one of advertiser, library and page.
      {{"page", "lead-mock", "create"}, false,
       "Error: at least one of advertiser_id / library_id / page_id is required\n", ""},
      {{"page", "lead-mock", "create", "--page-id=P"}, true, "", R"({"advertiser_id":")" + adv + R"(","page_id":"P"})"},
      {{"page", "lead-mock", "create", "--page-id=P"}, false, "", R"({"page_id":"P"})"},
      {{"page", "lead-mock", "get"}, false, "Error: at least one of advertiser_id / library_id / page_id is required\n",
       ""},
      {{"page", "lead-mock", "get", "--library-id=L", "--lead-source=DIRECT_MESSAGE"}, false, "",
       "lead_source=DIRECT_MESSAGE&library_id=L"},
      {{"page", "lead-mock", "get", "--ad-account-id=A", "--page-id=P"}, true, "", "advertiser_id=A&page_id=P"},
      // lead-mock delete: the lead id first, then advertiser or library.
      {{"page", "lead-mock", "delete", "--lead-id=X"}, false, "Error: either advertiser_id or library_id is required\n",
       ""},
      {{"page", "lead-mock", "delete", "--lead-id="}, false, "Error: lead_id is required\n", ""},
      {{"page", "lead-mock", "delete", "--lead-id=X", "--library-id=L"}, true, "",
       R"({"advertiser_id":")" + adv + R"(","library_id":"L","lead_id":"X"})"},
      {{"page", "lead-mock", "delete", "--lead-id=X", "--library-id=L"}, false, "", R"({"library_id":"L","lead_id":"X"})"},
      // library transfer: the advertiser is one of the body's required keys.
      {{"page", "library", "transfer", "--bc-id=B", "--request-id=R"}, false,
       "Error: missing required fields: [advertiser_id]\n", ""},
      {{"page", "library", "transfer", "--bc-id=", "--request-id=R"}, false,
       "Error: missing required fields: [advertiser_id bc_id]\n", ""},
      {{"page", "library", "transfer", "--bc-id=B", "--request-id=R"}, true, "",
       R"({"advertiser_id":")" + adv + R"(","bc_id":"B","request_id":"R"})"},
      {{"page", "library", "transfer", "--bc-id=B", "--request-id=R", "--ad-account-id=A"}, true, "",
       R"({"advertiser_id":"A","bc_id":"B","request_id":"R"})"},
      // library get: no advertiser at all.
      {{"page", "library", "get"}, true, "", ""},
      // lead: a library replaces the advertiser; without either the command refuses first.
      {{"lead", "get", "--lead-source=INSTANT_FORM", "--library-id=L", "--page-id=P"}, true, "",
       "lead_source=INSTANT_FORM&library_id=L&page_id=P"},
      {{"lead", "field-get", "--lead-source=INSTANT_FORM", "--library-id=L"}, false, "",
       "lead_source=INSTANT_FORM&library_id=L"},
      {{"lead", "field-get", "--lead-source=DIRECT_MESSAGE", "--page-id=P"}, true, "",
       "advertiser_id=" + adv + "&lead_source=DIRECT_MESSAGE&page_id=P"},
      {{"lead", "get", "--lead-source=INSTANT_FORM"}, false,
       "Error: either --advertiser-id (or QUAZEL_ADVERTISER_ID / config) or --library-id is required\n", ""},
      {{"lead", "field-get", "--lead-source=INSTANT_FORM"}, false,
       "Error: either --advertiser-id (or QUAZEL_ADVERTISER_ID / config) or --library-id is required\n", ""},
      {{"lead", "get", "--lead-source="}, false,
       "Error: either --advertiser-id (or QUAZEL_ADVERTISER_ID / config) or --library-id is required\n", ""},
      {{"lead", "get", "--lead-source="}, true, "Error: lead_source is required\n", ""},
      {{"lead", "field-get", "--lead-source=", "--library-id=L"}, false, "Error: lead_source is required\n", ""},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    SCOPED_TRACE(line + (c.advertiserConfigured ? "(advertiser configured)" : "(no advertiser)"));
    ApiEnv env;
    env.server().onAny(Reply::ok("{}"));
    std::map<std::string, std::string> extra;
    if (!c.advertiserConfigured) extra["QUAZEL_ADVERTISER_ID"] = "";
    auto r = env.run(c.args, "", extra);
    if (!c.err.empty()) {
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, c.err);
      EXPECT_EQ(r.out, "");
      EXPECT_TRUE(env.server().requests().empty());
      continue;
    }
    ASSERT_EQ(r.status, 0) << r.err;
    auto req = env.server().only();
    EXPECT_EQ(req.method == "GET" ? req.raw_query : req.body, c.sent);
  }
}

}  // namespace QZ_TU
