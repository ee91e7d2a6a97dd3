/*
 * Implements `identity native-series list`. call rejects an empty identity id with a hint to run
 * identity list. Otherwise it forwards the identity, type, BC id and the integer cursor and count
 * to api::identity::ListNativeSeries. human passes r.list to output::PrintList with cursor paging
 * in the Shown style and prints one padded row per series.
 */
#include "api/identity/identity.hpp"
#include "cli/runtime.hpp"
#include "cmd/identity/identity.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::identity {

namespace native_series_list {

constexpr cli::Flag kIdentityType{.name = "identity-type", .usage = "REQUIRED. QZ_USER / BC_AUTH_QZ", .required = true};
// An Int flag, unlike the string cursors of video list and live get. Here the cursor is an offset:
// after a first page of 10, --cursor=10 starts at the eleventh series.
constexpr cli::Flag kCursor{.name = "cursor", .kind = cli::FlagKind::Int,
                            .usage = "Pagination cursor (integer offset, default 0)"};
// The 1-100 range and the default of 10 appear only in the usage text; the value goes into the
// request unchecked.
constexpr cli::Flag kCount{.name = "count", .kind = cli::FlagKind::Int,
                           .usage = "Number of series to return (1-100, default 10)"};
constexpr const cli::Flag* kFlags[] = {&kIdentityID, &kIdentityType, &kIdentityAuthorizedBcID, &kCursor, &kCount};

constexpr std::string_view kLong = R"(List the native series (premium video collections made by creators) that an
identity can promote. Creating native series needs allow-list access granted by Quazel.

Required:
  --identity-id     Identity ID (discover it with 'qzcli identity list')
  --identity-type   QZ_USER or BC_AUTH_QZ (only these two; AUTH_CODE not supported by this endpoint)
Optional:
  --identity-authorized-bc-id   Required when --identity-type=BC_AUTH_QZ
  --cursor                      Integer offset taken from the answer's cursor (default 0)
  --count                       1-100 (default 10)

Examples:
  qzcli identity native-series list --identity-id=I --identity-type=QZ_USER
  qzcli identity native-series list --identity-id=I --identity-type=BC_AUTH_QZ --identity-authorized-bc-id=B
  qzcli identity native-series list --identity-id=I --identity-type=QZ_USER --count=100 --cursor=10)";

Result<core::Answer<api::identity::ListNativeSeriesResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Checked even though the flag is marked required, and the message names the discovery command.
  // The advertiser id is not checked here.
  if (ctx.str(kIdentityID).empty()) return fail("identity_id is required (use 'qzcli identity list' to discover)");
  return api::identity::ListNativeSeries(s.client, {
                                                       .AdvertiserID = s.settings.AdvertiserID,
                                                       .IdentityID = ctx.str(kIdentityID),
                                                       .IdentityType = ctx.str(kIdentityType),
                                                       .IdentityAuthorizedBcID = ctx.str(kIdentityAuthorizedBcID),
                                                       .Cursor = ctx.integer(kCursor),
                                                       .Count = ctx.integer(kCount),
                                                   });
}

Status human(const api::identity::ListNativeSeriesResponse& r) {
  return output::PrintList(
      r.list, output::kNoHint, output::Cursor(r.cursor, r.has_more, output::Cursoring::Shown), [](const auto& n) {
        // Fixed left-aligned widths (id 20, episodes 3, duration 5 followed by s) keep the rows
        // lined up while values fit those widths. The name comes last because its length varies.
        gofmt::outf("id=%-20s  episodes=%-3d  duration=%-5ds  %s\n", n.native_series_id, n.native_series_total_episode,
                    n.native_series_total_duration, n.native_series_name);
      });
}

}  // namespace native_series_list

QZ_COMMAND(nativeSeriesListCmd, {
    .use = "list",
    .short_help = "List Quazel native series available under an identity (GET /identity/native_series/get/)",
    .long_help = native_series_list::kLong,
    .flags = native_series_list::kFlags,
    .run = cli::Answered<native_series_list::call, native_series_list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::identity
