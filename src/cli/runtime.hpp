// What every API command's run function starts with: settings, a client, the guards, request
// ids and dry runs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "cli/command.hpp"
#include "core/api.hpp"
#include "core/body.hpp"
#include "core/client.hpp"
#include "core/config.hpp"
#include "core/error.hpp"
#include "core/json.hpp"
#include "core/output.hpp"

namespace qz::cli {

struct Session {
  core::Client client;
  config::Resolved settings;
};

// The global --token / --advertiser-id / --base-url of the running command, then the
// environment, the credentials file and the default.
Result<config::Resolved> Resolve(const Ctx& ctx);
// Fails with the missing-token guidance when no token resolves.
Result<Session> NewClient(const Ctx& ctx);
// The token may be empty; for the token-less operations only.
Result<Session> NewClientNoAuth(const Ctx& ctx);
// "advertiser_id is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run
// `qzcli auth set --advertiser-id=...`"
Status RequireAdvertiserID(const config::Resolved& r);
// NewClient followed by RequireAdvertiserID: the opening of every command on one ad account.
Result<Session> NewAdvertiserClient(const Ctx& ctx);

// The session the command's descriptor names (Command::access), with the errors of the
// opening it stands for; Access::None opens a client on the resolved settings without checks.
Result<Session> Open(const Ctx& ctx);

// The run function of a command that is one call and its answer. The runtime opens the session
// the descriptor names, `Call(ctx, session)` sends the request and decodes the answer
// (core::Answer<T>), and the answer is printed: the raw `data` in JSON mode, or `Human(response)`
// (or `Human(ctx, response)`) in human mode. Each mode reads one half of the answer (the raw
// data, or the records: the core::AnswerUse set on the session's client), so `Call` returns the
// answer as it was decoded and reads nothing of it.
//
//   QZ_COMMAND(getCmd, {..., .run = cli::Answered<get::call, get::human>,
//                        .access = cli::Access::Advertiser});
namespace detail {
// What the last run printed is left to the end of the process, not freed value by value: a
// large list answer holds tens of thousands of texts, and freeing them one by one costs a
// tenth of the run. A later run in the same process (as in the tests) frees it first.
struct Kept {
  void* value = nullptr;
  void (*free)(void*) = nullptr;
};
inline Kept g_kept;
template <class T>
void keepToExit(T&& value) {
  using V = std::remove_cvref_t<T>;
  if (g_kept.free) g_kept.free(g_kept.value);
  g_kept = {new V(std::forward<T>(value)), [](void* p) { delete static_cast<V*>(p); }};
}
// The half of an answer the run's mode reads: the records for the human layout, else the raw data.
inline core::Reads modeReads(const Ctx& ctx) { return ctx.human() ? core::Reads::Records : core::Reads::Raw; }
// The type of the records in an endpoint's answer (Result<core::Answer<T>>), or nullptr.
template <class R>
struct AnswerRecords {
  static const json::detail::TypeOps* type() { return nullptr; }
};
template <class T>
struct AnswerRecords<Result<core::Answer<T>>> {
  static const json::detail::TypeOps* type() { return &json::detail::opsOf<T>(); }
};
// A human layout called with the context first when it takes one.
template <auto Human, class... A>
Status callHuman(const Ctx& ctx, const A&... a) {
  if constexpr (std::is_invocable_v<decltype(Human), const Ctx&, const A&...>) return Human(ctx, a...);
  else return Human(a...);
}
// Prints an answer as the mode asks, then keeps it to the end of the process.
template <class Answer, class H>
Status printAnswer(const Ctx& ctx, Answer&& answer, H&& human) {
  Status st = ctx.human() ? human(std::as_const(answer)) : output::PrintRawJSON(answer.raw);
  keepToExit(std::move(answer));
  return st;
}
}  // namespace detail

template <auto Call, auto Human>
Status Answered(Ctx& ctx) {
  QZ_TRY_ASSIGN(auto session, Open(ctx));
  session.client.setAnswerUse({detail::modeReads(ctx), detail::AnswerRecords<decltype(Call(ctx, session))>::type()});
  QZ_TRY_ASSIGN(auto answer, Call(ctx, session));
  return detail::printAnswer(ctx, std::move(answer),
                             [&](const auto& a) { return detail::callHuman<Human>(ctx, a.response); });
}

// The missing-token guidance text for an advertiser id ("<advertiser_id>" when empty).
std::string missingTokenGuidance(std::string_view advertiserID);

// Fills an empty request id with the current time in nanoseconds and announces it on
// stderr; a given id is returned unchanged and nothing is written.
std::string EnsureRequestID(std::string_view id);

// For the create commands whose --operation-status defaults to DISABLE: returns the value
// to send and writes the note on stderr when it was defaulted.
std::string defaultOperationStatus(std::string_view given);

// Dry-run banners.
inline constexpr std::string_view kDryRunBody = "DRY RUN: not calling Quazel. Body that would be sent:";
inline constexpr std::string_view kDryRunPlain = "DRY RUN: not calling Quazel";
inline constexpr std::string_view kDryRunUpload = "DRY RUN: not calling Quazel.";
inline constexpr std::string_view kDryRunRequest = "DRY RUN: not calling Quazel. Request that would be sent:";
inline constexpr std::string_view kDryRunFields = "DRY RUN: not calling Quazel. Request fields:";
// The dry-run printers: the banner and a newline on stderr, then the request on stdout.
// A body as JSON text (merged, or as given), re-indented with two spaces, its bytes kept.
Status dryRun(std::string_view banner, std::string_view json);
// A typed request record: two-space indented with <, > and & escaped as \u003c, \u003e and
// \u0026 (Escaped), or as PrintJSON writes it, those characters left alone (Plain), or encoded
// compact as the body that is sent and that text re-indented by dryRun (Marshalled). A number
// JSON cannot hold fails as the encoder does ("json: unsupported value: NaN"); Marshalled fails
// so before the banner is written.
enum class DryRunStyle { Escaped, Plain, Marshalled };
Status dryRunNode(std::string_view banner, const json::Node& request, DryRunStyle style = DryRunStyle::Escaped);
template <class T>
Status dryRunRecord(std::string_view banner, const T& request, DryRunStyle style = DryRunStyle::Escaped) {
  return dryRunNode(banner, json::toNode(request), style);
}

// How a command's dry run shows the request it would send: the flag that asks for it, the
// banner, the style of the record and the secrets it carries, printed masked by `auth show`'s
// rule (text members named by key, or by a path "parent.key" inside an object member).
struct DryRunForm {
  FlagKey flag;
  std::string_view banner = kDryRunBody;
  DryRunStyle style = DryRunStyle::Escaped;
  std::span<const std::string_view> secrets = {};
};
// The form of a command that has no dry run.
inline constexpr DryRunForm kNoDryRun{.flag = nullptr};
// The dry run of a request, as its form says.
Status dryRunAs(const DryRunForm& form, json::Node request);

namespace detail {
template <class T>
struct IsResult : std::false_type {};
template <class T>
struct IsResult<Result<T>> : std::true_type {};
template <class T>
decltype(auto) unwrapped(T&& v) {
  if constexpr (IsResult<std::remove_cvref_t<T>>::value) return *std::forward<T>(v);
  else return std::forward<T>(v);
}
}  // namespace detail

// The run function of a command that is one request record, sent once, and its answer. The
// runtime opens the session the descriptor names, and `Build(ctx, session)` makes the request
// (a record, or Result<record>). With Dry.flag given, the dry run prints the record instead of
// sending it. Else `Send(session.client, request)` sends it and the answer is printed: the raw
// `data` in JSON mode, or in human mode `Human(request, response)` (or `Human(ctx, request,
// response)`). An endpoint that answers with its raw data alone (Result<core::Data>) has
// `Human(request)` (or `Human(ctx, request)`). As with Answered, `Send` reads nothing of the
// answer.
//
//   constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};
//   QZ_COMMAND(deleteCmd, {..., .run = cli::Requested<build, api::x::Delete, human, kDry>,
//                           .access = cli::Access::Client});
template <auto Build, auto Send, auto Human, const DryRunForm& Dry>
Status Requested(Ctx& ctx) {
  QZ_TRY_ASSIGN(auto session, Open(ctx));
  auto built = Build(ctx, session);
  if constexpr (detail::IsResult<decltype(built)>::value) {
    if (!built) return std::unexpected(std::move(built).error());
  }
  const auto& request = detail::unwrapped(built);
  if constexpr (static_cast<bool>(Dry.flag)) {
    if (ctx.boolean(Dry.flag)) return dryRunAs(Dry, json::toNode(request));
  }
  session.client.setAnswerUse(
      {detail::modeReads(ctx), detail::AnswerRecords<decltype(Send(session.client, request))>::type()});
  QZ_TRY_ASSIGN(auto answer, Send(session.client, request));
  if constexpr (std::is_same_v<decltype(answer), core::Data>) {
    if (!ctx.human()) return output::PrintRawJSON(answer);
    return detail::callHuman<Human>(ctx, request);
  } else {
    return detail::printAnswer(ctx, std::move(answer),
                               [&](const auto& a) { return detail::callHuman<Human>(ctx, request, a.response); });
  }
}

// A flag's value only when it was given on the command line: optional booleans and numbers
// are sent only then, whatever their default.
std::optional<bool> givenBool(const Ctx& ctx, FlagKey f);
std::optional<int64_t> givenInt(const Ctx& ctx, FlagKey f);
std::optional<double> givenNumber(const Ctx& ctx, FlagKey f);

// The flags most JSON-body commands share (commands whose usage texts differ declare their own).
inline constexpr Flag kBody{.name = "body", .usage = "JSON body inline, or \"-\" to read from stdin"};
inline constexpr Flag kBodyFromFile{.name = "body-from-file", .usage = "Path to JSON body file"};
inline constexpr Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool, .usage = "Print merged body and exit; do not call API"};

// readBody with the command's kBody / kBodyFromFile.
Result<std::string> readBody(const Ctx& ctx);

}  // namespace qz::cli
