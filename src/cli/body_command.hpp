// The run function of a JSON-body command, as data: each command gives its rules and its
// call, the runner does the rest in the one order every body command follows:
//   session (the command's access) -> read the body -> request id -> operation_status
//   default -> merge the overrides -> check the body -> dry run or send -> print.
// (Bodies that are decoded into a typed request use BodyRules::mergeRecord; a command whose
// body is read but not merged takes readBody and prints its dry run with dryRunRecord.)
//
//   constexpr cli::BodyRules kRules{.required = api::x::createRequiredFields, .requestID = &kRequestID};
//   Status run(cli::Ctx& ctx) {
//     return cli::runBody(ctx, kRules, {body::text("campaign_id", ctx.str(kCampaignID))},
//                         api::x::Create, [](const api::x::CreateResponse& r) { ... return Status{}; });
//   }
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "cli/runtime.hpp"
#include "core/api.hpp"
#include "core/io.hpp"
#include "core/output.hpp"

namespace qz::cli {

// The session is the one the command acts for (its descriptor's access, opened by cli::Open).
struct BodyRules {
  // advertiser_id of the settings set over the body's (a command on one ad account); false for
  // a body keyed by something else.
  bool advertiserIntoBody = true;
  // Which override values leave the body's key alone.
  body::Skip skip = body::Skip::Empty;
  // Keys added as empty objects after the merge when the body lacks them.
  std::span<const std::string_view> ensureObjects = {};
  // validateBodyHasFields with these keys, before any dry run.
  std::span<const std::string_view> required = {};
  // The endpoint's own check of the merged body (instead of or besides `required`).
  Status (*validate)(std::string_view body) = nullptr;
  // --request-id: an empty one is generated and announced, and set over the body's.
  FlagKey requestID = {};
  // --operation-status of the create commands that default it to DISABLE.
  FlagKey disableByDefault = {};
  std::string_view banner = kDryRunBody;
  // The dry run writes the merged body as it is (compact, one line) instead of re-indented.
  bool compactDryRun = false;
  // For endpoints whose body is decoded into their request record: lays the overrides over
  // the body instead of MergeBodyOverrides (mergeIntoRecord<Record>).
  Result<std::string> (*mergeRecord)(std::string_view raw, const body::Overrides& overrides) = nullptr;
  // false: the body is sent (and shown by the dry run) as given, its key order kept; no
  // override is merged into it (use with advertiserIntoBody = false).
  bool merge = true;
  // Commands whose body or dry-run flags have usage texts of their own declare them here.
  FlagKey body = kBody;
  FlagKey bodyFromFile = kBodyFromFile;
  FlagKey dryRun = kDryRun;
};

struct PreparedBody {
  Session session;
  std::string body;  // merged and checked
  bool dryRunDone = false;
};

// Everything up to the call; the dry run is printed here (dryRunDone). `forced` overrides are
// set over the body as read whatever their value (an empty text or null included), before
// the others are merged.
Result<PreparedBody> prepareBody(const Ctx& ctx, const BodyRules& rules, body::Overrides overrides,
                                 const body::Overrides& forced = {});

// Call: Result<core::Answer<T>>(const core::Client&, std::string_view body).
// Human: Status(const T&), or a note (text) written on stderr before the raw data, for the
// commands that print the raw data in human mode too; JSON mode prints the raw data.
template <class Call, class Human>
Status runBody(const Ctx& ctx, const BodyRules& rules, body::Overrides overrides, Call&& call, Human&& human) {
  QZ_TRY_ASSIGN(auto prepared, prepareBody(ctx, rules, std::move(overrides)));
  if (prepared.dryRunDone) return {};
  QZ_TRY_ASSIGN(auto answer, call(prepared.session.client, prepared.body));
  if constexpr (std::is_convertible_v<Human, std::string_view>) {
    if (ctx.human()) io::errln(std::string_view(human));
    return output::PrintRawJSON(answer.raw);
  } else {
    if (!ctx.human()) return output::PrintRawJSON(answer.raw);
    return human(answer.response);
  }
}

// BodyRules::mergeRecord for a body decoded strictly into the endpoint's Record: each
// non-empty override set over its field, then the record's encoding (its keys in field order,
// unknown keys dropped). An empty body is the empty record; "body is not a valid JSON
// object: %w".
template <class Record>
Result<std::string> mergeIntoRecord(std::string_view raw, const body::Overrides& overrides) {
  Record record{};
  if (!raw.empty()) {
    if (auto st = json::decodeInto(raw, record); !st) return failWrap("body is not a valid JSON object", st.error());
  }
  json::Node node = json::toNode(record);
  for (const auto& [key, value] : overrides)
    if (!value.isEmptyValue()) node.set(key, value);
  Record merged{};
  if (auto st = json::decodeInto(json::encode(node), merged); !st) return std::unexpected(st.error());
  return json::tryMarshal(merged);
}

}  // namespace qz::cli
