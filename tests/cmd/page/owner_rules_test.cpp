// Whose pages, test leads, libraries and leads a command addresses: the page commands' own
// --ad-account-id falling back to the resolved advertiser beside the other identity flags, the
// lead commands' --library-id replacing the advertiser, and the message each gives when the
// owner is missing. One table for both groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(OwnerRules, AdvertiserLibraryAndPageKeys) {
  const std::string adv = kTestAdvertiser;
  // A command line run with or without a configured advertiser, refused before anything is sent.
  auto refused = [](std::vector<std::string> args, bool advertiserConfigured, const std::string& err) {
    CommandCase c{.args = std::move(args), .status = 1, .err = "Error: " + err + "\n"};
    if (!advertiserConfigured) c.env["QUAZEL_ADVERTISER_ID"] = "";
    return c;
  };
  // The same, sending this request.
  auto sends = [](std::vector<std::string> args, bool advertiserConfigured, Sent sent) {
    CommandCase c{.args = std::move(args), .sent = std::move(sent), .out = "{}\n"};
    if (!advertiserConfigured) c.env["QUAZEL_ADVERTISER_ID"] = "";
    return c;
  };
  const std::string either = "either --advertiser-id (or QUAZEL_ADVERTISER_ID / config) or --library-id is required";
  runCommandCases({
      // page get: the fallback applies beside --library-id; the query needs one of the two.
      refused({"page", "get"}, false, "either advertiser_id or library_id is required"),
      sends({"page", "get", "--library-id=L"}, true, getQuery("/page/get/", "advertiser_id=" + adv + "&library_id=L")),
      sends({"page", "get", "--library-id=L", "--ad-account-id=A"}, true, getQuery("/page/get/", "advertiser_id=A&library_id=L")),
      sends({"page", "get", "--library-id=L"}, false, getQuery("/page/get/", "library_id=L")),
      sends({"page", "get", "--ad-account-id=A"}, false, getQuery("/page/get/", "advertiser_id=A")),
      // lead-mock create and get: one of advertiser, library and page.
      refused({"page", "lead-mock", "create"}, false, "at least one of advertiser_id / library_id / page_id is required"),
      sends({"page", "lead-mock", "create", "--page-id=P"}, true,
            jsonPost("/page/lead/mock/create/", R"({"advertiser_id":")" + adv + R"(","page_id":"P"})")),
      sends({"page", "lead-mock", "create", "--page-id=P"}, false, jsonPost("/page/lead/mock/create/", R"({"page_id":"P"})")),
      refused({"page", "lead-mock", "get"}, false, "at least one of advertiser_id / library_id / page_id is required"),
      sends({"page", "lead-mock", "get", "--library-id=L", "--lead-source=DIRECT_MESSAGE"}, false,
            getQuery("/page/lead/mock/get/", "lead_source=DIRECT_MESSAGE&library_id=L")),
      sends({"page", "lead-mock", "get", "--ad-account-id=A", "--page-id=P"}, true,
            getQuery("/page/lead/mock/get/", "advertiser_id=A&page_id=P")),
      // lead-mock delete: the lead id first, then advertiser or library.
      refused({"page", "lead-mock", "delete", "--lead-id=X"}, false, "either advertiser_id or library_id is required"),
      refused({"page", "lead-mock", "delete", "--lead-id="}, false, "lead_id is required"),
      sends({"page", "lead-mock", "delete", "--lead-id=X", "--library-id=L"}, true,
            jsonPost("/page/lead/mock/delete/", R"({"advertiser_id":")" + adv + R"(","library_id":"L","lead_id":"X"})")),
      sends({"page", "lead-mock", "delete", "--lead-id=X", "--library-id=L"}, false,
            jsonPost("/page/lead/mock/delete/", R"({"library_id":"L","lead_id":"X"})")),
      // library transfer: the advertiser is one of the body's required keys.
      refused({"page", "library", "transfer", "--bc-id=B", "--request-id=R"}, false,
              "missing required fields: [advertiser_id]"),
      refused({"page", "library", "transfer", "--bc-id=", "--request-id=R"}, false,
              "missing required fields: [advertiser_id bc_id]"),
      sends({"page", "library", "transfer", "--bc-id=B", "--request-id=R"}, true,
            jsonPost("/page/library/transfer/", R"({"advertiser_id":")" + adv + R"(","bc_id":"B","request_id":"R"})")),
      sends({"page", "library", "transfer", "--bc-id=B", "--request-id=R", "--ad-account-id=A"}, true,
            jsonPost("/page/library/transfer/", R"({"advertiser_id":"A","bc_id":"B","request_id":"R"})")),
      // library get: no advertiser at all.
      sends({"page", "library", "get"}, true, getQuery("/page/library/get/", "")),
      // lead: a library replaces the advertiser; without either the command refuses first.
      sends({"lead", "get", "--lead-source=INSTANT_FORM", "--library-id=L", "--page-id=P"}, true,
            getQuery("/lead/get/", "lead_source=INSTANT_FORM&library_id=L&page_id=P")),
      sends({"lead", "field-get", "--lead-source=INSTANT_FORM", "--library-id=L"}, false,
            getQuery("/lead/field/get/", "lead_source=INSTANT_FORM&library_id=L")),
      sends({"lead", "field-get", "--lead-source=DIRECT_MESSAGE", "--page-id=P"}, true,
            getQuery("/lead/field/get/", "advertiser_id=" + adv + "&lead_source=DIRECT_MESSAGE&page_id=P")),
      refused({"lead", "get", "--lead-source=INSTANT_FORM"}, false, either),
      refused({"lead", "field-get", "--lead-source=INSTANT_FORM"}, false, either),
      refused({"lead", "get", "--lead-source="}, false, either),
      refused({"lead", "get", "--lead-source="}, true, "lead_source is required"),
      refused({"lead", "field-get", "--lead-source=", "--library-id=L"}, false, "lead_source is required"),
  });
}

}  // namespace QZ_TU
