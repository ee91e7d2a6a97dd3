/*
 * Implements 'term get', which fetches the agreement text of one term type in the language chosen
 * by --lang. call passes the advertiser ID, term type and language to api::term::Get, and human
 * writes the returned text.
 */
#include "api/term/term.hpp"
#include "cmd/term/term.hpp"
#include "core/io.hpp"

namespace qz::cmd::term {

namespace get {

// No .def is set, so this flag does not itself fill in the EN default named in its usage text.
constexpr cli::Flag kLang{.name = "lang", .usage = "Agreement language: EN / JA / ZH (default EN)"};
constexpr const cli::Flag* kFlags[] = {&kTermType, &kLang};

constexpr std::string_view kLong = R"(Get the agreement text for a feature, e.g. Lead Generation Ads.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from QUAZEL_ADVERTISER_ID or the config)
  --term-type       Type of agreement. Documented enum: LeadAds.

Optional:
  --lang            Agreement language. Documented enums: EN, JA, ZH (default EN).

Examples:
  qzcli term get --advertiser-id=ADVERTISER_ID --term-type=LeadAds
  qzcli term get --advertiser-id=ADVERTISER_ID --term-type=LeadAds --lang=ZH)";

Result<core::Answer<api::term::GetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::term::Get(
      s.client, {.AdvertiserID = s.settings.AdvertiserID, .TermType = ctx.str(kTermType), .Lang = ctx.str(kLang)});
}

Status human(const api::term::GetResponse& resp) {
  // resp.terms holds the text as separate lines; each is written on its own line, in order.
  for (const auto& line : resp.terms) io::outln(line);
  return {};
}

}  // namespace get

QZ_COMMAND(getCmd, {
    .use = "get",
    .short_help = "Get the agreement content for a feature (GET /term/get/)",
    .long_help = get::kLong,
    .flags = get::kFlags,
    .run = cli::Answered<get::call, get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::term
