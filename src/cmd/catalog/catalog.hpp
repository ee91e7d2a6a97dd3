// Flags that many `catalog` commands share (declared once for the group's single unit).
#pragma once

#include <string>

#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::cmd::catalog {

inline constexpr cli::Flag kBcIDRequired{.name = "bc-id", .usage = "Business Center ID (required)", .required = true};
inline constexpr cli::Flag kCatalogIDRequired{.name = "catalog-id", .usage = "Catalog ID (required)", .required = true};
inline constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
inline constexpr cli::Flag kDryRunBodyOnly{.name = "dry-run", .kind = cli::FlagKind::Bool,
                                           .usage = "Print body and exit; do not call API"};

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

}  // namespace qz::cmd::catalog
