// The paging lines of list layouts.
#include "core/page.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/io.hpp"

namespace QZ_TU {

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

namespace QZ_TU {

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

#include "core/listing.hpp"

namespace QZ_TU {

// The cursor lines, each wording with its stream; "shown" and "count" are the items printed.
TEST(PrintFooter, CursorFormsAndStreams) {
  using qz::output::Cursoring;
  using qz::output::Stream;
  struct Case {
    qz::output::CursorFooter footer;
    std::string line;
  };
  const std::vector<Case> cases = {
      {qz::output::Cursor(17, true, Cursoring::Plain), "cursor=17 has_more=true\n"},
      {qz::output::Cursor(17, false), "cursor=17  has_more=false\n"},
      {qz::output::Cursor(0, true, Cursoring::Shown), "shown=3  cursor=0  has_more=true\n"},
      {qz::output::Cursor("abc", true, Cursoring::Count, Stream::Out), "count=3  has_more=true  cursor=abc\n"},
      {qz::output::Cursor("", false, Cursoring::Count), "count=3  has_more=false  cursor=\n"},
      {qz::output::Cursor(-5, true, Cursoring::Next, Stream::Out), "(has_more=true  next_cursor=-5  count=3)\n"},
      {qz::output::Cursor(1700000000000, false, Cursoring::MoreFirst), "has_more=false cursor=1700000000000\n"},
  };
  for (const auto& c : cases) {
    qz::io::Capture cap;
    qz::io::install(&cap);
    qz::output::PrintFooter(c.footer, 3);
    qz::io::install(nullptr);
    EXPECT_EQ(c.footer.to == Stream::Out ? cap.out : cap.err, c.line);
    EXPECT_EQ(c.footer.to == Stream::Out ? cap.err : cap.out, "");
  }
}

// An empty list prints its hint alone, or with no hint its footer alone; otherwise one line per
// item and the footer; a hint and footer prints both. A page footer without a paging block prints
// nothing, or zeros when asked; a count footer is "total" and the number of items.
TEST(PrintList, HintItemsAndFooters) {
  using qz::output::Paging;
  using qz::output::Stream;
  const std::vector<int> none;
  const std::vector<int> two = {1, 2};
  const std::optional<qz::core::PageInfo> page =
      qz::core::PageInfo{.page = 1, .page_size = 2, .total_number = 2, .total_page = 1};
  const std::optional<qz::core::PageInfo> absent;
  const auto line = [](int i) { qz::io::outln(std::to_string(i)); };
  struct Case {
    const std::vector<int>* items;
    qz::output::EmptyHint hint;
    qz::output::Footer footer;
    std::string out, err;
  };
  const std::vector<Case> cases = {
      {&none, "nothing", qz::output::Page(page), "", "nothing\n"},
      {&none, qz::output::kNoHint, qz::output::Page(page, Paging::Spaced, Stream::Out), "page 1/1  total 2\n", ""},
      {&none, qz::output::kNoHint, qz::output::Cursor(0, false, qz::output::Cursoring::Shown), "",
       "shown=0  cursor=0  has_more=false\n"},
      {&two, "nothing", qz::output::Page(page, Paging::SpacedShown), "1\n2\n", "page 1/1  total 2  shown 2\n"},
      {&two, "nothing", qz::output::Page(absent), "1\n2\n", ""},
      {&two, "nothing", qz::output::PageOrZeros(absent, Paging::Spaced, Stream::Out), "1\n2\npage 0/0  total 0\n", ""},
      {&two, "nothing", qz::output::NoFooter{}, "1\n2\n", ""},
      {&none, qz::output::HintAndFooter("nothing"), qz::output::Page(page), "",
       "nothing\npage 1/1 (total=2, page_size=2)\n"},
      {&two, qz::output::HintAndFooter("nothing"), qz::output::Page(page, Paging::Total), "1\n2\n",
       "page 1/1 (total=2)\n"},
      {&two, qz::output::kNoHint, qz::output::CountFooter{}, "1\n2\ntotal 2\n", ""},
      {&none, qz::output::kNoHint, qz::output::CountFooter{Stream::Err}, "", "total 0\n"},
  };
  for (const auto& c : cases) {
    qz::io::Capture cap;
    qz::io::install(&cap);
    ASSERT_TRUE(qz::output::PrintList(*c.items, c.hint, c.footer, line));
    qz::io::install(nullptr);
    EXPECT_EQ(cap.out, c.out);
    EXPECT_EQ(cap.err, c.err);
  }
}

}  // namespace
