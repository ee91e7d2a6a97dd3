// The human layout most list commands share: a hint on stderr when the list is empty, else
// one line per item and then the paging line of the answer (when it carried one).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/error.hpp"
#include "core/io.hpp"
#include "core/page.hpp"

namespace qz::output {

template <class Item, class Line>
Status PrintList(const std::vector<Item>& items, std::string_view emptyHint, const std::optional<core::PageInfo>& page,
                 Paging form, Line&& line) {
  if (items.empty()) {
    io::errln(emptyHint);
    return {};
  }
  for (const Item& item : items) line(item);
  PrintPaging(page, form);
  return {};
}

}  // namespace qz::output
