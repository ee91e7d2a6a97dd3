/*
 * Fetches every phone region code for the advertiser in one request. In human mode it prints the
 * code, calling code and name of each entry, optionally narrowed by a substring filter, and ends
 * with a total/shown line written through errf. JSON output is not filtered.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "cmd/tool/text_case.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace phone_region_code {

constexpr cli::Flag kFilter{
    .name = "filter",
    .usage = "Human output only: substring filter on region code, name (any case) and calling code"};
constexpr const cli::Flag* kFlags[] = {&kFilter};

constexpr std::string_view kLong = R"(List the phone region codes: region name, two-letter region code and dialling prefix
(such as +1), about 200 entries. Used for the phone numbers of lead forms.

Optional:
  --filter   human output only: keeps entries whose code or name contains it (any case) or
             whose calling code contains it; JSON output is always the whole answer

Examples:
  qzcli tool phone-region-code
  qzcli tool phone-region-code --human --filter=de
  qzcli tool phone-region-code --human --filter=+44)";

Result<core::Answer<api::tool::PhoneRegionCodeResponse>> call(cli::Ctx&, cli::Session& s) {
  return api::tool::GetPhoneRegionCode(s.client, s.settings.AdvertiserID);
}

Status human(const cli::Ctx& ctx, const api::tool::PhoneRegionCodeResponse& resp) {
  const auto& infos = resp.phone_region_code_infos;
  // The filter is lowercased once here. Code and name are lowercased for each entry, so
  // --filter=DE matches the code "DE" and any name containing "de".
  const std::string filter = toLower(ctx.str(kFilter));
  int64_t shown = 0;
  for (const auto& p : infos) {
    // An entry is skipped only when a filter is set and none of the three fields contains it. The
    // calling code is compared without changing case, so --filter=+44 matches a calling code such
    // as "+44".
    if (!filter.empty() && toLower(p.phone_region_code).find(filter) == std::string::npos &&
        toLower(p.phone_region_name).find(filter) == std::string::npos &&
        p.phone_region_calling_code.find(filter) == std::string::npos)
      continue;
    gofmt::outf("%-3s  %-6s  %s\n", p.phone_region_code, p.phone_region_calling_code, p.phone_region_name);
    ++shown;
  }
  // total counts every entry in the answer and shown counts only the printed rows. Without a
  // filter the two numbers are equal.
  gofmt::errf("total=%d  shown=%d\n", static_cast<int64_t>(infos.size()), shown);
  return {};
}

}  // namespace phone_region_code

QZ_COMMAND(phoneRegionCodeCmd, {
    .use = "phone-region-code",
    .short_help = "List phone region codes (country code + ISO + calling code, GET /tool/phone_region_code/)",
    .long_help = phone_region_code::kLong,
    .flags = phone_region_code::kFlags,
    .run = cli::Answered<phone_region_code::call, phone_region_code::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::tool
