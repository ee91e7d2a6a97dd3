/*
 * Defines the smart-text generate subcommand, which asks the platform for ad-text suggestions for
 * one ad group. call copies the flag values and the session's advertiser ID into a
 * SmartTextGenerateRequest and sends it with the session client. human renders the response.
 * cli::Answered joins the two in the registration at the bottom.
 */
#include "api/creative/creative.hpp"
#include "cli/runtime.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::creative {

namespace smart_text_generate {

using cli::FlagKind;
constexpr cli::Flag kAdgroupID{.name = "adgroup-id", .usage = "REQUIRED. Ad group ID", .required = true};
constexpr cli::Flag kParamType{.name = "param-type", .usage = "RECOMMENDED / CUSTOMIZED (default CUSTOMIZED)"};
constexpr cli::Flag kLanguage{.name = "language", .usage = "EN / JA / RU / VI"};
constexpr cli::Flag kIndustryID{.name = "industry-id", .usage = "Industry ID"};
// StringSlice kind lets --keyword be given several times; call reads all of them back as a list
// with ctx.list.
constexpr cli::Flag kKeyword{.name = "keyword", .kind = FlagKind::StringSlice, .usage = "Keyword (repeatable)"};
constexpr cli::Flag kLimit{.name = "limit", .kind = FlagKind::Int, .usage = "Number of texts to generate, 1-20 (default 10)"};
constexpr const cli::Flag* kFlags[] = {&kAdgroupID, &kParamType, &kLanguage, &kIndustryID, &kKeyword, &kLimit};

constexpr std::string_view kLong = R"(Generate ad-text suggestions tailored to industry and language.
Available languages: EN, JA, VI, RU. Not available to ad accounts in US/Canada.

Required:
  --adgroup-id    Ad group ID

Optional:
  --param-type    RECOMMENDED / CUSTOMIZED (default CUSTOMIZED)
  --language      EN / JA / RU / VI (required when --param-type=CUSTOMIZED)
  --keyword       Keyword, repeatable (at least one required when --param-type=CUSTOMIZED)
  --industry-id   Industry ID
  --limit         Number of texts to generate, 1-20 (default 10)

Example:
  qzcli creative smart-text generate --adgroup-id=123 --language=EN --keyword=shoes --keyword=running)";

Result<core::Answer<api::creative::SmartTextGenerateResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // The advertiser ID comes from the session settings rather than from a flag of this command, as
  // in the other commands here.
  api::creative::SmartTextGenerateRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .adgroup_id = ctx.str(kAdgroupID),
      .param_type = ctx.str(kParamType),
      .language = ctx.str(kLanguage),
      .industry_id = ctx.str(kIndustryID),
      .keywords = ctx.list(kKeyword),
      .limit = ctx.integer(kLimit),
  };
  return api::creative::GenerateSmartText(s.client, req);
}

Status human(const api::creative::SmartTextGenerateResponse& r) {
  // The summary line goes to stderr through errf and the texts go to stdout. Piping the output
  // therefore yields only the suggestions, one per line, numbered from 1 (three texts print as 1,
  // 2 and 3).
  gofmt::errf("generate_id=%s  industry_id=%s  language=%s  count=%d\n", r.generate_id, r.industry_id, r.language,
              r.texts.size());
  for (size_t i = 0; i < r.texts.size(); ++i) gofmt::outf("%2d  %s\n", i + 1, r.texts[i]);
  return {};
}

}  // namespace smart_text_generate

QZ_COMMAND(smartTextGenerateCmd, {
    .use = "generate",
    .short_help = "Get Smart Text recommendations (POST /creative/smart_text/generate/)",
    .long_help = smart_text_generate::kLong,
    .flags = smart_text_generate::kFlags,
    .run = cli::Answered<smart_text_generate::call, smart_text_generate::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
