/*
 * Lists the audience targeting languages with one request and prints a count header followed by
 * code/name rows. It is a single command with no flags and no group.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace language {

constexpr std::string_view kLong = R"(List the audience targeting languages.

The returned code values feed targeting_spec.languages of an ad group body. This differs from
'tool region --language', which only picks the display language of the region names in that
answer.

Example:
  qzcli tool language)";

Result<core::Answer<api::tool::ListLanguagesResponse>> call(cli::Ctx&, cli::Session& s) {
  // This command uses Client access instead of Advertiser, so call itself fails early when no
  // advertiser ID is set, before any request is sent.
  if (s.settings.AdvertiserID.empty()) return fail("advertiser_id is required");
  return api::tool::ListLanguages(s.client, s.settings.AdvertiserID);
}

Status human(const api::tool::ListLanguagesResponse& resp) {
  const auto& langs = resp.languages;
  // The header prints the count before the rows, so an empty answer shows "languages (0):"
  // followed by nothing.
  gofmt::outf("languages (%d):\n", static_cast<int64_t>(langs.size()));
  for (const auto& l : langs) gofmt::outf("  %-8s  %s\n", l.code, l.name);
  return {};
}

}  // namespace language

QZ_COMMAND(languageCmd, {
    .use = "language",
    .short_help = "List audience targeting language codes (GET /tool/language/)",
    .long_help = language::kLong,
    .run = cli::Answered<language::call, language::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::tool
