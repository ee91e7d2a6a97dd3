// What the `business` commands share: the flags several commands declare alike and the
// read / typed-write sequences with their dry runs.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "api/business/business.hpp"
#include "cli/command.hpp"
#include "cli/dry_run_masked.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::business {

// --qz-access-token (required): the platform user OAuth token, sent as Access-Token.
extern const cli::Flag kQzAccessToken;
// --business-id (required): the business account's open_id.
extern const cli::Flag kBusinessID;

// The call of a command that runs for itself (a dry run before it): the raw data in JSON mode,
// or the command's layout.
template <class Req, class Call, class Human>
Status sendQuery(const cli::Ctx& ctx, const cli::Session& s, const Req& req, Call&& call, Human&& human) {
  QZ_TRY_ASSIGN(auto answer, call(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  return human(answer.response);
}

// How a typed write prints its dry run.
struct DryRunRule {
  cli::DryRunStyle style = cli::DryRunStyle::Plain;
  std::span<const std::string_view> secrets = {};  // masked by auth show's rule
};

// The dry runs of the typed writes that carry no secret: --dry-run prints the record after the
// body banner, <, > and & escaped (the auto-message, direct-reply, media-download and
// post-authorization delete writes) or left as they are (the others).
inline constexpr cli::DryRunForm kEscapedDryRun{.flag = cli::kDryRun};
inline constexpr cli::DryRunForm kPlainDryRun{.flag = cli::kDryRun, .style = cli::DryRunStyle::Plain};

// A typed write with secrets: with --dry-run the record after the body banner, its secrets
// masked (its checks not run), else the call and its output.
template <class Req, class Call, class Human>
Status sendRecord(const cli::Ctx& ctx, const cli::Session& s, const Req& req, DryRunRule dry, Call&& call,
                  Human&& human) {
  if (ctx.boolean(cli::kDryRun)) return cli::dryRunMasked(cli::kDryRunBody, req, dry.secrets, dry.style);
  return sendQuery(ctx, s, req, call, human);
}

// "  text: %s" with the text cut to 100 bytes, when there is one (comment layouts).
inline void printCommentText(std::string_view text) {
  if (!text.empty()) gofmt::outf("  text: %s\n", output::Truncate(text, 100));
}
// The text and image lines of the comment writes' layouts.
inline void printCommentBody(std::string_view text, std::string_view imageURL) {
  printCommentText(text);
  if (!imageURL.empty()) gofmt::outf("  image_url: %s\n", imageURL);
}

// The flags the URL-property writes share.
extern const cli::Flag kAppID;         // --app-id (required)
extern const cli::Flag kSecret;        // --secret (required)
extern const cli::Flag kPropertyType;  // --property-type (required)
extern const cli::Flag kPropertyURL;   // --url (required)
// The flags the webhook commands share.
extern const cli::Flag kEventType;     // --event-type (required)
extern const cli::Flag kItemList;      // --item-list
// The flags the post-authorization commands share.
extern const cli::Flag kItemID;             // --item-id (required)
extern const cli::Flag kAuthorizationDays;  // --authorization-days

// The authorization code as the extend and setting layouts show it: cut to 24 bytes.
inline std::string shortAuthCode(std::string_view code) { return output::Truncate(code, 24); }

// The dry run of the app-credential writes: the body with its secret masked, <>& escaped.
inline constexpr std::string_view kAppSecretKeys[] = {"secret"};
inline constexpr DryRunRule kAppSecretDryRun{cli::DryRunStyle::Escaped, kAppSecretKeys};

// The request of the three property writes, from their shared flags (the property object
// always attached).
inline api::business::PropertyRequest propertyRequest(const cli::Ctx& ctx) {
  return {.app_id = ctx.str(kAppID),
          .secret = ctx.str(kSecret),
          .url_property_meta = api::business::URLPropertyMeta{ctx.integer(kPropertyType), ctx.str(kPropertyURL)}};
}

}  // namespace qz::cmd::business
