#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::tool {

namespace language {

constexpr std::string_view kLong = R"(List the audience targeting languages.

The returned code values feed targeting_spec.languages of an ad group body. This differs from
'tool region --language', which only picks the display language of the region names in that
answer.

Example:
  qzcli tool language)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::NewClient(ctx));
  if (s.settings.AdvertiserID.empty()) return fail("advertiser_id is required");
  QZ_TRY_ASSIGN(auto answer, api::tool::ListLanguages(s.client, s.settings.AdvertiserID));
  if (!output::IsHuman()) return output::PrintRawJSON(answer.raw);
  const auto& langs = answer.response.languages;
  gofmt::outf("languages (%d):\n", static_cast<int64_t>(langs.size()));
  for (const auto& l : langs) gofmt::outf("  %-8s  %s\n", l.code, l.name);
  return {};
}

}  // namespace language

QZ_COMMAND(languageCmd, {
    .use = "language",
    .short_help = "List audience targeting language codes (GET /tool/language/)",
    .long_help = language::kLong,
    .run = language::run,
});

}  // namespace qz::cmd::tool
