// `auth`: store, show and remove the credentials file. Nothing here calls the platform.
#include "cli/command.hpp"
#include "cli/runtime.hpp"
#include "core/client.hpp"
#include "core/config.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/json.hpp"
#include "core/output.hpp"

namespace qz::cli::auth {

namespace {

// Long help of `auth set`. The flags it names are the global ones that runSet reads.
constexpr std::string_view kSetLong = R"(Save credentials to ~/.config/qzcli/credentials.json (mode 0600).

Values are provided through the global persistent flags --token, --advertiser-id and --base-url.
Only flags you set are written; existing values in the file are preserved.

Example:
  qzcli auth set --token=<TOKEN> --advertiser-id=1234567890

Token format is whatever Quazel gave you — pass it verbatim, no prefix required.)";

// Merges only the flags that were given into the stored file. Loading first keeps every value not
// passed, and Save returns the path it wrote, which is announced on stderr.
Status runSet(Ctx& ctx) {
  const std::string& token = ctx.str(kToken);
  const std::string& advertiser = ctx.str(kAdvertiserID);
  const std::string& baseURL = ctx.str(kBaseURL);
  // With no flag given there is nothing to write, so the command fails before the file is loaded.
  if (token.empty() && advertiser.empty() && baseURL.empty())
    return fail("at least one of --token / --advertiser-id / --base-url is required");
  QZ_TRY_ASSIGN(auto file, config::Load());
  if (!token.empty()) file.access_token = token;
  if (!advertiser.empty()) file.advertiser_id = advertiser;
  if (!baseURL.empty()) file.base_url = baseURL;
  QZ_TRY_ASSIGN(auto path, config::Save(file));
  io::errln("saved credentials to " + path);
  return {};
}

Status runShow(Ctx& ctx) {
  // Resolve gives the effective values and, in Source, where each one came from. They are shown
  // whichever source supplied them.
  QZ_TRY_ASSIGN(auto r, Resolve(ctx));
  QZ_TRY_ASSIGN(auto path, config::Path());
  // Only the masked token is printed, in both output modes.
  const std::string token = config::mask(r.AccessToken);
  // The base URL may carry a password in its user information; it is shown as error texts
  // show it.
  const std::string baseURL = core::redactURL(r.BaseURL);
  // Human mode prints aligned lines and shows an empty advertiser ID as <unset>. The JSON form
  // below carries the empty string instead.
  if (output::IsHuman()) {
    gofmt::outf("config_file:    %s\n", path);
    gofmt::outf("access_token:   %s  (%s)\n", token, r.Source["access_token"]);
    gofmt::outf("advertiser_id:  %s  (%s)\n", r.AdvertiserID.empty() ? std::string("<unset>") : r.AdvertiserID,
                r.Source["advertiser_id"]);
    gofmt::outf("base_url:       %s  (%s)\n", baseURL, r.Source["base_url"]);
    return {};
  }
  using json::Node;
  // JSON mode holds the same values as one object, with the origin of each value under source.
  Node source = Node::object();
  source.set("access_token", Node::fromString(r.Source["access_token"]));
  source.set("advertiser_id", Node::fromString(r.Source["advertiser_id"]));
  source.set("base_url", Node::fromString(r.Source["base_url"]));
  Node shown = Node::object();
  shown.set("access_token", Node::fromString(token));
  shown.set("advertiser_id", Node::fromString(r.AdvertiserID));
  shown.set("base_url", Node::fromString(baseURL));
  shown.set("config_file", Node::fromString(path));
  shown.set("source", std::move(source));
  return output::PrintJSON(shown);
}

// Clearing when no file exists is not an error; only the message differs.
Status runClear(Ctx&) {
  QZ_TRY_ASSIGN(auto cleared, config::Clear());
  if (cleared.removed) io::errln("removed " + cleared.path);
  else io::errln("no credentials file at " + cleared.path);
  return {};
}

const Command setCmd{
    .use = "set",
    .short_help = "Save credentials to the config file",
    .long_help = kSetLong,
    .run = runSet,
};
const Command showCmd{
    .use = "show",
    .short_help = "Show resolved credentials and their source",
    .run = runShow,
};
const Command clearCmd{
    .use = "clear",
    .short_help = "Delete the credentials file",
    .run = runClear,
};

constexpr const Command* kChildren[] = {&setCmd, &showCmd, &clearCmd};

}  // namespace

// extern gives this namespace-scope const external linkage, so other translation units can refer
// to the auth command.
extern const Command Cmd{
    .use = "auth",
    .short_help = "Manage Quazel API credentials",
    .children = kChildren,
};

}  // namespace qz::cli::auth
