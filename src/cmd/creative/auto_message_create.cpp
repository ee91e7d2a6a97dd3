/*
 * Builds and sends the request that creates a welcome auto-message from command-line flags. build
 * reads the flags and the session's advertiser id, pairs each --question with the --answer at the
 * same index, and returns the request only once it validates. cli::Requested is given build, the
 * API call CreateAutoMessage, the printer human and the dry-run form kTypedDry. human reports the
 * new id on stderr and prints only the bare id on stdout, so a script can capture it.
 */
#include "api/creative/creative.hpp"
#include "cli/runtime.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::creative {

namespace auto_message_create {

using cli::FlagKind;
constexpr cli::Flag kTitle{.name = "title", .usage = "REQUIRED. Library name to identify this message", .required = true};
constexpr cli::Flag kContent{.name = "content", .usage = "REQUIRED. Greeting body text (max 200 chars)", .required = true};
// --question and --answer are both repeatable lists, and build pairs them by position, so the Nth
// question always goes with the Nth answer.
constexpr cli::Flag kQuestion{.name = "question", .kind = FlagKind::StringSlice, .usage = "REQUIRED. Suggested question (max 70 chars). Pass 1-3 times alongside --answer", .required = true};
constexpr cli::Flag kAnswer{.name = "answer", .kind = FlagKind::StringSlice, .usage = "REQUIRED. Canned answer (max 500 chars). Same count + order as --question", .required = true};
constexpr cli::Flag kType{.name = "auto-message-type", .usage = "Auto-message type (only WELCOME_MESSAGE today)", .def = "WELCOME_MESSAGE"};
// kDryRunTyped is the same flag that kTypedDry in the run wiring refers to, so --dry-run is both
// accepted here and acted on there.
constexpr const cli::Flag* kFlags[] = {&kTitle, &kContent, &kQuestion, &kAnswer, &kType, &kDryRunTyped};

constexpr std::string_view kLong = R"(Create a welcome message saved to the advertiser's message library. Quazel DM Ads
use it to greet users when they tap an ad.

Required:
  --title      Unique label identifying the message in the library
  --content    Greeting text (max 200 chars)
  --question   Suggested question, 1-3 times (max 70 chars each)
  --answer     Canned answer, 1-3 times (max 500 chars each)

Pairing rule: --question and --answer are matched by index.
Their counts must match.

Optional:
  --auto-message-type   Only WELCOME_MESSAGE (default)
  --dry-run             Print the body and exit without calling the API

Examples:
  qzcli creative auto-message create --title="Spring sale" --content="Hi! How can we help?" \
    --question="Opening hours?" --answer="9am to 6pm, Monday to Friday" \
    --question="Free shipping?" --answer="Yes, on orders over 30 USD"

  qzcli creative auto-message create --title=Hello --content="Hi there" \
    --question="Price?" --answer="See our website" --dry-run)";

Result<api::creative::CreateAutoMessageRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  const auto& questions = ctx.list(kQuestion);
  const auto& answers = ctx.list(kAnswer);
  // The count check runs before the empty check. With 2 questions and 1 answer the error reads
  // "got 2 Qs, 1 As". With none of either, the counts match and the next line rejects the call.
  if (questions.size() != answers.size())
    return fail(gofmt::sprintf("--question and --answer counts must match (got %d Qs, %d As)", questions.size(),
                               answers.size()));
  if (questions.empty()) return fail("at least one --question + --answer pair is required");

  api::creative::WelcomeMessage msg{.title = ctx.str(kTitle), .content = ctx.str(kContent)};
  // questions[i] is paired with answers[i]; the equal sizes checked above keep answers[i] in
  // range.
  for (size_t i = 0; i < questions.size(); ++i) msg.suggested_questions.push_back({questions[i], answers[i]});
  api::creative::CreateAutoMessageRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .auto_message_type = ctx.str(kType),
      .welcome_message = std::move(msg),
  };
  // The request is returned only if Validate() passes. The per-text length limits and the 1-3 cap
  // from the help text are not checked in this function itself.
  QZ_TRY(req.Validate());
  return req;
}

Status human(const cli::Ctx& ctx, const api::creative::CreateAutoMessageRequest&,
             const api::creative::CreateAutoMessageResponse& r) {
  // The title is echoed from the flag, not taken from the response.
  gofmt::errf("auto_message created: %s (title=%s)\n", r.auto_message_id, ctx.str(kTitle));
  io::outln(r.auto_message_id);
  return {};
}

}  // namespace auto_message_create

QZ_COMMAND(autoMessageCreateCmd, {
    .use = "create",
    .short_help = "Create a welcome message (POST /creative/auto_message/create/)",
    .long_help = auto_message_create::kLong,
    .flags = auto_message_create::kFlags,
    .run = cli::Requested<auto_message_create::build, api::creative::CreateAutoMessage, auto_message_create::human,
                            kTypedDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
