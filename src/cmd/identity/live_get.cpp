/*
 * Implements `identity live get`. call forwards the advertiser id, identity id and type, BC id and
 * cursor to api::identity::GetLive. human prints each finished live with its finish timestamp
 * through output::PrintList, using cursor paging.
 */
#include "api/identity/identity.hpp"
#include "cli/runtime.hpp"
#include "cmd/identity/identity.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::identity {

namespace live_get {

// Only two types are named in the usage text; the value itself is not checked locally.
constexpr cli::Flag kIdentityType{.name = "identity-type", .usage = "REQUIRED. QZ_USER / BC_AUTH_QZ", .required = true};
// A string flag, unlike the Int cursor of native-series list, so the timestamp is passed through
// as text without being parsed.
constexpr cli::Flag kCursor{.name = "cursor", .usage = "Timestamp cursor; omit or 0 for first page"};
constexpr const cli::Flag* kFlags[] = {&kIdentityID, &kIdentityType, &kIdentityAuthorizedBcID, &kCursor};

constexpr std::string_view kLong = R"(List the finished lives of an identity, newest first. Only QZ_USER and
BC_AUTH_QZ identities can host lives.

Paging: the cursor is a timestamp, 0 or omitted for the first page; feed the answer's
cursor back while has_more is true.

Required:
  --identity-id     Identity ID
  --identity-type   QZ_USER / BC_AUTH_QZ
Optional:
  --identity-authorized-bc-id   Needed for BC_AUTH_QZ identities
  --cursor                      Timestamp cursor

Examples:
  qzcli identity live get --identity-id=I --identity-type=QZ_USER
  qzcli identity live get --identity-id=I --identity-type=BC_AUTH_QZ --identity-authorized-bc-id=B --cursor=1700000000)";

// No local advertiser-id check here, unlike info and list; an empty id is sent as is.
Result<core::Answer<api::identity::LiveGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::identity::GetLive(s.client, {
                                              .AdvertiserID = s.settings.AdvertiserID,
                                              .IdentityID = ctx.str(kIdentityID),
                                              .IdentityType = ctx.str(kIdentityType),
                                              .IdentityAuthorizedBcID = ctx.str(kIdentityAuthorizedBcID),
                                              .Cursor = ctx.str(kCursor),
                                          });
}

Status human(const api::identity::LiveGetResponse& r) {
  // output::Cursor gets the answer's cursor and has_more with Cursoring::Count, the style video
  // list also uses. Native-series list uses Cursoring::Shown instead.
  return output::PrintList(r.live_list, output::kNoHint, output::Cursor(r.cursor, r.has_more, output::Cursoring::Count),
                           [](const auto& l) { gofmt::outf("%s  finish=%s\n", l.live_id, l.finish_timestamp); });
}

}  // namespace live_get

QZ_COMMAND(liveGetCmd, {
    .use = "get",
    .short_help = "List live videos under an identity (GET /identity/live/get/)",
    .long_help = live_get::kLong,
    .flags = live_get::kFlags,
    .run = cli::Answered<live_get::call, live_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::identity
