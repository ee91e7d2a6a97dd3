// What the two creative reports (overview and breakdown) share: most of their flags and the
// human layout of their rows.
#pragma once

#include <optional>
#include <vector>

#include "api/auvana/auvana.hpp"
#include "cli/command.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"

namespace qz::cmd::auvana::report {

using cli::FlagKind;

inline constexpr cli::Flag kDimensions{.name = "dimensions", .kind = FlagKind::StringSlice, .usage = "Dimension grouping (required)", .required = true};
inline constexpr cli::Flag kMetrics{.name = "metrics", .kind = FlagKind::StringSlice, .usage = "Metrics list (default spend,impressions)"};
// The four filters whose keys both endpoints name alike.
inline constexpr cli::Flag kFilterCampaignIDs{.name = "filter-campaign-ids", .kind = FlagKind::StringSlice, .usage = "Filter campaign IDs (max 200)"};
inline constexpr cli::Flag kFilterAdgroupIDs{.name = "filter-adgroup-ids", .kind = FlagKind::StringSlice, .usage = "Filter adgroup IDs (max 200)"};
inline constexpr cli::Flag kFilterAuvanaAdIDs{.name = "filter-auvana-ad-ids", .kind = FlagKind::StringSlice, .usage = "Filter Auvana ad IDs (max 200)"};
inline constexpr cli::Flag kFilterMainMaterialTypes{.name = "filter-main-material-types", .kind = FlagKind::StringSlice, .usage = "Filter main creative types"};
inline constexpr cli::Flag kSortField{.name = "sort-field", .usage = "Sort field (default spend)"};
inline constexpr cli::Flag kSortType{.name = "sort-type", .usage = "ASC / DESC (default DESC)"};
inline constexpr cli::Flag kPageSize{.name = "page-size", .kind = FlagKind::Int, .usage = "Page size 1-100 (default 10)"};

// "[i] dim=map[...]  metrics=map[...]" per row on stdout, then the paging line on stderr when
// the answer carries paging information.
inline void printRows(const std::vector<api::auvana::MaterialReportRow>& rows,
                      const std::optional<api::auvana::PageInfo>& page) {
  size_t i = 0;
  output::PrintList(rows, output::kNoHint, output::Page(page, output::Paging::Spaced), [&](const auto& row) {
    gofmt::outf("[%d] dim=%v  metrics=%v\n", i++, json::toNode(row.dimensions), json::toNode(row.metrics));
  });
}

}  // namespace qz::cmd::auvana::report
