// The human layout of the two creative reports.
#pragma once

#include <optional>
#include <vector>

#include "api/auvana/auvana.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::auvana {

// "[i] dim=map[...]  metrics=map[...]" per row on stdout, then the paging line on stderr when
// the answer carries paging information.
inline void printReportRows(const std::vector<api::auvana::MaterialReportRow>& rows,
                            const std::optional<api::auvana::PageInfo>& page) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const json::Node dims = json::toNode(rows[i].dimensions);
    const json::Node metrics = json::toNode(rows[i].metrics);
    gofmt::outf("[%d] dim=%v  metrics=%v\n", i, dims, metrics);
  }
  if (page) gofmt::errf("page %d/%d  total %d\n", page->page, page->total_page, page->total_number);
}

}  // namespace qz::cmd::auvana
