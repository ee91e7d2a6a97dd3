// The run functions API commands are made of, and the steps they share. A command that is one
// call and its answer runs on Answered, one that sends one request record on Requested: the
// runtime opens the session the command acts for (Open: settings, client and guards), sends,
// and prints the answer as the output mode asks (the raw `data`, or the command's human
// layout), or prints the request instead under the command's dry-run form. The same steps
// (Resolve, NewClient, request ids, the dry-run printers) serve the body and event runners and
// the commands that keep a flow of their own (uploads, downloads, multi-step commands).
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
// "advertiser_id is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run
// `qzcli auth set --advertiser-id=...`"
Status RequireAdvertiserID(const config::Resolved& r);
// NewClient followed by RequireAdvertiserID: the opening of every command on one ad account.
Result<Session> NewAdvertiserClient(const Ctx& ctx);

// The session the running command acts for (its descriptor's access, or its group's:
// actingAs), with the errors of the opening it stands for. A command that opens one names an
// access other than Unset and Local.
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
// - `show` (made by dryRunShows) prints something made from the request instead of the record.
// - `beforeSession` makes the dry run from the flags alone, before the session is opened: it
//   reads no settings, so it needs no token and a damaged credentials file does not stop it.
struct DryRunForm;
// A form's `show`: `given` lets the runtime choose at compile time whether to call it (a
// sanitizer build does not fold a test of the function's address).
struct DryRunShow {
  Status (*print)(const DryRunForm& form, const void* request) = nullptr;
  bool given = false;
};
struct DryRunForm {
  FlagKey flag;
  std::string_view banner = kDryRunBody;
  DryRunStyle style = DryRunStyle::Escaped;
  std::span<const std::string_view> secrets = {};
  DryRunShow show = {};
  bool beforeSession = false;
};
// The form of a command that has no dry run.
inline constexpr DryRunForm kNoDryRun{.flag = nullptr};
// The dry run of a request, as its form says.
Status dryRunAs(const DryRunForm& form, json::Node request);
// The banner and a newline on stderr, then `text` on stdout as it is.
Status dryRunText(std::string_view banner, std::string_view text);

namespace detail {
template <class F>
struct ShownRequest;
template <class R, class Req>
struct ShownRequest<R (*)(const Req&)> {
  using type = Req;
};
template <auto Show>
Status showRequest(const DryRunForm& form, const void* request) {
  const auto shown = Show(*static_cast<const typename ShownRequest<decltype(Show)>::type*>(request));
  if constexpr (std::is_convertible_v<decltype(shown), std::string_view>) return dryRunText(form.banner, shown);
  else return dryRunAs(form, json::toNode(shown));
}
}  // namespace detail

// The `show` of a dry run that prints `Show(request)` in place of the request: a text, written
// as it is after the banner, or a projection (a record), printed as the form prints a record.
//   std::string dryText(const api::x::UploadRequest& r) {
//     return gofmt::sprintf("would upload file %s\n", r.FilePath);
//   }
//   constexpr cli::DryRunForm kDry{.flag = cli::kDryRun, .banner = cli::kDryRunUpload,
//                                  .show = cli::dryRunShows<dryText>};
template <auto Show>
inline constexpr DryRunShow dryRunShows{.print = &detail::showRequest<Show>, .given = true};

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
// (a record, or Result<record>). With Dry.flag given, the dry run prints the record (or what the
// form's `show` makes of it) instead of sending it; a form marked `beforeSession` has
// `Build(ctx)` make the request and the dry run before the session is opened. Else
// `Send(session.client, request)` sends it and the answer is printed: the raw `data` in JSON
// mode, or in human mode `Human(request, response)` (or `Human(ctx, request, response)`). A
// layout that needs the answer's raw data as well takes the answer whole in place of the
// response. An endpoint that answers with its raw data alone (Result<core::Data>) has
// `Human(request)` (or `Human(ctx, request)`). As with Answered, `Send` reads nothing of the
// answer. `Send` may take the request as non-const: an upload whose request holds the file it
// has read sends what was read.
//
//   constexpr cli::DryRunForm kDry{.flag = kDryRun, .style = cli::DryRunStyle::Plain};
//   QZ_COMMAND(deleteCmd, {..., .run = cli::Requested<build, api::x::Delete, human, kDry>,
//                           .access = cli::Access::Client});
namespace detail {
// Whether a human layout can be called with `Last` after the arguments `Before`.
template <auto Human, class Last, class... Before>
inline constexpr bool humanTakes = std::is_invocable_v<decltype(Human), const Ctx&, const Before&..., const Last&> ||
                                   std::is_invocable_v<decltype(Human), const Before&..., const Last&>;
// Whether the layout takes the answer A whole rather than its response.
template <auto Human, class A, class Req>
consteval bool takesAnswer() {
  if constexpr (std::is_same_v<A, core::Data>) return false;
  else return !humanTakes<Human, decltype(A::response), Req> && humanTakes<Human, A, Req>;
}
template <class T>
Status builtOK(T& built) {
  if constexpr (IsResult<T>::value) {
    if (!built) return std::unexpected(std::move(built).error());
  }
  return {};
}
template <const DryRunForm& Dry, class Req>
Status dryRunOf(const Req& request) {
  if constexpr (Dry.show.given) return Dry.show.print(Dry, &request);
  else return dryRunAs(Dry, json::toNode(request));
}
// Sends the request and prints the answer.
template <auto Send, auto Human, class Req>
Status sendRequest(Ctx& ctx, Session& session, Req& request) {
  using Sent = decltype(Send(session.client, request));
  constexpr bool whole = takesAnswer<Human, typename Sent::value_type, Req>();
  session.client.setAnswerUse(
      {whole && ctx.human() ? core::Reads::Both : detail::modeReads(ctx), detail::AnswerRecords<Sent>::type()});
  QZ_TRY_ASSIGN(auto answer, Send(session.client, request));
  if constexpr (std::is_same_v<decltype(answer), core::Data>) {
    if (!ctx.human()) return output::PrintRawJSON(answer);
    return detail::callHuman<Human>(ctx, std::as_const(request));
  } else {
    return detail::printAnswer(ctx, std::move(answer), [&](const auto& a) {
      if constexpr (whole) return detail::callHuman<Human>(ctx, std::as_const(request), a);
      else return detail::callHuman<Human>(ctx, std::as_const(request), a.response);
    });
  }
}
}  // namespace detail

template <auto Build, auto Send, auto Human, const DryRunForm& Dry>
Status Requested(Ctx& ctx) {
  if constexpr (Dry.beforeSession) {
    static_assert(static_cast<bool>(Dry.flag), "a dry run made before the session has a flag");
    auto built = Build(ctx);
    QZ_TRY(detail::builtOK(built));
    auto& request = detail::unwrapped(built);
    if (ctx.boolean(Dry.flag)) return detail::dryRunOf<Dry>(request);
    QZ_TRY_ASSIGN(auto session, Open(ctx));
    return detail::sendRequest<Send, Human>(ctx, session, request);
  } else {
    QZ_TRY_ASSIGN(auto session, Open(ctx));
    auto built = Build(ctx, session);
    QZ_TRY(detail::builtOK(built));
    auto& request = detail::unwrapped(built);
    if constexpr (static_cast<bool>(Dry.flag)) {
      if (ctx.boolean(Dry.flag)) return detail::dryRunOf<Dry>(request);
    }
    return detail::sendRequest<Send, Human>(ctx, session, request);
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
