// What the `business` commands share: the flags several commands declare alike, the dry runs
// and requests of their typed writes, and lines of their layouts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "api/business/business.hpp"
#include "cli/command.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::business {

// --qz-access-token (required): the platform user OAuth token, sent as Access-Token. The group
// names it as its commands' user token (Command::userToken).
inline constexpr cli::Flag kQzAccessToken{
    .name = "qz-access-token",
    .usage = "Quazel user OAuth access token (from 'qzcli qz-user oauth2 token'; NOT the Marketing API token)",
    .required = true};
// --business-id (required): the business account's open_id.
inline constexpr cli::Flag kBusinessID{
    .name = "business-id", .usage = "Business account ID (open_id from 'qzcli qz-user oauth2 token')", .required = true};

// The dry runs of the typed writes that carry no secret: --dry-run prints the record after the
// body banner, <, > and & escaped (the auto-message, direct-reply, media-download and
// post-authorization delete writes) or left as they are (the others).
inline constexpr cli::DryRunForm kEscapedDryRun{.flag = cli::kDryRun};
inline constexpr cli::DryRunForm kPlainDryRun{.flag = cli::kDryRun, .style = cli::DryRunStyle::Plain};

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
inline constexpr cli::Flag kAppID{.name = "app-id", .usage = "Developer app ID", .required = true};
inline constexpr cli::Flag kSecret{.name = "secret", .usage = "Developer app secret (mandatory since 2025-10-15)", .required = true};
inline constexpr cli::Flag kPropertyType{
    .name = "property-type", .kind = cli::FlagKind::Int, .usage = "1 = domain, 2 = URL prefix", .required = true};
inline constexpr cli::Flag kPropertyURL{
    .name = "url", .usage = "Domain (host or subdomain) or URL prefix (scheme, host, path and a closing /)", .required = true};
// The flags the webhook commands share.
inline constexpr cli::Flag kEventType{.name = "event-type", .usage = "VIDEO / COMMENT / DIRECT_MESSAGE", .required = true};
inline constexpr cli::Flag kItemList{
    .name = "item-list", .kind = cli::FlagKind::StringSlice, .usage = "Post IDs (COMMENT events only; max 100)"};
// The flags the post-authorization commands share.
inline constexpr cli::Flag kItemID{.name = "item-id", .usage = "Post ID from 'qzcli business video list'", .required = true};
inline constexpr cli::Flag kAuthorizationDays{
    .name = "authorization-days", .kind = cli::FlagKind::Int, .usage = "Validity in days: 7, 30, 60, 180 or 365"};

// The authorization code as the extend and setting layouts show it: cut to 24 bytes.
inline std::string shortAuthCode(std::string_view code) { return output::Truncate(code, 24); }

// The dry run of the app-credential writes: the body with its secret masked, <>& escaped (its
// checks not run).
inline constexpr std::string_view kAppSecretKeys[] = {"secret"};
inline constexpr cli::DryRunForm kAppSecretDryRun{.flag = cli::kDryRun, .secrets = kAppSecretKeys};

// The request of the three property writes, from their shared flags (the property object
// always attached).
inline api::business::PropertyRequest propertyRequest(const cli::Ctx& ctx, const cli::Session&) {
  return {.app_id = ctx.str(kAppID),
          .secret = ctx.str(kSecret),
          .url_property_meta = api::business::URLPropertyMeta{ctx.integer(kPropertyType), ctx.str(kPropertyURL)}};
}

}  // namespace qz::cmd::business
