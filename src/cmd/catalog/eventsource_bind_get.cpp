/*
 * Fetches the event sources bound to one catalog and prints them. call reads both required IDs
 * from the context and passes them, with the session client, to GetEventSourceBind. cli::Answered
 * in the command entry pairs that call with human, which formats the decoded response.
 */
#include "api/catalog/catalog.hpp"
#include "cmd/catalog/catalog.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::catalog {

namespace eventsource_bind_get {

constexpr const cli::Flag* kFlags[] = {&kBcIDRequired, &kCatalogIDRequired};

constexpr std::string_view kLong = R"(Get the app and web event sources bound to a catalog.

Each entry carries event_source_name, app_id and pixel_code.

Required:
  --bc-id        Business Center ID
  --catalog-id   Catalog ID

Example:
  qzcli catalog eventsource-bind-get --bc-id=B --catalog-id=C)";

Result<core::Answer<api::catalog::EventSourceBindGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::catalog::GetEventSourceBind(s.client, ctx.str(kBcIDRequired), ctx.str(kCatalogIDRequired));
}

Status human(const api::catalog::EventSourceBindGetResponse& resp) {
  // An empty list still reaches the loop, which then prints nothing, so in that case the notice is
  // the only output.
  const auto& sources = resp.event_sources;
  if (sources.empty()) io::errln("no event sources bound to this catalog");
  for (const auto& e : sources)
    gofmt::outf("name=%s  app_id=%s  pixel_code=%s\n", e.event_source_name, e.app_id, e.pixel_code);
  return {};
}

}  // namespace eventsource_bind_get

QZ_COMMAND(eventsourceBindGetCmd, {
    .use = "eventsource-bind-get",
    .short_help = "Get event source binding info of a catalog (GET /catalog/eventsource_bind/get/)",
    .long_help = eventsource_bind_get::kLong,
    .flags = eventsource_bind_get::kFlags,
    .run = cli::Answered<eventsource_bind_get::call, eventsource_bind_get::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::catalog
