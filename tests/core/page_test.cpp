// The paging lines of list layouts.
#include "core/page.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/io.hpp"

namespace {

TEST(PrintPaging, FormsAndStreams) {
  using qz::output::Paging;
  using qz::output::Stream;
  struct Case {
    Paging form;
    Stream to;
    std::string line;
  };
  const std::vector<Case> cases = {
      {Paging::Sized, Stream::Err, "page 2/5 (total=41, page_size=10)\n"},
      {Paging::Total, Stream::Err, "page 2/5 (total=41)\n"},
      {Paging::Spaced, Stream::Out, "page 2/5  total 41\n"},
      {Paging::SpacedShown, Stream::Out, "page 2/5  total 41  shown 3\n"},
      {Paging::Info, Stream::Err, "page_info: 2/5 (total=41)\n"},
  };
  const qz::core::PageInfo p{.page = 2, .page_size = 10, .total_number = 41, .total_page = 5};
  for (const auto& c : cases) {
    qz::io::Capture cap;
    qz::io::install(&cap);
    qz::output::PrintPaging(p, c.form, c.to, 3);
    qz::io::install(nullptr);
    EXPECT_EQ(c.to == Stream::Out ? cap.out : cap.err, c.line);
    EXPECT_EQ(c.to == Stream::Out ? cap.err : cap.out, "");
  }
  qz::io::Capture cap;
  qz::io::install(&cap);
  qz::output::PrintPaging(std::optional<qz::core::PageInfo>{}, Paging::Info);
  qz::io::install(nullptr);
  EXPECT_EQ(cap.err, "");
}

}  // namespace

namespace {

struct NamedPagingAnswer {
  std::optional<qz::core::NamedPageInfo<"DSPageInfo">> page_info;
};
QZ_JSON(NamedPagingAnswer, page_info)

// A package's own name for the paging record: PageInfo's fields, its name in decode errors,
// and the paging line takes it as it is.
TEST(NamedPageInfo, DecodesUnderItsNameAndPrints) {
  NamedPagingAnswer a;
  ASSERT_TRUE(qz::json::decodeInto(R"({"page_info":{"page":2,"page_size":10,"total_number":41,"total_page":5}})", a));
  ASSERT_TRUE(a.page_info);
  EXPECT_EQ(a.page_info->total_number, 41);
  qz::io::Capture cap;
  qz::io::install(&cap);
  qz::output::PrintPaging(a.page_info);
  qz::io::install(nullptr);
  EXPECT_EQ(cap.err, "page 2/5 (total=41, page_size=10)\n");

  NamedPagingAnswer bad;
  auto st = qz::json::decodeInto(R"({"page_info":{"page":"2"}})", bad);
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().text(), "json: cannot unmarshal string into Go struct field DSPageInfo.page_info.page of type int64");
}

}  // namespace
