/*
 * Defines `playable validate`, which reads the validation and audit status of one uploaded
 * creative. call builds a ValidateRequest from the session's advertiser ID and the required
 * --playable-id, then returns api::playable::Validate's answer. cli::Answered passes the decoded
 * response to human. There is no dry-run flag, since the command issues only a GET.
 */
#include "api/playable/playable.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::playable {

namespace validate {

constexpr cli::Flag kPlayableID{.name = "playable-id", .usage = "Playable creative ID (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kPlayableID};

constexpr std::string_view kLong = R"(Check the validation and audit status of an uploaded playable creative.

Statuses:
  VALIDATING        being validated
  VALIDATE_SUCCESS  validation passed, awaiting audit
  VALIDATE_FAIL     validation failed (see fail_message)
  AUDIT_SUCCESS     audit passed: ready to save and use in ads
  AUDIT_FAIL        audit failed (see fail_message)

Example:
  qzcli playable validate --playable-id=<PLAYABLE_ID>)";

Result<core::Answer<api::playable::ValidateResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::playable::ValidateRequest req{.AdvertiserID = s.settings.AdvertiserID, .PlayableID = ctx.str(kPlayableID)};
  return api::playable::Validate(s.client, req);
}

// Always prints the ID, status and orientation line. The url and fail_message lines appear only
// when those fields are non-empty.
Status human(const api::playable::ValidateResponse& r) {
  gofmt::outf("%s  status=%s  orientation=%s\n", r.playable_id, r.status, r.playable_orientation);
  if (!r.playable_url.empty()) gofmt::outf("  url=%s\n", r.playable_url);
  if (!r.fail_message.empty()) gofmt::outf("  fail_message=%s\n", r.fail_message);
  return {};
}

}  // namespace validate

QZ_COMMAND(validateCmd, {
    .use = "validate",
    .short_help = "Check the validation/audit status of a playable creative (GET /playable/validate/)",
    .long_help = validate::kLong,
    .flags = validate::kFlags,
    .run = cli::Answered<validate::call, validate::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::playable
