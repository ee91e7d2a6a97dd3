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

// Exact text expected on stderr for every `--dry-run` case in ConfirmDryRun; it is compared whole,
// including the trailing newline.
const std::string kBanner = "DRY RUN: not calling Quazel\n";

// Prepends "term" to a case's words so HumanLayouts can give full command lines while
// runCommandCases gets only a suffix. For example, term({"check", "--term-type=LeadAds"}) yields
// {"term", "check", "--term-type=LeadAds"}. The vector is taken by value, so only the copy is
// changed.
std::vector<std::string> term(std::vector<std::string> words) {
  words.insert(words.begin(), "term");
  return words;
}

// Checks the request each subcommand sends: check and get send a GET with a query, and confirm
// sends a JSON POST body. The last case shows that --advertiser-id replaces the default
// advertiser. It also shows that query keys come out in alphabetical order (advertiser_id, lang,
// term_type) and that "&" in the term type is escaped as %26. Every case prints the reply's
// payload as JSON with a two-space indent.
TEST(Term, Requests) {
  const std::string adv = kTestAdvertiser;
  const std::string printed = "{\n  \"confirmed\": true\n}\n";
  const std::vector<CommandCase> cases = {
      {.args = {"check", "--term-type=LeadAds"},
       .sent = getQuery("/term/check/", "advertiser_id=" + adv + "&term_type=LeadAds"),
       .out = printed},
      {.args = {"confirm", "--term-type=LeadAds"},
       .sent = jsonPost("/term/confirm/", R"({"advertiser_id":")" + adv + R"(","term_type":"LeadAds"})"),
       .out = printed},
      {.args = {"get", "--term-type=LeadAds"},
       .sent = getQuery("/term/get/", "advertiser_id=" + adv + "&term_type=LeadAds"),
       .out = printed},
      {.args = {"get", "--term-type=Lead&Ads", "--lang=ZH", "--advertiser-id=77"},
       .sent = getQuery("/term/get/", "advertiser_id=77&lang=ZH&term_type=Lead%26Ads"),
       .out = printed},
  };
  // The shared prefix "term" goes before each case's args, and the shared reply serves every case
  // that names none of its own.
  runCommandCases(cases, {.prefix = {"term"}, .reply = Reply::ok(R"({"confirmed": true})")});
}

// In --human mode, check prints confirmed=false when the field is absent. Confirm prints the
// signed line whatever the reply holds. Get prints one term per line, with markup left as is, and
// prints nothing for an empty list. requests_unchecked skips comparing the sent request, so these
// cases test layout only.
TEST(Term, HumanLayouts) {
  const std::string signedOut = "OK: signed LeadAds for advertiser " + std::string(kTestAdvertiser) + "\n";
  runCommandCases(
      {
          {.args = term({"check", "--term-type=LeadAds"}),
           .out = "LeadAds\tconfirmed=true\n",
           .reply = Reply::ok(R"({"confirmed":true})")},
          {.args = term({"check", "--term-type=LeadAds"}),
           .out = "LeadAds\tconfirmed=false\n",
           .reply = Reply::ok(R"({})")},
          {.args = term({"confirm", "--term-type=LeadAds"}),
           .out = signedOut,
           .reply = Reply::ok(R"({"anything":[1]})")},
          {.args = term({"get", "--term-type=LeadAds"}),
           .out = "first\nsecond <b>\nthird\n",
           .reply = Reply::ok(R"({"terms":["first","second <b>","third"]})")},
          {.args = term({"get", "--term-type=LeadAds"}), .reply = Reply::ok(R"({"terms":[]})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
  // A successful answer without `data`.
  const Reply noData = rawJSON(R"({"code":0,"message":"OK"})");
  // Here --human sits inside args rather than in a suffix. Even with a reply that has no `data`,
  // each human layout still succeeds: check reports false, confirm still prints the signed line,
  // and get prints nothing. In JSON mode the same reply fails, as LocalChecksAndFailedAnswers
  // shows.
  runCommandCases(
      {
          {.args = term({"check", "--term-type=LeadAds", "--human"}),
           .out = "LeadAds\tconfirmed=false\n",
           .reply = noData},
          {.args = term({"confirm", "--term-type=LeadAds", "--human"}), .out = signedOut, .reply = noData},
          {.args = term({"get", "--term-type=LeadAds", "--human"}), .reply = noData},
      },
      {.requests_unchecked = true});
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

// An empty --term-type is refused for all three subcommands with status 1, and those cases name no
// sent request. A reply whose field has the wrong JSON type fails decoding, and the decoder's
// message is passed through after "Error: decode response: ". A reply with no `data` fails in JSON
// mode.
TEST(Term, LocalChecksAndFailedAnswers) {
  // Only the method and path are compared, so the query of the check request is not checked in
  // these cases.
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
