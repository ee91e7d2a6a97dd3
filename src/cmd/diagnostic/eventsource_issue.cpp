/*
 * Lists the detected issues of an event source bound to a catalog. call builds the shared request
 * with eventsourceRequest and sends it through api::diagnostic::GetEventsourceIssue. human prints
 * each issue with its level and, when present, the suggested solution.
 */
#include "api/diagnostic/diagnostic.hpp"
#include "cmd/diagnostic/diagnostic.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::diagnostic {

namespace eventsource_issue {

constexpr std::string_view kLong = R"(Get the diagnostic issues of an event source (APP or PIXEL) bound to a catalog.

Required:
  --bc-id               Business Center ID
  --catalog-id          Catalog ID
  --event-source-type   APP | PIXEL

Conditional (per docs):
  --app-id              when --event-source-type=APP
  --pixel-code          when --event-source-type=PIXEL

Optional:
  --event-type          VIEW_CONTENT | ADD_TO_CART | PURCHASE (default VIEW_CONTENT)
  --time-range          YESTERDAY | LAST_7_DAYS | LAST_30_DAYS (default LAST_7_DAYS)

Issue levels:
  ERROR     affects delivery
  WARNING   may affect delivery
  INFO      no issue

Example:
  qzcli diagnostic catalog eventsource issue --bc-id=BC_ID --catalog-id=CATALOG_ID \
    --event-source-type=PIXEL --pixel-code=PIXEL_CODE --human)";

Result<core::Answer<api::diagnostic::EventsourceIssueResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  return api::diagnostic::GetEventsourceIssue(s.client, eventsourceRequest(ctx));
}

Status human(const api::diagnostic::EventsourceIssueResponse& resp) {
  const auto& list = resp.list;
  // Unlike catalog get, an empty list does not return early: the note goes to io::errln, the loop
  // prints nothing, and human still returns success.
  if (list.empty()) io::errln("no diagnostic results returned");
  for (const auto& is : list) {
    // Each issue prints as [LEVEL] followed by its diagnostic result; the help text lists ERROR,
    // WARNING and INFO as the levels.
    gofmt::outf("[%s] %s\n", is.level, is.diagnostic_result);
    // The solution line is skipped when diagnostic_solution is empty.
    if (!is.diagnostic_solution.empty()) gofmt::outf("  -> %s\n", is.diagnostic_solution);
  }
  return {};
}

}  // namespace eventsource_issue

QZ_COMMAND(eventsourceIssueCmd, {
    .use = "issue",
    .short_help = "Get catalog event source issues (GET /diagnostic/catalog/eventsource/issue/)",
    .long_help = eventsource_issue::kLong,
    .flags = kEventsourceFlags,
    .run = cli::Answered<eventsource_issue::call, eventsource_issue::human>,
    .access = cli::Access::Client,
});

}  // namespace qz::cmd::diagnostic
