/*
 * Builds the sessions that commands run on, along with the small steps they share. Resolve turns
 * the global flags into settings. NewClient requires a token and builds the client, and
 * NewAdvertiserClient also requires an advertiser id. Open chooses among these openings by the
 * access the command acts as, and aborts when that access opens nothing. The remaining helpers
 * fill in a missing request id or operation status with a note on stderr, and print dry runs with
 * the banner on stderr and the request on stdout. The given-flag readers return an empty optional
 * unless the flag was set on the command line.
 */
#include "cli/runtime.hpp"

#include <cstdlib>
#include <ctime>

#include "cli/dry_run_masked.hpp"
#include "cli/organic.hpp"

#include "core/io.hpp"
#include "core/output.hpp"

namespace qz::cli {

Result<config::Resolved> Resolve(const Ctx& ctx) {
  return config::Resolve(ctx.global(kToken), ctx.global(kAdvertiserID), ctx.global(kBaseURL));
}

std::string missingTokenGuidance(std::string_view advertiserID) {
  // With no advertiser id, a visible placeholder keeps the printed command complete, so the user
  // can see where the id goes.
  std::string account = advertiserID.empty() ? std::string("<advertiser_id>") : std::string(advertiserID);
  std::string t;
  t += "QZCLI_TOKEN_MISSING: Quazel access token not configured.\n";
  t += "\n";
  t += "qzcli does NOT obtain tokens itself — it consumes tokens issued by Orvane (orvcli).\n";
  t += "Bridge protocol:\n";
  t += "\n";
  t += "  1. Run orvcli to fetch a token for this ad account:\n";
  t += "\n";
  t += "       orvcli project account-token \\\n";
  t += "         --customer-project-id=<CUSTOMER_PROJECT_ID> \\\n";
  t += "         --account-id=" + account + "\n";
  t += "\n";
  t += "     If <CUSTOMER_PROJECT_ID> is unknown, list projects first:\n";
  t += "       orvcli project list\n";
  t += "\n";
  t += "  2. Extract .access_token from orvcli's stdout JSON, then either pass per-call:\n";
  t += "\n";
  t += "       qzcli --token=<TOKEN> ... (your original qzcli command)\n";
  t += "\n";
  t += "     or persist it for this session/host:\n";
  t += "\n";
  t += "       qzcli auth set --token=<TOKEN>\n";
  t += "\n";
  t += "  3. Re-run the original qzcli command.\n";
  t += "\n";
  t += "(orvcli also writes ~/.orvcli/ad_tokens.json with the same data; you may read\n";
  t += " that file directly instead of parsing orvcli's stdout.)";
  return t;
}

Result<Session> NewClient(const Ctx& ctx) {
  QZ_TRY_ASSIGN(auto settings, Resolve(ctx));
  // The token is checked before any client is built, and the failure carries the step-by-step
  // guidance instead of a bare error, so the user learns how to get a token.
  if (settings.AccessToken.empty()) return fail(missingTokenGuidance(settings.AdvertiserID));
  core::Client client(settings.BaseURL, settings.AccessToken);
  return Session{std::move(client), std::move(settings)};
}

Status RequireAdvertiserID(const config::Resolved& r) {
  if (r.AdvertiserID.empty())
    return fail("advertiser_id is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run `qzcli auth set --advertiser-id=...`");
  return {};
}

Result<Session> NewAdvertiserClient(const Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, NewClient(ctx));
  QZ_TRY(RequireAdvertiserID(s.settings));
  return s;
}

Result<Session> Open(const Ctx& ctx) {
  // The access comes from the command's descriptor or from its group, as actingAs decides.
  const Acting acting = actingAs(ctx.root(), ctx.path());
  switch (acting.access) {
    case Access::Advertiser: return NewAdvertiserClient(ctx);
    case Access::Client: return NewClient(ctx);
    case Access::UserToken:
      // A user-token access that names no token flag opens nothing and falls through to the abort
      // below.
      if (!acting.userToken) break;
      return NewUserTokenClient(ctx, acting.userToken);
    case Access::App: return NewAppClient(ctx);
    // Unset and Local open no session, so reaching here means a command asked for a session its
    // access never opens.
    case Access::Unset:
    case Access::Local: break;
  }
  // A command that sends names whom it acts for, and a user token its flag: the tree's test
  // checks every command for both.
  std::abort();
}

std::string EnsureRequestID(std::string_view id) {
  if (!id.empty()) return std::string(id);
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  // The id is seconds times one billion plus nanoseconds; for example, tv_sec 12 and tv_nsec 345
  // give "12000000345".
  std::string generated = std::to_string(static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
  io::err("auto-generated request_id: " + generated + " (use --request-id=" + generated + " to retry idempotently)\n");
  return generated;
}

std::string defaultOperationStatus(std::string_view given) {
  if (!given.empty()) return std::string(given);
  // Only an empty value is defaulted; an explicit value, including "DISABLE" itself, is returned
  // with no note.
  io::errln("operation_status defaulted to DISABLE for safety (use --operation-status=ENABLE to launch)");
  return "DISABLE";
}

Status dryRun(std::string_view banner, std::string_view json) {
  io::errln(banner);
  return output::PrintRawJSON(json);
}

Status dryRunNode(std::string_view banner, const json::Node& request, DryRunStyle style) {
  // Marshalled encodes compact with the default style, the way the body is sent, and dryRun then
  // re-indents that text; the encode runs before any banner, so a failure writes nothing.
  if (style == DryRunStyle::Marshalled) {
    QZ_TRY_ASSIGN(std::string body, json::tryEncode(request, json::Style{}));
    return dryRun(banner, body);
  }
  io::errln(banner);
  // The style's first field turns the escaping of <, > and & on for Escaped and off for Plain; the
  // indent is two spaces.
  QZ_TRY_ASSIGN(std::string text, json::tryEncode(request, json::Style{style == DryRunStyle::Escaped, 2}));
  return output::PrintLine(std::move(text));
}

Status dryRunText(std::string_view banner, std::string_view text) {
  io::errln(banner);
  io::out(text);
  return {};
}

Status dryRunAs(const DryRunForm& form, json::Node request) {
  // The request is taken by value, so masking changes only the printed copy; with no secrets
  // listed it is printed unchanged.
  if (!form.secrets.empty()) request = maskSecrets(std::move(request), form.secrets);
  return dryRunNode(form.banner, request, form.style);
}

std::optional<bool> givenBool(const Ctx& ctx, FlagKey f) {
  // A flag that was never set yields nullopt even though it has a default; an explicit --x=false
  // yields false.
  if (!ctx.changed(f)) return std::nullopt;
  return ctx.boolean(f);
}

std::optional<int64_t> givenInt(const Ctx& ctx, FlagKey f) {
  if (!ctx.changed(f)) return std::nullopt;
  return ctx.integer(f);
}

std::optional<double> givenNumber(const Ctx& ctx, FlagKey f) {
  if (!ctx.changed(f)) return std::nullopt;
  return ctx.number(f);
}

// Reads the body from the inline text or from the file flag; both flag values are passed through,
// and body::readBody decides between them.
Result<std::string> readBody(const Ctx& ctx) { return body::readBody(ctx.str(kBody), ctx.str(kBodyFromFile)); }

}  // namespace qz::cli
