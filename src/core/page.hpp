// The paging block most list answers carry, and the paging line human layouts print for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "core/json.hpp"

namespace qz::core {

struct PageInfo {
  int64_t page = 0;
  int64_t page_size = 0;
  int64_t total_number = 0;
  int64_t total_page = 0;
};
QZ_JSON(PageInfo, page, page_size, total_number, total_page)

// The paging record under the name a package's answers give it (the name shows in decode
// errors: "json: cannot unmarshal string into Go struct field DSPageInfo.page_info.page of
// type int64"); the fields are PageInfo's.
//   using DSPageInfo = core::NamedPageInfo<"DSPageInfo">;
template <size_t N>
struct RecordName {
  char text[N]{};
  constexpr RecordName(const char (&s)[N]) {
    for (size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};
template <RecordName Name>
struct NamedPageInfo : PageInfo {};
template <RecordName Name>
constexpr std::string_view qz_json_name(std::type_identity<NamedPageInfo<Name>>) {
  return Name.view();
}
template <RecordName Name>
constexpr auto qz_json_fields(const NamedPageInfo<Name>*) {
  return qz_json_fields(static_cast<const PageInfo*>(nullptr));
}

}  // namespace qz::core

namespace qz::output {

// The wordings of the paging line.
enum class Paging {
  Sized,        // "page %d/%d (total=%d, page_size=%d)"
  Total,        // "page %d/%d (total=%d)"
  Spaced,       // "page %d/%d  total %d"
  SpacedShown,  // "page %d/%d  total %d  shown %d" (shown: the items printed)
  Info,         // "page_info: %d/%d (total=%d)"
};
enum class Stream { Err, Out };

// Writes the paging line and a newline; the stream is stderr unless a layout says otherwise.
void PrintPaging(const core::PageInfo& p, Paging form = Paging::Sized, Stream to = Stream::Err, size_t shown = 0);
// Nothing when the answer carried no paging block.
template <class P>
  requires std::is_base_of_v<core::PageInfo, P>
void PrintPaging(const std::optional<P>& p, Paging form = Paging::Sized, Stream to = Stream::Err, size_t shown = 0) {
  if (p) PrintPaging(*p, form, to, shown);
}

}  // namespace qz::output
