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
  runCommandCases(
      {
          {.args = {"--term-type=LeadAds"},
           .out = "{\n  \"advertiser_id\": \"" + std::string(kTestAdvertiser) +
                  "\",\n  \"term_type\": \"LeadAds\"\n}\n",
           .err = kBanner},
          // Not tested before the dry run.
          {.args = {"--term-type=", "--advertiser-id=9"},
           .out = "{\n  \"advertiser_id\": \"9\",\n  \"term_type\": \"\"\n}\n",
           .err = kBanner},
          {.args = {"--term-type=<&>"},
           .out = "{\n  \"advertiser_id\": \"" + std::string(kTestAdvertiser) +
                  "\",\n  \"term_type\": \"\\u003c\\u0026\\u003e\"\n}\n",
           .err = kBanner},
          // The advertiser guard comes before the dry run.
          {.args = {"--term-type=LeadAds"},
           .status = 1,
           .err = kAdvertiserGuard,
           .setup = [](ApiEnv& env) { env.env().erase("QUAZEL_ADVERTISER_ID"); }},
      },
      {.prefix = {"term", "confirm"}, .suffix = {"--dry-run"}});
}

TEST(Term, LocalChecksAndFailedAnswers) {
  const Sent check{.method = "GET", .path = "/term/check/"};
  runCommandCases({
      {.args = {"check", "--term-type="}, .status = 1, .err = "Error: term_type is required\n"},
      {.args = {"confirm", "--term-type="}, .status = 1, .err = "Error: term_type is required\n"},
      {.args = {"get", "--term-type=", "--lang=EN"}, .status = 1, .err = "Error: term_type is required\n"},
      {.args = {"check", "--term-type=LeadAds"},
       .sent = check,
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal string into Go struct field CheckResponse.confirmed of "
              "type bool\n",
       .reply = Reply::ok(R"({"confirmed":"yes"})")},
      {.args = {"get", "--term-type=LeadAds", "--human"},
       .sent = Sent{.method = "GET", .path = "/term/get/"},
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal string into Go struct field GetResponse.terms of type "
              "[]string\n",
       .reply = Reply::ok(R"({"terms":"one"})")},
      // Accepted without `data`, the answer cannot be printed as JSON.
      {.args = {"check", "--term-type=LeadAds"},
       .sent = check,
       .status = 1,
       .err = "Error: unexpected end of JSON input\n",
       .reply = rawJSON(R"({"code":0,"message":"OK"})")},
  }, {.prefix = {"term"}});
}

}  // namespace QZ_TU
