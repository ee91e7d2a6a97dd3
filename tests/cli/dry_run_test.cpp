// The dry-run printers and the "was the flag given" readers of the runtime.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "cli/runtime.hpp"
#include "core/io.hpp"

namespace dryruntest {
// Request record for the typed dry-run cases; `budget` and `lifetime` carry kOmitEmpty, so a
// default-built Req prints only its two text keys, while `lifetime` set to false is still printed.
struct Req {
  std::string advertiser_id;
  std::string name;
  double budget = 0;
  std::optional<bool> lifetime;
};
QZ_JSON_FIELDS(Req, QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("name", name),
               QZ_JSON_KEY("budget", budget, qz::json::kOmitEmpty),
               QZ_JSON_KEY("lifetime", lifetime, qz::json::kOmitEmpty))
}  // namespace dryruntest

namespace qz::cli {
namespace QZ_TU {

// Result of one captured printer call: whether its Status was ok, plus everything written to
// stdout and stderr.
struct Printed {
  bool ok;
  std::string out, err;
};

template <class F>
Printed capture(F&& f) {
  io::Capture cap;
  io::install(&cap);
  io::resetRun();
  Status st = f();
  io::install(nullptr);
  // On failure the error text goes after "error: " with no trailing newline, so the NaN case
  // expects the banner immediately followed by "error: json: unsupported value: NaN".
  return {static_cast<bool>(st), cap.out, st ? cap.err : cap.err + "error: " + st.error().text()};
}

TEST(DryRun, Printers) {
  const dryruntest::Req req{"12", "<a&b>", 2500.75, false};
  struct Case {
    std::string what;
    std::function<Status()> print;
    Printed want;
  };
  const std::vector<Case> cases = {
      {"typed, escaped", [&] { return dryRunRecord(kDryRunPlain, req); },
       {true,
        "{\n  \"advertiser_id\": \"12\",\n  \"name\": \"\\u003ca\\u0026b\\u003e\",\n  \"budget\": 2500.75,\n"
        "  \"lifetime\": false\n}\n",
        "DRY RUN: not calling Quazel\n"}},
      {"typed, plain", [&] { return dryRunRecord(kDryRunRequest, req, DryRunStyle::Plain); },
       {true, "{\n  \"advertiser_id\": \"12\",\n  \"name\": \"<a&b>\",\n  \"budget\": 2500.75,\n  \"lifetime\": false\n}\n",
        "DRY RUN: not calling Quazel. Request that would be sent:\n"}},
      {"typed, empty optionals left out", [&] { return dryRunRecord(kDryRunBody, dryruntest::Req{}); },
       {true, "{\n  \"advertiser_id\": \"\",\n  \"name\": \"\"\n}\n", "DRY RUN: not calling Quazel. Body that would be sent:\n"}},
      {"typed, NaN refused",
       [&] { return dryRunRecord(kDryRunPlain, dryruntest::Req{.budget = std::numeric_limits<double>::quiet_NaN()}); },
       {false, "", "DRY RUN: not calling Quazel\nerror: json: unsupported value: NaN"}},
      {"body as given keeps its key order and bytes",
       [&] { return dryRun(kDryRunBody, R"({"z":1.50,"a":"\u003c"})"); },
       {true, "{\n  \"z\": 1.50,\n  \"a\": \"\\u003c\"\n}\n", "DRY RUN: not calling Quazel. Body that would be sent:\n"}},
  };
  for (const auto& c : cases) {
    Printed p = capture(c.print);
    EXPECT_EQ(p.ok, c.want.ok) << c.what;
    EXPECT_EQ(p.out, c.want.out) << c.what;
    EXPECT_EQ(p.err, c.want.err) << c.what;
  }
}

// kOn defaults to "true", so ctx->boolean reads true when the flag is absent, while givenBool must
// still return nullopt.
constexpr Flag kOn{.name = "lifetime", .kind = FlagKind::Bool, .usage = "Lifetime", .def = "true"};
constexpr Flag kCount{.name = "count", .kind = FlagKind::Int, .usage = "Count"};
constexpr Flag kBudget{.name = "budget", .kind = FlagKind::Float64, .usage = "Budget"};
constexpr const Flag* kFlags[] = {&kOn, &kCount, &kBudget};
Status noop(Ctx&) { return {}; }
constexpr Command kLeaf{.use = "leaf", .short_help = "Leaf", .flags = kFlags, .run = noop};
constexpr const Command* kKids[] = {&kLeaf};
// Root with one leaf holding the three flags; every test line starts with "leaf" to reach it.
constexpr Command kRoot{.use = "root", .short_help = "Root", .children = kKids};

TEST(GivenFlags, OnlyWhenOnTheCommandLine) {
  struct Case {
    std::vector<std::string_view> line;
    std::optional<bool> on;
    std::optional<int64_t> count;
    std::optional<double> budget;
  };
  // Explicit zero and false values must still count as given; the cases also mix the "--x=v" and
  // "--x v" forms, including a negative int.
  const std::vector<Case> cases = {
      {{"leaf"}, std::nullopt, std::nullopt, std::nullopt},
      {{"leaf", "--lifetime"}, true, std::nullopt, std::nullopt},
      {{"leaf", "--lifetime=false", "--count", "0", "--budget=0"}, false, 0, 0.0},
      {{"leaf", "--count=-1", "--budget", "2500.75"}, std::nullopt, -1, 2500.75},
  };
  for (const auto& c : cases) {
    auto ctx = parseLine(kRoot, c.line);
    ASSERT_TRUE(ctx) << ctx.error().text();
    // Only boolean() falls back to the default; the given* readers report presence on the line, so
    // "--count 0" yields 0, not nullopt.
    EXPECT_EQ(ctx->boolean(kOn), c.on.value_or(true));  // the default when not given
    EXPECT_EQ(givenBool(*ctx, kOn), c.on);
    EXPECT_EQ(givenInt(*ctx, kCount), c.count);
    EXPECT_EQ(givenNumber(*ctx, kBudget), c.budget);
  }
}

}  // namespace
}  // namespace qz::cli
