// Feature terms: read, check and sign an agreement for the resolved advertiser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

const std::string kBanner = "DRY RUN: not calling Quazel\n";

std::vector<std::string> term(std::vector<std::string> words) {
  words.insert(words.begin(), "term");
  return words;
}

TEST(Term, Requests) {
  const std::string adv = kTestAdvertiser;
  const std::vector<ExactCase> cases = {
      {{"check", "--term-type=LeadAds"}, "GET", "/term/check/", "advertiser_id=" + adv + "&term_type=LeadAds", ""},
      {{"confirm", "--term-type=LeadAds"}, "POST", "/term/confirm/", "",
       R"({"advertiser_id":")" + adv + R"(","term_type":"LeadAds"})"},
      {{"get", "--term-type=LeadAds"}, "GET", "/term/get/", "advertiser_id=" + adv + "&term_type=LeadAds", ""},
      {{"get", "--term-type=Lead&Ads", "--lang=ZH", "--advertiser-id=77"}, "GET", "/term/get/",
       "advertiser_id=77&lang=ZH&term_type=Lead%26Ads", ""},
  };
  runExactCases(cases, {.prefix = {"term"}, .data = R"({"confirmed": true})", .out = "{\n  \"confirmed\": true\n}\n"});
}

TEST(Term, HumanLayouts) {
  const std::string signedOut = "OK: signed LeadAds for advertiser " + std::string(kTestAdvertiser) + "\n";
  runHumanCases({
      {term({"check", "--term-type=LeadAds"}), R"({"confirmed":true})", "LeadAds\tconfirmed=true\n", ""},
      {term({"check", "--term-type=LeadAds"}), R"({})", "LeadAds\tconfirmed=false\n", ""},
      {term({"confirm", "--term-type=LeadAds"}), R"({"anything":[1]})", signedOut, ""},
      {term({"get", "--term-type=LeadAds"}), R"({"terms":["first","second <b>","third"]})", "first\nsecond <b>\nthird\n",
       ""},
      {term({"get", "--term-type=LeadAds"}), R"({"terms":[]})", "", ""},
  });
  // A successful answer without `data`.
  const Reply noData = rawJSON(R"({"code":0,"message":"OK"})");
  runAnswerCases({
      {term({"check", "--term-type=LeadAds", "--human"}), noData, 0, "LeadAds\tconfirmed=false\n", ""},
      {term({"confirm", "--term-type=LeadAds", "--human"}), noData, 0, signedOut, ""},
      {term({"get", "--term-type=LeadAds", "--human"}), noData, 0, "", ""},
  });
}

TEST(Term, ConfirmDryRun) {
  runDryRunCases({
      {term({"confirm", "--term-type=LeadAds"}), kBanner,
       "{\n  \"advertiser_id\": \"" + std::string(kTestAdvertiser) + "\",\n  \"term_type\": \"LeadAds\"\n}\n"},
      // Not tested before the dry run.
      {term({"confirm", "--term-type=", "--advertiser-id=9"}), kBanner,
       "{\n  \"advertiser_id\": \"9\",\n  \"term_type\": \"\"\n}\n"},
      {term({"confirm", "--term-type=<&>"}), kBanner,
       "{\n  \"advertiser_id\": \"" + std::string(kTestAdvertiser) +
           "\",\n  \"term_type\": \"\\u003c\\u0026\\u003e\"\n}\n"},
  });
  // The advertiser guard comes before the dry run.
  ApiEnv env;
  env.env().erase("QUAZEL_ADVERTISER_ID");
  auto r = env.run(term({"confirm", "--term-type=LeadAds", "--dry-run"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, kAdvertiserGuard);
}

TEST(Term, LocalChecksAndFailedAnswers) {
  runRefusals({}, {
      {term({"check", "--term-type="}), "term_type is required"},
      {term({"confirm", "--term-type="}), "term_type is required"},
      {term({"get", "--term-type=", "--lang=EN"}), "term_type is required"},
  });
  struct Case {
    std::vector<std::string> args;
    Reply reply;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"check", "--term-type=LeadAds"}, Reply::ok(R"({"confirmed":"yes"})"),
       "decode response: json: cannot unmarshal string into Go struct field CheckResponse.confirmed of type bool"},
      {{"get", "--term-type=LeadAds", "--human"}, Reply::ok(R"({"terms":"one"})"),
       "decode response: json: cannot unmarshal string into Go struct field GetResponse.terms of type []string"},
      // Accepted without `data`, the answer cannot be printed as JSON.
      {{"check", "--term-type=LeadAds"}, rawJSON(R"({"code":0,"message":"OK"})"), "unexpected end of JSON input"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().onAny(c.reply);
    auto r = env.run(term(c.args));
    SCOPED_TRACE(c.args[0]);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Error: " + c.err + "\n");
    EXPECT_EQ(env.server().requests().size(), 1u);
  }
}

}  // namespace QZ_TU
