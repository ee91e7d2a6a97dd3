/*
 * Defines the `ad aco get` command, which reads Smart Creative materials for the given ad groups.
 * call copies the session's advertiser ID and the two list flags into an ACOGetRequest and sends
 * it through api::ad::GetACO on the session client. human takes the decoded response and prints
 * one summary line per entry. If the list is empty, it prints a notice on stderr instead.
 * QZ_COMMAND joins both through cli::Answered and tags the command with Access::Advertiser.
 */
#include "api/ad/ad.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::ad {

namespace aco_get {

// Both flags are StringSlice values read with ctx.list. The 1-100 range appears only in the usage
// text and is not checked before the request is sent.
constexpr cli::Flag kAdgroupIDs{.name = "adgroup-ids", .kind = cli::FlagKind::StringSlice, .usage = "Adgroup IDs (1-100, comma-separated)", .required = true};
constexpr cli::Flag kExcludeFieldTypes{.name = "exclude-field-types-in-response", .kind = cli::FlagKind::StringSlice, .usage = "e.g. NULL_FIELD"};
constexpr const cli::Flag* kFlags[] = {&kAdgroupIDs, &kExcludeFieldTypes};

constexpr std::string_view kLong = R"(Retrieve creative materials (titles, CTAs, ad name, images, videos) of Smart Creative ad groups.

Required:
  --advertiser-id   Advertiser ID (global flag)
  --adgroup-ids     Ad group IDs, 1-100

Optional:
  --exclude-field-types-in-response   Currently only NULL_FIELD is supported

Note: 'ad aco create' and 'ad aco update' return mock data (an echo of the request);
this command returns the real materials 2-3 seconds later.

Example:
  qzcli ad aco get --adgroup-ids=111,222)";

// The advertiser ID comes from session settings rather than a local flag, which matches the global
// --advertiser-id described in the help.
Result<core::Answer<api::ad::ACOGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::ad::ACOGetRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .AdgroupIDs = ctx.list(kAdgroupIDs),
      .ExcludeFieldTypesInResponse = ctx.list(kExcludeFieldTypes),
  };
  return api::ad::GetACO(s.client, req);
}

Status human(const api::ad::ACOGetResponse& resp) {
  const auto& list = resp.list;
  // An empty list still returns the same default Status as the printing path. The message goes to
  // stderr through io::errln, so stdout stays empty.
  if (list.empty()) {
    io::errln("no ACO materials found");
    return {};
  }
  // Each entry prints the sizes of its five lists, not their contents. For example, an ad group
  // with 3 titles and 1 CTA shows titles=3 ctas=1.
  for (const auto& m : list) {
    gofmt::outf("adgroup=%s  media=%d  titles=%d  ctas=%d  pages=%d  cards=%d\n", m.adgroup_id,
                m.media_info_list.size(), m.title_list.size(), m.call_to_action_list.size(), m.page_list.size(),
                m.card_list.size());
  }
  return {};
}

}  // namespace aco_get

QZ_COMMAND(acoGetCmd, {
    .use = "get",
    .short_help = "Get Smart Creative materials (GET /ad/aco/get/)",
    .long_help = aco_get::kLong,
    .flags = aco_get::kFlags,
    .run = cli::Answered<aco_get::call, aco_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ad
