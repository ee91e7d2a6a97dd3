#include "core/page.hpp"

#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::output {

void PrintPaging(const core::PageInfo& p, Paging form, Stream to, size_t shown) {
  std::string line;
  switch (form) {
    case Paging::Sized:
      line = gofmt::sprintf("page %d/%d (total=%d, page_size=%d)\n", p.page, p.total_page, p.total_number, p.page_size);
      break;
    case Paging::Total:
      line = gofmt::sprintf("page %d/%d (total=%d)\n", p.page, p.total_page, p.total_number);
      break;
    case Paging::Spaced:
      line = gofmt::sprintf("page %d/%d  total %d\n", p.page, p.total_page, p.total_number);
      break;
    case Paging::SpacedShown:
      line = gofmt::sprintf("page %d/%d  total %d  shown %d\n", p.page, p.total_page, p.total_number, shown);
      break;
    case Paging::Info:
      line = gofmt::sprintf("page_info: %d/%d (total=%d)\n", p.page, p.total_page, p.total_number);
      break;
  }
  if (to == Stream::Out) io::out(line);
  else io::err(line);
}

}  // namespace qz::output
