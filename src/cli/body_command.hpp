// The run function of a JSON-body command, as data: each command gives its rules and its
// call, the runner does the rest in the one order every body command follows:
//   client (and the advertiser guard) -> read the body -> request id -> operation_status
//   default -> merge the overrides -> check the body -> dry run or send -> print.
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
#include <utility>

#include "cli/runtime.hpp"
#include "core/api.hpp"
#include "core/output.hpp"

namespace qz::cli {

// Which advertiser the body carries.
enum class BodyAccount {
  Required,  // a command on one ad account: the guard, and advertiser_id set over the body
  Optional,  // advertiser_id set over the body when one resolves; no guard
  None,      // the body is keyed by something else: no advertiser_id override
};

struct BodyRules {
  BodyAccount account = BodyAccount::Required;
  // validateBodyHasFields with these keys, before any dry run.
  std::span<const std::string_view> required = {};
  // The endpoint's own check of the merged body (instead of or besides `required`).
  Status (*validate)(std::string_view body) = nullptr;
  // --request-id: an empty one is generated and announced, and set over the body's.
  const Flag* requestID = nullptr;
  // --operation-status of the create commands that default it to DISABLE.
  const Flag* disableByDefault = nullptr;
  std::string_view banner = kDryRunBody;
  // Commands whose body or dry-run flags have usage texts of their own declare them here.
  const Flag* body = &kBody;
  const Flag* bodyFromFile = &kBodyFromFile;
  const Flag* dryRun = &kDryRun;
};

struct PreparedBody {
  Session session;
  std::string body;  // merged and checked
  bool dryRunDone = false;
};

// Everything up to the call; the dry run is printed here (dryRunDone).
Result<PreparedBody> prepareBody(const Ctx& ctx, const BodyRules& rules, body::Overrides overrides);

// Call: Result<core::Answer<T>>(const core::Client&, std::string_view body).
// Human: Status(const T&); JSON mode prints the raw data.
template <class Call, class Human>
Status runBody(const Ctx& ctx, const BodyRules& rules, body::Overrides overrides, Call&& call, Human&& human) {
  QZ_TRY_ASSIGN(auto prepared, prepareBody(ctx, rules, std::move(overrides)));
  if (prepared.dryRunDone) return {};
  QZ_TRY_ASSIGN(auto answer, call(prepared.session.client, prepared.body));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);
  return human(answer.response);
}

}  // namespace qz::cli
