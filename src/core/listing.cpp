/*
 * Writes the line that ends a printed list, chosen by which alternative the Footer holds: a paging
 * line handed to PrintPaging, a cursor line in one of six wordings, or "total N" of the items
 * shown. A NoFooter writes nothing. Each line goes to stdout or stderr as the footer's `to` field
 * says.
 */
#include "core/listing.hpp"

#include "core/gofmt.hpp"

namespace qz::output {

namespace {

// The forms differ in field order and spacing; only Shown, Count and Next print the item count. A
// value outside the enum gives an empty line.
std::string cursorLine(const CursorFooter& c, size_t shown) {
  switch (c.form) {
    case Cursoring::Plain:
      return gofmt::sprintf("cursor=%s has_more=%t\n", c.cursor, c.has_more);
    case Cursoring::Spaced:
      return gofmt::sprintf("cursor=%s  has_more=%t\n", c.cursor, c.has_more);
    case Cursoring::Shown:
      return gofmt::sprintf("shown=%d  cursor=%s  has_more=%t\n", shown, c.cursor, c.has_more);
    case Cursoring::Count:
      return gofmt::sprintf("count=%d  has_more=%t  cursor=%s\n", shown, c.has_more, c.cursor);
    case Cursoring::Next:
      return gofmt::sprintf("(has_more=%t  next_cursor=%s  count=%d)\n", c.has_more, c.cursor, shown);
    case Cursoring::MoreFirst:
      return gofmt::sprintf("has_more=%t cursor=%s\n", c.has_more, c.cursor);
  }
  return {};
}

}  // namespace

void PrintFooter(const Footer& footer, size_t shown) {
  if (const auto* p = std::get_if<PageFooter>(&footer)) {
    // A PageFooter whose answer carried no paging block (null page) writes nothing.
    if (p->page) PrintPaging(*p->page, p->form, p->to, shown);
  } else if (const auto* c = std::get_if<CursorFooter>(&footer)) {
    const std::string line = cursorLine(*c, shown);
    if (c->to == Stream::Out) io::out(line);
    else io::err(line);
  } else if (const auto* n = std::get_if<CountFooter>(&footer)) {
    const std::string line = gofmt::sprintf("total %d\n", shown);
    if (n->to == Stream::Out) io::out(line);
    else io::err(line);
  }
}

}  // namespace qz::output
