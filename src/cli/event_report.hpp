// The event-reporting body commands (web, server, app and offline events, and the pixel bodies
// built the same way), as data: the caller's whole body, a few override flags laid over its
// top-level keys, the endpoint's check, one post, and what a human-mode run prints. They run
// on the body-command runner (prepareBody): the session of the command's access, readBody,
// overrides (advertiser_id only with advertiserIntoBody), the check before any dry run, dry
// run, call.
//
//   // api: the check as data, used by the endpoint function and the command alike
//   inline constexpr std::string_view batchRequiredFields[] = {"pixel_code", "batch"};
//   inline constexpr body::Check batchCheck{.required = batchRequiredFields};
//   Status ValidateBatchBody(std::string_view body) { return body::check(body, batchCheck); }
//
//   // command
//   constexpr cli::Flag kPixelCode{.name = "pixel-code", .usage = "..."};
//   constexpr cli::EventOverride kOverrides[] = {{"pixel_code", &kPixelCode}};
//   constexpr cli::BatchLines kLines{.partial = "partial failure: %d event(s) rejected\n",
//                                    .entry = "idx=%d  %s\n"};
//   constexpr cli::EventReport kReport{.overrides = kOverrides, .validate = api::pixel::ValidateBatchBody,
//                                      .reported = "all events reported", .batch = &kLines};
//   Status run(cli::Ctx& ctx) { return cli::runEventReport(ctx, kReport, api::pixel::Batch); }
//
// The flags are cli::kBody, cli::kBodyFromFile, the override flags and cli::kDryRun.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "cli/body_command.hpp"
#include "core/gofmt.hpp"

namespace qz::cli {

// One override flag (a text flag) and the body key it sets.
struct EventOverride {
  std::string_view key;
  FlagKey flag;
  // Set whenever the flag was given, even as "" (otherwise an empty value keeps the body's key).
  bool whenGiven = false;
};

// A batch answer judged by its partial_failure (records with `partial_failure` and
// `failed_events` entries of `order_in_batch` and `error`).
struct BatchLines {
  std::string_view partial;  // stderr: the number of failed_events (%d)
  std::string_view entry;    // stdout, per failed event: order_in_batch (%d), error (%s)
};

struct EventReport {
  // advertiser_id of the settings set over the body's: event bodies are keyed by their event
  // source, but for a few on one ad account.
  bool advertiserIntoBody = false;
  std::span<const EventOverride> overrides;
  // The endpoint's check of the merged body (body::check over its body::Check).
  Status (*validate)(std::string_view body) = nullptr;
  // Human mode: this line on stderr ...
  std::string_view reported;
  // ... then this one on stdout when not empty.
  std::string_view out = {};
  // Batch answers: with partial_failure true these lines instead of the two above.
  const BatchLines* batch = nullptr;
};

// Everything up to the call: the overrides read from the flags, then prepareBody.
Result<PreparedBody> prepareEventReport(const Ctx& ctx, const EventReport& report);

// Call: Result<core::Answer<T>>(const core::Client&, std::string_view body). JSON mode prints
// the raw data; human mode the report's lines.
template <class Call>
Status runEventReport(const Ctx& ctx, const EventReport& report, Call&& call) {
  QZ_TRY_ASSIGN(auto prepared, prepareEventReport(ctx, report));
  if (prepared.dryRunDone) return {};
  QZ_TRY_ASSIGN(auto answer, call(prepared.session.client, prepared.body));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  const auto& r = answer.response;
  if constexpr (requires { r.partial_failure; r.failed_events; }) {
    if (report.batch && r.partial_failure) {
      gofmt::errf(report.batch->partial, r.failed_events.size());
      for (const auto& e : r.failed_events)
        gofmt::outf(report.batch->entry, static_cast<int64_t>(e.order_in_batch), e.error);
      return {};
    }
  }
  io::errln(report.reported);
  if (!report.out.empty()) io::outln(report.out);
  return {};
}

}  // namespace qz::cli
