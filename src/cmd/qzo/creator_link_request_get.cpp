/*
 * Lists a brand's requests to link the creator's posts to the campaign found by its invite link.
 * call reads the creator ID and invite link into the request, and GetCreatorLinkRequests sends it.
 * human prints the campaign and its requested authorization days first, then one line per request
 * ID and its video. cli::Answered ties the two.
 */
#include "api/qzo/qzo.hpp"
#include "cli/runtime.hpp"
#include "cmd/qzo/qzo.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::qzo {

namespace creator_link_request_get {

constexpr const cli::Flag* kFlags[] = {&kCreatorID, &kInviteLink};

constexpr std::string_view kLong = R"(Get the requests of a campaign's brand to link the creator's posts to the
campaign, with the days of Flarix Ads authorization the campaign asks for.

Token: an access token the creator granted through the platform's user OAuth (`qzcli qz-user
oauth2 token`), not a Marketing API or Business Center token.

Required:
  --creator-id        The creator's open_id from the user OAuth token answer
  --qzo-invite-link   The campaign's invite link

Each link_request_id feeds `qzcli qzo creator-link-request-confirm`.

Example:
  qzcli qzo creator-link-request-get --creator-id=oid --qzo-invite-link=https://...)";

Result<core::Answer<api::qzo::CreatorLinkRequestGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::qzo::CreatorLinkRequestGetRequest req{.CreatorID = ctx.str(kCreatorID), .InviteLink = ctx.str(kInviteLink)};
  return api::qzo::GetCreatorLinkRequests(s.client, req);
}

Status human(const api::qzo::CreatorLinkRequestGetResponse& r) {
  // This header is printed even when no requests exist; the days value is converted to int64_t to
  // match %d.
  gofmt::errf("campaign=%s flarix_authorization_days=%d\n", r.campaign_id, int64_t(r.flarix_authorization_days));
  // An empty list still ends in success, with only a message.
  if (r.link_requests.empty()) {
    io::errln("no link requests");
    return {};
  }
  // Prints, for example, 123  video=7300000000000000000; each ID feeds
  // creator-link-request-confirm.
  for (const auto& l : r.link_requests) gofmt::outf("%s  video=%s\n", l.link_request_id, l.video_id);
  return {};
}

}  // namespace creator_link_request_get

QZ_COMMAND(creatorLinkRequestGetCmd, {
    .use = "creator-link-request-get",
    .short_help = "Get QZO video linking requests as a creator (GET /qzo/creator/link/request/get/)",
    .long_help = creator_link_request_get::kLong,
    .flags = creator_link_request_get::kFlags,
    .run = cli::Answered<creator_link_request_get::call, creator_link_request_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::qzo
