// What the payment-portfolio list commands share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"
#include "core/page.hpp"

namespace qz::cmd::bc {

// The human layout of the portfolio's ad accounts and users: "%s  %s" with the id and the
// name cut to 50 bytes, then the paging line; `none` on stderr for an empty list.
template <class Item>
Status printPortfolioMembers(const std::vector<Item>& items, std::string Item::*id, std::string Item::*name,
                             const std::optional<core::PageInfo>& page, std::string_view none) {
  return output::PrintList(items, none, output::Page(page), [&](const Item& item) {
    gofmt::outf("%s  %s\n", item.*id, output::Truncate(item.*name, 50));
  });
}

}  // namespace qz::cmd::bc
