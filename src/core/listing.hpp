// The human layout list commands share: a hint on stderr when the list is empty, else one
// line (or block) per item and then the list's footer: the paging line of the answer, its
// cursor line, or nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/error.hpp"
#include "core/io.hpp"
#include "core/page.hpp"

namespace qz::output {

// The wordings of the cursor line; "shown" and "count" are the number of items printed.
enum class Cursoring {
  Plain,      // "cursor=%s has_more=%t"
  Spaced,     // "cursor=%s  has_more=%t"
  Shown,      // "shown=%d  cursor=%s  has_more=%t"
  Count,      // "count=%d  has_more=%t  cursor=%s"
  Next,       // "(has_more=%t  next_cursor=%s  count=%d)"
  MoreFirst,  // "has_more=%t cursor=%s"
};

// The paging line of a PageInfo (none when the answer carried no paging block).
struct PageFooter {
  const core::PageInfo* page = nullptr;
  Paging form = Paging::Sized;
  Stream to = Stream::Err;
};
// The cursor line of a cursor-paged answer; a numeric cursor is written in decimal.
struct CursorFooter {
  std::string cursor;
  bool has_more = false;
  Cursoring form = Cursoring::Spaced;
  Stream to = Stream::Err;
};
// The count line "total %d" of the number of items printed.
struct CountFooter {
  Stream to = Stream::Out;
};
// No footer at all.
struct NoFooter {};
using Footer = std::variant<NoFooter, PageFooter, CursorFooter, CountFooter>;

inline PageFooter Page(const core::PageInfo& p, Paging form = Paging::Sized, Stream to = Stream::Err) {
  return {&p, form, to};
}
template <class P>
  requires std::is_base_of_v<core::PageInfo, P>
PageFooter Page(const std::optional<P>& p, Paging form = Paging::Sized, Stream to = Stream::Err) {
  return {p ? &*p : nullptr, form, to};
}
// Zeros ("page 0/0 ...") when the answer carried no paging block.
inline constexpr core::PageInfo kZeroPage{};
template <class P>
  requires std::is_base_of_v<core::PageInfo, P>
PageFooter PageOrZeros(const std::optional<P>& p, Paging form = Paging::Sized, Stream to = Stream::Err) {
  return {p ? &*p : &kZeroPage, form, to};
}
inline CursorFooter Cursor(int64_t cursor, bool hasMore, Cursoring form = Cursoring::Spaced, Stream to = Stream::Err) {
  return {std::to_string(cursor), hasMore, form, to};
}
inline CursorFooter Cursor(std::string_view cursor, bool hasMore, Cursoring form = Cursoring::Spaced,
                           Stream to = Stream::Err) {
  return {std::string(cursor), hasMore, form, to};
}

// Writes the footer and its newline; shown is the number of items the list printed.
void PrintFooter(const Footer& footer, size_t shown);

// What an empty list prints: by default the hint on stderr and no footer; with no hint, the
// (empty) list and its footer as for any other count; HintAndFooter: the hint, then the footer.
struct EmptyHint {
  constexpr EmptyHint(const char* hint) : text(hint) {}
  constexpr EmptyHint(std::string_view hint) : text(hint) {}
  constexpr EmptyHint(std::nullopt_t) {}
  std::optional<std::string_view> text;
  bool footer = false;
};
inline constexpr EmptyHint kNoHint{std::nullopt};
constexpr EmptyHint HintAndFooter(std::string_view hint) {
  EmptyHint h(hint);
  h.footer = true;
  return h;
}

template <class Item, class Line>
Status PrintList(const std::vector<Item>& items, EmptyHint emptyHint, const Footer& footer, Line&& line) {
  if (items.empty() && emptyHint.text) {
    io::errln(*emptyHint.text);
    if (!emptyHint.footer) return {};
  }
  for (const Item& item : items) line(item);
  PrintFooter(footer, items.size());
  return {};
}

}  // namespace qz::output
