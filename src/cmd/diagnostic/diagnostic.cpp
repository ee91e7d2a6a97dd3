/*
 * Assembles the diagnostic command tree. diagnostic holds catalog, which holds get and two
 * intermediate commands: product-task, with create and get, and eventsource, with issue and
 * metric. The intermediate commands carry only help text and a children list, with no run function
 * or access level. Each children list is declared just before the command that takes it.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::diagnostic {

namespace diagnostic {

// Help for the catalog command; it lists every leaf command under catalog with its method and
// endpoint.
constexpr std::string_view kCatalogLong = R"(Catalog diagnostics: synchronous product issues, asynchronous CSV download tasks,
and event source diagnostics (issue + metric).

Commands:
  diagnostic catalog get                    GET  /diagnostic/catalog/
      synchronous product diagnostic information
  diagnostic catalog product-task create    POST /diagnostic/catalog/product/task/create/
      create an async download task
  diagnostic catalog product-task get       GET  /diagnostic/catalog/product/task/get/
      poll the task status / get the CSV URL
  diagnostic catalog eventsource issue      GET  /diagnostic/catalog/eventsource/issue/
      event source issues
  diagnostic catalog eventsource metric     GET  /diagnostic/catalog/eventsource/metric/
      event trend / match rate)";

constexpr std::string_view kProductTaskLong = R"(Asynchronous catalog product diagnostic download tasks.

Commands:
  create   POST /diagnostic/catalog/product/task/create/   kick off async task; returns task_id
  get      GET  /diagnostic/catalog/product/task/get/      poll status / fetch CSV URL)";

constexpr std::string_view kEventsourceLong = R"(Diagnostics of the event sources (APP or PIXEL) bound to a catalog.

Commands:
  issue    GET /diagnostic/catalog/eventsource/issue/    detected issues and suggested solutions
  metric   GET /diagnostic/catalog/eventsource/metric/   event trend and match rate)";

}  // namespace diagnostic

QZ_CHILDREN(productTaskChildren, productTaskCreateCmd, productTaskGetCmd);
QZ_COMMAND(productTaskCmd, {
    .use = "product-task",
    .short_help = "Asynchronous catalog product diagnostic download tasks",
    .long_help = diagnostic::kProductTaskLong,
    .children = productTaskChildren,
});

QZ_CHILDREN(eventsourceChildren, eventsourceIssueCmd, eventsourceMetricCmd);
QZ_COMMAND(eventsourceCmd, {
    .use = "eventsource",
    .short_help = "Catalog event source diagnostics",
    .long_help = diagnostic::kEventsourceLong,
    .children = eventsourceChildren,
});

// productTaskCmd and eventsourceCmd must be defined above this list because it names them,
// alongside the leaf command catalogGetCmd.
QZ_CHILDREN(catalogChildren, catalogGetCmd, productTaskCmd, eventsourceCmd);
QZ_COMMAND(catalogCmd, {
    .use = "catalog",
    .short_help = "Catalog diagnostics",
    .long_help = diagnostic::kCatalogLong,
    .children = catalogChildren,
});

// catalogCmd is the only command directly under diagnostic.
QZ_GROUP(Cmd, "diagnostic", "Quazel Marketing API: diagnostic", catalogCmd);

}  // namespace qz::cmd::diagnostic
