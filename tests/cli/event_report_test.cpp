// The event-reporting commands as data: body::Check, and the runner over a small command of
// its own against the fake platform.
#include "cli/event_report.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/io.hpp"
#include "support/fake_quazel.hpp"
#include "support/runner.hpp"

namespace eventreporttest {
// A failed event decoded without an "error" key keeps an empty error, which prints as "at=5  "
// with nothing after.
struct Failed {
  qz::json::Int order_in_batch;
  std::string error;
};
QZ_JSON(Failed, order_in_batch, error)
struct Batch {
  // The runner decides on partial failure from this flag alone: an answer with failed_events but
  // no partial_failure prints "all reported".
  bool partial_failure = false;
  std::vector<Failed> failed_events;
};
QZ_JSON(Batch, partial_failure, failed_events)
}  // namespace eventreporttest

namespace qz::cli {
namespace QZ_TU {

using eventreporttest::Batch;

// Keys that are not keyed count as missing when empty: "", null, [] and {} all fail, while 0 and
// false pass. A keyed key counts whenever it is present. Missing keys are listed in the order of
// kRequired.
constexpr std::string_view kRequired[] = {"code", "name", "data"};
constexpr std::string_view kKeyed[] = {"name"};
constexpr body::Check kCheck{.required = kRequired, .keyed = kKeyed, .array = "data"};

TEST(BodyCheck, RequiredKeyedAndArray) {
  struct Case {
    std::string body;
    std::string error;  // empty: passes
  };
  const std::vector<Case> cases = {
      {"", "body is empty"},
      {"[1]", "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"},
      {"{}", "missing required fields: [code name data]"},
      {"null", "missing required fields: [code name data]"},
      // a keyed key counts whenever it is there, null and "" included
      {R"({"code":"","name":null,"data":[]})", "missing required fields: [code data]"},
      {R"({"code":"c","name":"","data":{}})", "missing required fields: [data]"},
      {R"({"code":0,"name":false,"data":[{}]})", ""},
      // the array test comes after the required keys, for a value that is there
      {R"({"code":"c","name":"n","data":"x"})", "data must be a non-empty array"},
      {R"({"code":"c","name":"n","data":{"a":1}})", "data must be a non-empty array"},
      {R"({"code":"c","name":"n","data":7})", "data must be a non-empty array"},
      {R"({"data":"x"})", "missing required fields: [code name]"},
  };
  for (const auto& c : cases) {
    auto st = body::check(c.body, kCheck);
    // A passing check maps to an empty string, so a passing case has error "".
    EXPECT_EQ(st ? std::string() : st.error().text(), c.error) << c.body;
  }
  // without keyed keys and array, the check is validateBodyHasFields
  constexpr std::string_view kPlain[] = {"a", "b"};
  // The three bodies cover values that are null and empty, values that are filled, and missing
  // keys, so both functions must agree on all three.
  for (std::string_view b : {R"({"a":null,"b":""})", R"({"a":1,"b":"x"})", "{}"}) {
    auto want = body::validateBodyHasFields(b, kPlain);
    auto got = body::check(b, body::Check{.required = kPlain});
    EXPECT_EQ(got ? "" : got.error().text(), want ? "" : want.error().text()) << b;
  }
}

// ---- the runner ----------------------------------------------------------------------------

Status validate(std::string_view b) { return body::check(b, kCheck); }

constexpr Flag kCode{.name = "code", .usage = "Overrides the body's code"};
constexpr Flag kName{.name = "name", .usage = "Sets the body's name whenever given"};
// Besides the two override flags, the leaf takes the body, body-from-file and dry-run flags that
// the runner reads.
constexpr const Flag* kFlags[] = {&kBody, &kBodyFromFile, &kCode, &kName, &kDryRun};
// A --code flag given as "" leaves the body's code alone. The true on the name entry makes --name=
// set the name to "" anyway.
constexpr EventOverride kOverrides[] = {{"code", &kCode}, {"name", &kName, true}};
// printf-style lines: the partial line gets the number of failed_events, and each entry gets
// order_in_batch and error.
constexpr BatchLines kLines{.partial = "partial: %d rejected\n", .entry = "at=%d  %s\n"};

// kSingle prints `out` on stdout and `reported` on stderr in human mode. kBatch prints the batch
// lines instead. kOnAccount writes the settings' advertiser id into the body.
constexpr EventReport kSingle{.overrides = kOverrides, .validate = validate, .reported = "reported", .out = "ok"};
constexpr EventReport kBatch{.overrides = kOverrides, .validate = validate, .reported = "all reported", .batch = &kLines};
constexpr EventReport kOnAccount{.advertiserIntoBody = true, .overrides = kOverrides, .validate = validate,
                                 .reported = "done"};

// Two commands: one keyed by its event source, one on one ad account (for kOnAccount).
Status noop(Ctx&) { return {}; }
constexpr Command kLeaf{
    .use = "report", .short_help = "Report", .flags = kFlags, .run = noop, .access = Access::Client};
constexpr Command kAccountLeaf{
    .use = "account-report", .short_help = "Report", .flags = kFlags, .run = noop, .access = Access::Advertiser};
constexpr const Command* kKids[] = {&kLeaf, &kAccountLeaf};
constexpr Command kRoot{.use = "t", .short_help = "Test root", .children = kKids};

// `sent` is what the fake server recorded, used to check the posted path and body or that nothing
// was posted.
struct Outcome {
  bool ok = false;
  std::string out, err;  // err ends with "Error: <text>\n" on failure
  std::vector<test::Request> sent;
};

// Builds a fake server and settings environment, runs one report through parseLine and
// runEventReport with output captured, and returns the outcome. The leaf is chosen by
// advertiserIntoBody.
Outcome runReport(const EventReport& report, std::vector<std::string> args, const std::string& data,
                  bool human = false, bool withAdvertiser = true) {
  test::FakeQuazel server;
  test::TempDir dir;
  // Every post to the report path gets `data` back as the answer.
  server.on("/t/report/", test::Reply::ok(data));
  io::Capture cap;
  // The token and base URL point the client at the fake. The config home is a fresh temporary
  // directory, so the only settings are these variables.
  cap.env = {{"QUAZEL_ACCESS_TOKEN", "tok"}, {"QUAZEL_BASE_URL", server.baseURL()},
             {"XDG_CONFIG_HOME", dir.path().string()}};
  // Passing false drops the advertiser id; the second test uses this to show which report needs
  // it.
  if (withAdvertiser) cap.env["QUAZEL_ADVERTISER_ID"] = "42";
  args.insert(args.begin(), report.advertiserIntoBody ? "account-report" : "report");
  if (human) args.push_back("--human");
  std::vector<std::string_view> line(args.begin(), args.end());
  io::install(&cap);
  io::resetRun();
  // The lambda lets QZ_TRY_ASSIGN return a parse failure as this Status.
  Status st = [&]() -> Status {
    QZ_TRY_ASSIGN(auto ctx, parseLine(kRoot, line));
    // The same decoder serves every case: it posts the prepared body and decodes the answer as
    // Batch, which the "{}" answers pass.
    return runEventReport(ctx, report, [](const core::Client& c, std::string_view b) {
      return core::decodeAnswer<Batch>(c.Post("/t/report/", b));
    });
  }();
  // The capture is uninstalled and the run state reset before the result is built, so the next
  // case starts afresh.
  io::install(nullptr);
  io::resetRun();
  // Unlike the dry-run capture, the error goes after a capitalized "Error: " and ends with a
  // newline.
  return {static_cast<bool>(st), cap.out, st ? cap.err : cap.err + "Error: " + st.error().text() + "\n",
          server.requests()};
}

TEST(EventReport, OverridesCheckDryRunAndOutput) {
  const std::string kBanner = "DRY RUN: not calling Quazel. Body that would be sent:\n";
  struct Case {
    std::string what;
    const EventReport* report;
    std::vector<std::string> args;
    std::string sent;  // the body posted; empty: nothing sent
    std::string out, err;
    std::string data = "{}";
    bool human = false;
  };
  // Example from the first case: --code=C replaces "B". The posted body has its keys sorted at
  // every depth ("code","data","name"; "t" before "v") and keeps 1.50 as written. The check runs
  // before the dry run, so "missing keys" prints no banner. In the last case the body's
  // advertiser_id "9" is replaced by "42" from the environment.
  const std::vector<Case> cases = {
      {"flag over body, sorted, numbers kept", &kSingle,
       {"--code=C", R"(--body={"data":[{"v":1.50,"t":1700000000}],"name":"n","code":"B"})"},
       R"({"code":"C","data":[{"t":1700000000,"v":1.50}],"name":"n"})", "{}\n", ""},
      {"an empty override keeps the body's key", &kSingle, {"--code=", R"(--body={"code":"B","data":[1],"name":"n"})"},
       R"({"code":"B","data":[1],"name":"n"})", "{}\n", ""},
      {"a when-given override is set even empty", &kSingle, {"--code=C", "--name=", R"(--body={"data":[1],"name":"n"})"},
       R"({"code":"C","data":[1],"name":""})", "{}\n", ""},
      {"a keyed key counts when null", &kSingle, {"--code=C", R"(--body={"data":[1],"name":null})"},
       R"({"code":"C","data":[1],"name":null})", "{}\n", ""},
      {"missing keys, before the dry run", &kSingle, {"--dry-run", R"(--body={"data":[]})"}, "", "",
       "Error: missing required fields: [code name data]\n"},
      {"the extra check", &kSingle, {"--code=C", "--name=n", R"(--body={"data":"x"})"}, "", "",
       "Error: data must be a non-empty array\n"},
      {"not an object", &kSingle, {"--name=n", "--body=[1]"}, "", "",
       "Error: body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}\n"},
      {"dry run", &kSingle, {"--dry-run", "--code=<C>", "--name=n", R"(--body={"data":[2]})"}, "",
       "{\n  \"code\": \"\\u003cC\\u003e\",\n  \"data\": [\n    2\n  ],\n  \"name\": \"n\"\n}\n", kBanner},
      {"human single", &kSingle, {"--code=C", "--name=n", R"(--body={"data":[1]})"}, R"({"code":"C","data":[1],"name":"n"})",
       "ok\n", "reported\n", "{}", true},
      {"batch, JSON mode prints the data", &kBatch, {"--code=C", "--name=n", R"(--body={"data":[1]})"},
       R"({"code":"C","data":[1],"name":"n"})", "{\n  \"partial_failure\": true\n}\n", "", R"({"partial_failure":true})"},
      {"batch, partial failure", &kBatch, {"--code=C", "--name=n", R"(--body={"data":[1]})"},
       R"({"code":"C","data":[1],"name":"n"})", "at=3  bad price\nat=5  \n", "partial: 2 rejected\n",
       R"({"partial_failure":true,"failed_events":[{"order_in_batch":3,"error":"bad price"},{"order_in_batch":5}]})", true},
      {"batch, partial failure without entries", &kBatch, {"--code=C", "--name=n", R"(--body={"data":[1]})"},
       R"({"code":"C","data":[1],"name":"n"})", "", "partial: 0 rejected\n", R"({"partial_failure":true})", true},
      {"batch, judged by partial_failure alone", &kBatch, {"--code=C", "--name=n", R"(--body={"data":[1]})"},
       R"({"code":"C","data":[1],"name":"n"})", "", "all reported\n",
       R"({"failed_events":[{"order_in_batch":3,"error":"bad"}]})", true},
      {"batch answer of the wrong shape", &kBatch, {"--code=C", "--name=n", R"(--body={"data":[1]})"},
       R"({"code":"C","data":[1],"name":"n"})", "",
       "Error: decode response: json: cannot unmarshal string into Go struct field Batch.failed_events of type "
       "[]Failed\n",
       R"({"failed_events":"x"})", true},
      {"on one account: advertiser_id from the settings", &kOnAccount,
       {"--code=C", "--name=n", R"(--body={"data":[1],"advertiser_id":"9"})"},
       R"({"advertiser_id":"42","code":"C","data":[1],"name":"n"})", "", "done\n", "{}", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto o = runReport(*c.report, c.args, c.data, c.human);
    EXPECT_EQ(o.out, c.out);
    EXPECT_EQ(o.err, c.err);
    // The outcome counts as failed exactly when an "Error: " line appears in the expected stderr.
    EXPECT_EQ(o.ok, !c.err.starts_with("Error: ") && c.err.find("\nError: ") == std::string::npos);
    // An empty `sent` means no request may reach the server, as in the dry run and in every
    // rejected body.
    if (c.sent.empty()) {
      EXPECT_TRUE(o.sent.empty());
    } else {
      ASSERT_EQ(o.sent.size(), 1u);
      EXPECT_EQ(o.sent[0].path, "/t/report/");
      EXPECT_EQ(o.sent[0].body, c.sent);
    }
  }
}

// With no advertiser id set, kSingle still posts its body unchanged, while kOnAccount fails before
// posting anything and names the three ways to supply the id.
TEST(EventReport, AdvertiserOnlyWhenOnAnAccount) {
  auto o = runReport(kSingle, {"--code=C", "--name=n", R"(--body={"data":[1]})"}, "{}", false, false);
  EXPECT_TRUE(o.ok) << o.err;
  ASSERT_EQ(o.sent.size(), 1u);
  EXPECT_EQ(o.sent[0].body, R"({"code":"C","data":[1],"name":"n"})");
  o = runReport(kOnAccount, {"--code=C", "--name=n", R"(--body={"data":[1]})"}, "{}", false, false);
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.err,
            "Error: advertiser_id is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run `qzcli auth set "
            "--advertiser-id=...`\n");
  EXPECT_TRUE(o.sent.empty());
}

}  // namespace
}  // namespace qz::cli
