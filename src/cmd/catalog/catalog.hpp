// Flags that many `catalog` commands share (declared once for the group's single unit).
#pragma once

#include <string>

#include "cli/body_command.hpp"
#include "cli/runtime.hpp"
#include "core/body.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::catalog {

inline constexpr cli::Flag kBcIDRequired{.name = "bc-id", .usage = "Business Center ID (required)", .required = true};
inline constexpr cli::Flag kCatalogIDRequired{.name = "catalog-id", .usage = "Catalog ID (required)", .required = true};
inline constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
inline constexpr cli::Flag kDryRunBodyOnly{.name = "dry-run", .kind = cli::FlagKind::Bool,
                                           .usage = "Print body and exit; do not call API"};
// Its dry run: the body, printed as PrintJSON writes it.
inline constexpr cli::DryRunForm kDryBodyOnly{.flag = kDryRunBodyOnly, .style = cli::DryRunStyle::Plain};

inline constexpr cli::Flag kBcIDOverride{.name = "bc-id", .usage = "Business Center ID"};
inline constexpr cli::Flag kCatalogIDOverride{.name = "catalog-id", .usage = "Catalog ID"};
inline constexpr cli::Flag kFeedIDOverride{.name = "feed-id", .usage = "Feed ID (optional)"};

inline constexpr cli::Flag kBcIDSetOverride{.name = "bc-id", .usage = "Business Center ID (overrides body's bc_id)"};
inline constexpr cli::Flag kCatalogIDSetOverride{.name = "catalog-id", .usage = "Catalog ID (overrides body's catalog_id)"};
inline constexpr cli::Flag kProductSetName{.name = "product-set-name",
                                           .usage = "Product set name (overrides body's product_set_name)"};

// The human result of the product tasks: the task id, with the endpoint to poll.
inline Status printProductTask(const std::string& feedLogID) {
  gofmt::errf("feed_log_id=%s (poll via /catalog/product/log/)\n", feedLogID);
  io::outln(feedLogID);
  return {};
}

// The human result of set create and update: id, name and product count, uncut.
template <class Summary>
Status printSetSummary(const Summary& r) {
  gofmt::outf("%s  %s  count=%d\n", r.product_set_id, r.SetName(), r.Total());
  return {};
}

// The product body commands (upload, update): --bc-id, --catalog-id and --feed-id override
// the body, and the human result is the task to poll.
template <class Call>
Status runProductBody(const cli::Ctx& ctx, const cli::BodyRules& rules, Call&& call) {
  return cli::runBody(ctx, rules,
                      {body::text("bc_id", ctx.str(kBcIDOverride)), body::text("catalog_id", ctx.str(kCatalogIDOverride)),
                       body::text("feed_id", ctx.str(kFeedIDOverride))},
                      std::forward<Call>(call), [](const auto& r) { return printProductTask(r.feed_log_id); });
}

// The set body commands (create, update): --bc-id, --catalog-id, the set's id flag when the
// command has one, and --product-set-name override the body; the human result is the set.
template <class Call>
Status runSetBody(const cli::Ctx& ctx, const cli::BodyRules& rules, cli::FlagKey setID, Call&& call) {
  body::Overrides overrides{body::text("bc_id", ctx.str(kBcIDSetOverride)),
                            body::text("catalog_id", ctx.str(kCatalogIDSetOverride))};
  if (setID) overrides.push_back(body::text("product_set_id", ctx.str(setID)));
  overrides.push_back(body::text("product_set_name", ctx.str(kProductSetName)));
  return cli::runBody(ctx, rules, std::move(overrides), std::forward<Call>(call),
                      [](const auto& r) { return printSetSummary(r); });
}

}  // namespace qz::cmd::catalog

// The body sources and overrides of the product body commands' long help (string literals, so
// that a help text is one constant).
#define QZ_CATALOG_PRODUCT_BODY_HELP                                                 \
  "Body sources (pick one):\n"                                                       \
  "  --body='{...}'          Inline JSON\n"                                          \
  "  --body=-                Read JSON from stdin\n"                                 \
  "  --body-from-file=PATH   Read JSON from a file\n"                                \
  "\n"                                                                               \
  "Overrides (priority: flag > body): --bc-id, --catalog-id, --feed-id\n"            \
  "  --dry-run               Print the merged body and exit without calling the API\n"
