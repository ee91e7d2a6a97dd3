// `auth set`: writes the global flags that were given into the credentials file.
#include "cli/runtime.hpp"
#include "core/config.hpp"
#include "core/io.hpp"

namespace qz::cmd::auth {

namespace set {

constexpr std::string_view kLong = R"(Save credentials to ~/.config/qzcli/credentials.json (mode 0600).

Values are provided through the global persistent flags --token, --advertiser-id and --base-url.
Only flags you set are written; existing values in the file are preserved.

Example:
  qzcli auth set --token=<TOKEN> --advertiser-id=1234567890

Token format is whatever Quazel gave you — pass it verbatim, no prefix required.)";

// Reads the three global flags, loads the existing file, overwrites only the non-empty values and
// saves the result. A field that was not given keeps its stored value: for example, --token alone
// leaves advertiser_id as it was.
Status run(cli::Ctx& ctx) {
  const std::string& token = ctx.str(cli::kToken);
  const std::string& advertiser = ctx.str(cli::kAdvertiserID);
  const std::string& baseURL = ctx.str(cli::kBaseURL);
  // With no value given there is nothing to write, so the command fails before the file is loaded
  // or saved.
  if (token.empty() && advertiser.empty() && baseURL.empty())
    return fail("at least one of --token / --advertiser-id / --base-url is required");
  QZ_TRY_ASSIGN(auto file, config::Load());
  if (!token.empty()) file.access_token = token;
  if (!advertiser.empty()) file.advertiser_id = advertiser;
  if (!baseURL.empty()) file.base_url = baseURL;
  QZ_TRY_ASSIGN(auto path, config::Save(file));
  // The path printed is the one returned by Save, and the message goes to stderr.
  io::errln("saved credentials to " + path);
  return {};
}

}  // namespace set

QZ_COMMAND(setCmd, {
    .use = "set",
    .short_help = "Save credentials to the config file",
    .long_help = set::kLong,
    .run = set::run,
});

}  // namespace qz::cmd::auth
