// The paging block most list answers carry, and the paging line human layouts print for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/json.hpp"

namespace qz::core {

struct PageInfo {
  int64_t page = 0;
  int64_t page_size = 0;
  int64_t total_number = 0;
  int64_t total_page = 0;
};
QZ_JSON(PageInfo, page, page_size, total_number, total_page)

}  // namespace qz::core

namespace qz::output {

// The wordings of the paging line.
enum class Paging {
  Sized,        // "page %d/%d (total=%d, page_size=%d)"
  Total,        // "page %d/%d (total=%d)"
  Spaced,       // "page %d/%d  total %d"
  SpacedShown,  // "page %d/%d  total %d  shown %d" (shown: the items printed)
};
enum class Stream { Err, Out };

// Writes the paging line and a newline; the stream is stderr unless a layout says otherwise.
void PrintPaging(const core::PageInfo& p, Paging form = Paging::Sized, Stream to = Stream::Err, size_t shown = 0);
// Nothing when the answer carried no paging block.
inline void PrintPaging(const std::optional<core::PageInfo>& p, Paging form = Paging::Sized,
                        Stream to = Stream::Err, size_t shown = 0) {
  if (p) PrintPaging(*p, form, to, shown);
}

}  // namespace qz::output
