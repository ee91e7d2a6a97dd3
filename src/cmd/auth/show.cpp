// `auth show`: the resolved settings and where each comes from, the token masked.
#include "cli/runtime.hpp"
#include "core/client.hpp"
#include "core/config.hpp"
#include "core/gofmt.hpp"
#include "core/json.hpp"
#include "core/output.hpp"

namespace qz::cmd::auth {

namespace show {

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto r, cli::Resolve(ctx));
  QZ_TRY_ASSIGN(auto path, config::Path());
  const std::string token = config::mask(r.AccessToken);
  // The base URL may carry a password in its user information; it is shown as error texts
  // show it.
  const std::string baseURL = core::redactURL(r.BaseURL);
  if (ctx.human()) {
    gofmt::outf("config_file:    %s\n", path);
    gofmt::outf("access_token:   %s  (%s)\n", token, r.Source["access_token"]);
    gofmt::outf("advertiser_id:  %s  (%s)\n", r.AdvertiserID.empty() ? std::string("<unset>") : r.AdvertiserID,
                r.Source["advertiser_id"]);
    gofmt::outf("base_url:       %s  (%s)\n", baseURL, r.Source["base_url"]);
    return {};
  }
  using json::Node;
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

}  // namespace show

QZ_COMMAND(showCmd, {
    .use = "show",
    .short_help = "Show resolved credentials and their source",
    .run = show::run,
});

}  // namespace qz::cmd::auth
